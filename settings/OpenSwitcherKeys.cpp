/*
 * Builds the settings sections that show which keys work in the open switcher and lets the user
 * record new keys for the window actions. Data flows through a Binding over Preferences: a button
 * reads its key from there whenever it needs it, and a recorded key is judged, written into a
 * fresh copy of the whole ActionKeys record and stored. Recorder signals then drive the repaint of
 * the button and a refresh of the card's rows, which also re-checks clashes with H J K L. The hint
 * card is filled by OpenSwitcherSection::refresh(), not by its constructor, so the owner has to
 * call that before the section shows complete content.
 */
#include "settings/OpenSwitcherKeys.h"

#include "platform/KeyCodes.h"
#include "preferences/Preferences.h"
#include "settings/KeyRecording.h"
#include "settings/PaneKit.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsText.h"
#include "switcher/Keys.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace bq {

using keyfield::afterUnlessGone;
using keyfield::faded;

// The set is built once on first use and lives until the program ends, so callers may keep the
// reference.
const std::set<uint32_t>& reservedActionKeys() {
    using namespace KeyCode;
    constexpr uint32_t slash = 44;
    static const std::set<uint32_t> keys = {Tab,  Escape, Return, KeypadEnter, Space, Delete,
                                            Left, Right,  Up,     Down,        Grave, slash};
    return keys;
}

// An empty result means the key is accepted. Reserved keys are refused first, whatever the action.
std::optional<KeyRecorder::Problem> judgeActionKey(const ActionKeys& keys, ActionKeys::Action action,
                                                   uint32_t keyCode) {
    if (reservedActionKeys().count(keyCode))
        return KeyRecorder::Problem::taken;
    // A key that already belongs to the same action passes, so recording the current key again is
    // no error. If close holds a key, that key is accepted for close but reported as taken for
    // quit.
    if (std::optional<ActionKeys::Action> owner = keys.action(keyCode); owner && *owner != action)
        return KeyRecorder::Problem::taken;
    return std::nullopt;
}

// ---------------------------------------------------------------------------

namespace {

void paintCardFrame(QWidget* w) {
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(w);
    // The half-pixel inset puts the 1-wide pen on whole pixels. In a card 100 wide the path runs
    // from 0.5 to 99.5, so the stroke covers 0 to 1 and 99 to 100 and is neither blurred nor cut
    // off.
    const QRectF r = QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(SettingsPalette::cardFill(dark));
    p.setPen(QPen(SettingsPalette::hairline(dark), 1));
    p.drawRoundedRect(r, 12, 12);
}

QWidget* cardHeader(const QString& title, const QString& symbol, QColor tint, QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* l = new QHBoxLayout(header);
    l->setContentsMargins(12, 12, 12, 8);
    l->setSpacing(8);
    l->addWidget(new AppIconTile(symbol, tint, 22, header));
    auto* t = keyfield::plainLabel(title, SettingsPalette::font(12.5, QFont::DemiBold), header);
    t->setForegroundRole(SettingsPalette::primaryRole);
    l->addWidget(t);
    l->addStretch(1);
    return header;
}

// One card row: a 68-wide first item, then the text, then a spacer.
QHBoxLayout* cardRow(QWidget* row) {
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(12, 0, 12, 0);
    l->setSpacing(10);
    row->setMinimumHeight(31);
    return l;
}

} // namespace

// The list is made anew on each call, so its texts follow the translation in force then. The Vim
// row is appended last, which leaves the other rows in place when the setting flips.
std::vector<KeyList::Hint> navigationHints(bool vimKeys) {
    std::vector<KeyList::Hint> hints = {
        {{"Tab"}, Settings::tr("Next")},
        {{"Shift", "Tab"}, Settings::tr("Previous")},
        {{"←", "→"}, Settings::tr("Move")},
        {{"↩"}, Settings::tr("Open")},
        {{"Space"}, Settings::tr("Search windows and tabs")},
        {{"Esc"}, Settings::tr("Cancel")},
    };
    if (vimKeys)
        hints.push_back({{"H", "J", "K", "L"}, Settings::tr("Move like in Vim")});
    return hints;
}

