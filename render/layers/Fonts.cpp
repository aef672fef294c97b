#include "render/layers/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>
#include <mutex>

namespace bq::Fonts {

namespace {
QString& loadedFamily() {
    static QString f;
    return f;
}
} // namespace

void ensureLoaded() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!QGuiApplication::instance())
            return;
        // Where the desktop's font configuration has Inter and DejaVu (their
        // packages install them where it looks), they are used as they are:
        // adding the files again would read a dozen fonts on the way to the
        // first panel for nothing.
        const QStringList known = QFontDatabase::families();
        const bool dejaVu = known.contains(QStringLiteral("DejaVu Sans"));
        if (known.contains(QStringLiteral("Inter")) && dejaVu) {
            loadedFamily() = QStringLiteral("Inter");
            return;
        }
        const QStringList dirs = {QStringLiteral("/usr/share/fonts/opentype/inter"),
                                  QStringLiteral("/usr/share/fonts/truetype/inter")};
        for (const QString& dir : dirs) {
            QDir d(dir);
            for (const QString& name :
                 d.entryList({QStringLiteral("Inter-*.otf"), QStringLiteral("Inter-*.ttf"),
                              QStringLiteral("Inter.ttc")},
                             QDir::Files)) {
                if (name.contains(QLatin1String("Italic")))
                    continue;
                int id = QFontDatabase::addApplicationFont(d.filePath(name));
                if (id >= 0 && loadedFamily().isEmpty()) {
                    QStringList fams = QFontDatabase::applicationFontFamilies(id);
                    if (!fams.isEmpty())
                        loadedFamily() = fams.first();
                }
            }
        }
        if (!dejaVu)
            for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
                QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    });
}

QString family() {
    ensureLoaded();
    return loadedFamily().isEmpty() ? QFont().family() : loadedFamily();
}

QFont system(double pointSize, QFont::Weight weight) {
    if (!(pointSize > 0) || !std::isfinite(pointSize))
        pointSize = 13;
    QFont f(family());
    // Sizes are points of the layer geometry (1 pt = 1 px at scale 1). Pixel
    // sizes keep text independent of the screen's DPI; they are whole, so a
    // fractional size rounds to the nearest pixel.
    f.setPixelSize(std::max(1, int(std::lround(std::min(pointSize, 2000.0)))));
    f.setWeight(weight);
    f.setFamilies({family(), QStringLiteral("DejaVu Sans")});
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace bq::Fonts
