// The idle check: what the application costs while nothing happens, in six
// states of one scripted sequence, with the switcher's opening timings. On
// Linux the counters are getrusage (CPU time; voluntary context switches
// stand in for wakeups) and /proc/PID/smaps_rollup (memory), and the report
// says so.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "platform/DeveloperTime.h"
#include "preferences/Preferences.h"
#include "surfaces/TileSwitcherView.h"
#include "switcher/SwitcherController.h"

#include <QApplication>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

namespace bq::Jobs {

namespace {

struct UsageSample {
    double cpuSeconds = 0;
    uint64_t wakeups = 0; // voluntary context switches
    double footprint = 0; // proportional set size, bytes
};

// The entries of /proc/PID/smaps_rollup after its header, "Name: N kB".
QList<std::pair<QString, double>> rollup(int64_t pid) {
    QList<std::pair<QString, double>> out;
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    // Bounded: the rollup is a few hundred bytes.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 3 && parts[0].endsWith(':') && parts[2] == "kB")
            out.push_back({QString::fromLatin1(parts[0].chopped(1)), parts[1].toDouble() * 1024});
    }
    return out;
}

UsageSample usageSample() {
    UsageSample s;
    rusage r{};
    if (getrusage(RUSAGE_SELF, &r) == 0) {
        s.cpuSeconds = double(r.ru_utime.tv_sec) + double(r.ru_utime.tv_usec) / 1e6 +
                       double(r.ru_stime.tv_sec) + double(r.ru_stime.tv_usec) / 1e6;
        s.wakeups = uint64_t(r.ru_nvcsw);
    }
    for (const auto& [name, bytes] : rollup(getpid()))
        if (name == QLatin1String("Pss"))
            s.footprint = bytes;
    return s;
}

Script measureUsage(QString label, QStringList* lines, double seconds) {
    const UsageSample first = usageSample();
    co_await sleepFor{seconds};
    const UsageSample second = usageSample();
    *lines << QString::asprintf("%s: CPU %.2f%%, wakeups %.1f/s, memory %.0f MB", label.toUtf8().constData(),
                                (second.cpuSeconds - first.cpuSeconds) / seconds * 100,
                                double(second.wakeups - first.wakeups) / seconds, second.footprint / 1048576);
    // The memory breakdown, read on a worker within a bound, so that a
    // stuck read never stops the application.
    const int64_t pid = getpid();
    auto reading = onWorkerWithin(2.0, [pid] { return rollup(pid); });
    const auto entries = co_await reading;
    int shown = 0;
    for (const auto& [name, bytes] : entries.value_or(QList<std::pair<QString, double>>{})) {
        if (shown == 5)
            break;
        *lines << QStringLiteral("      ") + name +
                      QString::asprintf(": %.1f MB (%.0f kB)", bytes / 1048576, bytes / 1024);
        ++shown;
    }
}

// Runs measureUsage and resumes the caller when it is done.
struct measured {
    QString label;
    QStringList* lines;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        measureUsage(label, lines, seconds).start([h] { h.resume(); });
    }
    void await_resume() const noexcept {}
};

QString steps(const std::vector<std::pair<QString, double>>& timings) {
    QStringList out;
    for (const auto& [name, ms] : timings)
        out << name + QLatin1Char(' ') + QString::number(int64_t(ms));
    return out.join(QStringLiteral(", "));
}

QString styleTrace() {
    QStringList out;
    for (const QString& entry : TileSwitcherView::styleTimings())
        out << entry;
    return out.join(QStringLiteral(", "));
}

} // namespace

Script idleCheck(DiagnosticsServices* s, std::optional<LayoutStyle> layout, QString file) {
    Preferences& prefs = *s->prefs;
    SwitcherController& switcher = *s->switcher;
    const LayoutStyle rememberedLayout = prefs.layout();
    const StyleParameters rememberedStyle = prefs.style();
    if (layout)
        prefs.applyLayout(*layout);
    QStringList lines;
    lines << QStringLiteral("style ") + rawValue(prefs.layout());
    lines << QStringLiteral("   (wakeups: voluntary context switches; memory: proportional set size from "
                            "/proc/PID/smaps_rollup)");

    co_await sleepFor{developerWait(1.5)};
    {
        measured step{QStringLiteral("fresh"), &lines, developerWait(5)};
        co_await step;
    }
    lines << QString::asprintf("   warm-up took %.0f ms", switcher.warmUpTime());

    if (!switcher.isActive())
        switcher.open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    co_await sleepFor{developerWait(1.5)};
    {
        measured step{QStringLiteral("switcher open"), &lines, developerWait(3)};
        co_await step;
    }
    lines << QStringLiteral("   opening steps (ms): ") + steps(switcher.timings());
    lines << QStringLiteral("   inside the style (ms): ") + styleTrace();
    switcher.cancel(EndReason::requested);

    co_await sleepFor{developerWait(1.5)};
    lines << QStringLiteral("   state: ") + switcher.debugSummary();
    {
        measured step{QStringLiteral("after the switcher"), &lines, developerWait(10)};
        co_await step;
    }

    if (!switcher.isActive())
        switcher.open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    co_await sleepFor{developerWait(1.5)};
    lines << QStringLiteral("   second opening (ms): ") + steps(switcher.timings());
    lines << QStringLiteral("   inside the style (ms): ") + styleTrace();
    {
        const Platform platform = s->platform;
        auto shot = onWorker([platform] { return Pictures::primaryScreen(platform); });
        const QImage screen = *co_await shot;
        OutputFiles::writeImage(OutputFiles::withoutExtension(file) + QStringLiteral(".second.jpg"), screen,
                                "JPEG", 85);
    }
    switcher.cancel(EndReason::requested);
    co_await sleepFor{developerWait(1.5)};
    lines << QStringLiteral("   state: ") + switcher.debugSummary();
    {
        measured step{QStringLiteral("after a second opening"), &lines, developerWait(5)};
        co_await step;
    }

    if (s->settings.prepareBehind)
        s->settings.prepareBehind(QString());
    co_await sleepFor{developerWait(3)};
    {
        measured step{QStringLiteral("Settings open"), &lines, developerWait(4)};
        co_await step;
    }
    if (QWidget* window = s->settings.window ? s->settings.window() : nullptr)
        window->close();
    co_await sleepFor{developerWait(1.5)};
    {
        measured step{QStringLiteral("after Settings"), &lines, developerWait(10)};
        co_await step;
    }

    QStringList windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isWindow() || w->windowType() == Qt::Desktop)
            continue;
        windows << Pictures::className(w) + (w->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    }
    lines << QStringLiteral("   previews alive: ") +
                 QString::number(s->settings.previewsAlive ? s->settings.previewsAlive() : 0) +
                 QStringLiteral(", windows: ") + windows.join(QStringLiteral(", "));
    OutputFiles::writeText(file, OutputFiles::logText(lines));
    if (layout) {
        prefs.setLayout(rememberedLayout);
        prefs.save(rememberedLayout, QStringLiteral("layout"));
        prefs.setStyle(rememberedStyle);
        prefs.save(rememberedStyle, QStringLiteral("style"));
    }
}

} // namespace bq::Jobs
