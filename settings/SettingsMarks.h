// Small shared pieces: a keyboard key with its label, a tinted capsule
// label, a tinted notice box with actions, and one selectable entry of a
// popover menu.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace bq {

class KeyCap : public QWidget {
public:
    KeyCap(const QString& text, bool large = false, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The key's face without its lip.
    QSizeF faceSize() const;
    const QString& text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    bool large_;
};

class Pill : public QWidget {
public:
    Pill(const QString& text, const std::optional<QString>& symbol, QColor tint, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    std::optional<QString> symbol_;
    QColor tint_;
};

class Callout : public QWidget {
public:
    // `actions` may be null (then only the icon and the message show).
    Callout(const QString& symbol, QColor tint, const QString& text, QWidget* actions,
            QWidget* parent = nullptr);
    QLabel* message() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString symbol_;
    QColor tint_;
    QLabel* text_;
};

class MenuOptionRow : public QAbstractButton {
public:
    MenuOptionRow(const QString& symbol, QColor tint, const QString& title,
                  const std::optional<QString>& detail, bool selected, std::function<void()> action,
                  QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    bool hovering() const { return hovering_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QString title_;
    std::optional<QString> detail_;
    bool selected_;
    bool hovering_ = false;
};

} // namespace bq
