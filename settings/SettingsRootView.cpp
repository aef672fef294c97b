/*
 * Lays out the settings window: a sidebar with status header, pane rows and the "Try It" button,
 * and beside it a stack of panes. Each way of changing pane ends in selectPane, which builds a
 * pane on first use and keeps it. refreshHeader passes the first shortcut and the Accessibility
 * state to the sidebar. While the preview model reports that the window is showing, a repeating
 * tick rereads the permissions, and a change of the Accessibility flag leads back to
 * refreshHeader.
 */
#include "settings/SettingsRootView.h"
#include "settings/AppIcons.h"
#include "settings/SettingsText.h"

#include "cards/Symbols.h"
#include "preferences/Preferences.h"
#include "settings/AppearancePane.h"
#include "settings/GeneralPane.h"
#include "settings/PaneServices.h"
#include "settings/PermissionsPane.h"
#include "settings/PreviewModel.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "settings/ShortcutsPane.h"
#include "settings/WindowsPane.h"
#include "switcher/Keys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace bq {

// Missing access outranks everything else, so a set shortcut is not mentioned until the switcher
// is ready.
QString sidebarStatus(const std::optional<ShortcutConfig>& shortcut, bool ready) {
    if (!ready)
        return Settings::tr("Needs Accessibility");
    if (!shortcut)
        return Settings::tr("On");
    return Settings::tr("On · %1").arg(shortcutLabel(*shortcut));
}

// ---------------------------------------------------------------------------

SidebarHeader::SidebarHeader(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::ArrowCursor);
    // The header acts as a button only while access is missing. Both ready_ and fix are read at
    // the click, so fix can be assigned after construction.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!ready_ && fix)
            fix();
    });
    setState(std::nullopt, false);
}

QString SidebarHeader::status() const {
    return sidebarStatus(shortcut_, ready_);
}

