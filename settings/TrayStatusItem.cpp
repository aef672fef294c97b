#include "settings/TrayStatusItem.h"

#include "cards/Symbols.h"
#include "settings/SettingsPalette.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>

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

namespace {

// The picture at one size. The tray's colour is unknown (XEmbed trays rarely
// say): a light glyph with a dark rim reads on light and dark bars alike.
QImage iconPicture(int px, bool highlighted) {
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, px, px);
    if (highlighted) {
        p.setPen(Qt::NoPen);
        p.setBrush(SettingsPalette::accent(true));
        p.drawRoundedRect(box, px * 0.22, px * 0.22);
    } else {
        const double rim = std::max(1.0, px / 16.0);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    Symbols::draw(p, QStringLiteral("cube"), box.translated(dx * rim, dy * rim), px * 0.62,
                                  grey(0.1), true);
    }
    Symbols::draw(p, QStringLiteral("cube"), box, px * 0.62, highlighted ? QColor(Qt::white) : grey(0.95),
                  true);
    return image;
}

// Pictures drawn when the tray asks, at the size it asks for (none while no
// tray shows the icon), under the theme name of the installed symbolic icon:
// a StatusNotifierItem host looks the name up and colours it for its panel;
// an XEmbed tray shows the pictures.
class NamedIconEngine : public QIconEngine {
public:
    explicit NamedIconEngine(bool highlighted) : highlighted_(highlighted) {}
    QString iconName() override { return QString::fromLatin1(TrayStatusItem::iconName); }
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        const qreal scale = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        if (side <= 0)
            return;
        QImage image = iconPicture(std::max(1, qRound(side * scale)), highlighted_);
        image.setDevicePixelRatio(scale);
        p->drawImage(QRectF(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0,
                            side, side),
                     image);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return side > 0 ? QPixmap::fromImage(iconPicture(side, highlighted_)) : QPixmap();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int px : {16, 22, 24, 32, 48, 64})
            sizes << QSize(px, px);
        return sizes;
    }
    QIconEngine* clone() const override { return new NamedIconEngine(highlighted_); }
    QString key() const override { return QStringLiteral("NamedIconEngine"); }

private:
    bool highlighted_;
};

} // namespace

QIcon TrayStatusItem::icon(bool highlighted) {
    return QIcon(new NamedIconEngine(highlighted));
}

} // namespace bq
