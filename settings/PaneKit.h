// Small helpers the later panes share: the string-table lookup, option
// labels from the settings enums, a column of sections, and a refresh that
// runs one turn after a settings change (the change signals come before the
// value is stored).
#pragma once

#include "platform/Dispatch.h"
#include "preferences/SettingEnums.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPane.h"
#include "settings/SettingsText.h"

#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>

namespace bq {

template <class E> std::function<QString(const E&)> enumTitles() {
    return [](const E& e) { return title(e); };
}

// The pane's page filling `pane`, over a column `content` of sections.
inline SettingsPage* fillWithPage(QWidget* pane, SettingsPane which, QWidget* content) {
    auto* page = new SettingsPage(which, nullptr, content, pane);
    auto* l = new QVBoxLayout(pane);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(page);
    return page;
}

inline QVBoxLayout* sectionColumn(QWidget* content) {
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    return stack;
}

// The buttons of the panes: a borderless symbol and/or text, a bordered
// button, a prominent (filled) one, a link, each at the small control size.
class PaneButton : public QAbstractButton {
public:
    enum class Kind { borderless, bordered, prominent, link };
    PaneButton(Kind kind, const QString& text, const QString& symbol = QString(), QWidget* parent = nullptr);
    void setLabel(const QString& text, const QString& symbol = QString());
    // The fill of a prominent button, the text of the others (none: accent
    // for prominent and link, the primary text otherwise).
    void setTint(std::optional<QColor> tint);
    void setDestructive(bool destructive) {
        destructive_ = destructive;
        update();
    }
    void setSymbolSize(double points) {
        symbolSize_ = points;
        updateGeometry();
    }
    const QString& symbol() const { return symbol_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    Kind kind_;
    QString symbol_;
    std::optional<QColor> tint_;
    bool destructive_ = false;
    bool hovering_ = false;
    double symbolSize_ = 12;
};

// Runs `fn` once on the next turn, however often it is asked in this one;
// nothing once `owner` is gone.
class TurnLater {
public:
    TurnLater(QObject* owner, std::function<void()> fn) : owner_(owner), fn_(std::move(fn)) {}
    void request() {
        if (queued_)
            return;
        queued_ = true;
        QPointer<QObject> owner = owner_;
        Dispatch::onMain([owner, this] {
            if (!owner)
                return;
            queued_ = false;
            fn_();
        });
    }

private:
    QObject* owner_;
    std::function<void()> fn_;
    bool queued_ = false;
};

} // namespace bq