KeyList::KeyList(const QString& title, const QString& symbol, QColor tint, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    column->addWidget(cardHeader(title, symbol, tint, this));
    // The hint rows get a container of their own, so setHints() can replace them without
    // disturbing the header above or the stretch below.
    body_ = new QWidget(this);
    auto* rows = new QVBoxLayout(body_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(body_);
    // This takes up spare height when the neighbouring card is taller, keeping the rows packed
    // under the header.
    column->addStretch(1);
}

// Replaces all rows rather than updating them, so it can be called repeatedly, and an empty list
// leaves just the header.
void KeyList::setHints(const std::vector<Hint>& hints) {
    // Deleting a row destroys its caps and label with it, and Qt drops the widget from the layout
    // of body_. The pointers left in rows_ dangle until the clear() that follows, so nothing may
    // use them in between.
    for (QWidget* r : rows_)
        delete r;
    rows_.clear();
    for (const Hint& h : hints) {
        auto* row = new QWidget(body_);
        QHBoxLayout* l = cardRow(row);
        auto* caps = new QWidget(row);
        // The same width as the button holders in ActionKeysCard, so the texts start at the same
        // offset in both cards. Caps that need less are pushed left by the stretch.
        caps->setFixedWidth(68);
        auto* cl = new QHBoxLayout(caps);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(3);
        for (const QString& k : h.keys)
            cl->addWidget(new KeyCap(k, false, caps));
        cl->addStretch(1);
        l->addWidget(caps);
        auto* text = keyfield::plainLabel(h.text, SettingsPalette::font(12.5), row);
        text->setWordWrap(true);
        text->setForegroundRole(SettingsPalette::primaryRole);
        l->addWidget(text, 1);
        body_->layout()->addWidget(row);
        rows_.push_back(row);
    }
}

void KeyList::paintEvent(QPaintEvent*) {
    paintCardFrame(this);
}

// ---------------------------------------------------------------------------

ActionKeyButton::ActionKeyButton(Input& input, NotificationCenter* notices, ActionKeys::Action action,
                                 Binding<ActionKeys> keys, QWidget* parent)
    : QAbstractButton(parent), recorder_(input, notices), guard_(new RecordingGuard(recorder_, this)),
      action_(action), keys_(std::move(keys)) {
    setCursor(Qt::PointingHandCursor);
    // The button takes focus by Tab but not by a mouse click, so clicking to record doesn't leave
    // the focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    setFont(SettingsPalette::font(11.5, QFont::DemiBold));
    setToolTip(Settings::tr("Click, then press the new key"));
    connect(this, &QAbstractButton::clicked, this, [this] { toggleRecording(); });
    // Both signals can change what face() returns, and with it the width, so they share the full
    // refresh instead of a bare repaint.
    auto changed = [this] { refresh(); };
    connect(&recorder_, &KeyRecorder::recordingChanged, this, changed);
    connect(&recorder_, &KeyRecorder::problemChanged, this, changed);
    refresh();
}

// The order matters. The guard was handed recorder_, so it goes while the recorder still exists;
// left to the base class it would be destroyed after the members. The signals are cut before
// stop(), so that ending a recording here can't call refresh() on this button or on the card while
// the button is being torn down.
ActionKeyButton::~ActionKeyButton() {
    delete guard_;
    recorder_.disconnect();
    recorder_.stop();
}

// Needed after any change of the stored key or the recorder state: the accessible name contains
// the key, and the size hint depends on the face text, so a repaint alone would leave both stale.
void ActionKeyButton::refresh() {
    setAccessibleName(Settings::tr("%1: key %2").arg(title(action_), keyName(key())));
    updateGeometry();
    update();
}

// Nothing is cached: the record is fetched through the binding on each call, so a change made
// elsewhere shows up at the next refresh.
uint32_t ActionKeyButton::key() const {
    const ActionKeys k = keys_.get();
    switch (action_) {
    case ActionKeys::Action::close:
        return k.close;
    case ActionKeys::Action::minimize:
        return k.minimize;
    case ActionKeys::Action::fullScreen:
        return k.fullScreen;
    case ActionKeys::Action::hide:
        return k.hide;
    case ActionKeys::Action::quit:
        return k.quit;
    }
    // Reached only if action_ matches no case above. A new action needs a case here and in
    // toggleRecording().
    return k.close;
}

void ActionKeyButton::toggleRecording() {
    if (recorder_.isRecording()) {
        recorder_.stop();
        return;
    }
    // The handler's result is the verdict on the pressed key: a problem means nothing was stored,
    // an empty result means the key was saved. Modifiers are ignored, so only the key code counts.
    recorder_.start(
        false, [this](const QList<ModifierKey>&, uint32_t keyCode) -> std::optional<KeyRecorder::Problem> {
            // Read when the key arrives, not when recording starts, because the whole record is
            // written back. An older copy would undo changes made to the other actions in the
            // meantime.
            const ActionKeys current = keys_.get();
            if (auto problem = judgeActionKey(current, action_, keyCode))
                return problem;
            ActionKeys next = current;
            switch (action_) {
            case ActionKeys::Action::close:
                next.close = keyCode;
                break;
            case ActionKeys::Action::minimize:
                next.minimize = keyCode;
                break;
            case ActionKeys::Action::fullScreen:
                next.fullScreen = keyCode;
                break;
            case ActionKeys::Action::hide:
                next.hide = keyCode;
                break;
            case ActionKeys::Action::quit:
                next.quit = keyCode;
                break;
            }
            keys_.set(next);
            // Switches on the enlarged drawing in paintEvent() as brief feedback; the delayed call
            // below switches it off again.
            landed_ = true;
            update();
            afterUnlessGone(this, 0.16, [this] {
                landed_ = false;
                update();
            });
            return std::nullopt;
        });
}

QString ActionKeyButton::face() const {
    if (recorder_.isRecording())
        return recorder_.problem() ? Settings::tr("In use") : Settings::tr("Key?");
    return keyName(key());
}

// While recording, the text width is rounded up and padded by 14, with a minimum of 24: a text
// 30.2 wide gives 31 + 14 = 45.
QSize ActionKeyButton::sizeHint() const {
    if (recorder_.isRecording())
        return {std::max(24, int(std::ceil(QFontMetricsF(font()).horizontalAdvance(face()))) + 14), 24};
    // The cap counts as at least 24 by 22, and the extra 2 leaves a pixel on each side for the
    // ring, so the idle button is never smaller than 26 by 24.
    return KeyCap(face()).sizeHint().expandedTo(QSize(24, 22)) + QSize(2, 2);
}

void ActionKeyButton::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}

