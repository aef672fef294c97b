// The one interface through which the switcher, the settings preview, the
// tour and the screenshot generator drive a switcher view, and the records
// that cross it.
//
// Every view is a LayerView (a widget showing a layer tree, y growing
// upward). Rectangles and points in this interface are in the surface's own
// layer coordinates (points, (0, 0) lower-left), as the layouts are written.
// Main thread only.
#pragma once

#include "cards/CardBadge.h"
#include "cards/CardContent.h"
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"
#include "render/layers/LayerView.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace bq {

// What the cards of a switch stand for: one window each, or one app each.
enum class CardMode { windows, apps };
// The look a view draws in: light or dark text and plates.
enum class Appearance { light, dark };

// What a view draws for one item.
struct SurfaceCard {
    std::optional<CardContent> content; // absent while nothing is known yet
    std::optional<QImage> icon;         // small app icon in the lower-left of a framed picture
    QString title;                      // the app's name
    std::optional<QString> detail;      // the window or tab title
    std::optional<CardBadge> badge;
    bool canControl = false;          // accepts window actions (not drawn)
    std::optional<QImage> appIcon;    // the app icon with its launcher badge drawn in
    std::optional<int> count;         // the app's window count (app cards only)
    std::optional<QString> dockBadge; // the app's launcher badge label
    std::optional<QImage> bareIcon;   // the app icon without the badge

    // Icon precedence of icon-only drawing: appIcon, else icon, else the
    // content's image; a null image when there is none.
    QImage iconForDrawing() const;
};

// Where the hover buttons of one card go.
struct CardHover {
    enum class Placement { corner, rowEnd };
    int index = 0;
    QRectF frame; // surface coordinates
    Placement placement = Placement::corner;
    bool operator==(const CardHover&) const = default;
};

// A secondary click: where it landed (surface coordinates) and on screen.
struct SurfaceMouseEvent {
    QPointF location;
    QPoint globalPosition;
};

// A scroll: deltas in points (lines x 10 for a wheel without precise
// deltas), x to the right, y upward (away from the user).
struct SurfaceScrollEvent {
    QPointF delta;
    bool precise = false; // touchpad-style pixel deltas
};

// The result of fitting a picture into a card box.
struct FittedSize {
    QSizeF size;
    double scale = 0;
    bool operator==(const FittedSize&) const = default;
};

// Content w x h fitted to a card box height H with its aspect clamped to
// lo ... hi, covering the target card (the box width is not used). Sides of
// 1 or less count as 1; NaN or negative inputs count as 0 / 1.
FittedSize fittedCardSize(QSizeF content, double boxHeight, double lo, double hi);
// Content fitted inside a box keeping its aspect (sides of 1 or less are not
// divided by); a 0 x 0 content gives 0 x 0.
FittedSize defaultFittedCardSize(QSizeF content, QSizeF box);

// What a screen reader reads for one card.
struct SpokenCard {
    QString name;        // "<title> — <app>", or the app alone
    QString description; // where the window is, when it was used...
};

class SwitcherSurface : public LayerView {
public:
    explicit SwitcherSurface(QWidget* parent = nullptr);
    ~SwitcherSurface() override;

    // Callbacks, assigned by the host (each capturing it weakly).
    std::function<void(int index)> onCardClick;
    std::function<void()> onBackgroundClick;
    std::function<void(int index, const SurfaceMouseEvent&)> onMenu; // only on a card
    std::function<void(const SurfaceScrollEvent&)> onScroll;         // every scroll event

    // How many places Up and Down move the selection.
    virtual int rowStep() const = 0;
    // true: a click on a card switches at once; false: the first click selects.
    virtual bool clickCommits() const = 0;

    // The card box in points for the current bounds, mode, style and count.
    virtual QSizeF cardSize(CardMode mode, const StyleParameters& style, int count) = 0;
    // The card box the cards are drawn in when their pictures have these
    // pixel sizes (as made for cardSize()): smaller where the view shrinks
    // its cards to fit them all, so that pictures are made at the size drawn.
    virtual QSizeF drawnCardSize(CardMode mode, const StyleParameters& style,
                                 const std::vector<QSize>& pictures) {
        return cardSize(mode, style, int(pictures.size()));
    }
    // Replaces the cards and the look; the view clamps `selection` into
    // 0 ... count - 1 (0 for no cards), redraws without implicit animations
    // and re-applies the stored title. `scale` is the screen's pixels per point.
    virtual void present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                         const StyleParameters& style, Appearance appearance, double scale) = 0;
    // Moves the selection, animated.
    virtual void select(int index) = 0;
    // Replaces one card's picture; out-of-range indexes are ignored.
    virtual void updateCard(int index, const CardContent& content) = 0;
    // Shows one live frame on a card without storing it; out of range: ignored.
    virtual void showLiveFrame(int index, const std::optional<QImage>& picture,
                               const std::optional<QImage>& reflection) = 0;
    // Stores and shows the caption; it survives present().
    virtual void setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) = 0;
    virtual void animateEnter() = 0;
    virtual void animateExit() = 0;

    // Inline search (only the list view draws it).
    virtual bool showsSearchInline() const { return false; }
    virtual void showSearch(const QString& query, const QString& prompt, int matches, bool active) {}
    // Where the separate search bar's bottom edge goes (y up); absent = its default place.
    virtual std::optional<double> searchFieldBottom() const { return std::nullopt; }

    // The card under the point and where its buttons go; absent on no card
    // or while the view is between states.
    virtual std::optional<CardHover> cardHover(QPointF point) = 0;
    // The pixels (widget coordinates) the view's drawing hides wholly now
    // and through its entrance: what lies under them cannot be seen.
    virtual QRegion opaqueRegion() const { return {}; }
    // The rectangle the stage glass should cover; absent = no stage glass.
    virtual std::optional<QRectF> glassBounds() const { return std::nullopt; }
    // The size at which a picture of `content` is drawn in a card `box`.
    virtual FittedSize fittedCardSize(QSizeF content, QSizeF box) const {
        return defaultFittedCardSize(content, box);
    }
    // After the panel is ordered out: release what is kept only while visible.
    virtual void rest() {}

    // How the view shortens titles too long for their place; the host sets
    // it once per switch, before present(), so one switch never mixes cuts.
    void setTitleCut(TitleCut cut) { titleCut_ = cut; }
    TitleCut titleCut() const { return titleCut_; }
    // The desktop asks for motion to be left out: selection changes take
    // effect at once. Set by the host with the look it resolved, before present().
    void setReduceMotion(bool on) { reduceMotion_ = on; }
    bool reducesMotion() const { return reduceMotion_; }

    // False makes the view transparent to the mouse (passive pictures).
    bool acceptsMouse = true;

    // To screen readers the view is a list with one item per card, the
    // selected one selected and focused. The host describes the cards with
    // every new list and tells each selection change; a screen reader hears
    // the newly selected item, with `announcement` (when given) as what it
    // says of it beyond its name.
    void describeCards(std::vector<SpokenCard> cards, int selection);
    void describeSelection(int selection, const QString& announcement = {});
    const std::vector<SpokenCard>& spokenCards() const { return spoken_; }
    int spokenSelection() const { return spokenSelection_; }
    const QString& announcement() const { return announcement_; }

private:
    void tellSelection();

    TitleCut titleCut_ = TitleCut::middle;
    bool reduceMotion_ = false;
    std::vector<SpokenCard> spoken_;
    int spokenSelection_ = -1;
    QString announcement_;
};

} // namespace bq
