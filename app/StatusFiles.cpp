/*
 * Writes named text files into one cache folder, and logs a failing file once until it can be
 * written again.
 */
#include "app/StatusFiles.h"

#include "platform/SafeFiles.h"

#include <QDir>
#include <QSet>
#include <QtDebug>

namespace bq {

QString StatusFiles::folder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative value counts as unset, as it would make the folder depend on the working
    // directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + "/.cache";
    return base + "/app.brisquander";
}

void StatusFiles::write(const QString& name, const QString& text) {
    // One line when a file starts failing, not one per change.
    static QSet<QString> failing;
    QDir().mkpath(folder());
    const QString path = folder() + "/" + name;
    QString error;
    if (SafeFiles::write(path, text.toUtf8(), &error)) {
        // Success rearms the warning for this name.
        failing.remove(name);
    } else if (!failing.contains(name)) {
        failing.insert(name);
        qWarning().noquote() << "status: cannot write" << path << "(" + error + ")";
    }
}

} // namespace bq