void ActionKeyButton::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

void ActionKeyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    const QColor accent = SettingsPalette::accent(dark);
    // Moving the origin to the centre and back makes the scaling grow evenly on both sides. In a
    // button 50 wide, x = 25 stays put while x = 0 lands on 25 - 25 * 1.12 = -3.
    if (landed_) {
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(1.12, 1.12);
        p.translate(-width() / 2.0, -height() / 2.0);
    }
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The recording look replaces the cap entirely, and the early return also skips the hover and
    // focus ring.
    if (recorder_.isRecording()) {
        p.setBrush(faded(accent, 0.12));
        p.setPen(QPen(accent, 1.5));
        p.drawRoundedRect(r, 5.5, 5.5);
        p.setFont(font());
        p.setPen(recorder_.problem() ? Tint::orange() : accent);
        p.drawText(r, Qt::AlignCenter, face());
        return;
    }
    // The key cap, drawn by a cap widget into this button.
    KeyCap cap(face());
    // This temporary cap has no parent to inherit colours from and no layout to size it, so both
    // are set by hand before rendering.
    cap.setPalette(palette());
    cap.resize(cap.sizeHint());
    p.save();
    p.translate((width() - cap.width()) / 2.0, (height() - cap.height()) / 2.0);
    // DrawChildren without the window background flag keeps the cap from filling its rectangle
    // over the button.
    cap.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    // Undoes the centring shift, since the ring below is placed in the button's own coordinates.
    p.restore();
    if (hovering_ || hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(faded(accent, 0.6), 1));
        p.drawRoundedRect(r, 5.5, 5.5);
    }
}

// ---------------------------------------------------------------------------

