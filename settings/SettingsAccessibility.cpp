/*
 * Supplies Qt with accessibility interfaces for the painted controls, which it could not describe
 * by itself. Once installed, describe() is called by Qt with an object whose interface is needed
 * and picks the wrapper by type.
 */
#include "settings/SettingsAccessibility.h"

#include "settings/BalancedGrid.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsRows.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace bq {

namespace {

class TileAccessible : public QAccessibleWidget {
public:
    explicit TileAccessible(PictureTile* tile) : QAccessibleWidget(tile, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // Read from the tile at each query, so the checked state needs no copy kept in step.
        s.checked = static_cast<PictureTile*>(widget())->selected();
        return s;
    }
};

class SegmentsAccessible : public QAccessibleWidget {
public:
    explicit SegmentsAccessible(SegmentedControl* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override {
        // The value comes from the widget's accessible description, so the control has to keep its
        // selected choice there.
        if (t == QAccessible::Value)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// The casts match subclasses too, and the class name Qt passes is not used. Returning null leaves
// other objects to the remaining factories.
QAccessibleInterface* describe(const QString&, QObject* object) {
    if (auto* tile = dynamic_cast<PictureTile*>(object))
        return new TileAccessible(tile);
    if (auto* segments = dynamic_cast<SegmentedControl*>(object))
        return new SegmentsAccessible(segments);
    // A key cap is a key's name, read as text.
    if (auto* cap = dynamic_cast<KeyCap*>(object))
        return new QAccessibleWidget(cap, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void installSettingsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

} // namespace bq
