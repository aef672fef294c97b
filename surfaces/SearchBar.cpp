/*
 * Draws the search bar as layers on one glass and mirrors its content to screen readers. update()
 * is the entry point: it stores the query, prompt and count, places the glass, shows the widget,
 * sends accessibility events, lays out the text, pill and caret, and starts the blink. The
 * accessible interface reads those stored values back, so they must be set before an event goes
 * out. The caret runs on timers that re-arm each other until the bar is destroyed.
 */
#include "surfaces/SearchBar.h"

#include "cards/Symbols.h"
#include "render/layers/Fonts.h"
#include "render/layers/Transaction.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kBarWidth = 560, kBarHeight = 58;
constexpr double kTextX = 54;
// The caret is on for half its period, fades quickly, then stays off.
constexpr double kBlinkPeriod = 1.05;
constexpr double kBlinkOn = 0.5 * kBlinkPeriod, kBlinkFade = 0.05 * kBlinkPeriod;

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

AttributedText plain(const QString& text, const QFont& font, const QColor& color, TruncationMode truncation,
                     TextAlignment alignment = TextAlignment::left) {
    AttributedText t;
    t.runs.push_back({text, font, color});
    t.truncation = truncation;
    t.alignment = alignment;
    return t;
}

// Skips the transaction when the frame is unchanged, which is the usual case while typing, since
// the bar's size is fixed and its place depends on the view and fieldBottom.
void setFrameNow(Layer& glass, const QRectF& frame) {
    if (glass.frame() == frame)
        return;
    Transaction tx;
    tx.setDisableActions(true);
    glass.setFrame(frame);
}

} // namespace

// The bitmap is square with sides rounded up to whole pixels: 17 points give 34 x 34. A size of
// zero, a negative one or NaN fails the pointSize > 0 test and yields nothing.
std::optional<QImage> symbolImage(const QString& name, const QColor& color, double pointSize) {
    if (!Symbols::has(name) || !(pointSize > 0))
        return std::nullopt;
    const int px = int(std::ceil(pointSize * 2));
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (!Symbols::draw(p, name, QRectF(0, 0, px, px), pointSize * 2, color, true))
        return std::nullopt;
    // Painting ends before the image is handed out, so that no painter is still active on it when
    // it is copied or moved.
    p.end();
    return image;
}

namespace {

// The bar as a screen reader reads it: an editable text holding the query,
// named by its prompt, the result count as its description.
class SearchAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SearchAccessible(SearchBar* bar) : QAccessibleWidget(bar, QAccessible::EditableText) {}

    // Qt finds the text methods below through this cast; without it a screen reader would see the
    // name and value but no text interface.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return bar()->prompt();
        case QAccessible::Value:
            return bar()->query();
        case QAccessible::Description:
            // An empty query shows no count pill, so no count is spoken either.
            return bar()->query().isEmpty() ? QString() : SearchBar::countText(bar()->resultCount());
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        // Visibility stands in for keyboard focus here, so the bar reads as the focused field for
        // as long as it is on screen.
        s.focused = bar()->isVisible();
        return s;
    }

    // The text: the query, the caret after it, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Editing happens outside this class, so the caret is reported at the end of the query and
    // requests to move it or to select text do nothing.
    int cursorPosition() const override { return int(bar()->query().size()); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return bar()->query().mid(start, end - start); }
    int characterCount() const override { return int(bar()->query().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    SearchBar* bar() const { return static_cast<SearchBar*>(widget()); }
};

// Qt offers objects of other classes to this factory too; returning null for them leaves them to
// the other factories.
QAccessibleInterface* describeSearchBar(const QString&, QObject* object) {
    if (auto* bar = dynamic_cast<SearchBar*>(object))
        return new SearchAccessible(bar);
    return nullptr;
}

} // namespace

