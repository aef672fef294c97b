/*
 * Reads desktop settings by running the `gsettings` tool as a child process and parsing the
 * GVariant text it prints. Both lookups block the calling thread until the child has been reaped,
 * so a slow tool can hold them for about kTimeoutMs. Failures come back as an empty optional or a
 * map without the key, with no log line.
 */
#include "platform/x11/X11DesktopSettings.h"

#include <glib.h>

#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

extern char** environ;

namespace bq::x11 {

namespace {

constexpr size_t kMaxOutput = 1 << 20; // a schema's keys are a few KiB
constexpr int kTimeoutMs = 5000;

// What `gsettings args...` prints, when it exits with success in time.
std::optional<QByteArray> gsettings(const std::vector<QByteArray>& args) {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the child; the dup2 below gives it a copy as
    // stdout without that flag.
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    std::vector<char*> argv{const_cast<char*>("gsettings")};
    // argv borrows the bytes of `args`, which must stay alive and unchanged until the spawn
    // returns.
    for (const QByteArray& a : args)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The child starts with no signal blocked, whatever this thread blocks.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "gsettings", &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, read() could not report end of file and the loop would
    // run to the deadline.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return std::nullopt;
    }
    QByteArray text;
    bool ok = true;
    // One deadline covers the whole output, not each read: after 4900 ms, the next poll waits at
    // most 100 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{out[0], POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&p, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            ok = false;
            break;
        }
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, n);
        if (size_t(text.size()) > kMaxOutput) {
            ok = false;
            break;
        }
    }
    close(out[0]);
    // Killing comes before waitpid, which has no timeout and would otherwise wait on a child that
    // is still running.
    if (!ok)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// A value as gsettings prints it (GVariant's text form), if it is a string
// or a boolean.
std::optional<QVariant> parseValue(const QByteArray& text) {
    // With no type given and no end pointer, the whole text must be one value: 'prefer-dark' in
    // quotes gives a QString, true a bool, while uint32 5 parses but yields nothing.
    GVariant* v =
        g_variant_parse(nullptr, text.constData(), text.constData() + text.size(), nullptr, nullptr);
    if (!v)
        return std::nullopt;
    std::optional<QVariant> out;
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_STRING))
        out = QVariant(QString::fromUtf8(g_variant_get_string(v, nullptr)));
    else if (g_variant_is_of_type(v, G_VARIANT_TYPE_BOOLEAN))
        out = QVariant(bool(g_variant_get_boolean(v)));
    g_variant_unref(v);
    return out;
}

} // namespace

std::optional<QString> desktopSettingString(const QString& schema, const QString& key) {
    const std::optional<QByteArray> text = gsettings({"get", schema.toUtf8(), key.toUtf8()});
    if (!text)
        return std::nullopt;
    const std::optional<QVariant> v = parseValue(text->trimmed());
    // An empty string counts as no setting, unlike in desktopSettings, which keeps it.
    if (!v || v->typeId() != QMetaType::QString || v->toString().isEmpty())
        return std::nullopt;
    return v->toString();
}

std::map<QString, QVariant> desktopSettings(const QString& schema, const std::vector<QString>& keys) {
    std::map<QString, QVariant> out;
    // One child for all the keys: a line "schema key value" each.
    const std::optional<QByteArray> text = gsettings({"list-recursively", schema.toUtf8()});
    if (!text)
        return out;
    // The trailing space stops a longer schema name with the same beginning from matching.
    const QByteArray prefix = schema.toUtf8() + ' ';
    for (const QByteArray& line : text->split('\n')) {
        if (!line.startsWith(prefix))
            continue;
        // In "org.gnome.desktop.interface color-scheme 'default'" the prefix is 28 characters, the
        // key ends at the space at 40 and the value starts at 41.
        const qsizetype space = line.indexOf(' ', prefix.size());
        if (space < 0)
            continue;
        const QString key = QString::fromUtf8(line.mid(prefix.size(), space - prefix.size()));
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            continue;
        if (std::optional<QVariant> v = parseValue(line.mid(space + 1)))
            out[key] = *v;
    }
    return out;
}

// The paths are returned whether or not the files exist, so callers must cope with missing ones.
std::vector<QString> desktopSettingsFiles() {
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return {config.filePath(QStringLiteral("dconf/user")),
            config.filePath(QStringLiteral("glib-2.0/settings/keyfile"))};
}

} // namespace bq::x11
