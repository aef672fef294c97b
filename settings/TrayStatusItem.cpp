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

// Pictures drawn here under the theme name of the installed symbolic icon:
// a StatusNotifierItem host looks the name up and colours it for its panel;
// an XEmbed tray shows the pictures.
class NamedIconEngine : public QIconEngine {
public:
    explicit NamedIconEngine(QIcon pictures) : pictures_(std::move(pictures)) {}
    QString iconName() override { return QString::fromLatin1(TrayStatusItem::iconName); }
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        pictures_.paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures_.pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return pictures_.availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new NamedIconEngine(pictures_); }
    QString key() const override { return QStringLiteral("NamedIconEngine"); }

private:
    QIcon pictures_;
};

} // namespace

QIcon TrayStatusItem::icon(bool highlighted) {
    // The tray's colour is unknown (XEmbed trays rarely say): a light glyph
    // with a dark rim reads on light and dark bars alike.
    QIcon out;
    for (int px : {16, 22, 24, 32, 48, 64}) {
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
                        Symbols::draw(p, QStringLiteral("cube"), box.translated(dx * rim, dy * rim),
                                      px * 0.62, grey(0.1), true);
        }
        Symbols::draw(p, QStringLiteral("cube"), box, px * 0.62, highlighted ? QColor(Qt::white) : grey(0.95),
                      true);
        p.end();
        out.addPixmap(QPixmap::fromImage(image));
    }
    return QIcon(new NamedIconEngine(out));
}

} // namespace bq