ActionKeysCard::ActionKeysCard(Input& input, NotificationCenter* notices, Binding<ActionKeys> keys,
                               QWidget* parent)
    : QWidget(parent), keys_(keys) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    column->addWidget(
        cardHeader(Settings::tr("Window actions"), QStringLiteral("macwindow"), Tint::purple(), this));
    // This list sets the order of the rows on screen. An action left out gets no button, and
    // button() returns null for it.
    for (ActionKeys::Action a :
         {ActionKeys::Action::close, ActionKeys::Action::minimize, ActionKeys::Action::fullScreen,
          ActionKeys::Action::hide, ActionKeys::Action::quit}) {
        auto* row = new QWidget(this);
        QHBoxLayout* l = cardRow(row);
        auto* holder = new QWidget(row);
        holder->setFixedWidth(68);
        auto* hl = new QHBoxLayout(holder);
        hl->setContentsMargins(0, 0, 0, 0);
        auto* button = new ActionKeyButton(input, notices, a, keys, holder);
        hl->addWidget(button, 0, Qt::AlignLeft | Qt::AlignVCenter);
        l->addWidget(holder);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* t = keyfield::plainLabel(title(a), SettingsPalette::font(12.5), row);
        t->setForegroundRole(SettingsPalette::primaryRole);
        texts->addWidget(t);
        auto* clash = keyfield::plainLabel(Settings::tr("H J K L move the selection now: pick another key"),
                                           SettingsPalette::font(10.5), row);
        QPalette pal;
        pal.setColor(QPalette::WindowText, Tint::orange());
        clash->setPalette(pal);
        clash->setWordWrap(true);
        // Hidden explicitly, because clashShown() reads this flag and must report false until
        // refresh() finds a clash.
        clash->hide();
        texts->addWidget(clash);
        l->addLayout(texts, 1);
        column->addWidget(row);
        buttons_[a] = button;
        clashes_[a] = clash;
        // A change of any key shows in every row.
        connect(&button->recorder(), &KeyRecorder::recordingChanged, this, [this] { refresh(vimKeys_); });
    }
    column->addStretch(1);
}

// The setting is remembered because the recorder signals carry no such value, and the refresh they
// trigger passes the stored one back in.
void ActionKeysCard::refresh(bool vimKeys) {
    vimKeys_ = vimKeys;
    for (auto& [a, button] : buttons_) {
        button->refresh();
        const uint32_t k = button->key();
        // A clash is only pointed out, not prevented, as judgeActionKey() doesn't look at the Vim
        // setting. With hide on H, the line appears once Vim movement is on and goes when either
        // one changes.
        const bool clash = vimKeys && vimKeySteps().contains(k);
        clashes_[a]->setVisible(clash);
    }
}

ActionKeyButton* ActionKeysCard::button(ActionKeys::Action action) const {
    auto it = buttons_.find(action);
    return it == buttons_.end() ? nullptr : it->second;
}

// Asks whether the line itself was hidden, not whether it is on screen, so the answer holds even
// while the window is closed.
bool ActionKeysCard::clashShown(ActionKeys::Action action) const {
    auto it = clashes_.find(action);
    return it != clashes_.end() && !it->second->isHidden();
}

void ActionKeysCard::paintEvent(QPaintEvent*) {
    paintCardFrame(this);
}

// ---------------------------------------------------------------------------

OpenSwitcherSection::OpenSwitcherSection(Preferences& prefs, Input& input, NotificationCenter* notices,
                                         QWidget* parent)
    : QWidget(parent), prefs_(prefs) {
    // The binding lambdas below capture this pointer, so the preferences must outlive the section
    // and its rows.
    Preferences* p = &prefs_;
    auto* cards = new QWidget;
    auto* cardsLayout = new QHBoxLayout(cards);
    cardsLayout->setContentsMargins(0, 0, 0, 0);
    cardsLayout->setSpacing(12);
    keyList_ =
        new KeyList(Settings::tr("Navigate"), QStringLiteral("arrow.left.arrow.right"), Tint::blue(), cards);
    actionCard_ = new ActionKeysCard(
        input, notices, {[p] { return p->actionKeys(); }, [p](const ActionKeys& k) { p->setActionKeys(k); }},
        cards);
    cardsLayout->addWidget(keyList_, 1);
    cardsLayout->addWidget(actionCard_, 1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(new SettingsSection(
        {Settings::tr("While the switcher is open"), std::nullopt, true, nullptr, std::nullopt}, cards));
    vim_ =
        new ToggleRow(Settings::tr("Move with H J K L"), Settings::tr("Left, down, up and right, as in Vim"),
                      QStringLiteral("keyboard"), Tint::green(),
                      {[p] { return p->vimKeys(); }, [p](const bool& v) { p->setVimKeys(v); }});
    l->addWidget(new SettingsSection(
        {std::nullopt, Settings::tr("These keys work while you hold the shortcut. Click a key to change it."),
         false, nullptr, std::nullopt},
        rowStack({vim_})));
}

// Pulls all values from the preferences again. Nothing in this class listens for changes, so
// whoever owns the section calls this after one, the Vim toggle included.
void OpenSwitcherSection::refresh() {
    vim_->refresh();
    keyList_->setHints(navigationHints(prefs_.vimKeys()));
    actionCard_->refresh(prefs_.vimKeys());
}

} // namespace bq
