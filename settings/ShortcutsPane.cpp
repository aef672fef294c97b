#include "settings/ShortcutsPane.h"
#include "settings/SettingsText.h"

#include "cards/Symbols.h"
#include "platform/Dispatch.h"
#include "platform/KeyCodes.h"
#include "preferences/L10n.h"
#include "preferences/Preferences.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "switcher/Keys.h"
#include "switcher/ShortcutHealth.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace bq {

namespace {

QColor alpha(QColor c, double a) {
    c.setAlphaF(float(c.alphaF() * a));
    return c;
}

double now() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return double(t.nsecsElapsed()) / 1e9;
}

struct ScopeLook {
    SwitchScope scope;
    const char* symbol;
    QColor (*tint)();
    const char* detail;
};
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
const ScopeLook& lookOf(SwitchScope s) {
    for (const ScopeLook& l : scopeLooks())
        if (l.scope == s)
            return l;
    return scopeLooks().front();
}

bool sameCombo(const ShortcutConfig& a, const ShortcutConfig& b) {
    return a.modifiers == b.modifiers && a.keyCode == b.keyCode;
}

// Runs `fn` after `seconds` unless `owner` is gone by then.
void later(QObject* owner, double seconds, std::function<void()> fn) {
    QPointer<QObject> guard(owner);
    Dispatch::afterDetached(seconds, [guard, fn = std::move(fn)] {
        if (guard)
            fn();
    });
}

QLabel* plainLabel(const QString& text, const QFont& font, QWidget* parent = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------

const std::vector<KeyCombo>& shortcutCandidates() {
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
                if (key == KeyCode::Tab && set == QList<M>{M::command})
                    continue;
                out.push_back({ShortcutConfig::normalizedModifiers(set), key});
            }
        return out;
    }();
    return table;
}

std::optional<ShortcutConfig> nextFreeShortcut(const QList<ShortcutConfig>& shortcuts) {
    for (const KeyCombo& c : shortcutCandidates()) {
        bool taken = false;
        for (const ShortcutConfig& s : shortcuts)
            taken = taken || comboOf(s) == c;
        if (taken)
            continue;
        ShortcutConfig s;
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
    for (const ShortcutConfig& s : shortcuts)
        if (s.modifiers == QList<ModifierKey>{ModifierKey::command} && s.keyCode == KeyCode::Tab) {
            parts << Settings::tr(
                "While Brisquander runs, Super+Tab opens it instead of the desktop's own window "
                "switcher.");
            break;
        }
    return parts.join(QLatin1Char(' '));
}

double shakeOffset(double travel) {
    const double v = 5 * std::sin(3 * std::numbers::pi * travel);
    return std::abs(v) < 1e-9 ? 0 : v;
}

QString recorderPrompt(std::optional<KeyRecorder::Problem> problem, bool modifiersHeld) {
    if (problem == KeyRecorder::Problem::needsModifier)
        return Settings::tr("Hold Ctrl, Alt or Super too");
    if (problem == KeyRecorder::Problem::taken)
        return Settings::tr("Already in use");
    return modifiersHeld ? Settings::tr("Now a key") : Settings::tr("Type the keys");
}

QString showDelaySubtitle(double d) {
    if (d < 0.005)
        return Settings::tr("Appears as soon as you press the keys");
    if (d <= 0.15)
        return Settings::tr("A quick press switches straight back to your last window");
    return Settings::tr("Appears only if you keep holding the keys");
}

QString showDelayReadout(double seconds) {
    const long ms = std::lround(seconds * 1000);
    if (ms <= 0)
        return Settings::tr("Instantly");
    const QLocale locale(L10n::currentLanguage());
    return Settings::tr("%1 ms").arg(locale.toString(qlonglong(ms)));
}

std::optional<double> roundedShowDelay(double position, double stored) {
    if (!std::isfinite(position))
        return std::nullopt;
    position = std::clamp(position, 0.0, 0.5);
    const double rounded = double(std::lround(position * 100)) / 100;
    if (rounded == stored)
        return std::nullopt;
    return rounded;
}

const std::set<uint32_t>& reservedActionKeys() {
    using namespace KeyCode;
    constexpr uint32_t slash = 44;
    static const std::set<uint32_t> keys = {Tab,  Escape, Return, KeypadEnter, Space, Delete,
                                            Left, Right,  Up,     Down,        Grave, slash};
    return keys;
}

std::optional<KeyRecorder::Problem> judgeActionKey(const ActionKeys& keys, ActionKeys::Action action,
                                                   uint32_t keyCode) {
    if (reservedActionKeys().count(keyCode))
        return KeyRecorder::Problem::taken;
    if (std::optional<ActionKeys::Action> owner = keys.action(keyCode); owner && *owner != action)
        return KeyRecorder::Problem::taken;
    return std::nullopt;
}

QString gestureConflictText(TrackpadGestures::SystemUse use, int fingers) {
    using U = TrackpadGestures::SystemUse;
    const QString format =
        Settings::tr("The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. "
                     "Pick the other finger count, or turn it off in Trackpad settings.");
    switch (use) {
    case U::pages:
        return format.arg(fingers).arg(Settings::tr("go back and forward in apps"));
    case U::drag:
        return Settings::tr(
            "Three-finger drag is on, so three-finger swipes move windows and select text. Pick "
            "four fingers instead.");
    case U::overview:
        return Settings::tr(
                   "The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves "
                   "it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad "
                   "settings.")
            .arg(fingers);
    default:
        return format.arg(fingers).arg(Settings::tr("move between desktops"));
    }
}

// ---------------------------------------------------------------------------

BlinkingPrompt::BlinkingPrompt(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFont(SettingsPalette::font(12.5, QFont::DemiBold));
    setContentsMargins(6, 0, 6, 0);
}

void BlinkingPrompt::setPrompt(const QString& text, bool warning) {
    warning_ = warning;
    setText(text);
    update();
}

void BlinkingPrompt::showEvent(QShowEvent* e) {
    QLabel::showEvent(e);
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
    const double phase = std::fmod(now(), 1.5) / 0.75;
    const double t = phase <= 1 ? phase : 2 - phase;
    const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * t);
    p.setOpacity(1 - 0.55 * eased);
    p.setPen(warning_ ? Tint::orange() : SettingsPalette::accent(dark));
    p.setFont(font());
    p.drawText(contentsRect(), Qt::AlignCenter, text());
}

