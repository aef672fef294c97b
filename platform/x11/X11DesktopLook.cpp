#include "platform/x11/X11DesktopLook.h"

#include <glib.h>

#include "platform/Dispatch.h"
#include "platform/SafeFiles.h"
#include "platform/x11/X11DesktopSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace bq::x11 {

namespace {

constexpr const char* kInterface = "org.gnome.desktop.interface";

// A key of GTK's settings.ini (GTK 4's first, then GTK 3's), read as GTK
// reads it: a key file.
QStringList gtkFiles();

std::optional<QString> gtkSetting(const char* key) {
    for (const QString& path : gtkFiles()) {
        const std::optional<QByteArray> data = SafeFiles::readOrSkip(path, 1 << 20, "GTK settings file");
        if (!data)
            continue;
        GKeyFile* file = g_key_file_new();
        std::optional<QString> out;
        if (g_key_file_load_from_data(file, data->constData(), gsize(data->size()), G_KEY_FILE_NONE,
                                      nullptr)) {
            if (gchar* v = g_key_file_get_value(file, "Settings", key, nullptr)) {
                out = QString::fromUtf8(v).trimmed();
                g_free(v);
            }
        }
        g_key_file_free(file);
        if (out)
            return out;
    }
    return std::nullopt;
}

std::optional<bool> asBool(const std::optional<QString>& s) {
    if (!s)
        return std::nullopt;
    const QString v = s->toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// GNOME's interface settings as last read, and the stamps of the files
// they were read from.
struct Gnome {
    std::optional<QString> colorScheme, gtkTheme;
    std::optional<bool> animations;
    bool operator==(const Gnome&) const = default;
};

// A file's identity and last write (all zero when it is missing).
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0; // nanoseconds
    bool operator==(const Stamp&) const = default;
};

std::vector<Stamp> settingsStamps() {
    std::vector<Stamp> out;
    for (const QString& path : desktopSettingsFiles()) {
        Stamp s;
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            s = {st.st_dev, st.st_ino, st.st_size,
                 int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
        out.push_back(s);
    }
    return out;
}

class PortalListener;

// What the desktop last told: GNOME's settings, the portal's answer and the
// change listeners. Touched on the main thread, except for reads and the
// settings' reader.
struct State {
    std::mutex lock;
    std::condition_variable readDone;
    std::optional<Gnome> gnome; // none before the first read is in
    std::vector<Stamp> gnomeStamps;
    bool reading = false, readAgain = false;
    std::unique_ptr<SerialQueue> reader;
    std::optional<uint32_t> portalScheme;
    std::vector<std::function<void()>> listeners;
    QFileSystemWatcher* watcher = nullptr;
    PortalListener* portal = nullptr;
};

// Never destroyed: the reader's thread may still run at the process's exit.
State& state() {
    static State& s = *new State;
    return s;
}

void notify() {
    std::vector<std::function<void()>> listeners;
    {
        State& s = state();
        std::lock_guard guard(s.lock);
        listeners = s.listeners;
    }
    for (const auto& l : listeners)
        l();
}

Gnome readGnome() {
    const std::map<QString, QVariant> keys = desktopSettings(
        QString::fromLatin1(kInterface),
        {QStringLiteral("color-scheme"), QStringLiteral("gtk-theme"), QStringLiteral("enable-animations")});
    Gnome g;
    auto string = [&](const char* key) -> std::optional<QString> {
        auto it = keys.find(QString::fromLatin1(key));
        if (it == keys.end() || it->second.typeId() != QMetaType::QString)
            return std::nullopt;
        return it->second.toString();
    };
    g.colorScheme = string("color-scheme");
    g.gtkTheme = string("gtk-theme");
    if (auto it = keys.find(QStringLiteral("enable-animations"));
        it != keys.end() && it->second.typeId() == QMetaType::Bool)
        g.animations = it->second.toBool();
    return g;
}

// Reads GNOME's settings afresh on the reader's thread; a request while one
// read runs makes one more read after it. Listeners hear of a change.
void readGnomeSoon(State& s) {
    if (s.reading) {
        s.readAgain = true;
        return;
    }
    s.reading = true;
    if (!s.reader)
        s.reader = std::make_unique<SerialQueue>("brisquander.look", 1);
    s.reader->async([] {
        State& s = state();
        bool changed = false, listening = false;
        for (;;) {
            const std::vector<Stamp> stamps = settingsStamps();
            const Gnome g = readGnome();
            std::lock_guard guard(s.lock);
            changed = changed || s.gnome != g;
            s.gnome = g;
            s.gnomeStamps = stamps;
            if (s.readAgain) {
                s.readAgain = false;
                continue;
            }
            s.reading = false;
            listening = !s.listeners.empty();
            break;
        }
        s.readDone.notify_all();
        if (changed && listening)
            Dispatch::onMain(notify);
    });
}

// GNOME's settings as last read. A write to the settings' files since starts
// a fresh read (the answer follows it: the listeners hear). The first read of
// the process is waited for, a while.
std::optional<Gnome> gnome() {
    State& s = state();
    const std::vector<Stamp> stamps = settingsStamps();
    std::unique_lock guard(s.lock);
    if (s.gnome && stamps != s.gnomeStamps)
        readGnomeSoon(s);
    if (!s.gnome && s.reading)
        s.readDone.wait_for(guard, std::chrono::milliseconds(800), [&] { return !s.reading; });
    return s.gnome;
}

std::optional<QString> gnomeString(std::optional<QString> Gnome::*key) {
    const std::optional<Gnome> g = gnome();
    return g ? (*g).*key : std::nullopt;
}

bool darkThemeName(const QString& name) {
    return name.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive);
}

// The portal's color-scheme: a uint32, wrapped in one or two variants.
std::optional<uint32_t> schemeOf(QVariant v) {
    while (v.typeId() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    if (v.typeId() != QMetaType::UInt)
        return std::nullopt;
    return v.toUInt();
}

void setPortalScheme(std::optional<uint32_t> scheme) {
    {
        State& s = state();
        std::lock_guard guard(s.lock);
        if (s.portalScheme == scheme)
            return;
        s.portalScheme = scheme;
    }
    notify();
}

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");

class PortalListener : public QObject {
    Q_OBJECT
public slots:
    // (namespace, key, value)
    void settingChanged(const QDBusMessage& m) {
        const QVariantList args = m.arguments();
        if (args.size() == 3 && args[0].toString() == kAppearance &&
            args[1].toString() == QLatin1String("color-scheme"))
            setPortalScheme(schemeOf(args[2]));
    }
};

// Listens to the portal's settings and asks for its color-scheme once.
void watchPortal(State& s) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    s.portal = new PortalListener; // lives for the process
    bus.connect(kPortal, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"), s.portal,
                SLOT(settingChanged(QDBusMessage)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortal, kPortalPath, kPortalSettings, QStringLiteral("Read"));
    read << kAppearance << QStringLiteral("color-scheme");
    // Only a portal that runs: starting one here would start a desktop service.
    read.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), s.portal);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, s.portal, [call] {
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            setPortalScheme(schemeOf(reply.arguments().constFirst()));
    });
}

