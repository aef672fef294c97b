// The practice page: the shortcut's two keycaps, pressed as the user holds
// and taps them, over a status line that follows the attempt. The real
// switcher opens meanwhile, but nothing switches while the page shows.
#pragma once

#include "onboarding/TourPage.h"

#include <memory>

namespace bq {

class Keycap;
class TourValue;

// The status line: a mark and a text, centred; a new line cross-fades from
// the one shown with a short spring (at once while hidden).
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent);
    ~StatusLine() override;
    void setLine(const QString& mark, const QColor& markColor, const QString& text, const QColor& color);
    QString text() const { return now_.text; }
    // The line fading out; empty when none is.
    QString fadingText() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Line {
        QString mark, text;
        QColor markColor, color;
    };
    void drawLine(QPainter& p, const Line& line) const;
    Line now_, before_;
    std::unique_ptr<TourValue> shown_;
};

class PracticePage : public TourPage {
public:
    PracticePage(OnboardingModel& model, QWidget* parent);
    PageFrame words() const override;
    PageCard card() const override;
    void sync() override;

    static QString statusText(const OnboardingModel& model);
    QString shownStatus() const;
    Keycap* modifierKey() const { return modifier_; }
    Keycap* key() const { return key_; }
    StatusLine* statusLine() const { return status_; }

private:
    QRectF keysFrame() const;
    Keycap* modifier_ = nullptr;
    Keycap* key_ = nullptr;
    StatusLine* status_ = nullptr;
};

} // namespace bq
