/*
 * Builds the appearance settings once and then keeps them in step with the preferences. Controls
 * write straight to the preferences through bindings and do not update each other. A change signal
 * queues one refresh for a later turn, and that refresh reads the stored values, chooses which
 * rows show, rewrites the details and redraws the previews. Rows that do not apply to the current
 * layout are hidden rather than destroyed, so each control exists for the life of the pane.
 * Changes in the preview model skip the rows and redraw only the live preview and the style tiles.
 */
#include "settings/AppearancePane.h"
#include "settings/PaneKit.h"

#include "cards/Symbols.h"
#include "platform/Dispatch.h"
#include "preferences/Preferences.h"
#include "settings/BalancedGrid.h"
#include "settings/Miniature.h"
#include "settings/PreviewModel.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "settings/StyleTile.h"
#include "settings/SurfacePreview.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace bq {

namespace {

// Layouts where the app icon is optional. They get the App icon row, and their Unread counts row
// depends on that switch.
bool appIconLayout(LayoutStyle l) {
    return l == LayoutStyle::coverFlow || l == LayoutStyle::row || l == LayoutStyle::magneticGrid;
}

// Layouts that offer the Highlight on screen row; highlightDetail() uses the same test, so row and
// text agree.
bool highlightLayout(LayoutStyle l) {
    return l == LayoutStyle::row || l == LayoutStyle::list || l == LayoutStyle::apps;
}

QString themeDetail(Theme t) {
    switch (t) {
    case Theme::system:
        return Settings::tr("Follows your desktop's light or dark style");
    case Theme::light:
        return Settings::tr("Always light");
    case Theme::dark:
        return Settings::tr("Always dark");
    }
    return {};
}

QString backgroundDetail(BackgroundStyle b) {
    switch (b) {
    case BackgroundStyle::glass:
        return Settings::tr("A glass panel under the windows; the rest of the screen stays as it is");
    case BackgroundStyle::blur:
        return Settings::tr("Everything behind the switcher is softly blurred");
    case BackgroundStyle::dark:
        return Settings::tr("A dark backdrop, like the classic Cover Flow");
    case BackgroundStyle::clear:
        return Settings::tr("Nothing behind the switcher changes");
    }
    return {};
}

QString nameTextDetail(TitleContent c) {
    switch (c) {
    case TitleContent::both:
        return Settings::tr("The app's name, with the window title below it");
    case TitleContent::app:
        return Settings::tr("Just the app's name");
    case TitleContent::window:
        return Settings::tr("Just the window title");
    }
    return {};
}

QString longTitlesDetail(TitleCut c) {
    switch (c) {
    case TitleCut::start:
        return Settings::tr("…long titles are shortened at the start");
    case TitleCut::middle:
        return Settings::tr("Long titles are shortened in the … middle");
    case TitleCut::end:
        return Settings::tr("Long titles are shortened at the end…");
    }
    return {};
}

// A borderless button with a symbol before its text.
class RestoreButton : public QToolButton {
public:
    explicit RestoreButton(QWidget* parent) : QToolButton(parent) {
        setText(Settings::tr("Restore this style's defaults"));
        setFont(SettingsPalette::font(12));
        setCursor(Qt::PointingHandCursor);
        setAutoRaise(true);
    }
    // The paint code starts the text at 16, after the symbol, and the remaining 2 are slack. A
    // text 150.2 wide gives 151 + 18 = 169.
    QSize sizeHint() const override {
        return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 18, 20};
    }

protected:
    // Paints symbol and text without the style's button frame, so the pressed state has to be
    // shown here, by a darker colour.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool dark = SettingsPalette::isDark(this);
        QColor c = SettingsPalette::accent(dark);
        if (isDown())
            c = c.darker(130);
        Symbols::draw(p, QStringLiteral("arrow.counterclockwise"), QRectF(0, 0, 12, height()), 10, c, true);
        p.setPen(c);
        p.setFont(font());
        p.drawText(QRectF(16, 0, width() - 16, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// Wraps the overloaded title() in one function object per enum, the form in which the pickers take
// their labels.
template <class E> std::function<QString(const E&)> titled() {
    return [](const E& e) { return title(e); };
}

} // namespace

// Returns the numbers of the card rows to show, in ascending order; they are the keys the
// constructor gives the rows. Row 1 is always included. The row layout, if it is no tile grid,
// with titles on and app icons off gives 1, 2, 3, 4, 6, 7, 8, 9; turning app icons on adds 5.
std::vector<int> cardRows(LayoutStyle layout, bool showTitles, bool showAppIcons) {
    const bool icons = isTileGrid(layout);
    std::vector<int> rows{1};
    if (showTitles && !icons)
        rows.push_back(2);
    if (showTitles)
        rows.push_back(3);
    if (appIconLayout(layout))
        rows.push_back(4);
    // The first three layouts offer unread counts regardless of the icon switch; the optional-icon
    // layouts offer them only while icons are on.
    if (layout == LayoutStyle::tiles || layout == LayoutStyle::apps || layout == LayoutStyle::list ||
        (appIconLayout(layout) && showAppIcons))
        rows.push_back(5);
    if (!icons) {
        rows.push_back(6);
        rows.push_back(7);
    }
    rows.push_back(8);
    if (highlightLayout(layout))
        rows.push_back(9);
    return rows;
}

// Rounds to whole degrees, halves away from zero: 24.5 reads 25°. NaN and infinity become 0 first,
// because lround() has no defined result for them.
QString degreeFormat(double value) {
    if (!std::isfinite(value))
        value = 0;
    return QString::number(std::lround(value)) + QStringLiteral("°");
}

// Explains why a switched-on highlight may not be seen. In the list layout with blur, on gives the
// hint about the Desktop background and off gives the plain description; with clear or glass the
// plain description appears either way.
QString highlightDetail(LayoutStyle layout, BackgroundStyle background, bool highlight) {
    const QString outlines = Settings::tr("Outlines the selected window where it is on your screen");
    if (highlightLayout(layout) &&
        (background == BackgroundStyle::clear || background == BackgroundStyle::glass))
        return outlines;
    return highlight ? Settings::tr("Shows when the background is Desktop") : outlines;
}

// The shared self_ slot holds a pointer to the pane, so a queued refresh can check whether the
// pane still exists without keeping it alive.
AppearancePane::AppearancePane(Preferences& prefs, PreviewModel& preview, QWidget* parent)
    : QWidget(parent), prefs_(prefs), preview_(preview), self_(std::make_shared<AppearancePane*>(this)) {
    // The bindings below capture this pointer rather than the pane, so the preferences must
    // outlive the controls.
    Preferences* p = &prefs_;
    // Makes a binding for one number of the style. Preferences hand out and accept the style as a
    // whole, so the setter reads the current one, changes the single field and stores it back; the
    // other fields keep their latest values.
    auto styleField = [p](double StyleParameters::*field) {
        return Binding<double>{[p, field] { return p->style().*field; },
                               [p, field](const double& v) {
                                   StyleParameters s = p->style();
                                   s.*field = v;
                                   p->setStyle(s);
                               }};
    };

    // The pinned live preview.
    live_ = new SurfacePreview;
    // The miniature takes ownership of the live preview. live_ remains a plain pointer for updates
    // and is valid only as long as box_.
    box_ = new Miniature(1.15, std::unique_ptr<MiniatureContent>(live_));
    box_->setFixedHeight(196);
    box_->setCornerRadius(12);
    box_->setBorder(true);

    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // Style.
    auto* tiles = new QWidget;
    auto* grid = new BalancedGrid({3, 12, 16}, tiles);
    // A click only applies the layout; the selected mark moves when refresh() compares each tile
    // with the stored layout.
    for (LayoutStyle l : offeredLayouts()) {
        auto* tile = new StyleTile(l);
        tile->onClick = [p, l] { p->applyLayout(l); };
        grid->addWidget(tile);
        tiles_.push_back(tile);
    }
    stack->addWidget(
        new SettingsSection({Settings::tr("Style"), std::nullopt, true, nullptr, std::nullopt}, tiles));

    // Look.
    restore_ = new RestoreButton(nullptr);
    // Restoring means applying the layout that is already in use once more.
    connect(restore_, &QAbstractButton::clicked, this, [p] { p->applyLayout(p->layout()); });
    theme_ = PickerRow::make<Theme>(Settings::tr("Theme"), QString(), QString("circle.lefthalf.filled"),
                                    Tint::indigo(),
                                    {[p] { return p->theme(); }, [p](const Theme& t) { p->setTheme(t); }},
                                    {Theme::system, Theme::light, Theme::dark}, titled<Theme>());
    // Glass is offered only to the 3D layouts; elsewhere a stored glass shows as Desktop.
    auto background = [p](bool threeD) {
        std::vector<BackgroundStyle> options = {BackgroundStyle::blur, BackgroundStyle::dark,
                                                BackgroundStyle::clear};
        // Glass goes in front, so the 3D row lists glass, blur, dark, clear and the flat row the
        // last three.
        if (threeD)
            options.insert(options.begin(), BackgroundStyle::glass);
        return PickerRow::make<BackgroundStyle>(
            Settings::tr("Background"), QString(), QString("photo.fill"), Tint::teal(),
            {[p, threeD] {
                 // Only the reading is mapped. Showing the flat row does not overwrite a stored
                 // glass; a pick in the row does.
                 const BackgroundStyle b = p->style().background;
                 return !threeD && b == BackgroundStyle::glass ? BackgroundStyle::clear : b;
             },
             [p](const BackgroundStyle& b) {
                 StyleParameters s = p->style();
                 s.background = b;
                 p->setStyle(s);
             }},
            options, titled<BackgroundStyle>());
    };
    // Two rows are built because their option lists differ; refresh() shows one of them at a time.
    background3D_ = background(true);
    backgroundFlat_ = background(false);
    // The map keys are fixed English names, while the visible labels are translated. slider() must
    // be asked with the key, whatever the language.
    sliders_["Size"] = new SliderRow(Settings::tr("Size"), QString("arrow.up.left.and.arrow.down.right"),
                                     Tint::blue(), styleField(&StyleParameters::size), 0.5, 1.3,
                                     Settings::tr("How big the windows are in the switcher"));
    sliders_["Dim background"] =
        new SliderRow(Settings::tr("Dim background"), QString("moon.fill"), Tint::purple(),
                      styleField(&StyleParameters::dim), 0, 1,
                      Settings::tr("How much the screen behind the switcher darkens"));
    animations_ =
        new ToggleRow(Settings::tr("Animations"), QString(), QString("wand.and.stars"), Tint::pink(),
                      {[p] { return p->animations(); }, [p](const bool& v) { p->setAnimations(v); }});
    // refresh() looks up the two background rows in this stack and treats the item before each as
    // its divider, so neither may come first.
    stack->addWidget(new SettingsSection({Settings::tr("Look"), std::nullopt, false, restore_, std::nullopt},
                                         rowStack({theme_, background3D_, backgroundFlat_, sliders_["Size"],
                                                   sliders_["Dim background"], animations_})));

    // 3D effect.
    sliders_["Side tilt"] = new SliderRow(Settings::tr("Side tilt"), QString("rotate.3d"), Tint::orange(),
                                          styleField(&StyleParameters::angle), 0, 80,
                                          Settings::tr("How far the side windows turn away"), degreeFormat);
    sliders_["Spacing"] = new SliderRow(Settings::tr("Spacing"), QString("arrow.left.and.right"),
                                        Tint::teal(), styleField(&StyleParameters::spacing), 0.5, 1.6,
                                        Settings::tr("How far apart the windows are"));
    sliders_["Depth"] = new SliderRow(Settings::tr("Depth"), QString("square.stack.3d.down.right.fill"),
                                      Tint::indigo(), styleField(&StyleParameters::depth), 0, 1.6,
                                      Settings::tr("How far back the side windows sit"));
    sliders_["Reflection"] = new SliderRow(Settings::tr("Reflection"), QString("drop.fill"), Tint::cyan(),
                                           styleField(&StyleParameters::reflection), 0, 1,
                                           Settings::tr("The mirror image under the windows"));
    // Has no member of its own; pickers_ below is what lets refresh() reach it.
    auto* motion = PickerRow::make<Motion>(
        Settings::tr("Animation speed"), std::nullopt, QString("hare.fill"), Tint::pink(),
        {[p] { return p->style().motion; },
         [p](const Motion& m) {
             StyleParameters s = p->style();
             s.motion = m;
             p->setStyle(s);
         }},
        {Motion::relaxed, Motion::standard, Motion::snappy}, titled<Motion>());
    threeD_ = new SettingsSection({Settings::tr("3D effect"), std::nullopt, false, nullptr, std::nullopt},
                                  rowStack({sliders_["Side tilt"], sliders_["Spacing"], sliders_["Depth"],
                                            sliders_["Reflection"], motion}));
    stack->addWidget(threeD_);

    // Cards.
    auto toggle = [this](const QString& t, const QString& sub, const char* icon, QColor tint,
                         Binding<bool> b) {
        auto* row = new ToggleRow(t, sub, QString(icon), tint, std::move(b));
        // Registers each card switch for refresh(). The Animations switch is made without this
        // helper and is refreshed separately.
        toggles_.push_back(row);
        return row;
    };
    // The order is fixed: entry i is card row i + 1 in cardRows(). refresh() also casts by number,
    // with 1 and 9 as switches and 2 and 3 as pickers, so moving an entry means changing all of
    // these places.
    QWidget* rows[9] = {
        toggle(Settings::tr("Name under the window"), Settings::tr("Shown below the window you select"),
               "textformat", Tint::grey(),
               {[p] { return p->style().showTitles; },
                [p](const bool& v) {
                    StyleParameters s = p->style();
                    s.showTitles = v;
                    p->setStyle(s);
                }}),
        PickerRow::make<TitleContent>(
            Settings::tr("Name text"), QString(), QString("text.alignleft"), Tint::indigo(),
            {[p] { return p->titleContent(); }, [p](const TitleContent& v) { p->setTitleContent(v); }},
            {TitleContent::both, TitleContent::app, TitleContent::window}, titled<TitleContent>()),
        PickerRow::make<TitleCut>(
            Settings::tr("Long titles"), QString(), QString("scissors"), Tint::orange(),
            {[p] { return p->titleCut(); }, [p](const TitleCut& v) { p->setTitleCut(v); }},
            {TitleCut::start, TitleCut::middle, TitleCut::end}, titled<TitleCut>()),
        toggle(Settings::tr("App icon"), Settings::tr("A small app icon in the corner of each window"),
               "app.badge", Tint::blue(),
               {[p] { return p->showAppIcons(); }, [p](const bool& v) { p->setShowAppIcons(v); }}),
        toggle(Settings::tr("Unread counts"),
               Settings::tr("The counts apps show on their launcher icons, like new mail or messages"),
               "app.badge.fill", Tint::red(),
               {[p] { return p->dockBadges(); }, [p](const bool& v) { p->setDockBadges(v); }}),
        toggle(Settings::tr("Status marks"),
               Settings::tr("A small mark on minimized windows and windows on other desktops"), "tag.fill",
               Tint::orange(),
               {[p] { return p->showBadges(); }, [p](const bool& v) { p->setShowBadges(v); }}),
        toggle(Settings::tr("Last used"), Settings::tr("When you last used each window, like “5 min ago”"),
               "clock.fill", Tint::green(),
               {[p] { return p->showLastUsed(); }, [p](const bool& v) { p->setShowLastUsed(v); }}),
        toggle(Settings::tr("Window buttons"),
               Settings::tr("Close, minimize, full screen and quit, when you point at a card"),
               "xmark.circle.fill", Tint::red(),
               {[p] { return p->hoverButtons(); }, [p](const bool& v) { p->setHoverButtons(v); }}),
        toggle(Settings::tr("Highlight on screen"), QString(), "scope", Tint::indigo(),
               {[p] { return p->highlightWindow(); }, [p](const bool& v) { p->setHighlightWindow(v); }}),
    };
    // The array holds plain widgets, so rows 2 and 3 are cast back to the picker type they were
    // made with.
    pickers_ = {theme_,
                background3D_,
                backgroundFlat_,
                motion,
                static_cast<PickerRow*>(rows[1]),
                static_cast<PickerRow*>(rows[2])};
    auto* cardStack = new QWidget;
    auto* cl = new QVBoxLayout(cardStack);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    for (int i = 0; i < 9; ++i) {
        // Each divider belongs to the row below it and is hidden together with that row. The first
        // row has none.
        QWidget* divider = i == 0 ? nullptr : new RowDivider(true, cardStack);
        if (divider)
            cl->addWidget(divider);
        cl->addWidget(rows[i]);
        // Stored under the row number, so i = 4, Unread counts, becomes 5.
        cardRows_[i + 1] = {divider, rows[i]};
    }
    cards_ = new SettingsSection({Settings::tr("Window cards"), std::nullopt, false, nullptr, std::nullopt},
                                 cardStack);
    stack->addWidget(cards_);

    auto* page = new SettingsPage(SettingsPane::appearance, box_, content, this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(page);

    // Settings signals come before the value is stored: show it a turn later.
    connect(&prefs_, &Preferences::objectWillChange, this, [this] { scheduleRefresh(); });
    // Cards, wallpaper and visibility do not affect the rows, so these signals redraw the previews
    // at once without a full refresh.
    connect(&preview_, &PreviewModel::cardsChanged, this, [this] { updatePreviews(); });
    connect(&preview_, &PreviewModel::cardChanged, this, [this] { updatePreviews(); });
    connect(&preview_, &PreviewModel::wallpaperChanged, this, [this] { updatePreviews(); });
    connect(&preview_, &PreviewModel::showingChanged, this, [this] { updatePreviews(); });
    // Called directly, so that details and visible rows are right before any change signal
    // arrives.
    refresh();
}

// Clears the slot before the members go, so a queued block that still obtains it finds null
// instead of a half-destroyed pane.
AppearancePane::~AppearancePane() {
    *self_ = nullptr;
}

// Merges a burst of changes: if three settings change before the queued block runs, the pane
// refreshes once, with the final values.
void AppearancePane::scheduleRefresh() {
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    // Held weakly, so once the pane and its slot are gone the lock fails and the block does
    // nothing. The block clears the flag before refreshing, so a change signalled during the
    // refresh can queue another.
    std::weak_ptr<AppearancePane*> weak = self_;
    Dispatch::onMain([weak] {
        if (auto s = weak.lock(); s && *s) {
            (*s)->refreshQueued_ = false;
            (*s)->refresh();
        }
    });
}

// Uses the same 3D test as refresh(), so this is the background row being shown.
PickerRow* AppearancePane::backgroundRow() const {
    return is3D(prefs_.layout()) ? background3D_ : backgroundFlat_;
}

// Takes the fixed English key, not the translated label; an unknown key gives null.
SliderRow* AppearancePane::slider(const QString& title) const {
    auto it = sliders_.find(title);
    return it == sliders_.end() ? nullptr : it->second;
}

// Numbers run from 1 to 9 and others give null. The row is returned even while hidden, which
// refresh() relies on when it sets texts before deciding visibility.
QWidget* AppearancePane::cardRow(int number) const {
    auto it = cardRows_.find(number);
    return it == cardRows_.end() ? nullptr : it->second.second;
}

// Copies the stored settings into the widgets and never the other way. The order of calls from
// outside does not matter, since every pass starts from the preferences and not from what was
// shown before.
void AppearancePane::refresh() {
    const LayoutStyle layout = prefs_.layout();
    const StyleParameters style = prefs_.style();
    const bool icons = isTileGrid(layout);

    // The restore button appears only while the style differs from its defaults.
    restore_->setVisible(prefs_.styleIsModified());
    theme_->text()->setSubtitle(themeDetail(prefs_.theme()));
    const bool threeD = is3D(layout);
    background3D_->setVisible(threeD);
    backgroundFlat_->setVisible(!threeD);
    // The detail follows the stored value, also where the picker shows Desktop for glass.
    background3D_->text()->setSubtitle(backgroundDetail(style.background));
    backgroundFlat_->text()->setSubtitle(backgroundDetail(style.background));
    if (auto* stackLayout = background3D_->parentWidget()->layout()) {
        // Exactly one background row shows: hide the divider of the hidden one.
        const int at3D = stackLayout->indexOf(background3D_), atFlat = stackLayout->indexOf(backgroundFlat_);
        // An index of 0 would have no item before it, and -1 means the row is not in this layout.
        // With the theme row at 0 and dividers between rows, the background rows sit at 2 and 4
        // and their dividers at 1 and 3.
        if (at3D > 0 && atFlat > 0) {
            stackLayout->itemAt(at3D - 1)->widget()->setVisible(threeD);
            stackLayout->itemAt(atFlat - 1)->widget()->setVisible(!threeD);
        }
    }
    animations_->text()->setSubtitle(prefs_.animations()
                                         ? Settings::tr("The switcher fades in and out smoothly")
                                         : Settings::tr("The switcher appears and disappears instantly"));
    threeD_->setVisible(threeD);

    // Tile grids show apps instead of windows, so the section title and the first row's texts
    // change with the layout.
    cards_->setTitle(icons ? Settings::tr("App cards") : Settings::tr("Window cards"));
    // The casts here and below are unchecked and rely on the row types chosen in the constructor.
    auto* names = static_cast<ToggleRow*>(cardRow(1));
    names->text()->titleLabel()->setText(icons ? Settings::tr("Name under the icon")
                                               : Settings::tr("Name under the window"));
    names->text()->setSubtitle(icons ? Settings::tr("Shown below the app you select")
                                     : Settings::tr("Shown below the window you select"));
    static_cast<PickerRow*>(cardRow(2))->text()->setSubtitle(nameTextDetail(prefs_.titleContent()));
    static_cast<PickerRow*>(cardRow(3))->text()->setSubtitle(longTitlesDetail(prefs_.titleCut()));
    static_cast<ToggleRow*>(cardRow(9))
        ->text()
        ->setSubtitle(highlightDetail(layout, style.background, prefs_.highlightWindow()));
    const std::vector<int> shown = cardRows(layout, style.showTitles, prefs_.showAppIcons());
    // Tracks whether a visible row has come yet, so that the section never starts with a divider.
    // For rows 1, 3 and 8 the dividers of 3 and 8 show, and row 2 disappears together with its
    // own.
    bool first = true;
    for (auto& [n, parts] : cardRows_) {
        const bool on = std::find(shown.begin(), shown.end(), n) != shown.end();
        parts.second->setVisible(on);
        // Row 1 was stored with a null divider.
        if (parts.first)
            parts.first->setVisible(on && !first);
        if (on)
            first = false;
    }

    // Hidden controls are refreshed too, so a row already has the right value when a change of
    // layout or switch reveals it.
    for (auto& [name, s] : sliders_)
        s->refresh();
    for (PickerRow* r : pickers_)
        r->refresh();
    for (ToggleRow* t : toggles_)
        t->refresh();
    animations_->refresh();
    for (StyleTile* t : tiles_)
        t->setSelected(t->layout() == layout);
    updatePreviews();
}

// Feeds the same cards, wallpaper and darkness to the large preview and to each style tile. Reads
// everything anew, so it can be called from refresh() or from a preview model signal alone.
void AppearancePane::updatePreviews() {
    const bool dark = prefs_.prefersDark();
    const StyleParameters style = prefs_.style();
    box_->setBackdrop({style.background, preview_.wallpaper(), 20});
    SurfacePreview::Fields f;
    f.layout = prefs_.layout();
    f.cards = preview_.cards();
    f.style = style;
    f.dark = dark;
    // The live preview runs only while the model says it is showing.
    f.running = preview_.isShowing();
    // Tile grids stand for apps, the other layouts for single windows.
    f.windowMode = !isTileGrid(f.layout);
    // The fields are moved away here, so f must not be read afterwards; the tiles below ask the
    // model again.
    live_->update(std::move(f));
    for (StyleTile* t : tiles_)
        t->update(preview_.cards(), preview_.wallpaper(), dark);
}

} // namespace bq