QStringList gtkFiles() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {QDir(config).filePath(QStringLiteral("gtk-4.0/settings.ini")),
            QDir(config).filePath(QStringLiteral("gtk-3.0/settings.ini"))};
}

// Watches GTK's files, the settings' files and their folders (an editor
// replaces a file, dconf writes a new one; a folder made later is seen from
// the config folder).
void watchFiles(QFileSystemWatcher* w) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList paths{config};
    for (const QString& f : gtkFiles())
        paths << QFileInfo(f).path() << f;
    for (const QString& f : desktopSettingsFiles())
        paths << QFileInfo(f).path() << f;
    QStringList missing;
    for (const QString& p : paths)
        if (QFileInfo::exists(p) && !w->files().contains(p) && !w->directories().contains(p))
            missing << p;
    if (!missing.isEmpty())
        w->addPaths(missing);
}

} // namespace

X11DesktopLook::X11DesktopLook() {
    State& s = state();
    std::lock_guard guard(s.lock);
    if (!s.gnome && !s.reading)
        readGnomeSoon(s);
}

bool X11DesktopLook::prefersDark() {
    {
        State& s = state();
        std::lock_guard guard(s.lock);
        if (s.portalScheme == 1u || s.portalScheme == 2u)
            return s.portalScheme == 1u;
    }
    const QByteArray gtkTheme = qgetenv("GTK_THEME");
    if (!gtkTheme.isEmpty())
        return darkThemeName(QString::fromUtf8(gtkTheme));
    if (std::optional<QString> scheme = gnomeString(&Gnome::colorScheme); scheme && *scheme != "default")
        return *scheme == QLatin1String("prefer-dark");
    if (std::optional<bool> v = asBool(gtkSetting("gtk-application-prefer-dark-theme")); v && *v)
        return true;
    if (std::optional<QString> theme = gtkSetting("gtk-theme-name"))
        return darkThemeName(*theme);
    if (std::optional<QString> theme = gnomeString(&Gnome::gtkTheme))
        return darkThemeName(*theme);
    return false;
}

bool X11DesktopLook::reducesMotion() {
    if (std::optional<bool> v = asBool(gtkSetting("gtk-enable-animations")))
        return !*v;
    if (std::optional<Gnome> g = gnome(); g && g->animations)
        return !*g->animations;
    return false;
}

void X11DesktopLook::watchChanges(std::function<void()> changed) {
    State& s = state();
    bool first = false;
    {
        std::lock_guard guard(s.lock);
        s.listeners.push_back(std::move(changed));
        first = !s.watcher;
        if (first)
            s.watcher = new QFileSystemWatcher; // lives for the process
    }
    if (!first)
        return;
    watchFiles(s.watcher);
    auto again = [] {
        watchFiles(state().watcher);
        {
            // A write to GNOME's settings is read afresh; the listeners
            // hear again once it is in.
            State& s = state();
            std::lock_guard guard(s.lock);
            if (s.gnome && settingsStamps() != s.gnomeStamps)
                readGnomeSoon(s);
        }
        notify();
    };
    QObject::connect(s.watcher, &QFileSystemWatcher::fileChanged, again);
    QObject::connect(s.watcher, &QFileSystemWatcher::directoryChanged, again);
    // Never autolaunch a bus just for this.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
        (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") &&
         QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"))))
        watchPortal(s);
}

} // namespace bq::x11

#include "X11DesktopLook.moc"
