/*
 * Lets the user edit the switcher's shortcuts: a card with one row per shortcut, each row pairing
 * a field that records keys with a button that picks the scope. The list lives in Preferences, and
 * rows reach their entry through bindings that look it up by id at every call, so a row holds no
 * copy that could go stale. A recorded combination passes from the key recorder to accept(), which
 * refuses duplicates or writes it through the binding. ShortcutsSection's constructor builds the
 * frame without rows; its refresh() creates them and must run again after the list or the state of
 * ShortcutHealth changes.
 */
#include "settings/ShortcutFields.h"

#include "cards/Symbols.h"
#include "platform/Dispatch.h"
#include "platform/KeyCodes.h"
#include "preferences/Preferences.h"
#include "settings/KeyRecording.h"
#include "settings/PaneKit.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsText.h"
#include "switcher/Keys.h"
#include "switcher/ShortcutHealth.h"

#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <set>

namespace bq {

using keyfield::afterUnlessGone;
using keyfield::clock;
using keyfield::faded;

namespace {

// How one scope is shown in the button and the popover. `tint` is a function, so the colour is
// made when it is drawn, and `detail` stays untranslated here until paneText() looks it up.
struct ScopeLook {
    SwitchScope scope;
    const char* symbol;
    QColor (*tint)();
    const char* detail;
};
// The order of this table is the order of the popover's rows. It is built at the first call and
// lives until the program ends, so references into it stay valid.
const std::vector<ScopeLook>& scopeLooks() {
    static const std::vector<ScopeLook> looks = {
        {SwitchScope::allWindows, "macwindow.on.rectangle", Tint::blue,
         QT_TRANSLATE_NOOP("Settings", "Every open window")},
        {SwitchScope::currentApp, "app.fill", Tint::indigo,
         QT_TRANSLATE_NOOP("Settings", "Windows of the app you're in")},
        {SwitchScope::otherApps, "square.stack.3d.down.right.fill", Tint::purple,
         QT_TRANSLATE_NOOP("Settings", "Every window except the app you're in")},
        {SwitchScope::currentDesktop, "rectangle.split.3x1.fill", Tint::teal,
         QT_TRANSLATE_NOOP("Settings", "Windows on this desktop")},
        {SwitchScope::currentScreen, "display", Tint::orange,
         QT_TRANSLATE_NOOP("Settings", "Windows on this display")},
        {SwitchScope::apps, "square.grid.2x2.fill", Tint::pink,
         QT_TRANSLATE_NOOP("Settings", "One card per app, like Super+Tab")},
    };
    return looks;
}
// A scope without an entry in the table gets the first one, so callers need no check for a missing
// look.
const ScopeLook& lookOf(SwitchScope s) {
    for (const ScopeLook& l : scopeLooks())
        if (l.scope == s)
            return l;
    return scopeLooks().front();
}

// The modifier lists are compared element by element, order included, so a candidate has to go
// through normalizedModifiers() before it comes here.
bool sameCombo(const ShortcutConfig& a, const ShortcutConfig& b) {
    return a.modifiers == b.modifiers && a.keyCode == b.keyCode;
}

} // namespace

// ---------------------------------------------------------------------------

const std::vector<KeyCombo>& shortcutCandidates() {
    // Suggestions in order of preference: Tab with each set but one, then the grave key with all
    // six, which makes 5 + 6 = 11 combinations.
    static const std::vector<KeyCombo> table = [] {
        using M = ModifierKey;
        const QList<QList<M>> sets = {{M::option},
                                      {M::control},
                                      {M::command},
                                      {M::control, M::option},
                                      {M::option, M::command},
                                      {M::control, M::command}};
        std::vector<KeyCombo> out;
        for (uint32_t key : {KeyCode::Tab, KeyCode::Grave})
            for (const QList<M>& set : sets) {
                // Super+Tab takes over the desktop's own switcher, so it is not suggested. It can
                // still be recorded by hand, and shortcutsFooter() then explains the effect.
                if (key == KeyCode::Tab && set == QList<M>{M::command})
                    continue;
                // Normalized as in ShortcutRecorder::accept(), so that a suggestion and a recorded
                // shortcut with the same keys compare equal.
                out.push_back({ShortcutConfig::normalizedModifiers(set), key});
            }
        return out;
    }();
    return table;
}

// Takes the first candidate that no entry of the list uses. With option+Tab and control+Tab in the
// list, the result is control+option+Tab, because command+Tab is not a candidate. Once all eleven
// are used there is no result. Keys held by other programs are not considered here.
std::optional<ShortcutConfig> nextFreeShortcut(const QList<ShortcutConfig>& shortcuts) {
    for (const KeyCombo& c : shortcutCandidates()) {
        bool taken = false;
        for (const ShortcutConfig& s : shortcuts)
            taken = taken || comboOf(s) == c;
        if (taken)
            continue;
        ShortcutConfig s;
        // Rows and bindings find their shortcut by this id, so a new entry needs one of its own.
        s.id = QUuid::createUuid();
        s.modifiers = c.modifiers;
        s.keyCode = c.keyCode;
        s.scope = SwitchScope::currentDesktop;
        return s;
    }
    return std::nullopt;
}

QString shortcutsFooter(const QList<ShortcutConfig>& shortcuts) {
    QStringList parts{
        Settings::tr(
            "To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key."),
        Settings::tr("Add Shift to go backwards.")};
    // Matches command alone with Tab; a further modifier makes it a different combination without
    // the note. The loop ends at the first match, so the note appears once at most.
    for (const ShortcutConfig& s : shortcuts)
        if (s.modifiers == QList<ModifierKey>{ModifierKey::command} && s.keyCode == KeyCode::Tab) {
            parts << Settings::tr(
                "While Brisquander runs, Super+Tab opens it instead of the desktop's own window "
                "switcher.");
            break;
        }
    return parts.join(QLatin1Char(' '));
}

// One and a half sine periods over a travel from 0 to 1, in pixels: 5 at 1/6, -5 at 1/2, 5 again
// at 5/6 and back to 0 at 1.
double shakeOffset(double travel) {
    const double v = 5 * std::sin(3 * std::numbers::pi * travel);
    // In floating point the sine of 3π is a tiny number rather than zero; snapping it lets the
    // field come to rest at exactly 0.
    return std::abs(v) < 1e-9 ? 0 : v;
}

// A refusal outranks the progress hint, so its reason stays readable even while modifiers are
// held.
QString recorderPrompt(std::optional<KeyRecorder::Problem> problem, bool modifiersHeld) {
    if (problem == KeyRecorder::Problem::needsModifier)
        return Settings::tr("Hold Ctrl, Alt or Super too");
    if (problem == KeyRecorder::Problem::taken)
        return Settings::tr("Already in use");
    return modifiersHeld ? Settings::tr("Now a key") : Settings::tr("Type the keys");
}

// ---------------------------------------------------------------------------

BlinkingPrompt::BlinkingPrompt(QWidget* parent) : QLabel(parent) {
    // paintEvent() draws the text itself, but the size hint is still QLabel's, worked out from the
    // format, font and margins set here.
    setTextFormat(Qt::PlainText);
    setFont(SettingsPalette::font(12.5, QFont::DemiBold));
    setContentsMargins(6, 0, 6, 0);
}

void BlinkingPrompt::setPrompt(const QString& text, bool warning) {
    warning_ = warning;
    setText(text);
    update();
}

// The animation timer runs just while the prompt is shown, so a row that is not recording causes
// no repaints.
void BlinkingPrompt::showEvent(QShowEvent* e) {
    QLabel::showEvent(e);
    // A show event can arrive again without a hide event between; a second timer would overwrite
    // the first one's id, and that timer could then not be stopped.
    if (!timer_)
        timer_ = startTimer(40);
}

void BlinkingPrompt::hideEvent(QHideEvent* e) {
    QLabel::hideEvent(e);
    if (timer_)
        killTimer(timer_);
    timer_ = 0;
}

void BlinkingPrompt::timerEvent(QTimerEvent*) {
    update();
}

void BlinkingPrompt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool dark = SettingsPalette::isDark(this);
    // An ease-in-out swing between 1 and 0.45 every 0.75 s, there and back.
    const double phase = std::fmod(clock(), 1.5) / 0.75;
    // Folds the second half of the cycle back. At 1.125 s the phase is 1.5, so t is 0.5, the eased
    // value 0.5 and the opacity 1 - 0.275 = 0.725.
    const double t = phase <= 1 ? phase : 2 - phase;
    const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * t);
    p.setOpacity(1 - 0.55 * eased);
    p.setPen(warning_ ? Tint::orange() : SettingsPalette::accent(dark));
    p.setFont(font());
    p.drawText(contentsRect(), Qt::AlignCenter, text());
}

