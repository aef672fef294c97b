/*
 * Finds an app's picture by trying sources in turn until one gives an image: the desktop entry's
 * icon, as a file path or theme name, then a generic theme icon, then a drawn symbol. Helpers
 * signal failure with a null image, which sends the caller on to the next source.
 */
#include "settings/AppIcons.h"

#include "cards/Symbols.h"
#include "platform/AppIdentity.h"
#include "platform/SafeFiles.h"
#include "settings/SettingsPalette.h"

#include <QIcon>
#include <QPainter>

#include <algorithm>

namespace bq {

namespace {

QImage iconImage(const QIcon& icon, int size) {
    if (icon.isNull())
        return {};
    // A theme may return a smaller pixmap than asked for, so a 16 px icon is enlarged to the
    // requested size here.
    return icon.pixmap(QSize(size, size))
        .toImage()
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage namedIcon(const QString& name, int size) {
    if (name.isEmpty())
        return {};
    if (name.startsWith(u'/')) {
        // The file size limit is 8 MiB (8 << 20 bytes).
        const QImage img = SafeFiles::readImage(name, 8 << 20, "icon", QSize(size, size));
        return img.isNull() ? img : img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Names with a path in them are not theme names.
    if (name.contains(u'/'))
        return {};
    return iconImage(QIcon::fromTheme(name), size);
}

QImage genericIcon(int size) {
    QImage img = iconImage(QIcon::fromTheme(QStringLiteral("application-x-executable")), size);
    if (!img.isNull())
        return img;
    img = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Symbols::draw(p, QStringLiteral("app.fill"), QRectF(0, 0, size, size), size * 0.75, grey(0.6), true);
    return img;
}

} // namespace

QImage appIcon(const QString& appID, int size) {
    // Keeps the drawn fallback from being empty or huge: 0 becomes 1, 5000 becomes 1024.
    size = std::clamp(size, 1, 1024);
    if (appID.isEmpty() || appID == QLatin1String("app.brisquander")) {
        QImage own = namedIcon(QStringLiteral("app.brisquander"), size);
        if (own.isNull())
            own = iconImage(QIcon(QStringLiteral(":/settings/app.brisquander.svg")), size);
        if (!own.isNull())
            return own;
    } else {
        // Created on the first lookup and shared by later calls.
        static DesktopEntryIndex index(DesktopEntryIndex::xdgApplicationDirs());
        if (std::optional<DesktopEntry> entry = index.byId(appID)) {
            QImage img = namedIcon(entry->icon, size);
            if (!img.isNull())
                return img;
        }
    }
    return genericIcon(size);
}

} // namespace bq
