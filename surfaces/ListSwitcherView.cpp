/*
 * Draws the list switcher from retained layers. present() stores the cards and style, computes the
 * geometry, then fills the rows and draws the picture, search line and caption. select(),
 * updateCard(), setTitle() and showSearch() later refresh parts of that picture from the stored
 * members, so geometry_, selection_ and firstVisible_ must agree with what was last drawn. Frames
 * have y up: a QRectF's bottom() is its upper edge on screen. Right-to-left layouts are worked out
 * from the left and then mirrored. Clicks and hovers go through rowIndex(), which reads the same
 * geometry and scroll offset as the drawing.
 */
#include "surfaces/ListSwitcherView.h"

#include "cards/Badges.h"
#include "render/layers/Fonts.h"
#include "render/layers/Transaction.h"
#include "surfaces/CardTitles.h"
#include "surfaces/ListCaretBlink.h"
#include "surfaces/SearchBar.h"
#include "surfaces/SurfaceMouse.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPalette>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace bq {

using namespace ListMetrics;

namespace {

constexpr double kSelectFade = 0.16;
constexpr double kTitleFade = 0.12;
constexpr double kPictureRadius = 12;

QColor accentColor() {
    return QGuiApplication::palette().color(QPalette::Highlight);
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

TruncationMode truncationFor(TitleCut cut) {
    switch (cut) {
    case TitleCut::start:
        return TruncationMode::start;
    case TitleCut::middle:
        return TruncationMode::middle;
    case TitleCut::end:
        return TruncationMode::end;
    }
    // Reached only for a value outside the three named cases.
    return TruncationMode::end;
}

AttributedText line(const QString& text, const QFont& font, const QColor& color, TruncationMode truncation,
                    TextAlignment alignment = TextAlignment::left) {
    AttributedText t;
    // Exactly one run, even for empty text; styleRow() relies on this when it recolours runs[0].
    t.runs.push_back({text, font, color});
    t.truncation = truncation;
    t.alignment = alignment;
    return t;
}

double textWidth(const QString& text, const QFont& font) {
    return text.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(text);
}

// Covers contents and geometry alone. Changes to colour, corner radius or shadow still need a
// Transaction with actions disabled to take effect at once.
void noImplicitGeometry(Layer& layer) {
    layer.setDisabledActions({"contents", "position", "bounds", "frame"});
}

} // namespace

ListRow::ListRow() {
    icon = Layer::make();
    icon->setContentsGravity(ContentsGravity::resizeAspect);
    title = TextLayer::make();
    subtitle = TextLayer::make();
    badge = Layer::make();
    badge->setContentsGravity(ContentsGravity::resize);
    for (const LayerPtr& l : {icon, LayerPtr(title), LayerPtr(subtitle), badge}) {
        l->setDisabledActions({"contents", "position", "bounds", "frame"});
        addSublayer(l);
    }
    setActionsDisabled(true);
}

ListSwitcherView::ListSwitcherView(QWidget* parent) : SwitcherSurface(parent) {
    style_.background = BackgroundStyle::clear;
    style_.dim = 0.12;
    style_.reflection = 0;
    style_.angle = 0;
    search_.prompt = QCoreApplication::translate("ListSwitcherView", "Search windows, tabs and apps");

    glass_ = GlassLayer::make(GlassMaterial::hudWindow, 26);
    // Stays hidden until present() has given it a frame, which does not happen while the view is
    // under 40 points in either direction.
    glass_->setHidden(true);
    rootLayer()->addSublayer(glass_);
    content_ = Layer::make();
    content_->name = "content";
    rootLayer()->addSublayer(content_);

    magnifier_ = Layer::make();
    magnifier_->setContentsGravity(ContentsGravity::resizeAspect);
    searchText_ = TextLayer::make();
    searchHint_ = TextLayer::make();
    caret_ = Layer::make();
    caret_->setCornerRadius(1);
    divider_ = Layer::make();
    listClip_ = Layer::make();
    listClip_->setMasksToBounds(true);
    rowsLayer_ = Layer::make();
    highlight_ = Layer::make();
    highlight_->setCornerRadius(11);
    pictureShadow_ = Layer::make();
    pictureShadow_->setShadowColor(Qt::black);
    pictureShadow_->setShadowOpacity(0.32);
    pictureShadow_->setShadowRadius(18);
    pictureShadow_->setShadowOffset(QPointF(0, -8));
    picture_ = Layer::make();
    picture_->setContentsGravity(ContentsGravity::resizeAspect);
    picture_->setMasksToBounds(true);
    caption_ = TextLayer::make();
    caption_->setAlignment(TextAlignment::center);
    caption_->setWrapped(true);

    for (const LayerPtr& l : {content_, rowsLayer_, highlight_, picture_, pictureShadow_, LayerPtr(caption_),
                              LayerPtr(searchText_), LayerPtr(searchHint_), caret_, divider_, magnifier_})
        noImplicitGeometry(*l);
    // Order matters where layers overlap: the shadow has a layer of its own, added before the
    // picture so that it lies beneath it.
    for (const LayerPtr& l : {magnifier_, LayerPtr(searchText_), LayerPtr(searchHint_), caret_, divider_,
                              listClip_, pictureShadow_, picture_, LayerPtr(caption_)})
        content_->addSublayer(l);
    listClip_->addSublayer(rowsLayer_);
    // Added before any row exists, so the rows that present() appends later are stacked above the
    // highlight and their text stays readable.
    rowsLayer_->addSublayer(highlight_);
    blink_ = std::make_unique<ListCaretBlink>(caret_);
    caret_->setHidden(true);
}

// Defined here because deleting through unique_ptr needs the complete ListCaretBlink, which the
// header only declares.
ListSwitcherView::~ListSwitcherView() = default;

QColor ListSwitcherView::base(double alpha) const {
    return isDark_ ? QColor::fromRgbF(1, 1, 1, alpha) : QColor::fromRgbF(0, 0, 0, alpha);
}

void ListSwitcherView::layoutPanel(int count, double z) {
    geometry_ = listGeometry(QSizeF(width(), height()), count, z);
    // Read from the right: the list on the right, the picture on the left.
    if (layoutDirection() == Qt::RightToLeft) {
        // Reflects a rectangle about the panel's centre. With a panel from 220 to 1220, across is
        // 1440, and a list from 230 to 630 moves to 810 to 1210. Widths are kept.
        const double across = geometry_.panel.left() + geometry_.panel.right();
        for (QRectF* r : {&geometry_.list, &geometry_.pictureArea})
            r->moveLeft(across - r->right());
    }
}

// Not a pure query: it replaces geometry_ with the layout for this count, which hit testing and
// drawing then read until the next layout.
QSizeF ListSwitcherView::cardSize(CardMode, const StyleParameters& style, int count) {
    layoutPanel(count, style.size);
    return listCardBox(geometry_);
}

void ListSwitcherView::present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                               const StyleParameters& style, Appearance appearance, double scale) {
    const bool windowMode = mode == CardMode::windows;
    const bool dark = appearance == Appearance::dark;
    cards_ = cards;
    style_ = style;
    windowMode_ = windowMode;
    scale_ = scale;
    isDark_ = dark;
    const int n = int(cards_.size());
    // With no cards the selection is 0, not -1, so code that indexes cards_ by it must still check
    // the size.
    selection_ = std::clamp(selection, 0, std::max(n - 1, 0));
    hasPresented_ = true;

    const QSizeF size(width(), height());
    if (size.width() < 40 || size.height() < 40) {
        // A default QSizeF is -1 x -1 and equals no widget size, so layoutLayers() keeps calling
        // present() with the state stored above until the view is large enough.
        presentedSize_ = QSizeF();
        return;
    }
    presentedSize_ = size;
    // The HUD glass in either appearance: the light one is dense enough for
    // dark text over any screen.
    glass_->setDark(isDark_);
    glass_->setStyle(glassStyleForTint(glassTintAmount()));
    {
        Transaction tx;
        tx.setDisableActions(true);
        rootLayer()->setBackgroundColor(isDark_ ? QColor::fromRgbF(0, 0, 0, style_.dim)
                                                : QColor::fromRgbF(1, 1, 1, style_.dim * 0.55));
        // Has to come before the chrome, rows and picture, which all read geometry_.
        layoutPanel(n, style_.size);
        if (glass_->frame() != geometry_.panel)
            glass_->setFrame(geometry_.panel);
        glass_->setHidden(false);
        content_->setFrame(QRectF(QPointF(0, 0), size));
        layoutChrome();
        // The pool only grows. Rows are reused between presentations, so configureRow() must reset
        // everything an earlier card may have left in them.
        while (rows_.size() < cards_.size()) {
            auto row = ListRow::make();
            rowsLayer_->addSublayer(row);
            rows_.push_back(std::move(row));
        }
        for (size_t i = 0; i < rows_.size(); ++i) {
            // layoutRows() visits only rows that have a card, so the surplus ones must be hidden
            // here.
            rows_[i]->setHidden(i >= cards_.size());
            if (i < cards_.size())
                configureRow(*rows_[i], cards_[i]);
        }
        // Scrolling comes first because layoutRows() uses firstVisible_ both for the offset and to
        // choose which rows to show.
        scrollToSelection();
        layoutRows();
        drawPicture();
        drawSearch();
    }
    // Comes after drawPicture(), as the caption's text is fitted to the width of the frame set
    // there or in layoutChrome().
    applyTitle(false);
}

