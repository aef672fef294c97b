#include "app/StatusFiles.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace bq {

QString StatusFiles::folder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + "/.cache";
    return base + "/app.brisquander";
}

void StatusFiles::write(const QString& name, const QString& text) {
    QDir().mkpath(folder());
    QSaveFile file(folder() + "/" + name);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(text.toUtf8());
    file.commit();
}

} // namespace bq
