// The list layout: one glass panel with a search field across its top, a
// scrolling list of rows (icon, two lines of text, status badge) with an
// accent highlight on the left, and a large picture of the selected item with
// its caption on the right. The only view that draws its search field itself.
#pragma once

#include "preferences/SettingRecords.h"
#include "surfaces/Glass.h"
#include "surfaces/ListLayout.h"
#include "surfaces/SwitcherSurface.h"

#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QWheelEvent;

namespace bq {

class ListCaretBlink;
class TextLayer;

// One row: icon, title, subtitle and badge layers, in that order. Rows never
// animate implicitly; only their text colours cross-fade on a selection change.
class ListRow : public Layer {
public:
    ListRow();
    static std::shared_ptr<ListRow> make() { return std::make_shared<ListRow>(); }
    LayerPtr icon;
    std::shared_ptr<TextLayer> title;
    std::shared_ptr<TextLayer> subtitle;
    LayerPtr badge;
};

class ListSwitcherView : public SwitcherSurface {
public:
    struct SearchState {
        QString query;
        QString prompt;
        int matches = 0;
        bool active = false;
    };

    explicit ListSwitcherView(QWidget* parent = nullptr);
    ~ListSwitcherView() override;

    int rowStep() const override { return 1; }
    bool clickCommits() const override { return true; }
    QSizeF cardSize(CardMode mode, const StyleParameters& style, int count) override;
    void present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                 const StyleParameters& style, Appearance appearance, double scale) override;
    void select(int index) override;
    void updateCard(int index, const CardContent& content) override;
    void showLiveFrame(int index, const std::optional<QImage>& picture,
                       const std::optional<QImage>& reflection) override;
    void setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) override;
    void animateEnter() override;
    void animateExit() override {}
    bool showsSearchInline() const override { return true; }
    void showSearch(const QString& query, const QString& prompt, int matches, bool active) override;
    std::optional<CardHover> cardHover(QPointF point) override;

    // Lays the panel out for `count` rows at size factor `z` in the current bounds.
    void layoutPanel(int count, double z);
    // The card index of the row under a point (layer coordinates), or nothing.
    std::optional<int> rowIndex(QPointF point) const;

    // Input at a point of the view (layer coordinates, y up).
    void primaryClick(QPointF point);
    void secondaryClick(QPointF point, QPoint globalPosition);

    // What is on screen, for the host and the tests.
    int selection() const { return selection_; }
    int firstVisible() const { return firstVisible_; }
    const ListGeometry& geometry() const { return geometry_; }
    QSizeF presentedSize() const { return presentedSize_; }
    const SearchState& search() const { return search_; }
    const Layer& highlight() const { return *highlight_; }
    const Layer& picture() const { return *picture_; }
    const Layer& pictureShadow() const { return *pictureShadow_; }
    const TextLayer& caption() const { return *caption_; }
    const TextLayer& searchText() const { return *searchText_; }
    const TextLayer& searchHint() const { return *searchHint_; }
    const Layer& caret() const { return *caret_; }
    const Layer& divider() const { return *divider_; }
    const GlassLayer& glass() const { return *glass_; }
    const ListRow& row(int index) const { return *rows_.at(size_t(index)); }
    size_t rowPoolSize() const { return rows_.size(); }

protected:
    void layoutLayers() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layoutChrome();
    void configureRow(ListRow& row, const SurfaceCard& card);
    void styleRow(ListRow& row, bool selected);
    void scrollToSelection();
    void layoutRows();
    void drawPicture();
    void drawSearch();
    void fitSearchLine();
    // A frame laid out from the left, where the reading order puts it:
    // mirrored across the panel when read from the right.
    QRectF inReadingOrder(const QRectF& fromLeft) const;
    // Where a line of text starts and ends in the reading order.
    TextAlignment readingStart() const;
    TextAlignment readingEnd() const;
    void applyTitle(bool animated);
    QColor base(double alpha) const;

    std::shared_ptr<GlassLayer> glass_;
    LayerPtr content_;
    LayerPtr magnifier_;
    std::shared_ptr<TextLayer> searchText_;
    std::shared_ptr<TextLayer> searchHint_;
    QRectF searchTextFrame_, searchHintFrame_; // laid out from the left
    LayerPtr caret_;
    LayerPtr divider_;
    LayerPtr listClip_;
    LayerPtr rowsLayer_;
    LayerPtr highlight_;
    LayerPtr pictureShadow_;
    LayerPtr picture_;
    std::shared_ptr<TextLayer> caption_;
    std::vector<std::shared_ptr<ListRow>> rows_;
    std::vector<SurfaceCard> cards_;
    int selection_ = 0;
    int firstVisible_ = 0;
    StyleParameters style_;
    bool isDark_ = true;
    double scale_ = 2;
    bool windowMode_ = true;
    bool hasPresented_ = false;
    QSizeF presentedSize_;
    QString titlePrimary_;
    std::optional<QString> titleDetail_;
    SearchState search_;
    ListGeometry geometry_;
    std::unique_ptr<ListCaretBlink> blink_;
};

} // namespace bq