void ListSwitcherView::layoutChrome() {
    const QRectF& p = geometry_.panel;
    const double a = p.bottom() - searchBand; // y up: the band's lower edge
    // The search band: the magnifier and the query at the start of the
    // reading, the hint at its end.
    magnifier_->setFrame(inReadingOrder(QRectF(p.left() + 22, a + 19, 18, 18)));
    magnifier_->setContents(symbolImage("magnifyingglass", base(0.55), 15).value_or(QImage()));
    searchTextFrame_ = QRectF(p.left() + 52, a + 15, p.width() * 0.62, 24);
    searchHintFrame_ = QRectF(p.right() - 282, a + 18, 260, 18);
    searchText_->setFrame(inReadingOrder(searchTextFrame_));
    searchHint_->setFrame(inReadingOrder(searchHintFrame_));
    // Needs both frames set just above. It measures the hint from the previous draw; drawSearch()
    // calls it again once the hint is current.
    fitSearchLine();
    searchText_->setContentsScale(scale_);
    searchHint_->setContentsScale(scale_);
    // One device pixel thick: 0.5 points at scale 2. The lower bound of 1 keeps a scale of zero
    // from dividing.
    divider_->setFrame(QRectF(p.left(), a, p.width(), 1 / std::max(scale_, 1.0)));
    divider_->setBackgroundColor(base(isDark_ ? 0.1 : 0.08));
    caret_->setBackgroundColor(accentColor());
    // The rest.
    caption_->setContentsScale(scale_);
    listClip_->setFrame(geometry_.list);
    highlight_->setBackgroundColor(withAlpha(accentColor(), isDark_ ? 0.9 : 0.85));
    const QRectF& A = geometry_.pictureArea;
    // This frame stands when the selected card has no content; otherwise drawPicture() places the
    // caption just below the picture.
    caption_->setFrame(QRectF(A.left(), A.top() - 54, A.width(), 44));
}