SearchBar::SearchBar(QWidget* parent) : LayerView(parent), alive_(std::make_shared<bool>(true)) {
    // The static initialiser runs once per process, so further bars do not install the factory
    // again.
    static const bool described = [] {
        QAccessible::installFactory(describeSearchBar);
        return true;
    }();
    (void)described;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    glass_ = GlassLayer::make(GlassMaterial::hudWindow, 29);
    glass_->setHidden(true);
    rootLayer()->addSublayer(glass_);

    root_ = Layer::make();
    glass_->addSublayer(root_);
    magnifier_ = Layer::make();
    magnifier_->setContentsGravity(ContentsGravity::resizeAspect);
    text_ = TextLayer::make();
    caret_ = Layer::make();
    caret_->setCornerRadius(1);
    countPill_ = Layer::make();
    count_ = TextLayer::make();
    count_->setAlignment(TextAlignment::center);
    for (const LayerPtr& l : {magnifier_, LayerPtr(text_), caret_, countPill_, LayerPtr(count_)}) {
        // Layout changes of these jump; only the caret's blink animates.
        l->setActionsDisabled(true);
        root_->addSublayer(l);
    }
    hide();
}

SearchBar::~SearchBar() {
    *alive_ = false;
    // Cancels whichever phase is waiting. The flag cleared just before covers a callback that
    // still gets to run: it checks the flag before touching any member.
    blink_.cancel();
}

QString SearchBar::countText(int count) {
    if (count == 0)
        return QCoreApplication::translate("SearchBar", "No matches");
    // The number goes in after translation, so a translated text has to keep the %d marker, which
    // it may put anywhere.
    const char* format = count == 1 ? "%d result" : "%d results";
    return QCoreApplication::translate("SearchBar", format)
        .replace(QLatin1String("%d"), QString::number(count));
}

// Tries 20, 19.5 and so on down to 9.5 and returns the first size that fits. 9 is returned
// unmeasured, so a very long prompt can still be too wide and is then cut by the text layer's
// truncation.
double SearchBar::promptFontSize(const QString& prompt, double width) {
    for (double size = 20; size > 9; size -= 0.5)
        if (QFontMetricsF(Fonts::system(size)).horizontalAdvance(prompt) <= width)
            return size;
    return 9;
}

