// The capture comparison: one sample window full of text in two scripts,
// captured at two widths by three methods, timed. X11 has no capture at a
// requested size: "direct" is one capture scaled once to the target (the
// honest stand-in), "native" the window at its own size scaled afterwards,
// "twice" a capture at twice the target scaled down.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "platform/ScreenCapture.h"
#include "platform/Workspace.h"
#include "windows/ScreenRecordingPermission.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>

#include <cmath>
#include <memory>

namespace bq::Jobs {

namespace {

QString sampleText() {
    QStringList lines;
    for (int n = 1; n <= 60; ++n)
        lines << QStringLiteral("Line ") + QString::number(n) +
                     QStringLiteral(": The quick brown fox jumps over the lazy dog. "
                                    "Съешь же ещё этих мягких французских булок. 0123456789");
    return lines.join(QLatin1Char('\n'));
}

struct Method {
    const char* text; // carries its own spaces and colon
    const char* file;
    enum { direct, native, twice } kind;
};

// "direct" names what it is on this system in its own line.
const Method methods[] = {
    {" direct (one capture scaled once): ", "direct", Method::direct},
    {" native+CG: ", "native", Method::native},
    {" 2x+CG: ", "twice", Method::twice},
};

} // namespace

Script captureCompare(DiagnosticsServices* s, QString folder) {
    QDir().mkpath(folder);
    auto window = std::make_unique<QPlainTextEdit>();
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(QStringLiteral("Capture sample"));
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(13);
    window->setFont(font);
    window->setPlainText(sampleText());
    window->setGeometry(80, 80, 1600, 1000);
    window->show();

    co_await sleepFor{1.0};

    ScreenCapture* capture = s->platform.screenCapture;
    ScreenRecordingPermission* permission = ScreenRecordingPermission::shared();
    if (!capture || (permission && !permission->screenCaptureAllowed()))
        co_return;
    auto listing = onWorker([capture] { return capture->shareableWindows(true); });
    const auto content = *co_await listing;
    if (!content)
        co_return;
    const uint32_t id = uint32_t(window->winId());
    const int32_t own = s->platform.workspace->ownPID();
    std::optional<CapturableWindow> sample;
    for (const CapturableWindow& w : *content)
        if (w.id == id && w.pid == own) {
            sample = w;
            break;
        }
    if (!sample)
        co_return;

    const double scale = capture->pixelsPerPoint();
    const double pixelWidth = sample->frame.width() * scale;
    const double pixelHeight = sample->frame.height() * scale;
    QStringList lines;
    lines << QStringLiteral("window %1x%2 px").arg(int(pixelWidth)).arg(int(pixelHeight));
    const CapturableWindow target = *sample;
    for (int width : {640, 1200}) {
        const int height = int(std::round(pixelHeight * width / pixelWidth));
        const QSize size(width, height);
        QImage pictures[3];
        for (int m = 0; m < 3; ++m) {
            QSize asked = size;
            if (methods[m].kind == Method::native)
                asked = QSize(int(pixelWidth), int(pixelHeight));
            else if (methods[m].kind == Method::twice)
                asked = size * 2;
            QElapsedTimer clock;
            clock.start();
            const bool rescale = methods[m].kind != Method::direct;
            auto shot = onWorker([capture, target, asked, rescale, size] {
                QImage image = capture->captureImage(target, asked);
                return rescale ? Pictures::scaled(image, size) : image;
            });
            pictures[m] = *co_await shot;
            lines << QString::number(width) + QString::fromLatin1(methods[m].text) +
                         QString::number(clock.elapsed()) + QStringLiteral(" ms");
        }
        for (int m = 0; m < 3; ++m)
            if (!pictures[m].isNull())
                OutputFiles::writeImage(folder + QLatin1Char('/') + QString::number(width) +
                                            QLatin1Char('-') + QString::fromLatin1(methods[m].file) +
                                            QStringLiteral(".png"),
                                        pictures[m], "PNG");
    }
    OutputFiles::writeText(folder + QStringLiteral("/log.txt"), OutputFiles::logText(lines));
}

} // namespace bq::Jobs
