// The tray panel's content: a header with the app's icon, name and the
// switcher's state; the "Style" block with one button per offered layout;
// and the action rows. It follows the model, the preferences and the
// shortcut health while it is shown, and draws its own rounded glass.
#pragma once

#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QWidget>

class QLabel;

#include <functional>
#include <vector>

namespace bq {

class Preferences;
class ShortcutHealth;
class StatusMenuModel;
class WidgetSpring;

// One action row: symbol, title, an optional shortcut text at the right;
// the accent fill while hovered.
class PanelRow : public QAbstractButton {
    Q_OBJECT
public:
    PanelRow(QString symbol, std::optional<QColor> tint, const QString& title, QString shortcut,
             QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool hovering() const { return hovering_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QString symbol_;
    std::optional<QColor> tint_;
    QString shortcut_;
    bool hovering_ = false;
};

// One layout of the style block; its selected fill is drawn by the block,
// which moves it with a spring.
class StyleButton : public QAbstractButton {
    Q_OBJECT
public:
    StyleButton(LayoutStyle layout, QWidget* parent = nullptr);
    LayoutStyle layout() const { return layout_; }
    bool selected() const { return isChecked(); }
    QSize sizeHint() const override;
    static QString symbol(LayoutStyle layout);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    LayoutStyle layout_;
    bool hovering_ = false;
};

class StatusMenuView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> settings, permissions, updates, quit;
    };
    StatusMenuView(StatusMenuModel& model, Preferences& prefs, ShortcutHealth* health, Actions actions,
                   QWidget* parent = nullptr);
    ~StatusMenuView() override;

    static constexpr int width = 300;
    static constexpr double cornerRadius = 18;

    // Where no compositor runs the rounded shape is opaque (the window is
    // cut to it instead of blended).
    void setTranslucent(bool on);

    // The panel's picture at `scale` pixels per point, clear outside its
    // rounded shape; needs no window and shows nothing.
    QImage renderImage(double scale = 2);

    QString stateText() const { return state_.text; }
    bool stateNeedsAttention() const { return state_.attention; }
    const std::vector<StyleButton*>& styleButtons() const { return buttons_; }
    // The visible rows, top to bottom.
    std::vector<PanelRow*> rows() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct State {
        QString text;
        bool attention = false;
    };
    void refresh();
    void refresh(LayoutStyle current, const QList<ShortcutConfig>& shortcuts);
    void paintHeader(QPainter& p, const QRect& box, bool dark);
    void paintModule(QPainter& p, const QRect& box, bool dark);

    StatusMenuModel& model_;
    Preferences& prefs_;
    ShortcutHealth* health_;
    Actions actions_;
    State state_;
    LayoutStyle layout_{};
    bool translucent_ = true;
    QLabel* header_;
    QWidget* module_;
    std::vector<StyleButton*> buttons_;
    PanelRow *permissionsRow_, *settingsRow_, *updatesRow_, *quitRow_;
    WidgetSpring* selection_; // the selected fill's position, in buttons
};

} // namespace bq