void ListSwitcherView::configureRow(ListRow& row, const SurfaceCard& card) {
    auto [t, s] = listRowTexts(card, windowMode_);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const TextAlignment align = readingStart();
    row.icon->setContents(card.iconForDrawing());
    row.title->setContentsScale(scale_);
    row.subtitle->setContentsScale(scale_);
    // Titles come from other programs: bounded before any measuring. The
    // colours are the row style's.
    const TruncationMode cut = truncationFor(titleCut());
    row.title->setString(
        line(shownTitle(t, titleCut()), Fonts::system(13.5, QFont::DemiBold), Qt::white, cut, align));
    row.subtitle->setString(
        line(s ? shownTitle(*s, titleCut()) : QString(), Fonts::system(11.5), Qt::white, cut, align));
    row.subtitle->setHidden(!s);

    // Room kept free at the row's end: 14 points without a badge, 44 with one. In a 400 point list
    // a badged title is 400 - 54 - 44 = 302 wide and ends at 356, 10 points before the badge at
    // 366.
    double reserve = 14;
    if (card.badge) {
        row.badge->setContents(badgeImage(*card.badge).value_or(QImage()));
        reserve = 44;
    } else {
        // Clears the image a previous card may have left in this pooled row.
        row.badge->setContents(QImage());
    }
    row.badge->setHidden(!card.badge);

    const double lw = geometry_.list.width();
    const double tw = std::max(0.0, lw - 54 - reserve);
    row.icon->setFrame(QRectF(12, 10, 30, 30));
    // With y up, the title at 26 is above the subtitle at 8. Without a subtitle the title moves to
    // about the middle of the 50 point row.
    if (s) {
        row.title->setFrame(QRectF(54, 26, tw, 18));
        row.subtitle->setFrame(QRectF(54, 8, tw, 16));
    } else {
        row.title->setFrame(QRectF(54, 15, tw, 18));
        row.subtitle->setFrame(QRectF());
    }
    row.badge->setFrame(QRectF(lw - 34, 15, 20, 20));
    // Mirrors each part within the row: in a 400 point list the icon at 12 to 42 goes to 358 to
    // 388. The empty frame of a missing subtitle is left alone.
    if (rightToLeft)
        for (Layer* part : {static_cast<Layer*>(row.icon.get()), static_cast<Layer*>(row.title.get()),
                            static_cast<Layer*>(row.subtitle.get()), static_cast<Layer*>(row.badge.get())}) {
            const QRectF f = part->frame();
            if (!f.isEmpty())
                part->setFrame(QRectF(lw - f.right(), f.y(), f.width(), f.height()));
        }
}