// ---------------------------------------------------------------------------

ShortcutRecorder::ShortcutRecorder(Input& input, NotificationCenter* notices,
                                   Binding<ShortcutConfig> shortcut,
                                   std::function<QList<ShortcutConfig>()> others, QWidget* parent)
    : QAbstractButton(parent), recorder_(input, notices), guard_(new RecordingGuard(recorder_, this)),
      shortcut_(std::move(shortcut)), others_(std::move(others)) {
    setCursor(Qt::PointingHandCursor);
    // Focus comes by the Tab key and not by a click, so clicking the field starts recording
    // without drawing the focus ring.
    setFocusPolicy(Qt::TabFocus);
    caps_ = new QHBoxLayout(this);
    caps_->setContentsMargins(8, 4, 8, 4);
    caps_->setSpacing(4);
    caps_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    prompt_ = new BlinkingPrompt(this);
    // Clicks start or stop the recorder, and the view follows its signals. Recording can also end
    // by other ways than a click, so the caps and the prompt are updated from the signals and not
    // in toggleRecording().
    connect(this, &QAbstractButton::clicked, this, [this] { toggleRecording(); });
    connect(&recorder_, &KeyRecorder::recordingChanged, this, [this] { refresh(); });
    connect(&recorder_, &KeyRecorder::heldChanged, this, [this] { refresh(); });
    connect(&recorder_, &KeyRecorder::problemChanged, this, [this] { refresh(); });
    connect(&recorder_, &KeyRecorder::refused, this, [this] { animateShake(); });
    refresh();
}

