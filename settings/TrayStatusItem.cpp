#include "settings/TrayStatusItem.h"

#include "cards/Symbols.h"
#include "settings/SettingsPalette.h"

#include <QPainter>

namespace bq {

TrayStatusItem::TrayStatusItem(QObject* parent) : StatusItem(parent) {
    tray_.setIcon(icon(false));
    tray_.setToolTip(QStringLiteral("Brisquander"));
    connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A second press soon after the first comes as a double click: it
        // is a click all the same.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context ||
            reason == QSystemTrayIcon::DoubleClick)
            emit clicked();
    });
}

bool TrayStatusItem::hasButton() const {
    return tray_.isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

std::optional<QRectF> TrayStatusItem::buttonGeometry() const {
    const QRect r = tray_.geometry();
    if (r.isEmpty())
        return std::nullopt;
    return QRectF(r);
}

void TrayStatusItem::setHighlighted(bool on) {
    if (on == highlighted_)
        return;
    highlighted_ = on;
    tray_.setIcon(icon(on));
}

void TrayStatusItem::setVisible(bool on) {
    tray_.setVisible(on);
}

QIcon TrayStatusItem::icon(bool highlighted) {
    // Trays are dark bars more often than light ones; a light glyph reads on
    // both with the highlight plate behind it.
    QIcon out;
    for (int px : {16, 22, 24, 32, 48, 64}) {
        QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QColor glyph = grey(0.92);
        if (highlighted) {
            p.setPen(Qt::NoPen);
            p.setBrush(SettingsPalette::accent(true));
            p.drawRoundedRect(QRectF(0, 0, px, px), px * 0.22, px * 0.22);
            glyph = Qt::white;
        }
        Symbols::draw(p, QStringLiteral("cube"), QRectF(0, 0, px, px), px * 0.62, glyph, true);
        p.end();
        out.addPixmap(QPixmap::fromImage(image));
    }
    return out;
}

} // namespace bq