// ---------------------------------------------------------------------------

RecordingGuard::RecordingGuard(KeyRecorder& recorder, QWidget* control)
    : QObject(control), recorder_(recorder), control_(control) {
    qApp->installEventFilter(this);
    control->installEventFilter(this);
}

bool RecordingGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!recorder_.isRecording())
        return false;
    const QEvent::Type t = event->type();
    // Any window of the application that stops being the active one, and
    // the control going out of sight, end the recording.
    // The stop waits for the end of this event: a hide runs over the
    // control's children, which the stop rebuilds.
    if ((t == QEvent::WindowDeactivate && watched->isWidgetType() &&
         static_cast<QWidget*>(watched)->isWindow()) ||
        (watched == control_ && t == QEvent::Hide))
        QMetaObject::invokeMethod(
            this, [this] { recorder_.stop(); }, Qt::QueuedConnection);
    return false;
}

// ---------------------------------------------------------------------------

ShortcutRecorder::ShortcutRecorder(Input& input, Binding<ShortcutConfig> shortcut,
                                   std::function<QList<ShortcutConfig>()> others, QWidget* parent)
    : QAbstractButton(parent), recorder_(input), guard_(new RecordingGuard(recorder_, this)),
      shortcut_(std::move(shortcut)), others_(std::move(others)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    caps_ = new QHBoxLayout(this);
    caps_->setContentsMargins(8, 4, 8, 4);
    caps_->setSpacing(4);
    caps_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    prompt_ = new BlinkingPrompt(this);
    connect(this, &QAbstractButton::clicked, this, [this] { toggleRecording(); });
    connect(&recorder_, &KeyRecorder::recordingChanged, this, [this] { refresh(); });
    connect(&recorder_, &KeyRecorder::heldChanged, this, [this] { refresh(); });
    connect(&recorder_, &KeyRecorder::problemChanged, this, [this] { refresh(); });
    connect(&recorder_, &KeyRecorder::refused, this, [this] { animateShake(); });
    refresh();
}

ShortcutRecorder::~ShortcutRecorder() {
    // Nothing of this half-gone view may answer the recorder's last signals.
    delete guard_;
    recorder_.disconnect(this);
    recorder_.stop();
}

QSize ShortcutRecorder::sizeHint() const {
    const QSize content = caps_->sizeHint();
    return {std::max(112, content.width()), std::max(34, content.height())};
}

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