// The guard is a child of this widget but works on the recorder_ member. Left to the normal order
// it would be deleted with the children, after the members are gone, so it is deleted by hand
// first. The signals are cut before stop(), since a recordingChanged at that point would run
// refresh() on a widget being taken down.
ShortcutRecorder::~ShortcutRecorder() {
    // Nothing of this half-gone view may answer the recorder's last signals.
    delete guard_;
    recorder_.disconnect(this);
    recorder_.stop();
}

// The lower bound of 112 by 34 keeps a short shortcut easy to hit. The hidden prompt takes no room
// in the layout, so the field can grow when recording starts.
QSize ShortcutRecorder::sizeHint() const {
    const QSize content = caps_->sizeHint();
    return {std::max(112, content.width()), std::max(34, content.height())};
}

// Read from the caps themselves, which lets refresh() tell whether what is shown differs from what
// should be shown.
QStringList ShortcutRecorder::capTexts() const {
    QStringList out;
    for (KeyCap* c : capWidgets_)
        out << c->text();
    return out;
}

void ShortcutRecorder::toggleRecording() {
    if (recorder_.isRecording()) {
        recorder_.stop();
        return;
    }
    recorder_.start(true, [this](const QList<ModifierKey>& mods, uint32_t key) { return accept(mods, key); });
}

// Decides on the keys the recorder reports: a problem refuses them, no value means they were
// stored. The candidate starts as a copy of the current shortcut, so its id and scope survive and
// just the keys change.
std::optional<KeyRecorder::Problem> ShortcutRecorder::accept(const QList<ModifierKey>& modifiers,
                                                             uint32_t keyCode) {
    ShortcutConfig candidate = shortcut_.get();
    candidate.modifiers = ShortcutConfig::normalizedModifiers(modifiers);
    candidate.keyCode = keyCode;
    // The list leaves out the shortcut being edited, so typing its present keys again is accepted.
    // The check comes before the write, so refused keys leave the preferences untouched.
    for (const ShortcutConfig& o : others_())
        if (sameCombo(o, candidate))
            return KeyRecorder::Problem::taken;
    shortcut_.set(candidate);
    land();
    return std::nullopt;
}

// Marks a successful recording: for 0.16 s paintEvent() draws the field 7% larger. The delayed
// part touches members, so it goes through afterUnlessGone(), as the row may be removed in the
// meantime.
void ShortcutRecorder::land() {
    landed_ = true;
    update();
    afterUnlessGone(this, 0.16, [this] {
        landed_ = false;
        update();
    });
}

// A refusal during a running shake restarts it from the beginning on the same timer.
void ShortcutRecorder::animateShake() {
    shakeStart_ = clock();
    if (!shakeTimer_)
        shakeTimer_ = startTimer(16);
}