// Both members must be stored before the accessible name is built, since status() reads them. The
// repaint is asked for here because paintEvent reads them as well.
void SidebarHeader::setState(const std::optional<ShortcutConfig>& shortcut, bool ready) {
    shortcut_ = shortcut;
    ready_ = ready;
    setToolTip(ready ? QString() : Settings::tr("Open Access & Privacy"));
    setCursor(ready ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Brisquander, ") + status());
    update();
}

namespace {

// A rectangle laid out from the left, placed for the widget's reading
// direction: mirrored when it reads from the right.
QRectF visual(const QWidget* w, const QRectF& r) {
    // In a widget 200 wide, a rectangle at x 10 with width 38 ends at 48, so mirrored it starts at
    // 152. Only positions are mirrored; the size stays.
    if (w->layoutDirection() != Qt::RightToLeft)
        return r;
    return QRectF(w->width() - r.right(), r.y(), r.width(), r.height());
}

} // namespace

void SidebarHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool dark = SettingsPalette::isDark(this);
    const QRectF iconRect(0, (height() - 38) / 2.0, 38, 38);
    // The picture is requested at twice the drawn 38 pixels, times the screen's scale rounded up,
    // and scaled down smoothly. A scale of 1.25 rounds up to 2 and asks for 152.
    p.drawImage(visual(this, iconRect), appIcon(QString(), 76 * int(std::ceil(devicePixelRatioF()))));
    const double x = 38 + 10;
    const QFont name = SettingsPalette::font(14, QFont::Bold);
    const QFont line = SettingsPalette::font(11.5);
    const double nameH = QFontMetricsF(name).height(), lineH = QFontMetricsF(line).height();
    // Name, a 2 pixel gap and status line are centred as one block: heights of 18 and 14 in a
    // header of 44 start at (44 - 34) / 2 = 5.
    const double top = (height() - (nameH + 2 + lineH)) / 2;
    p.setFont(name);
    p.setPen(SettingsPalette::primary(dark));
    p.drawText(visual(this, QRectF(x, top, width() - x, nameH)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Brisquander"));
    p.setPen(Qt::NoPen);
    p.setBrush(ready_ ? Tint::green() : Tint::orange());
    // The dot is centred on the status line. It is 7 wide with 5 after it, which is why the text
    // below starts 12 further in and is 12 narrower.
    p.drawEllipse(visual(this, QRectF(x, top + nameH + 2 + (lineH - 7) / 2, 7, 7)));
    p.setFont(line);
    p.setPen(SettingsPalette::secondary(dark));
    p.drawText(visual(this, QRectF(x + 7 + 5, top + nameH + 2, width() - x - 12, lineH)),
               Qt::AlignLeft | Qt::AlignVCenter, status());
}

// ---------------------------------------------------------------------------

namespace {

// The prominent, full-width "Try It" button.
class ProminentButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override { return {160, 32}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = SettingsPalette::isDark(this);
        QColor fill = SettingsPalette::accent(dark);
        // Pressed is tested before hovering, as the pointer is normally over the button during a
        // press.
        if (isDown())
            fill = fill.darker(115);
        else if (underMouse())
            fill = fill.lighter(108);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const QFont f = SettingsPalette::font(13, QFont::DemiBold);
        const QFontMetricsF fm(f);
        const double textW = fm.horizontalAdvance(text());
        const double icon = 12, gap = 6;
        // Icon, gap and label are centred together. With a width of 172 and a label 34 wide, x is
        // (172 - 52) / 2 = 60 and the label starts at 78.
        const double x = (width() - (icon + gap + textW)) / 2;
        Symbols::draw(p, QStringLiteral("play.fill"), visual(this, QRectF(x, 0, icon, height())), 11,
                      Qt::white, true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(visual(this, QRectF(x + icon + gap, 0, textW + 2, height())),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
        // The base class's painting isn't called, so the keyboard focus ring has to be drawn here.
        if (hasFocus()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(fill.lighter(140), 2));
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
        }
    }
};

} // namespace

TryItButton::TryItButton(QWidget* parent) : QWidget(parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(7);
    button_ = new ProminentButton(Settings::tr("Try It"), this);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setAccessibleName(Settings::tr("Try It"));
    stack->addWidget(button_);
    hint_ = new QWidget(this);
    auto* row = new QHBoxLayout(hint_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addStretch(1);
    auto* orPress = new QLabel(Settings::tr("or press"), hint_);
    orPress->setFont(SettingsPalette::font(11));
    orPress->setForegroundRole(SettingsPalette::secondaryRole);
    row->addWidget(orPress);
    modifiers_ = new KeyCap(QString(), false, hint_);
    key_ = new KeyCap(QString(), false, hint_);
    row->addWidget(modifiers_);
    row->addWidget(key_);
    row->addStretch(1);
    stack->addWidget(hint_);
    // The action is read at the click, so it can be set after construction, as SettingsRootView
    // does. An empty one makes the click do nothing.
    connect(button_, &QAbstractButton::clicked, this, [this] {
        if (action)
            action();
    });
    setShortcut(std::nullopt);
}

void TryItButton::setShortcut(const std::optional<ShortcutConfig>& shortcut) {
    // Without a shortcut the whole "or press" line disappears. The caps keep their old text, which
    // is replaced before the line shows again.
    hint_->setVisible(shortcut.has_value());
    if (!shortcut)
        return;
    modifiers_->setText(shortcut->modifierLabel());
    // A shortcut without modifiers shows just its key, not an empty cap in front of it.
    modifiers_->setVisible(!shortcut->modifierLabel().isEmpty());
    key_->setText(keyName(shortcut->keyCode));
}

// ---------------------------------------------------------------------------

SidebarRow::SidebarRow(SettingsPane pane, QWidget* parent) : QAbstractButton(parent), pane_(pane) {
    setCheckable(true);
    // Auto-exclusive buttons form a group through their common parent, so checking one row
    // unchecks the others. The rows must therefore all be children of the same sidebar widget.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(paneTitle(pane));
    setText(paneTitle(pane));
}

QSize SidebarRow::sizeHint() const {
    // The height follows the font, rounded up: a text height of 16.4 gives 17 + 6 + 10 = 33.
    return {186, int(std::ceil(QFontMetricsF(SettingsPalette::font(13.5)).height())) + 6 + 10};
}

void SidebarRow::setAttention(bool attention) {
    attention_ = attention;
    // The orange dot is only painted, so the description carries the same news to screen readers.
    setAccessibleDescription(attention ? Settings::tr("Needs attention") : QString());
    update();
}

void SidebarRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(dark ? grey(1.0, 0.1) : grey(0.0, 0.08));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    const QRectF t(8, (height() - 22) / 2.0, 22, 22);
    AppIconTile::paint(p, visual(this, t), paneSymbol(pane_), paneTint(pane_));
    p.setFont(SettingsPalette::font(13.5));
    p.setPen(SettingsPalette::primary(dark));
    // The tile ends at 30, so the name starts at 38. In a row 186 wide it may use 186 - 38 - 18 =
    // 130 and ends by 168, clear of the attention dot, which starts at 171.
    const double x = t.right() + 8;
    // Some languages name a pane longer than the sidebar is wide.
    const QRectF box = visual(this, QRectF(x, 0, width() - x - 18, height()));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text(), Qt::ElideRight, int(box.width())));
    if (attention_) {
        p.setPen(Qt::NoPen);
        p.setBrush(Tint::orange());
        p.drawEllipse(visual(this, QRectF(width() - 8 - 7, (height() - 7) / 2.0, 7, 7)));
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(SettingsPalette::accent(dark), 1.5));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

// ---------------------------------------------------------------------------

SettingsRootView::PaneMaker& SettingsRootView::paneMaker() {
    // The maker is one static shared by all root views and returned by reference, so assigning to
    // it changes how panes are built from then on. Panes already built stay as they are.
    static PaneMaker maker = [](SettingsPane pane, SettingsRootView& root) -> QWidget* {
        if (pane == SettingsPane::appearance)
            return new AppearancePane(root.prefs(), root.preview());
        // The shortcuts pane needs an input service. If that is null, the call falls through to
        // the bare page at the end.
        const PaneServices& services = root.services();
        if (pane == SettingsPane::shortcuts && services.input)
            return new ShortcutsPane(root.prefs(), *services.input, services.notifications, services.health);
        if (pane == SettingsPane::windows)
            return new WindowsPane(
                root.prefs(), root.access(),
                [r = QPointer<SettingsRootView>(&root)] {
                    // The pane holds this callback, so the guarded pointer makes it do nothing
                    // once the root view is gone.
                    if (r)
                        r->selectPane(SettingsPane::permissions);
                },
                services);
        if (pane == SettingsPane::permissions)
            return new PermissionsPane(root.prefs(), root.access(), services);
        if (pane == SettingsPane::general)
            return new GeneralPane(root.prefs(), services);
        // Panes still to come show their page header.
        return new SettingsPage(pane, nullptr, nullptr);
    };
    return maker;
}

// The view owns the access object but only refers to the preferences and the preview model, which
// must outlive it.
SettingsRootView::SettingsRootView(Preferences& prefs, PreviewModel& preview,
                                   std::unique_ptr<AccessStatus> access, std::function<void()> onPreview,
                                   PaneServices services, int height, QWidget* parent)
    : QWidget(parent), prefs_(prefs), preview_(preview), access_(std::move(access)),
      services_(std::move(services)) {
    setFixedSize(width, height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* sidebar = new VisualEffectBackground(VisualEffectBackground::Material::sidebar, this);
    sidebar->setFixedWidth(sidebarWidth);
    auto* side = new QVBoxLayout(sidebar);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    header_ = new SidebarHeader(sidebar);
    header_->fix = [this] { selectPane(SettingsPane::permissions); };
    auto* headerBox = new QVBoxLayout;
    // The window manager draws the title bar above; the header needs no room for buttons here.
    headerBox->setContentsMargins(18, 20, 18, 8);
    headerBox->addWidget(header_);
    side->addLayout(headerBox);
    auto* list = new QVBoxLayout;
    list->setContentsMargins(10, 6, 10, 0);
    list->setSpacing(2);
    // rows_ is filled here, before refreshHeader and selectPane run below. Both use its entries
    // without a null check, so each pane they name must have a row by then.
    for (SettingsPane pane : visiblePanes()) {
        auto* r = new SidebarRow(pane, sidebar);
        connect(r, &QAbstractButton::clicked, this, [this, pane] { selectPane(pane); });
        rows_[pane] = r;
        list->addWidget(r);
    }
    side->addLayout(list);
    side->addStretch(1);
    tryIt_ = new TryItButton(sidebar);
    tryIt_->action = std::move(onPreview);
    auto* tryBox = new QVBoxLayout;
    tryBox->setContentsMargins(14, 14, 14, 14);
    tryBox->addWidget(tryIt_);
    side->addLayout(tryBox);
    row->addWidget(sidebar);

    auto* divider = new QWidget(this);
    divider->setFixedWidth(1);
    // A plain QWidget paints no background of its own as a child, so the line would not show
    // without this.
    divider->setAutoFillBackground(true);
    divider->setBackgroundRole(QPalette::Mid);
    row->addWidget(divider);

    detail_ = new QStackedWidget(this);
    row->addWidget(detail_, 1);

    connect(access_.get(), &AccessStatus::canFocusChanged, this, [this] { refreshHeader(); });
    connect(&prefs_, &Preferences::shortcutsChanged, this, [this] {
        // The signal comes before the property holds the value.
        Dispatch::onMain([self = QPointer<SettingsRootView>(this)] {
            // The queued call may run after the view has been destroyed.
            if (self)
                self->refreshHeader();
        });
    });
    connect(&preview_, &PreviewModel::requestedPaneChanged, this, [this] { takeRequestedPane(); });
    connect(&preview_, &PreviewModel::showingChanged, this, [this](bool s) { showingChanged(s); });
    // Access was first read before the connection above existed, so the header is filled by hand
    // once.
    refreshHeader();
    selectPane(SettingsPane::appearance);
    // A model that is already showing won't announce it again, so the refresh is started here.
    if (preview_.isShowing())
        showingChanged(true);
}

SettingsRootView::~SettingsRootView() {
    refresh_.cancel();
}

void SettingsRootView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Takes a request made before this view was connected. Later requests arrive through
    // requestedPaneChanged, so showing the window again needs no second look.
    if (!appeared_) {
        appeared_ = true;
        takeRequestedPane();
    }
}

// Header and "or press" hint show the first shortcut in the list; with an empty list both get
// none. The permissions row is marked whenever Accessibility access is missing, whatever the
// capture flag says.
void SettingsRootView::refreshHeader() {
    const QList<ShortcutConfig> shortcuts = prefs_.shortcuts();
    std::optional<ShortcutConfig> first;
    if (!shortcuts.isEmpty())
        first = shortcuts.first();
    header_->setState(first, access_->canFocus());
    tryIt_->setShortcut(first);
    rows_[SettingsPane::permissions]->setAttention(!access_->canFocus());
}

SidebarRow* SettingsRootView::row(SettingsPane pane) const {
    // find() is used because the subscript operator would insert an empty entry for an unknown
    // pane.
    auto it = rows_.find(pane);
    return it == rows_.end() ? nullptr : it->second;
}

QWidget* SettingsRootView::currentPaneView() const {
    return detail_->currentWidget();
}

void SettingsRootView::selectPane(SettingsPane pane) {
    pane_ = pane;
    // setChecked sends toggled but not clicked, so this doesn't call selectPane again through the
    // row's connection. It also moves the highlight when the change came from elsewhere, such as a
    // requested pane.
    rows_[pane]->setChecked(true);
    QPointer<QWidget>& view = views_[pane];
    // A pane is built at its first selection and then kept, so its state survives switching away.
    // The guarded pointer turns null if the widget is deleted, and the next selection builds a new
    // one, owned by the stack.
    if (!view) {
        view = paneMaker()(pane, *this);
        detail_->addWidget(view);
    }
    detail_->setCurrentWidget(view);
}

void SettingsRootView::takeRequestedPane() {
    if (std::optional<SettingsPane> requested = preview_.requestedPane()) {
        selectPane(*requested);
        // The request is used up once taken. If clearing it signals again, the nested call finds
        // no request and ends there.
        preview_.setRequestedPane(std::nullopt);
    }
}

void SettingsRootView::showingChanged(bool showing) {
    // Any waiting tick is cancelled first, so repeated showing signals can't leave two chains of
    // ticks running.
    refresh_.cancel();
    if (showing)
        refreshTick();
}

void SettingsRootView::refreshTick() {
    // The flags are read at once when the window shows, then after each delay. Every tick
    // schedules the next one, and the chain ends when the view is gone or the model no longer
    // shows.
    access_->refresh();
    refresh_ = Dispatch::after(1.0, [self = QPointer<SettingsRootView>(this)] {
        if (self && self->preview_.isShowing())
            self->refreshTick();
    });
}

} // namespace bq
