#include "onboarding/PracticePage.h"

#include "onboarding/TourControls.h"
#include "onboarding/TourMotion.h"
#include "onboarding/TourPalette.h"
#include "platform/layers/Fonts.h"
#include "preferences/SettingRecords.h"
#include "switcher/Keys.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace bq {

namespace {
// Keycaps keep room around the key for its side and shadow.
constexpr int capRoomX = 24, capRoomY = 24;
} // namespace

PracticePage::PracticePage(OnboardingModel& model, QWidget* parent) : TourPage(model, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ShortcutConfig s = primaryShortcut();
    const double modWidth = s.modifiers.size() < 2 ? 112 : 160;
    modifier_ = new Keycap(s.modifierLabel(), QString(), modWidth, 96, this);
    key_ = new Keycap(keySymbol(s.keyCode), keyName(s.keyCode), 148, 96, this);
    QRectF keys = keysFrame();
    modifier_->move(int(keys.left() + 26 - capRoomX / 2), int(keys.top() + 24 - 4));
    key_->move(int(keys.left() + 26 + modWidth + 14 - capRoomX / 2), int(keys.top() + 24 - 4));
    setWidgetLook(modifier_, PopIn{0.22}.look(false));
    springWidgetLook(modifier_, PopIn{0.22}.look(true), PopIn{0.22}.spring());
    setWidgetLook(key_, PopIn{0.32}.look(false));
    springWidgetLook(key_, PopIn{0.32}.look(true), PopIn{0.32}.spring());

    status_ = new QWidget(this);
    auto* row = new QHBoxLayout(status_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    mark_ = new QLabel(status_);
    text_ = new QLabel(status_);
    text_->setFont(Fonts::system(13, QFont::Medium));
    mark_->setFont(Fonts::system(13, QFont::Medium));
    row->addStretch(1);
    row->addWidget(mark_);
    row->addWidget(text_);
    row->addStretch(1);
    // Full width and fixed, so a new text stays centred without moving it.
    status_->setGeometry(0, int(keysFrame().bottom() + 22), stageWidth, 22);
    sync();
    setWidgetLook(status_, FadeUp{0.5, 14}.look(false));
    springWidgetLook(status_, FadeUp{0.5, 14}.look(true), FadeUp{0.5, 14}.spring());
}

QRectF PracticePage::keysFrame() const {
    ShortcutConfig s = primaryShortcut();
    const double modWidth = s.modifiers.size() < 2 ? 112 : 160;
    const double w = 26 + modWidth + 14 + 148 + 26, h = 24 + 96 + 32;
    const double top = (stageHeight - (h + 22 + 18)) / 2;
    return QRectF((stageWidth - w) / 2, top, w, h);
}

PageFrame PracticePage::words() const {
    ShortcutConfig s = primaryShortcut();
    PageFrame w;
    w.eyebrow = QCoreApplication::translate("Tour", "Try it");
    w.title =
        QCoreApplication::translate("Tour", "Hold %1, tap %2.").arg(s.modifierLabel(), keyName(s.keyCode));
    w.text = QCoreApplication::translate(
        "Tour", "Tap again to move along, let go to switch. Nothing really switches while you practice.");
    w.lead = 0.2;
    return w;
}

PageCard PracticePage::card() const {
    return {keysFrame(), 26, TourPalette::cardFill(), false};
}

QString PracticePage::statusText(const OnboardingModel& m) {
    if (m.practicedOnce())
        return QCoreApplication::translate("Tour", "That's all there is to it.");
    if (m.moves() >= 1)
        return QCoreApplication::translate("Tour", "Now let go to switch.");
    if (m.keyDown() || m.modifierDown())
        return QCoreApplication::translate("Tour", "Keep holding and tap again to move along.");
    return QCoreApplication::translate("Tour", "Your turn.");
}

QString PracticePage::shownStatus() const {
    return text_->text();
}

void PracticePage::sync() {
    modifier_->setPressed(model_.modifierDown());
    key_->setPressed(model_.keyDown());
    const bool done = model_.practicedOnce();
    QPalette pal = text_->palette();
    pal.setColor(QPalette::WindowText, done ? TourPalette::ink() : TourPalette::mutedInk());
    text_->setPalette(pal);
    QPalette markPal = mark_->palette();
    markPal.setColor(QPalette::WindowText,
                     done ? QColor::fromRgbF(0.2f, 0.78f, 0.35f) : TourPalette::faintInk());
    mark_->setPalette(markPal);
    mark_->setText(done ? QStringLiteral("\u2714") : QStringLiteral("\u25CC"));
    QString status = statusText(model_);
    if (text_->text() != status)
        text_->setText(status);
}

} // namespace bq