void ShortcutRecorder::timerEvent(QTimerEvent* e) {
    // The base class has timers of its own, for auto-repeat and animated clicks, and they must
    // still reach it.
    if (e->timerId() != shakeTimer_)
        return QAbstractButton::timerEvent(e);
    // The refusal count moves by one over 0.36 s; the field swings with it.
    const double t = std::min(1.0, (clock() - shakeStart_) / 0.36);
    shake_ = shakeOffset(t);
    // The last tick stops the timer but still runs the lines below, which put the margins back to
    // 8 on both sides.
    if (t >= 1) {
        shake_ = 0;
        killTimer(shakeTimer_);
        shakeTimer_ = 0;
    }
    // The caps move by whole pixels through the margins. Halfway, at 0.18 s, the offset is -5 and
    // the margins become 3 and 13; their sum stays 16, so the size hint does not change during the
    // shake.
    const int dx = int(std::lround(shake_));
    caps_->setContentsMargins(8 + dx, 4, 8 - dx, 4);
    update();
}

// Brings the field in line with the recorder and the stored shortcut: the modifiers held so far
// while recording, the saved keys otherwise. It may be called at any time and repeatedly.
void ShortcutRecorder::refresh() {
    const bool recording = recorder_.isRecording();
    QStringList texts;
    if (recording) {
        for (ModifierKey m : recorder_.held())
            texts << modifierName(m);
    } else {
        const ShortcutConfig s = shortcut_.get();
        for (ModifierKey m : s.modifiers)
            texts << modifierName(m);
        texts << keyName(s.keyCode);
    }
    // Caps are replaced only when their texts differ, so the frequent calls from the recorder's
    // signals do not recreate widgets for nothing.
    if (texts != capTexts()) {
        for (KeyCap* c : capWidgets_)
            delete c;
        capWidgets_.clear();
        for (const QString& t : texts) {
            auto* cap = new KeyCap(t, true, this);
            // New caps go before the prompt, which stays last. On the first run the prompt is not
            // in the layout yet, so the index is the plain count; later it is one less: with the
            // prompt alone, the first cap goes to 0 and the second to 1.
            caps_->insertWidget(caps_->count() - (caps_->indexOf(prompt_) >= 0 ? 1 : 0), cap);
            capWidgets_.push_back(cap);
        }
    }
    // Added after the first caps, which sets the order the insertion above relies on.
    if (caps_->indexOf(prompt_) < 0)
        caps_->addWidget(prompt_);
    prompt_->setPrompt(recorderPrompt(recorder_.problem(), !recorder_.held().isEmpty()),
                       recorder_.problem().has_value());
    prompt_->setVisible(recording);
    setToolTip(recording ? Settings::tr("Press the new keys, or Esc to cancel")
                         : Settings::tr("Click, then press the new keys"));
    // The name read to the user is that of the stored shortcut, during a recording too, since the
    // new keys do not count until accept() has written them.
    const ShortcutConfig s = shortcut_.get();
    setAccessibleName(Settings::tr("Keys: %1").arg(shortcutLabel(s)));
    updateGeometry();
    update();
}

void ShortcutRecorder::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}

void ShortcutRecorder::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

void ShortcutRecorder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    // The 4 pixels left free at the sides give the field room to grow when a recording lands. At
    // the smallest size the 104 pixel field becomes 111.28 wide and still fits into 112, while its
    // height is clipped to the widget.
    QRectF r = QRectF(rect()).adjusted(4, 0, -4, 0);
    if (landed_) {
        const QPointF c = r.center();
        r = QRectF(c.x() - r.width() * 0.535, c.y() - r.height() * 0.535, r.width() * 1.07, r.height() * 1.07)
                .intersected(QRectF(rect()));
    }
    r.translate(shake_, 0);
    // Half of the 1.5 pixel outline, so the stroke lies inside the field's rectangle instead of
    // straddling its edge.
    const QRectF inner = r.adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor accent = SettingsPalette::accent(dark);
    if (recorder_.isRecording()) {
        p.setBrush(faded(accent, 0.1));
        p.setPen(QPen(faded(accent, 0.85), 1.5));
    } else {
        p.setBrush(hovering_ ? faded(SettingsPalette::primary(dark), 0.07) : QColor(Qt::transparent));
        p.setPen(Qt::NoPen);
    }
    p.drawRoundedRect(inner, 10, 10);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(faded(accent, 0.6), 1));
        p.drawRoundedRect(inner, 10, 10);
    }
}