// Changes only the colour, keeping the string, font and truncation set by configureRow(). The
// selected row is white in both appearances because it lies on the accent highlight.
void ListSwitcherView::styleRow(ListRow& row, bool selected) {
    QColor tc, sc;
    if (selected) {
        tc = QColor::fromRgbF(1, 1, 1, 1);
        sc = QColor::fromRgbF(1, 1, 1, 0.75);
    } else {
        tc = base(0.92);
        sc = base(0.5);
    }
    for (auto [layer, color] : {std::pair{row.title.get(), tc}, std::pair{row.subtitle.get(), sc}}) {
        AttributedText t = layer->string();
        if (t.runs.empty())
            continue;
        t.runs[0].color = color;
        layer->setString(t);
    }
}

void ListSwitcherView::scrollToSelection() {
    firstVisible_ =
        listFirstVisible(firstVisible_, selection_, int(cards_.size()), listVisibleRows(geometry_.list));
}

void ListSwitcherView::layoutRows() {
    const int n = int(cards_.size());
    const double lw = geometry_.list.width(), lh = geometry_.list.height();
    const double t = std::max(n, 1) * rowHeight;
    // Puts the first visible row at the list's upper edge. With 12 rows, t = 600; in a list 524
    // high scrolled by 2 the frame starts at 524 - 600 + 100 = 24. Row 2 spans 450 to 500 inside
    // it, so it ends at 524, exactly the upper edge.
    rowsLayer_->setFrame(QRectF(0, lh - t + firstVisible_ * rowHeight, lw, t));
    // Only the rows in view (and a partly shown one) are drawn at all.
    const int last = firstVisible_ + int(std::ceil(lh / rowHeight));
    for (int i = 0; i < n; ++i) {
        ListRow& row = *rows_[size_t(i)];
        // Hidden rows are neither placed nor coloured, so any change of firstVisible_ or
        // selection_ must be followed by this method.
        row.setHidden(i < firstVisible_ || i > last);
        if (row.isHidden())
            continue;
        const QRectF f(0, t - (i + 1) * rowHeight, lw, rowHeight);
        if (row.frame() != f)
            row.setFrame(f);
        styleRow(row, i == selection_);
    }
    // Covers the empty list, where selection_ is 0 and n is 0 too.
    if (selection_ < 0 || selection_ >= n) {
        highlight_->setHidden(true);
        return;
    }
    highlight_->setHidden(false);
    // Inset by 2 points above and below, which leaves a gap of 4 between the highlight and where a
    // neighbour's would be.
    highlight_->setFrame(QRectF(0, t - (selection_ + 1) * rowHeight + 2, lw, rowHeight - 4));
}

