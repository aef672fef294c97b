// A miniature of a desktop settings page that grants a permission: a window
// with a back chevron, the page's icon and name, and one row for this app
// with an on/off switch. While the permission is missing a pointer glides
// in, clicks the switch on and the scene resets, in a loop; once granted
// the switch stays on and the pointer is gone.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;

namespace bq {

class MiniSwitch;
class TourValue;

class PermissionDemo : public QWidget {
public:
    static constexpr int demoWidth = 420, demoHeight = 130;

    // `symbol` names the icon theme's icon for the page ("accessibility" style
    // names fall back to a drawn glyph).
    PermissionDemo(QString pane, QString symbol, QColor tint, bool granted, QWidget* parent);
    ~PermissionDemo() override;

    void setGranted(bool granted);
    bool granted() const { return granted_; }
    // 0 at rest, 1 pointer on the switch, 2 clicking (switch on).
    int phase() const { return phase_; }
    bool pointerVisible() const { return !granted_ && phase_ != 0; }
    bool switchOn() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void startLoop();
    void setPhase(int phase);
    void after(double seconds, void (PermissionDemo::*step)());
    void glide();
    void click();
    void reset();
    void paintPointer(QPainter& p);

    QString pane_, symbol_;
    QColor tint_;
    bool granted_;
    int phase_ = 0;
    int generation_ = 0;
    bool started_ = false;
    MiniSwitch* switch_ = nullptr;
    std::unique_ptr<TourValue> onSwitch_; // pointer 0 away ... 1 on the switch
    std::unique_ptr<TourValue> press_;    // 0 up ... 1 pressed
    std::shared_ptr<PermissionDemo*> self_;
};

} // namespace bq
