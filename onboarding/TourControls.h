// The tour's small controls: a drawn on/off switch (MiniSwitch), a keyboard
// key that presses down (Keycap), the page dots of the footer (StepDots) and
// the footer's two button looks (PillButton, QuietButton). The buttons are
// real push buttons, so Return, Tab and screen readers work with them.
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <memory>

namespace bq {

class TourValue;

class MiniSwitch : public QWidget {
public:
    explicit MiniSwitch(QWidget* parent = nullptr);
    ~MiniSwitch() override;
    void setOn(bool on);
    bool isOn() const { return on_; }
    QSize sizeHint() const override { return {40, 22}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool on_ = false;
    std::unique_ptr<TourValue> travel_; // 0 off ... 1 on
};

class Keycap : public QWidget {
public:
    // Every size follows the key's height h.
    struct Metrics {
        double label, caption, padding, cornerRadius, side, travel;
    };
    static Metrics metrics(double h);

    Keycap(QString label, QString caption, double width, double height, QWidget* parent = nullptr);
    ~Keycap() override;
    void setPressed(bool pressed);
    bool isPressed() const { return pressed_; }
    void setLabel(const QString& label, const QString& caption);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString label_, caption_;
    double width_, height_;
    bool pressed_ = false;
    std::unique_ptr<TourValue> press_; // 0 up ... 1 down
};

class StepDots : public QWidget {
public:
    explicit StepDots(QWidget* parent = nullptr);
    ~StepDots() override;
    void setCurrent(int current, int count);
    int current() const { return current_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int current_ = 0, count_ = 0;
    std::unique_ptr<TourValue> moving_;
};

// The primary action: white text on an accent capsule, at least 120 x 36.
class PillButton : public QPushButton {
public:
    static constexpr int titleFadeMs = 250;
    explicit PillButton(QWidget* parent = nullptr);
    ~PillButton() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // A new title cross-fades from the one shown (at once while hidden).
    void setTitle(const QString& title);
    // The title fading out; empty when none is.
    QString fadingTitle() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<TourValue> pressing_;
    QString previous_;
    QVariantAnimation* titleFade_;
};

// The secondary action: accent text, no background.
class QuietButton : public QPushButton {
public:
    explicit QuietButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

// A checkable option drawn as the settings' small switch, its title beside
// it: legible on the tour's dark and light pages alike.
class TourSwitch : public QAbstractButton {
public:
    static constexpr int trackWidth = 32, trackHeight = 18, gap = 8;
    explicit TourSwitch(const QString& title, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

// A number that follows its target with a spring and repaints a widget.
class TourValue {
public:
    TourValue(double response, double dampingFraction, double initial, QWidget* owner);
    ~TourValue();
    double value() const;
    void setTarget(double target);
    double target() const { return to_; }
    // Runs on every animation frame (besides the owner's repaint).
    std::function<void()> onTick;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    double to_;
};

} // namespace bq