void ListSwitcherView::drawPicture() {
    if (selection_ < 0 || size_t(selection_) >= cards_.size() || !cards_[size_t(selection_)].content) {
        picture_->setHidden(true);
        pictureShadow_->setHidden(true);
        return;
    }
    picture_->setHidden(false);
    pictureShadow_->setHidden(false);
    const SurfaceCard& card = cards_[size_t(selection_)];
    const CardContent& c = *card.content;
    // Only a framed, real picture fills the area. Placeholders and unframed content are drawn as a
    // centred square of 42% of the shorter side, without shadow.
    const bool photo = c.isFramed && !c.isPlaceholder;
    const QRectF& A = geometry_.pictureArea;
    QRectF r;
    if (photo) {
        // A 1600 x 1000 picture in a 548 x 458 area is limited by the width and becomes 548 x 342.
        // It is set against the area's upper edge, leaving the spare height to the caption. The
        // divisor is at least 1, so a picture of zero height does not divide by zero.
        const QSize px = c.pixelSize();
        const QSizeF s =
            listFitCardSize(double(px.width()) / std::max(px.height(), 1), A.width(), A.height());
        r = QRectF(A.center().x() - s.width() / 2, A.bottom() - s.height(), s.width(), s.height());
    } else {
        const double side = std::min(A.width(), A.height()) * 0.42;
        r = QRectF(A.center().x() - side / 2, A.center().y() - side / 2, side, side);
    }
    // Rounds outwards to whole points, so the picture may grow by a fraction but keeps sharp
    // edges.
    r = QRectF(r.toAlignedRect());
    // The caption is 44 high and starts 52 below the picture, a gap of 8, but its lower edge stays
    // at least 12 points inside the panel.
    caption_->setFrame(QRectF(A.left(), std::max(geometry_.panel.top() + 12, r.top() - 52), A.width(), 44));
    picture_->setFrame(r);
    pictureShadow_->setFrame(r);
    if (photo) {
        picture_->setContents(c.image);
        picture_->setCornerRadius(kPictureRadius);
        // The path is in the shadow layer's own coordinates, hence the origin at 0, and has the
        // picture's corner radius so that the two outlines match.
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), r.size()), kPictureRadius, kPictureRadius);
        pictureShadow_->setShadowPath(path);
        pictureShadow_->setShadowOpacity(0.32);
    } else {
        // Prefers the card's app icon and falls back to the content's image when the icon is
        // missing or null.
        picture_->setContents(card.appIcon && !card.appIcon->isNull() ? *card.appIcon : c.image);
        picture_->setCornerRadius(0);
        pictureShadow_->setShadowPath(QPainterPath());
        pictureShadow_->setShadowOpacity(0);
    }
}

// Choosing the current row again does nothing, so it neither restarts the fade nor replaces a live
// frame. The caption is not touched here; its text comes through setTitle().
void ListSwitcherView::select(int index) {
    if (index < 0 || size_t(index) >= cards_.size() || index == selection_)
        return;
    // Kept before the change because the row losing the selection must fade as well.
    const int old = selection_;
    selection_ = index;
    scrollToSelection();
    // Under reduced motion the duration is 0 and no transition is added, so the colours switch at
    // once.
    const double duration = reducesMotion() ? 0 : kSelectFade;
    const TimingFunction curve = TimingFunction::bezier(0.25, 0.8, 0.25, 1);
    {
        Transaction tx;
        tx.setAnimationDuration(duration);
        tx.setTimingFunction(curve);
        // The text colours of the two rows that change cross-fade; the
        // highlight and the scroll offset jump.
        if (duration > 0)
            for (int i : {old, index})
                if (i >= 0 && size_t(i) < rows_.size())
                    for (Layer* l :
                         {(Layer*)rows_[size_t(i)]->title.get(), (Layer*)rows_[size_t(i)]->subtitle.get()})
                        l->addAnimation(FadeTransition::make(duration, curve), "colour");
        layoutRows();
    }
    // The picture gets a transaction of its own without actions: its corner radius and shadow
    // opacity may change between a photo and an icon and would otherwise be open to implicit
    // animation.
    Transaction tx;
    tx.setDisableActions(true);
    drawPicture();
}

void ListSwitcherView::updateCard(int index, const CardContent& content) {
    if (index < 0 || size_t(index) >= cards_.size())
        return;
    // Stored for any valid index, so a picture that arrives for another row is ready when that row
    // is selected.
    cards_[size_t(index)].content = content;
    if (index == selection_) {
        Transaction tx;
        tx.setDisableActions(true);
        drawPicture();
    }
}