// ---------------------------------------------------------------------------

namespace {

// The scope popover: six options, the current one marked.
class ScopePopover : public QFrame {
public:
    ScopePopover(SwitchScope current, std::function<void(SwitchScope)> choose, QWidget* parent)
        : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {
        // Closing deletes the popover, whether by a choice or by a click outside, so opening it
        // again builds a new one with the then current scope marked.
        setAttribute(Qt::WA_DeleteOnClose);
        // Without this the window's corners outside the rounded card would be filled.
        setAttribute(Qt::WA_TranslucentBackground);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(2);
        for (const ScopeLook& l : scopeLooks()) {
            const SwitchScope s = l.scope;
            // The callback copies `choose` and the scope, because it runs long after this loop has
            // ended.
            auto* row = new MenuOptionRow(
                QString::fromLatin1(l.symbol), l.tint(), title(s), paneText(l.detail), s == current,
                [choose, s] { choose(s); }, this);
            row->setObjectName(rawValue(s));
            column->addWidget(row);
            // The shown choice has the keyboard when the popover opens, so a
            // screen reader says where the user is.
            if (s == current)
                row->setFocus(Qt::PopupFocusReason);
        }
        setFixedWidth(280);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = SettingsPalette::isDark(this);
        p.setBrush(SettingsPalette::cardFill(dark));
        // The half pixel inset below centres this one pixel line on whole pixels, which keeps it
        // sharp.
        p.setPen(QPen(SettingsPalette::hairline(dark), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

} // namespace

ScopeButton::ScopeButton(Binding<SwitchScope> scope, QWidget* parent)
    : QAbstractButton(parent), scope_(scope) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFont(SettingsPalette::font(13, QFont::Medium));
    connect(this, &QAbstractButton::clicked, this, [this] { openPopover(); });
    refresh();
}

// The button's width depends on the scope's title, so a change of scope needs a new layout as well
// as a repaint.
void ScopeButton::refresh() {
    setAccessibleName(Settings::tr("Shows: %1").arg(title(scope_.get())));
    updateGeometry();
    update();
}

QSize ScopeButton::sizeHint() const {
    const double text = QFontMetricsF(font()).horizontalAdvance(title(scope_.get()));
    return {int(std::ceil(5 + 20 + 8 + text + 8 + 9 + 10)), 32};
}

void ScopeButton::openPopover() {
    if (popover_)
        return;
    // The choice holds the button weakly, so it does nothing if the button has gone.
    QPointer<ScopeButton> self(this);
    auto* pop = new ScopePopover(
        scope_.get(),
        [self](SwitchScope s) {
            if (!self)
                return;
            self->scope_.set(s);
            if (self->popover_)
                self->popover_->close();
            // The title may have changed with the scope, so the button is measured and named
            // again.
            self->refresh();
        },
        this);
    // The popover is a window, and a window does not inherit its parent's palette by itself.
    pop->setPalette(palette());
    // The size has to be settled before the move, which centres by the popover's width. Under a
    // button 141 wide the 280 wide popover starts 69 pixels to the left of it.
    pop->adjustSize();
    // Below the button, its arrow edge towards it.
    pop->move(mapToGlobal(QPoint((width() - pop->width()) / 2, height() + 4)));
    popover_ = pop;
    // The button is drawn highlighted while its popover is open, so it needs a repaint when that
    // ends.
    connect(pop, &QObject::destroyed, this, [this] { update(); });
    pop->show();
    update();
}

void ScopeButton::enterEvent(QEnterEvent*) {
    hovering_ = true;
    update();
}

void ScopeButton::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

void ScopeButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    const SwitchScope s = scope_.get();
    const ScopeLook& look = lookOf(s);
    p.setBrush(faded(SettingsPalette::subtleFill(dark), hovering_ || popover_ ? 1 : 0.65));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(rect()), 9, 9);
    const double tileY = (height() - 20) / 2.0;
    AppIconTile::paint(p, QRectF(5, tileY, 20, 20), QString::fromLatin1(look.symbol), look.tint());
    p.setFont(font());
    p.setPen(SettingsPalette::primary(dark));
    const double textW = QFontMetricsF(font()).horizontalAdvance(title(s));
    // Two pixels wider than measured, so that rounding does not cut off the last letter.
    p.drawText(QRectF(33, 0, textW + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, title(s));
    Symbols::draw(p, QStringLiteral("chevron.up.chevron.down"), QRectF(33 + textW + 8, 0, 9, height()), 9,
                  SettingsPalette::secondary(dark), true);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(SettingsPalette::accent(dark), 1.5));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
    }
}