std::optional<KeyRecorder::Problem> ShortcutRecorder::accept(const QList<ModifierKey>& modifiers,
                                                             uint32_t keyCode) {
    ShortcutConfig candidate = shortcut_.get();
    candidate.modifiers = ShortcutConfig::normalizedModifiers(modifiers);
    candidate.keyCode = keyCode;
    for (const ShortcutConfig& o : others_())
        if (sameCombo(o, candidate))
            return KeyRecorder::Problem::taken;
    shortcut_.set(candidate);
    land();
    return std::nullopt;
}

void ShortcutRecorder::land() {
    landed_ = true;
    update();
    later(this, 0.16, [this] {
        landed_ = false;
        update();
    });
}

void ShortcutRecorder::animateShake() {
    shakeStart_ = now();
    if (!shakeTimer_)
        shakeTimer_ = startTimer(16);
}

void ShortcutRecorder::timerEvent(QTimerEvent* e) {
    if (e->timerId() != shakeTimer_)
        return QAbstractButton::timerEvent(e);
    // The refusal count moves by one over 0.36 s; the field swings with it.
    const double t = std::min(1.0, (now() - shakeStart_) / 0.36);
    shake_ = shakeOffset(t);
    if (t >= 1) {
        shake_ = 0;
        killTimer(shakeTimer_);
        shakeTimer_ = 0;
    }
    const int dx = int(std::lround(shake_));
    caps_->setContentsMargins(8 + dx, 4, 8 - dx, 4);
    update();
}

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
    if (texts != capTexts()) {
        for (KeyCap* c : capWidgets_)
            delete c;
        capWidgets_.clear();
        for (const QString& t : texts) {
            auto* cap = new KeyCap(t, true, this);
            caps_->insertWidget(caps_->count() - (caps_->indexOf(prompt_) >= 0 ? 1 : 0), cap);
            capWidgets_.push_back(cap);
        }
    }
    if (caps_->indexOf(prompt_) < 0)
        caps_->addWidget(prompt_);
    prompt_->setPrompt(recorderPrompt(recorder_.problem(), !recorder_.held().isEmpty()),
                       recorder_.problem().has_value());
    prompt_->setVisible(recording);
    setToolTip(recording ? Settings::tr("Press the new keys, or Esc to cancel")
                         : Settings::tr("Click, then press the new keys"));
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
    QRectF r = QRectF(rect()).adjusted(4, 0, -4, 0);
    if (landed_) {
        const QPointF c = r.center();
        r = QRectF(c.x() - r.width() * 0.535, c.y() - r.height() * 0.535, r.width() * 1.07, r.height() * 1.07)
                .intersected(QRectF(rect()));
    }
    r.translate(shake_, 0);
    const QRectF inner = r.adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor accent = SettingsPalette::accent(dark);
    if (recorder_.isRecording()) {
        p.setBrush(alpha(accent, 0.1));
        p.setPen(QPen(alpha(accent, 0.85), 1.5));
    } else {
        p.setBrush(hovering_ ? alpha(SettingsPalette::primary(dark), 0.07) : QColor(Qt::transparent));
        p.setPen(Qt::NoPen);
    }
    p.drawRoundedRect(inner, 10, 10);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(alpha(accent, 0.6), 1));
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
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_TranslucentBackground);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(2);
        for (const ScopeLook& l : scopeLooks()) {
            const SwitchScope s = l.scope;
            auto* row = new MenuOptionRow(
                QString::fromLatin1(l.symbol), l.tint(), title(s), paneText(l.detail), s == current,
                [choose, s] { choose(s); }, this);
            row->setObjectName(rawValue(s));
            column->addWidget(row);
        }
        setFixedWidth(280);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = SettingsPalette::isDark(this);
        p.setBrush(SettingsPalette::cardFill(dark));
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
    QPointer<ScopeButton> self(this);
    auto* pop = new ScopePopover(
        scope_.get(),
        [self](SwitchScope s) {
            if (!self)
                return;
            self->scope_.set(s);
            if (self->popover_)
                self->popover_->close();
            self->refresh();
        },
        this);
    pop->setPalette(palette());
    pop->adjustSize();
    // Below the button, its arrow edge towards it.
    pop->move(mapToGlobal(QPoint((width() - pop->width()) / 2, height() + 4)));
    popover_ = pop;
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
    p.setBrush(alpha(SettingsPalette::subtleFill(dark), hovering_ || popover_ ? 1 : 0.65));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(rect()), 9, 9);
    const double tileY = (height() - 20) / 2.0;
    AppIconTile::paint(p, QRectF(5, tileY, 20, 20), QString::fromLatin1(look.symbol), look.tint());
    p.setFont(font());
    p.setPen(SettingsPalette::primary(dark));
    const double textW = QFontMetricsF(font()).horizontalAdvance(title(s));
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
class TakenLabel : public QWidget {
public:
    explicit TakenLabel(QWidget* parent) : QWidget(parent) {
        setFont(SettingsPalette::font(11.5, QFont::Medium));
        setToolTip(Settings::tr("Another app already uses these keys. Pick other keys, or quit that app."));
        setAccessibleName(text());
    }
    static QString text() { return Settings::tr("Taken by another app"); }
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

ShortcutRow::ShortcutRow(Input& input, Binding<ShortcutConfig> shortcut,
                         std::function<QList<ShortcutConfig>()> others, std::function<void()> remove,
                         QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    recorder_ = new ShortcutRecorder(input, shortcut, std::move(others), this);
    row->addWidget(recorder_);
    auto* arrow = new QWidget(this);
    arrow->setFixedSize(14, 20);
    arrow->installEventFilter(this);
    arrowView_ = arrow;
    row->addWidget(arrow);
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

namespace {

void paintCardFrame(QWidget* w) {
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(w);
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
    auto* t = plainLabel(title, SettingsPalette::font(12.5, QFont::DemiBold), header);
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
    body_ = new QWidget(this);
    auto* rows = new QVBoxLayout(body_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(body_);
    column->addStretch(1);
}

void KeyList::setHints(const std::vector<Hint>& hints) {
    for (QWidget* r : rows_)
        delete r;
    rows_.clear();
    for (const Hint& h : hints) {
        auto* row = new QWidget(body_);
        QHBoxLayout* l = cardRow(row);
        auto* caps = new QWidget(row);
        caps->setFixedWidth(68);
        auto* cl = new QHBoxLayout(caps);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(3);
        for (const QString& k : h.keys)
            cl->addWidget(new KeyCap(k, false, caps));
        cl->addStretch(1);
        l->addWidget(caps);
        auto* text = plainLabel(h.text, SettingsPalette::font(12.5), row);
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

ActionKeyButton::ActionKeyButton(Input& input, ActionKeys::Action action, Binding<ActionKeys> keys,
                                 QWidget* parent)
    : QAbstractButton(parent), recorder_(input), guard_(new RecordingGuard(recorder_, this)), action_(action),
      keys_(std::move(keys)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFont(SettingsPalette::font(11.5, QFont::DemiBold));
    setToolTip(Settings::tr("Click, then press the new key"));
    connect(this, &QAbstractButton::clicked, this, [this] { toggleRecording(); });
    auto changed = [this] { refresh(); };
    connect(&recorder_, &KeyRecorder::recordingChanged, this, changed);
    connect(&recorder_, &KeyRecorder::problemChanged, this, changed);
    refresh();
}

ActionKeyButton::~ActionKeyButton() {
    delete guard_;
    recorder_.disconnect();
    recorder_.stop();
}

void ActionKeyButton::refresh() {
    setAccessibleName(Settings::tr("%1: key %2").arg(title(action_), keyName(key())));
    updateGeometry();
    update();
}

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
    return k.close;
}

void ActionKeyButton::toggleRecording() {
    if (recorder_.isRecording()) {
        recorder_.stop();
        return;
    }
    recorder_.start(
        false, [this](const QList<ModifierKey>&, uint32_t keyCode) -> std::optional<KeyRecorder::Problem> {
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
            landed_ = true;
            update();
            later(this, 0.16, [this] {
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

QSize ActionKeyButton::sizeHint() const {
    if (recorder_.isRecording())
        return {std::max(24, int(std::ceil(QFontMetricsF(font()).horizontalAdvance(face()))) + 14), 24};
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
    if (landed_) {
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(1.12, 1.12);
        p.translate(-width() / 2.0, -height() / 2.0);
    }
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (recorder_.isRecording()) {
        p.setBrush(alpha(accent, 0.12));
        p.setPen(QPen(accent, 1.5));
        p.drawRoundedRect(r, 5.5, 5.5);
        p.setFont(font());
        p.setPen(recorder_.problem() ? Tint::orange() : accent);
        p.drawText(r, Qt::AlignCenter, face());
        return;
    }
    // The key cap, drawn by a cap widget into this button.
    KeyCap cap(face());
    cap.setPalette(palette());
    cap.resize(cap.sizeHint());
    p.save();
    p.translate((width() - cap.width()) / 2.0, (height() - cap.height()) / 2.0);
    cap.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.restore();
    if (hovering_ || hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(alpha(accent, 0.6), 1));
        p.drawRoundedRect(r, 5.5, 5.5);
    }
}

// ---------------------------------------------------------------------------

ActionKeysCard::ActionKeysCard(Input& input, Binding<ActionKeys> keys, QWidget* parent)
    : QWidget(parent), keys_(keys) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    column->addWidget(
        cardHeader(Settings::tr("Window actions"), QStringLiteral("macwindow"), Tint::purple(), this));
    for (ActionKeys::Action a :
         {ActionKeys::Action::close, ActionKeys::Action::minimize, ActionKeys::Action::fullScreen,
          ActionKeys::Action::hide, ActionKeys::Action::quit}) {
        auto* row = new QWidget(this);
        QHBoxLayout* l = cardRow(row);
        auto* holder = new QWidget(row);
        holder->setFixedWidth(68);
        auto* hl = new QHBoxLayout(holder);
        hl->setContentsMargins(0, 0, 0, 0);
        auto* button = new ActionKeyButton(input, a, keys, holder);
        hl->addWidget(button, 0, Qt::AlignLeft | Qt::AlignVCenter);
        l->addWidget(holder);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* t = plainLabel(title(a), SettingsPalette::font(12.5), row);
        t->setForegroundRole(SettingsPalette::primaryRole);
        texts->addWidget(t);
        auto* clash = plainLabel(Settings::tr("H J K L move the selection now: pick another key"),
                                 SettingsPalette::font(10.5), row);
        QPalette pal;
        pal.setColor(QPalette::WindowText, Tint::orange());
        clash->setPalette(pal);
        clash->setWordWrap(true);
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

void ActionKeysCard::refresh(bool vimKeys) {
    vimKeys_ = vimKeys;
    for (auto& [a, button] : buttons_) {
        button->refresh();
        const uint32_t k = button->key();
        const bool clash = vimKeys && vimKeySteps().contains(k);
        clashes_[a]->setVisible(clash);
    }
}

ActionKeyButton* ActionKeysCard::button(ActionKeys::Action action) const {
    auto it = buttons_.find(action);
    return it == buttons_.end() ? nullptr : it->second;
}

bool ActionKeysCard::clashShown(ActionKeys::Action action) const {
    auto it = clashes_.find(action);
    return it != clashes_.end() && !it->second->isHidden();
}

void ActionKeysCard::paintEvent(QPaintEvent*) {
    paintCardFrame(this);
}

// ---------------------------------------------------------------------------

ShortcutsPane::ShortcutsPane(Preferences& prefs, Input& input, ShortcutHealth* health, QWidget* parent)
    : QWidget(parent), prefs_(prefs), input_(input), health_(health), later_(this, [this] { refresh(); }) {
    Preferences* p = &prefs_;
    auto* content = new QWidget;
    QVBoxLayout* stack = sectionColumn(content);

    // Shortcuts.
    auto* shortcutsBox = new QWidget;
    auto* sl = new QVBoxLayout(shortcutsBox);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    rivalBox_ = new QWidget(shortcutsBox);
    auto* rl = new QVBoxLayout(rivalBox_);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(0);
    auto* quitBox = new QWidget;
    auto* ql = new QHBoxLayout(quitBox);
    ql->setContentsMargins(0, 0, 0, 0);
    ql->setSpacing(6);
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
        if (ShortcutHealth* h = this->health())
            h->quitRival();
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
        {Settings::tr("Shortcuts"), shortcutsFooter(p->shortcuts()), false, nullptr, std::nullopt},
        shortcutsBox);
    stack->addWidget(shortcuts_);

    // Behavior.
    release_ = PickerRow::make<ReleaseAction>(
        Settings::tr("When you let go"), QString(), QStringLiteral("arrow.up.forward.app.fill"), Tint::blue(),
        {[p] { return p->releaseAction(); }, [p](const ReleaseAction& v) { p->setReleaseAction(v); }},
        {ReleaseAction::switchWindow, ReleaseAction::keepOpen}, [](const ReleaseAction& a) {
            return a == ReleaseAction::keepOpen ? Settings::tr("Keep open") : Settings::tr("Switch");
        });
    auto* delayControl = new QWidget;
    auto* dl = new QHBoxLayout(delayControl);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(10);
    slider_ = new QSlider(Qt::Horizontal, delayControl);
    slider_->setRange(0, 500);
    slider_->setFixedWidth(150);
    slider_->setAccessibleName(Settings::tr("When it appears"));
    dl->addWidget(slider_);
    readout_ = plainLabel(QString(), SettingsPalette::valueFont(), delayControl);
    readout_->setForegroundRole(SettingsPalette::secondaryRole);
    readout_->setMinimumWidth(48);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dl->addWidget(readout_);
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        if (!showingStore_)
            dragDelay(v / 1000.0);
    });
    delay_ = new SettingsRow(Settings::tr("When it appears"), QString(), QStringLiteral("timer"),
                             Tint::orange(), delayControl);
    pointer_ = PickerRow::make<PointerFollow>(
        Settings::tr("Move pointer to window"), QString(), QStringLiteral("cursorarrow.motionlines"),
        Tint::teal(),
        {[p] { return p->pointerFollows(); }, [p](const PointerFollow& v) { p->setPointerFollows(v); }},
        {PointerFollow::never, PointerFollow::always, PointerFollow::otherScreen},
        enumTitles<PointerFollow>());
    hover_ = new ToggleRow(
        Settings::tr("Select by pointing"), QString(), QStringLiteral("cursorarrow.rays"), Tint::pink(),
        {[p] { return p->selectOnHover(); }, [p](const bool& v) { p->setSelectOnHover(v); }});
    stack->addWidget(
        new SettingsSection({Settings::tr("Behavior"), std::nullopt, false, nullptr, std::nullopt},
                            rowStack({release_, delay_, pointer_, hover_})));

    // Trackpad.
    auto* trackpad = new QWidget;
    auto* tl = new QVBoxLayout(trackpad);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    swipe_ = new ToggleRow(
        Settings::tr("Swipe through windows"), QString(), QStringLiteral("hand.draw.fill"), Tint::pink(),
        {[p] { return p->trackpadGestures(); }, [p](const bool& v) { p->setTrackpadGestures(v); }});
    tl->addWidget(swipe_);
    auto* direction = PickerRow::make<SwipeDirection>(
        Settings::tr("Direction"), std::nullopt, QStringLiteral("arrow.up.and.down.and.arrow.left.and.right"),
        Tint::indigo(),
        {[p] { return p->swipeDirection(); }, [p](const SwipeDirection& v) { p->setSwipeDirection(v); }},
        {SwipeDirection::horizontal, SwipeDirection::vertical}, enumTitles<SwipeDirection>());
    auto* fingers = PickerRow::make<GestureFingers>(
        Settings::tr("Fingers"), std::nullopt, QStringLiteral("hand.point.up.left.fill"), Tint::orange(),
        {[p] { return p->gestureFingers(); }, [p](const GestureFingers& v) { p->setGestureFingers(v); }},
        {GestureFingers::three, GestureFingers::four}, enumTitles<GestureFingers>());
    auto* speed = PickerRow::make<SwipeSpeed>(
        Settings::tr("Swipe distance"), Settings::tr("How far to swipe to move one window"),
        QStringLiteral("speedometer"), Tint::blue(),
        {[p] { return p->swipeSpeed(); }, [p](const SwipeSpeed& v) { p->setSwipeSpeed(v); }},
        {SwipeSpeed::slower, SwipeSpeed::slow, SwipeSpeed::standard, SwipeSpeed::fast},
        enumTitles<SwipeSpeed>());
    haptics_ = new ToggleRow(Settings::tr("Haptic feedback"),
                             Settings::tr("A light tap you feel for each window you pass"),
                             QStringLiteral("waveform"), Tint::purple(),
                             {[p] { return p->haptics(); }, [p](const bool& v) { p->setHaptics(v); }});
    for (QWidget* row : std::initializer_list<QWidget*>{direction, fingers, speed, haptics_}) {
        auto* divider = new RowDivider(true, trackpad);
        tl->addWidget(divider);
        tl->addWidget(row);
        swipeDetails_.push_back(divider);
        swipeDetails_.push_back(row);
    }
    conflictBox_ = new QWidget(trackpad);
    auto* cbl = new QVBoxLayout(conflictBox_);
    cbl->setContentsMargins(12, 0, 12, 12);
    tl->addWidget(conflictBox_);
    stack->addWidget(new SettingsSection(
        {Settings::tr("Trackpad"), std::nullopt, false, nullptr, std::nullopt}, trackpad));
    pickers_ = {release_, pointer_, direction, fingers, speed};

    // While the switcher is open.
    auto* cards = new QWidget;
    auto* cardsLayout = new QHBoxLayout(cards);
    cardsLayout->setContentsMargins(0, 0, 0, 0);
    cardsLayout->setSpacing(12);
    keyList_ =
        new KeyList(Settings::tr("Navigate"), QStringLiteral("arrow.left.arrow.right"), Tint::blue(), cards);
    actionCard_ = new ActionKeysCard(
        input_, {[p] { return p->actionKeys(); }, [p](const ActionKeys& k) { p->setActionKeys(k); }}, cards);
    cardsLayout->addWidget(keyList_, 1);
    cardsLayout->addWidget(actionCard_, 1);
    stack->addWidget(new SettingsSection(
        {Settings::tr("While the switcher is open"), std::nullopt, true, nullptr, std::nullopt}, cards));
    vim_ =
        new ToggleRow(Settings::tr("Move with H J K L"), Settings::tr("Left, down, up and right, as in Vim"),
                      QStringLiteral("keyboard"), Tint::green(),
                      {[p] { return p->vimKeys(); }, [p](const bool& v) { p->setVimKeys(v); }});
    stack->addWidget(new SettingsSection(
        {std::nullopt, Settings::tr("These keys work while you hold the shortcut. Click a key to change it."),
         false, nullptr, std::nullopt},
        rowStack({vim_})));
    stack->addStretch(1);

    fillWithPage(this, SettingsPane::shortcuts, content);

    // Settings signals come before the value is stored: show it a turn later.
    connect(&prefs_, &Preferences::objectWillChange, this, [this] { later_.request(); });
    if (ShortcutHealth* h = this->health()) {
        connect(h, &ShortcutHealth::rivalChanged, this, [this] { later_.request(); });
        connect(h, &ShortcutHealth::quittingChanged, this, [this] { later_.request(); });
        connect(h, &ShortcutHealth::blockedChanged, this, [this] { later_.request(); });
    }
    refresh();
}

ShortcutHealth* ShortcutsPane::health() const {
    return health_ ? health_ : ShortcutHealth::shared();
}

Binding<ShortcutConfig> ShortcutsPane::bindingFor(QUuid id) {
    Preferences* p = &prefs_;
    return {[p, id] {
                for (const ShortcutConfig& s : p->shortcuts())
                    if (s.id == id)
                        return s;
                return Preferences::defaultShortcuts().front();
            },
            [p, id](const ShortcutConfig& value) {
                QList<ShortcutConfig> list = p->shortcuts();
                for (ShortcutConfig& s : list)
                    if (s.id == id) {
                        s = value;
                        s.id = id;
                        p->setShortcuts(list);
                        return;
                    }
            }};
}

void ShortcutsPane::addShortcut() {
    const QList<ShortcutConfig> list = prefs_.shortcuts();
    if (list.size() > addableShortcutLimit)
        return;
    std::optional<ShortcutConfig> next = nextFreeShortcut(list);
    if (!next)
        return;
    prefs_.setShortcuts(list + QList<ShortcutConfig>{*next});
}

void ShortcutsPane::removeShortcut(QUuid id) {
    QList<ShortcutConfig> list = prefs_.shortcuts();
    list.removeIf([id](const ShortcutConfig& s) { return s.id == id; });
    prefs_.setShortcuts(list);
}

void ShortcutsPane::rebuildRows() {
    const QList<ShortcutConfig> list = prefs_.shortcuts();
    auto* layout = static_cast<QVBoxLayout*>(rowsBox_->layout());
    // Rows of vanished shortcuts go; a kept row keeps its state (a recording).
    std::set<QUuid> ids;
    for (const ShortcutConfig& s : list)
        ids.insert(s.id);
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (!ids.count(it->first)) {
            delete it->second;
            it = rows_.erase(it);
        } else {
            ++it;
        }
    }
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget(); w && dynamic_cast<RowDivider*>(w))
            delete w;
        delete item;
    }
    rowOrder_.clear();
    Preferences* p = &prefs_;
    for (const ShortcutConfig& s : list) {
        ShortcutRow*& row = rows_[s.id];
        if (!row) {
            const QUuid id = s.id;
            QPointer<ShortcutsPane> self(this);
            row = new ShortcutRow(
                input_, bindingFor(id),
                [p, id] {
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
        if (!rowOrder_.empty())
            layout->addWidget(new RowDivider(false, rowsBox_));
        layout->addWidget(row);
        rowOrder_.push_back(row);
    }
}

void ShortcutsPane::refresh() {
    const QList<ShortcutConfig> list = prefs_.shortcuts();
    rebuildRows();
    const std::set<QUuid> blocked = health() ? health()->blocked() : std::set<QUuid>{};
    for (const ShortcutConfig& s : list) {
        ShortcutRow* row = rows_[s.id];
        row->setTaken(blocked.count(s.id) > 0);
        row->setCanRemove(list.size() > 1);
        row->refresh();
    }
    add_->setEnabled(list.size() <= addableShortcutLimit && nextFreeShortcut(list).has_value());
    shortcuts_->setFooter(shortcutsFooter(list));

    ShortcutHealth* h = health();
    const bool rival = h && h->rival().has_value();
    rivalBox_->setVisible(rival);
    if (rival) {
        const QString name = h->rivalName();
        rival_->message()->setText(
            Settings::tr("%1 is also running. Both apps react to the same keys, so some presses "
                         "may open %1 instead. Quit it, or choose different keys here.")
                .arg(name));
        auto* quit = static_cast<PaneButton*>(quit_);
        quit->setLabel(h->quitting() ? Settings::tr("Quitting…") : Settings::tr("Quit %1").arg(name),
                       h->quitting() ? QStringLiteral("progress.indicator") : QString());
        quit->setEnabled(!h->quitting());
    }

    // Behavior.
    release_->text()->setSubtitle(prefs_.releaseAction() == ReleaseAction::keepOpen
                                      ? Settings::tr("Stays open until you press Return or click a window")
                                      : Settings::tr("Releasing the keys opens the selected window"));
    const double d = prefs_.showDelay();
    delay_->text()->setSubtitle(showDelaySubtitle(d));
    readout_->setText(showDelayReadout(d));
    slider_->setAccessibleDescription(showDelayReadout(d));
    showingStore_ = true;
    slider_->setValue(int(std::lround(std::clamp(d, 0.0, 0.5) * 1000)));
    showingStore_ = false;
    switch (prefs_.pointerFollows()) {
    case PointerFollow::never:
        pointer_->text()->setSubtitle(Settings::tr("The pointer stays where it is"));
        break;
    case PointerFollow::always:
        pointer_->text()->setSubtitle(Settings::tr("The pointer moves onto the window you switch to"));
        break;
    case PointerFollow::otherScreen:
        pointer_->text()->setSubtitle(Settings::tr("Only when the window is on a different display"));
        break;
    }
    hover_->text()->setSubtitle(
        is3D(prefs_.layout()) ? Settings::tr("In Row, Grid, List and Apps, point at a window to select it")
                              : Settings::tr("Point at a window to select it"));

    // Trackpad.
    const bool vertical = prefs_.swipeDirection() == SwipeDirection::vertical;
    const int fingerCount = prefs_.gestureFingers() == GestureFingers::four ? 4 : 3;
    swipe_->text()->setSubtitle((vertical ? Settings::tr("Swipe up or down with %1 fingers")
                                          : Settings::tr("Swipe sideways with %1 fingers"))
                                    .arg(fingerCount));
    const bool swiping = prefs_.trackpadGestures();
    for (QWidget* w : swipeDetails_)
        w->setVisible(swiping);
    std::optional<std::pair<TrackpadGestures::SystemUse, int>> conflict;
    if (swiping) {
        const TrackpadGestures::SystemUse use = TrackpadGestures::systemUse(fingerCount, vertical);
        if (use != TrackpadGestures::SystemUse::none)
            conflict = std::make_pair(use, fingerCount);
    }
    if (conflict != conflictShown_) {
        delete conflict_;
        conflict_ = nullptr;
        if (conflict) {
            PaneButton* open = nullptr;
            if (openTrackpadSettings) {
                open = new PaneButton(PaneButton::Kind::bordered, Settings::tr("Open Trackpad Settings…"));
                connect(open, &QAbstractButton::clicked, this, [this] {
                    if (openTrackpadSettings)
                        openTrackpadSettings();
                });
            }
            conflict_ =
                new Callout(QStringLiteral("exclamationmark.triangle.fill"), Tint::orange(),
                            gestureConflictText(conflict->first, conflict->second), open, conflictBox_);
            conflictBox_->layout()->addWidget(conflict_);
        }
        conflictShown_ = conflict;
    }
    conflictBox_->setVisible(conflict_ != nullptr);

    for (PickerRow* r : pickers_)
        r->refresh();
    hover_->refresh();
    swipe_->refresh();
    haptics_->refresh();
    vim_->refresh();
    keyList_->setHints(navigationHints(prefs_.vimKeys()));
    actionCard_->refresh(prefs_.vimKeys());
}

void ShortcutsPane::dragDelay(double seconds) {
    if (std::optional<double> v = roundedShowDelay(seconds, prefs_.showDelay()))
        prefs_.setShowDelay(*v);
}

} // namespace bq