void ListSwitcherView::showLiveFrame(int index, const std::optional<QImage>& picture,
                                     const std::optional<QImage>&) {
    // A hidden picture means the selected card has no content and so no frame laid out; live
    // frames are dropped until it has.
    if (index != selection_ || !picture || picture_->isHidden())
        return;
    Transaction tx;
    tx.setDisableActions(true);
    // The frame is not stored in cards_, so the next drawPicture() goes back to the card's own
    // image. Size, corners and shadow stay as drawPicture() left them.
    picture_->setContents(*picture);
}

void ListSwitcherView::setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) {
    titlePrimary_ = primary;
    titleDetail_ = detail;
    // The texts are kept in members so that present() can apply them again with a new style,
    // appearance or width.
    applyTitle(animated);
}

void ListSwitcherView::applyTitle(bool animated) {
    Transaction tx;
    tx.setDisableActions(true);
    if (animated)
        caption_->addAnimation(FadeTransition::make(kTitleFade), "title");
    // With titles turned off the caption is emptied, but the stored texts remain for a later style
    // that shows them.
    if (style_.showTitles)
        caption_->setString(titleAttributes(
            shownTitle(titlePrimary_, titleCut()),
            titleDetail_ ? std::optional(shownTitle(*titleDetail_, titleCut())) : std::nullopt, isDark_,
            caption_->bounds().width() - 10, titleCut()));
    else
        caption_->setString(AttributedText());
}

void ListSwitcherView::animateEnter() {
    popIn(*content_, 0.985, devicePixelRatioF());
}

// --- search field

void ListSwitcherView::showSearch(const QString& query, const QString& prompt, int matches, bool active) {
    // Kept whole, since present() redraws the search line from it after a resize or a new style.
    search_ = {query, prompt, matches, active};
    Transaction tx;
    tx.setDisableActions(true);
    drawSearch();
}

QRectF ListSwitcherView::inReadingOrder(const QRectF& r) const {
    if (layoutDirection() != Qt::RightToLeft)
        return r;
    const QRectF& p = geometry_.panel;
    // Keeps the distance to the panel's edge: in a panel from 220 to 1220, a magnifier at 242 to
    // 260 moves by 938 to 1180 to 1198, still 22 points from the edge where reading starts.
    return r.translated(p.left() + p.right() - r.left() - r.right(), 0);
}

TextAlignment ListSwitcherView::readingStart() const {
    return layoutDirection() == Qt::RightToLeft ? TextAlignment::right : TextAlignment::left;
}

TextAlignment ListSwitcherView::readingEnd() const {
    return layoutDirection() == Qt::RightToLeft ? TextAlignment::left : TextAlignment::right;
}

void ListSwitcherView::drawSearch() {
    const QString& q = search_.query;
    const bool hasQuery = !q.isEmpty();
    const QFont font = Fonts::system(17, hasQuery ? QFont::Medium : QFont::Normal);
    searchText_->setString(line(hasQuery ? q : search_.prompt, font, base(hasQuery ? 0.95 : 0.4),
                                TruncationMode::end, readingStart()));
    // Set before fitSearchLine(), which reads this string back to find out how much room the
    // prompt has left.
    searchHint_->setString(line(listSearchHint(q, search_.matches, search_.active), Fonts::system(12),
                                base(0.4), TruncationMode::end, readingEnd()));
    fitSearchLine();
    caret_->setHidden(!search_.active);
    if (search_.active) {
        const QRectF st = searchTextFrame_;
        // The caret follows the query's measured width, or stands before the prompt when nothing
        // is typed. A query wider than the field leaves it at the field's end. The position is
        // computed from the left and mirrored afterwards.
        const double x = hasQuery ? st.left() + std::ceil(textWidth(q, font)) + 2 : st.left();
        caret_->setFrame(inReadingOrder(QRectF(std::min(x, st.right()), st.top() + 3, 2, 19)));
        // Does nothing while already blinking, so typing does not restart the phase.
        blink_->start();
    } else {
        blink_->stop();
    }
}