// ---------------------------------------------------------------------------

namespace {

// The taken notice: a warning symbol and text in orange.
// A label, so a screen reader reads it as text.
class TakenLabel : public QLabel {
public:
    explicit TakenLabel(QWidget* parent) : QLabel(text(), parent) {
        setTextFormat(Qt::PlainText);
        setFont(SettingsPalette::font(11.5, QFont::Medium));
        setToolTip(Settings::tr("Another app already uses these keys. Pick other keys, or quit that app."));
    }
    // Static, because the constructor passes it to QLabel before the object exists. The label's
    // content, its width and the painted text come from this one place.
    static QString text() { return Settings::tr("Taken by another app"); }
    // The text starts at 17, after the symbol; one more pixel is slack for rounding.
    QSize sizeHint() const override {
        return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 18, 20};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        Symbols::draw(p, QStringLiteral("exclamationmark.triangle.fill"), QRectF(0, 0, 13, height()), 10,
                      Tint::orange(), true);
        p.setPen(Tint::orange());
        p.setFont(font());
        p.drawText(QRectF(17, 0, width() - 17, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

} // namespace

// Lays out recorder, arrow, scope button, taken notice and remove button on one line. The stretch
// before the notice keeps the last two at the trailing edge, whatever the length of the keys.
// `shortcut` serves both the recorder and the scope button.
ShortcutRow::ShortcutRow(Input& input, NotificationCenter* notices, Binding<ShortcutConfig> shortcut,
                         std::function<QList<ShortcutConfig>()> others, std::function<void()> remove,
                         QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    recorder_ = new ShortcutRecorder(input, notices, shortcut, std::move(others), this);
    row->addWidget(recorder_);
    auto* arrow = new QWidget(this);
    arrow->setFixedSize(14, 20);
    // The arrow is a plain widget without a class of its own; eventFilter() paints it.
    arrow->installEventFilter(this);
    arrowView_ = arrow;
    row->addWidget(arrow);
    // A view of the shortcut's scope alone. Writing reads the whole shortcut afresh and changes
    // one field, so keys recorded since the row was built are kept.
    Binding<SwitchScope> scope{[shortcut] { return shortcut.get().scope; },
                               [shortcut](const SwitchScope& s) {
                                   ShortcutConfig c = shortcut.get();
                                   c.scope = s;
                                   shortcut.set(c);
                               }};
    scope_ = new ScopeButton(scope, this);
    row->addWidget(scope_);
    row->addStretch(1);
    taken_ = new TakenLabel(this);
    taken_->hide();
    row->addWidget(taken_);
    remove_ =
        new PaneButton(PaneButton::Kind::borderless, QString(), QStringLiteral("minus.circle.fill"), this);
    remove_->setSymbolSize(15);
    remove_->setToolTip(Settings::tr("Remove this shortcut"));
    remove_->setAccessibleName(Settings::tr("Remove this shortcut"));
    connect(remove_, &QAbstractButton::clicked, this, [remove] {
        // The row goes away inside this call's aftermath: run it a turn later.
        Dispatch::onMain(remove);
    });
    row->addWidget(remove_);
}

// The filter runs within the arrow's own paint event, which is what allows painting on it from
// here. Returning true ends that event; others take the normal way.
bool ShortcutRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == arrowView_ && event->type() == QEvent::Paint) {
        QPainter p(arrowView_);
        p.setRenderHint(QPainter::Antialiasing);
        Symbols::draw(p, QStringLiteral("arrow.right"), QRectF(arrowView_->rect()), 11,
                      SettingsPalette::tertiary(SettingsPalette::isDark(this)), true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ShortcutRow::setTaken(bool taken) {
    taken_->setVisible(taken);
}

void ShortcutRow::setCanRemove(bool canRemove) {
    remove_->setVisible(canRemove);
}

void ShortcutRow::refresh() {
    recorder_->refresh();
    scope_->refresh();
}

QAbstractButton* ShortcutRow::removeButton() const {
    return remove_;
}

// ---------------------------------------------------------------------------

ShortcutsSection::ShortcutsSection(Preferences& prefs, Input& input, NotificationCenter* notices,
                                   ShortcutHealth* health, QWidget* parent)
    : QWidget(parent), prefs_(prefs), input_(input), notices_(notices), health_(health) {
    // The card from top to bottom: the warning about a rival app, the shortcut rows, a divider and
    // the Add Shortcut line.
    auto* shortcutsBox = new QWidget;
    auto* sl = new QVBoxLayout(shortcutsBox);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    // Holds the divider below the warning too, so hiding this box takes the line away with it.
    rivalBox_ = new QWidget(shortcutsBox);
    auto* rl = new QVBoxLayout(rivalBox_);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(0);
    auto* quitBox = new QWidget;
    auto* ql = new QHBoxLayout(quitBox);
    ql->setContentsMargins(0, 0, 0, 0);
    ql->setSpacing(6);
    // Has no label yet; refresh() fills it in once a rival's name is known.
    auto* quit = new PaneButton(PaneButton::Kind::bordered, QString());
    quit_ = quit;
    ql->addWidget(quit);
    ql->addStretch(1);
    rival_ = new Callout(QStringLiteral("exclamationmark.triangle.fill"), Tint::orange(), QString(), quitBox);
    auto* calloutPad = new QWidget(rivalBox_);
    auto* cpl = new QVBoxLayout(calloutPad);
    cpl->setContentsMargins(12, 12, 12, 12);
    cpl->addWidget(rival_);
    rl->addWidget(calloutPad);
    rl->addWidget(new RowDivider(false, rivalBox_));
    connect(quit, &QAbstractButton::clicked, this, [this] {
        if (health_)
            health_->quitRival();
    });
    sl->addWidget(rivalBox_);
    rowsBox_ = new QWidget(shortcutsBox);
    auto* rowsLayout = new QVBoxLayout(rowsBox_);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    sl->addWidget(rowsBox_);
    sl->addWidget(new RowDivider(false, shortcutsBox));
    auto* addRow = new QWidget(shortcutsBox);
    addRow->setMinimumHeight(40);
    auto* al = new QHBoxLayout(addRow);
    al->setContentsMargins(14, 0, 14, 0);
    auto* add = new PaneButton(PaneButton::Kind::borderless, Settings::tr("Add Shortcut"),
                               QStringLiteral("plus.circle.fill"), addRow);
    add->setFont(SettingsPalette::titleFont());
    add->setSymbolSize(13);
    add_ = add;
    al->addWidget(add, 0, Qt::AlignVCenter);
    al->addStretch(1);
    connect(add, &QAbstractButton::clicked, this, [this] { addShortcut(); });
    sl->addWidget(addRow);
    shortcuts_ = new SettingsSection(
        {Settings::tr("Shortcuts"), shortcutsFooter(prefs_.shortcuts()), false, nullptr, std::nullopt},
        shortcutsBox);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(shortcuts_);
}

// A binding to the entry with this id, wherever it stands in the list by then. It keeps a pointer
// to the preferences, which must outlive the rows.
Binding<ShortcutConfig> ShortcutsSection::bindingFor(QUuid id) {
    Preferences* p = &prefs_;
    return {[p, id] {
                for (const ShortcutConfig& s : p->shortcuts())
                    if (s.id == id)
                        return s;
                // The entry can be removed while a row for it still exists; the row then shows the
                // first default shortcut until it is taken away. Writing in that state changes
                // nothing.
                return Preferences::defaultShortcuts().front();
            },
            [p, id](const ShortcutConfig& value) {
                QList<ShortcutConfig> list = p->shortcuts();
                for (ShortcutConfig& s : list)
                    if (s.id == id) {
                        s = value;
                        // The id stays that of the entry even if the value carries another one;
                        // otherwise the row would lose its shortcut.
                        s.id = id;
                        p->setShortcuts(list);
                        return;
                    }
            }};
}

void ShortcutsSection::addShortcut() {
    const QList<ShortcutConfig> list = prefs_.shortcuts();
    // A list of exactly addableShortcutLimit entries still takes one more. refresh() enables the
    // button by the same test, so the two must stay alike.
    if (list.size() > addableShortcutLimit)
        return;
    std::optional<ShortcutConfig> next = nextFreeShortcut(list);
    if (!next)
        return;
    prefs_.setShortcuts(list + QList<ShortcutConfig>{*next});
}

// An id that is no longer in the list removes nothing. The last shortcut is protected in
// refresh(), which hides its remove button.
void ShortcutsSection::removeShortcut(QUuid id) {
    QList<ShortcutConfig> list = prefs_.shortcuts();
    list.removeIf([id](const ShortcutConfig& s) { return s.id == id; });
    prefs_.setShortcuts(list);
}

void ShortcutsSection::rebuildRows() {
    const QList<ShortcutConfig> list = prefs_.shortcuts();
    auto* layout = static_cast<QVBoxLayout*>(rowsBox_->layout());
    // Rows of vanished shortcuts go; a kept row keeps its state (a recording).
    std::set<QUuid> ids;
    for (const ShortcutConfig& s : list)
        ids.insert(s.id);
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (!ids.count(it->first)) {
            // Deleting the row also takes it out of the layout, so no item is left pointing to it.
            delete it->second;
            it = rows_.erase(it);
        } else {
            ++it;
        }
    }
    // Empties the layout to set the order anew. Dividers are deleted, while a kept row loses just
    // its layout item and remains a child of rowsBox_.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget(); w && dynamic_cast<RowDivider*>(w))
            delete w;
        delete item;
    }
    rowOrder_.clear();
    Preferences* p = &prefs_;
    for (const ShortcutConfig& s : list) {
        // A reference into the map: an id without a row yields a null slot, which the new row then
        // fills.
        ShortcutRow*& row = rows_[s.id];
        if (!row) {
            const QUuid id = s.id;
            QPointer<ShortcutsSection> self(this);
            row = new ShortcutRow(
                input_, notices_, bindingFor(id),
                [p, id] {
                    // Gathered at the time of the call, so the recorder checks against the present
                    // list and not the one from when the row was made.
                    QList<ShortcutConfig> others;
                    for (const ShortcutConfig& o : p->shortcuts())
                        if (o.id != id)
                            others << o;
                    return others;
                },
                [self, id] {
                    if (self)
                        self->removeShortcut(id);
                },
                rowsBox_);
        }
        // Dividers stand between rows, so three rows get two and a single row none.
        if (!rowOrder_.empty())
            layout->addWidget(new RowDivider(false, rowsBox_));
        layout->addWidget(row);
        rowOrder_.push_back(row);
    }
}

void ShortcutsSection::refresh() {
    const QList<ShortcutConfig> list = prefs_.shortcuts();
    // Comes first, since the loop below looks up a row for each id in the list and uses it without
    // a check.
    rebuildRows();
    // Without a health object no shortcut counts as blocked, and the rival box stays hidden.
    const std::set<QUuid> blocked = health_ ? health_->blocked() : std::set<QUuid>{};
    for (const ShortcutConfig& s : list) {
        ShortcutRow* row = rows_[s.id];
        row->setTaken(blocked.count(s.id) > 0);
        // The remove button disappears from the last remaining row, so the user cannot empty the
        // list here.
        row->setCanRemove(list.size() > 1);
        row->refresh();
    }
    // Off when the list is too long or no suggestion is left, the two cases in which addShortcut()
    // would do nothing.
    add_->setEnabled(list.size() <= addableShortcutLimit && nextFreeShortcut(list).has_value());
    shortcuts_->setFooter(shortcutsFooter(list));

    ShortcutHealth* h = health_;
    const bool rival = h && h->rival().has_value();
    rivalBox_->setVisible(rival);
    if (rival) {
        const QString name = h->rivalName();
        // One arg() call fills in both places of %1.
        rival_->message()->setText(
            Settings::tr("%1 is also running. Both apps react to the same keys, so some presses "
                         "may open %1 instead. Quit it, or choose different keys here.")
                .arg(name));
        auto* quit = static_cast<PaneButton*>(quit_);
        // While the rival is quitting, the button shows the progress symbol and is disabled, so a
        // second press cannot ask again.
        quit->setLabel(h->quitting() ? Settings::tr("Quitting…") : Settings::tr("Quit %1").arg(name),
                       h->quitting() ? QStringLiteral("progress.indicator") : QString());
        quit->setEnabled(!h->quitting());
    }
}

} // namespace bq
