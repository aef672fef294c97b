// A SwitcherSurface that draws nothing and records every call, for the
// switcher controller's unit tests. Answers are settable fields.
#pragma once

#include "surfaces/SwitcherSurface.h"

#include <QString>
#include <QStringList>

namespace bq {

class RecordingSurface : public SwitcherSurface {
public:
    explicit RecordingSurface(QWidget* parent = nullptr) : SwitcherSurface(parent) {}

    // One line per call, e.g. "cardSize(window,3)", "present(3,1,window,dark,2)",
    // "select(2)", "updateCard(1)", "showLiveFrame(0,picture,reflection)",
    // "setTitle(Safari|Docs,animated)" ("still" without animation; an absent
    // picture or reflection shows as "-"), "animateEnter", "animateExit",
    // "showSearch(q|prompt,4,active)", "cardHover(10,20)", "rest".
    QStringList calls;

    // What the queries answer.
    int rowStepValue = 1;
    bool clickCommitsValue = false;
    QSizeF cardSizeValue{240, 150};
    bool searchInline = false;
    std::optional<double> searchBottom;
    std::optional<QRectF> glass;
    std::optional<CardHover> hover;

    // The last arguments seen.
    std::vector<SurfaceCard> cards;
    int selection = 0;
    StyleParameters style;
    bool windowMode = false;
    bool dark = false;
    double scale = 0;
    QString titlePrimary;
    std::optional<QString> titleDetail;

    int rowStep() const override { return rowStepValue; }
    bool clickCommits() const override { return clickCommitsValue; }
    QSizeF cardSize(CardMode mode, const StyleParameters& style, int count) override;
    void present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                 const StyleParameters& style, Appearance appearance, double scale) override;
    void select(int index) override;
    void updateCard(int index, const CardContent& content) override;
    void showLiveFrame(int index, const std::optional<QImage>& picture,
                       const std::optional<QImage>& reflection) override;
    void setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) override;
    void animateEnter() override;
    void animateExit() override;
    bool showsSearchInline() const override { return searchInline; }
    void showSearch(const QString& query, const QString& prompt, int matches, bool active) override;
    std::optional<double> searchFieldBottom() const override { return searchBottom; }
    std::optional<CardHover> cardHover(QPointF point) override;
    std::optional<QRectF> glassBounds() const override { return glass; }
    void rest() override;

    // Drops the recorded calls (answers stay).
    void clear() { calls.clear(); }
};

} // namespace bq