// Fits the hint first and then, if there is no query, the prompt beside it. It replaces the text
// drawSearch() has set only in that second case.
void ListSwitcherView::fitSearchLine() {
    const QRectF& p = geometry_.panel;
    const QString hint = searchHint_->string().plainText();
    const double hw = std::ceil(textWidth(hint, Fonts::system(12)));
    const QRectF h = searchHintFrame_;
    // The hint's outer edge stays 22 points inside the panel, so a hint wider than 258 points
    // grows towards the query.
    const double width = std::max(hw + 2, 260.0);
    searchHintFrame_ = QRectF(p.right() - 22 - width, h.top(), width, h.height());
    searchHint_->setFrame(inReadingOrder(searchHintFrame_));
    if (!search_.query.isEmpty())
        return;
    QRectF& st = searchTextFrame_;
    // With a panel from 220 to 1220 and a hint 100 wide, the prompt starting at 272 gets 1220 - 22
    // - 116 - 272 = 810 points. An empty hint takes no room.
    const double room = std::max(0.0, p.right() - 22 - (hw > 0 ? hw + 16 : 0) - st.left());
    st.setWidth(room);
    searchText_->setFrame(inReadingOrder(st));
    double size = 17;
    // Shrinks the prompt in half-point steps until it fits. At 9 points it stops, and the end
    // truncation cuts whatever is still too long.
    while (size > 9 && textWidth(search_.prompt, Fonts::system(size)) > room)
        size -= 0.5;
    searchText_->setString(
        line(search_.prompt, Fonts::system(size), base(0.4), TruncationMode::end, readingStart()));
}

// --- mouse

std::optional<int> ListSwitcherView::rowIndex(QPointF point) const {
    const QRectF& l = geometry_.list;
    // The upper edge (bottom()) counts as inside and the lower one does not, so the distance
    // divided below is at least 0 and less than the list's height.
    if (!(point.x() >= l.left() && point.x() < l.right() && point.y() > l.top() && point.y() <= l.bottom()))
        return std::nullopt;
    // A point 120 below the upper edge, scrolled by 2, gives 2 + int(2.4) = row 4. The check that
    // follows rejects the empty space under a short list.
    const int i = firstVisible_ + int((l.bottom() - point.y()) / rowHeight);
    if (i < 0 || i >= int(cards_.size()))
        return std::nullopt;
    return i;
}

std::optional<CardHover> ListSwitcherView::cardHover(QPointF point) {
    const std::optional<int> i = rowIndex(point);
    if (!i)
        return std::nullopt;
    const QRectF& l = geometry_.list;
    // The inverse of rowIndex(). For a partly shown last row the rectangle reaches below the list,
    // as it is not clipped.
    return CardHover{
        *i, QRectF(l.left(), l.bottom() - (*i - firstVisible_) * rowHeight - rowHeight, l.width(), rowHeight),
        CardHover::Placement::rowEnd};
}

void ListSwitcherView::primaryClick(QPointF point) {
    if (const std::optional<int> i = rowIndex(point)) {
        if (onCardClick)
            onCardClick(*i);
    } else if (!geometry_.panel.contains(point) && onBackgroundClick) {
        onBackgroundClick();
    }
}

void ListSwitcherView::secondaryClick(QPointF point, QPoint globalPosition) {
    if (const std::optional<int> i = rowIndex(point); i && onMenu)
        onMenu(*i, SurfaceMouseEvent{point, globalPosition});
}

void ListSwitcherView::mousePressEvent(QMouseEvent* event) {
    if (!acceptsMouse) {
        event->ignore(); // a passive picture: the host gets the click
        return;
    }
    // Converts to the y-up layer coordinates that geometry_ and rowIndex() use.
    const QPointF p = toLayer(event->position());
    if (event->button() == Qt::LeftButton)
        primaryClick(p);
    else if (event->button() == Qt::RightButton)
        secondaryClick(p, event->globalPosition().toPoint());
    event->accept();
}

void ListSwitcherView::wheelEvent(QWheelEvent* event) {
    deliverWheel(*this, event);
}

void ListSwitcherView::layoutLayers() {
    // A new size repeats the whole presentation from the stored state, clamping selection and
    // scroll again. Nothing happens before the first present() or at an unchanged size. The cards
    // are passed as a copy because present() assigns its parameter to cards_.
    if (hasPresented_ && QSizeF(width(), height()) != presentedSize_)
        present(std::vector<SurfaceCard>(cards_), selection_,
                windowMode_ ? CardMode::windows : CardMode::apps, style_,
                isDark_ ? Appearance::dark : Appearance::light, scale_);
}

} // namespace bq
