// The look page: three of the switcher's layouts as cards, each a live
// miniature of the real view drawing the user's windows or app icons. A
// click makes that layout the switcher's layout at once (and re-clicking
// the chosen one resets a customised style to the layout's defaults); the
// chosen card wears the accent ring and only its miniature runs.
#pragma once

#include "onboarding/TourPage.h"
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"
#include "surfaces/SwitcherSurface.h"

#include <QAbstractButton>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

namespace bq {

class TourValue;

// The style and zoom a layout's miniature is drawn with.
StyleParameters lookStyle(LayoutStyle layout);
double lookZoom(LayoutStyle layout);

class LookCard : public QAbstractButton {
public:
    static constexpr int thumbWidth = 236, thumbHeight = 148;
    LookCard(LayoutStyle layout, QWidget* parent);
    ~LookCard() override;

    void setContent(const std::vector<SurfaceCard>& cards, bool windowMode, const QImage& wallpaper);
    void setSelected(bool selected);
    bool selected() const { return selected_; }
    bool running() const { return cycle_.isActive(); }
    LayoutStyle layout() const { return layout_; }
    SwitcherSurface* surface() const { return surface_; }
    QSize sizeHint() const override;

    static QString titleOf(LayoutStyle layout);
    static QString blurbOf(LayoutStyle layout);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void build(bool windowMode);
    void present();

    LayoutStyle layout_;
    std::unique_ptr<QWidget> host_;
    SwitcherSurface* surface_ = nullptr;
    std::vector<SurfaceCard> cards_;
    QString signature_;
    std::optional<bool> windowMode_;
    QImage wallpaper_;
    bool selected_ = false;
    int index_ = 0;
    QTimer cycle_, frame_;
    std::unique_ptr<TourValue> hover_, ring_;
};

class LookPage : public TourPage {
public:
    static constexpr std::array<LayoutStyle, 3> layouts{LayoutStyle::coverFlow, LayoutStyle::tiles,
                                                        LayoutStyle::apps};
    LookPage(OnboardingModel& model, QWidget* parent);
    PageFrame words() const override;
    PageCard card() const override;
    void sync() override;
    const std::vector<LookCard*>& cards() const { return cards_; }

private:
    void showLayout(LayoutStyle current);
    std::vector<LookCard*> cards_;
};

} // namespace bq