void SearchBar::update(const QString& query, int count, const QString& prompt, bool dark,
                       std::optional<double> fieldBottom, double scale) {
    // Visibility and the old query are read before they are overwritten, because the accessibility
    // events further down depend on both.
    const bool appearing = !isVisible();
    const QString before = query_;
    query_ = query;
    prompt_ = prompt;
    results_ = count;
    glass_->setDark(dark);
    glass_->setStyle(glassStyleForTint(glassTintAmount()));

    const QRectF bounds(QPointF(0, 0), QSizeF(width(), height()));
    const double fb = fieldBottom.value_or(bounds.height() - 150);
    // In a view 800 high the default bottom edge is 650, under the upper limit of 800 - 70 - 58 =
    // 672, so it stands; a requested 20 is raised to 40. Below a height of 168 both margins cannot
    // hold, and the outer min makes the top one win: a height of 150 gives y = 22.
    const double y = std::min(bounds.height() - 70 - kBarHeight, std::max(40.0, fb));
    setFrameNow(*glass_, QRectF(std::floor(bounds.center().x() - kBarWidth / 2), std::floor(y), kBarWidth,
                                kBarHeight));
    glass_->setHidden(false);
    QWidget::show();
    // A bar that has just appeared announces focus, which makes a reader read it whole. Later
    // calls report the old query as replaced by the new one from position 0, and a call with an
    // unchanged query says nothing.
    if (QAccessible::isActive()) {
        if (appearing) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        } else if (before != query_) {
            QAccessibleTextUpdateEvent typed(this, 0, before, query_);
            QAccessible::updateAccessibility(&typed);
        }
    }

    Transaction tx;
    tx.setDisableActions(true);
    const QColor c = dark ? QColor(Qt::white) : QColor(Qt::black);
    // On the light bar the fainter texts are a little stronger than on the
    // dark one, so that each keeps a 4.5:1 contrast over any screen.
    const double promptAlpha = dark ? 0.42 : 0.62, noMatchAlpha = dark ? 0.5 : 0.7;
    root_->setFrame(QRectF(0, 0, kBarWidth, kBarHeight));
    magnifier_->setFrame(QRectF(22, 19, 20, 20));
    magnifier_->setContents(symbolImage("magnifyingglass", withAlpha(c, 0.6), 17).value_or(QImage()));
    text_->setContentsScale(scale);
    count_->setContentsScale(scale);

    // Space kept free at the right end of the bar. Without a pill the text ends at 560 - 24 = 536.
    // With a label 60 wide, pw is 80, the pill spans 464 to 544, reserved is 108 and the text ends
    // at 452, leaving a gap of 12.
    double reserved = 24;
    if (!query.isEmpty()) {
        const QString label = countText(count);
        const QFont font = Fonts::system(12, QFont::Medium);
        const double pw = std::ceil(QFontMetricsF(font).horizontalAdvance(label)) + 20;
        countPill_->setFrame(QRectF(544 - pw, 17, pw, 24));
        countPill_->setCornerRadius(12);
        countPill_->setBackgroundColor(withAlpha(c, 0.1));
        count_->setFrame(QRectF(544 - pw, 20, pw, 16));
        count_->setString(plain(label, font, withAlpha(c, count == 0 ? noMatchAlpha : 0.75),
                                TruncationMode::none, TextAlignment::center));
        reserved = pw + 28;
    }
    countPill_->setHidden(query.isEmpty());
    count_->setHidden(query.isEmpty());

    const double tw = 506 - reserved;
    text_->setFrame(QRectF(kTextX, 15, tw, 26));
    double caretX = kTextX;
    if (!query.isEmpty()) {
        const QFont font = Fonts::system(20, QFont::Medium);
        text_->setString(plain(query, font, withAlpha(c, 0.96), TruncationMode::start));
        // The caret follows the measured text: a query 100 wide puts it at 54 + 2 + 100 = 156. A
        // query wider than the field holds it 2 past the field's right edge, where truncation at
        // the start keeps the last typed characters in view.
        caretX = kTextX + 2 + std::min(tw, std::ceil(QFontMetricsF(font).horizontalAdvance(query)));
    } else {
        // The prompt is fitted to the width left for it, and the caret stays at the text's left
        // edge, as nothing has been typed.
        const QFont font = Fonts::system(promptFontSize(prompt, tw));
        text_->setString(plain(prompt, font, withAlpha(c, promptAlpha), TruncationMode::start));
    }
    caret_->setFrame(QRectF(caretX, 17, 2, 24));
    caret_->setBackgroundColor(QGuiApplication::palette().color(QPalette::Highlight));
    startBlinking();
}

// update() calls this every time, so a cycle already under way is left alone; restarting it on
// each call would keep the caret from ever going dark during fast typing.
void SearchBar::startBlinking() {
    if (blink_.pending())
        return;
    blinkCycle();
}

// A timer per phase rather than an endless animation, so the panel only
// repaints while the caret actually changes.
void SearchBar::blinkCycle() {
    // Each cycle clears the last fade and starts fully lit. With a period of 1.05 the caret is lit
    // for 0.525, then fades over 0.0525 and stays dark for the rest of the second 0.525.
    caret_->removeAnimation("blink");
    caret_->setOpacity(1);
    std::weak_ptr<bool> alive = alive_;
    blink_ = Dispatch::after(kBlinkOn, [this, alive] {
        if (!alive.lock() || !*alive.lock())
            return;
        // The layer's own opacity drops to 0 at once, as its implicit actions are off, and the
        // explicit animation shows the fade over it. When the animation ends, the layer is already
        // at its final value and does not flash back.
        caret_->setOpacity(0);
        caret_->addAnimation(BasicAnimation::make("opacity", 1.0, 0.0, kBlinkFade), "blink");
        // Storing the second timer in the same member keeps one handle for both phases, so
        // pending() and cancel() always refer to the phase now waiting.
        blink_ = Dispatch::after(kBlinkPeriod - kBlinkOn, [this, alive] {
            if (alive.lock() && *alive.lock())
                blinkCycle();
        });
    });
}

} // namespace bq
