// The search bar floating over the switcher while the user types: the query
// (or a prompt), a blinking caret and the number of results, on glass. It
// covers its parent (the panel's content) and places its glass where the
// surface asks; it never takes the mouse, so clicks reach the cards below.
#pragma once

#include "platform/Dispatch.h"
#include "render/layers/LayerView.h"
#include "surfaces/Glass.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace bq {

class TextLayer;

// A named symbol drawn in `color`, semibold, as a bitmap at twice its point
// size (pointSize x pointSize points); nothing when the name is unknown.
std::optional<QImage> symbolImage(const QString& name, const QColor& color, double pointSize);

class SearchBar : public LayerView {
public:
    explicit SearchBar(QWidget* parent = nullptr);
    ~SearchBar() override;
    using QWidget::update;

    // Lays the bar out and shows it with its glass. `fieldBottom` is where the
    // surface wants the bar's bottom edge (this view's coordinates, y up);
    // absent puts it 150 pt below the top. The bar keeps 40 pt above the
    // bottom and its top 70 pt below the top.
    void update(const QString& query, int count, const QString& prompt, bool dark,
                std::optional<double> fieldBottom, double scale);

    // The result-count text: "No matches", "1 result", "12 results".
    static QString countText(int count);
    // The largest prompt size from 20 pt down in 0.5 pt steps that fits `width`, at least 9.
    static double promptFontSize(const QString& prompt, double width);

    GlassLayer& glass() const { return *glass_; }
    const Layer& root() const { return *root_; }
    const Layer& magnifier() const { return *magnifier_; }
    const TextLayer& text() const { return *text_; }
    const Layer& caret() const { return *caret_; }
    const Layer& countPill() const { return *countPill_; }
    const TextLayer& count() const { return *count_; }

    // What was last shown, as a screen reader reads the bar: an editable
    // text named by its prompt.
    const QString& query() const { return query_; }
    const QString& prompt() const { return prompt_; }
    int resultCount() const { return results_; }

private:
    void startBlinking();
    void blinkCycle();

    QString query_, prompt_;
    int results_ = 0;

    std::shared_ptr<GlassLayer> glass_;
    LayerPtr root_;
    LayerPtr magnifier_;
    std::shared_ptr<TextLayer> text_;
    LayerPtr caret_;
    LayerPtr countPill_;
    std::shared_ptr<TextLayer> count_;
    Cancellable blink_;
    std::shared_ptr<bool> alive_;
};

} // namespace bq
