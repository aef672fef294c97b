// A switcher view as screen readers see it: a list whose items are the
// cards. The cards are painted layers, not widgets, so each item is an
// interface of its own that reads the view's description of its card.
#include "surfaces/SwitcherSurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace bq {

namespace {

// One list item, holding just the view and a position, not a copy of the card. Its answers
// therefore follow the view's current descriptions, and the same item speaks for another card once
// the list is replaced.
class CardAccessible : public QAccessibleInterface {
public:
    CardAccessible(SwitcherSurface* view, int index) : view_(view), index_(index) {}

    // The guarded pointer turns null when the view is destroyed, and the list may have become
    // shorter than this index; either makes the item invalid.
    bool isValid() const override { return view_ && index_ < int(view_->spokenCards().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    // Goes through Qt's lookup for the view, which leads back to the list interface that created
    // this item.
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const SpokenCard& card = view_->spokenCards()[size_t(index_)];
        switch (t) {
        case QAccessible::Name:
            return card.name;
        case QAccessible::Description:
            // The selected card speaks the announcement in place of its own description while
            // there is one; its name is unaffected.
            return selected() && !view_->announcement().isEmpty() ? view_->announcement() : card.description;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_)
            return {};
        // Items have no rectangle of their own here: each reports the whole view's area on screen.
        return QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = selected();
        // Focus follows the selection, since no widget exists per card that could hold keyboard
        // focus.
        s.focused = selected();
        s.invisible = !view_ || !view_->isVisible();
        return s;
    }

private:
    bool selected() const { return view_ && view_->spokenSelection() == index_; }

    QPointer<SwitcherSurface> view_;
    int index_;
};

// Creates the items on demand and keeps their ids in index order, so that position in items_
// equals card index. The items are registered with Qt, which is why they are released by id.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(SwitcherSurface* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ListAccessible() override {
        for (QAccessible::Id id : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(view()->spokenCards().size()); }
    QAccessibleInterface* child(int index) const override {
        const int count = childCount();
        // Items past the end of a shorter list are gone.
        while (int(items_.size()) > count) {
            QAccessible::deleteAccessibleInterface(items_.back());
            items_.pop_back();
        }
        if (index < 0 || index >= count)
            return nullptr;
        // Fills the list up to the requested index, so asking for item 4 of an empty cache
        // registers items 0 to 4. Skipping some would break the match between position and index
        // that indexOfChild() relies on.
        while (int(items_.size()) <= index) {
            const int next = int(items_.size());
            items_.push_back(QAccessible::registerAccessibleInterface(new CardAccessible(view(), next)));
        }
        return QAccessible::accessibleInterface(items_[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == id)
                return int(i);
        return -1;
    }
    // With no selection the index is -1, for which child() returns null.
    QAccessibleInterface* focusChild() const override { return child(view()->spokenSelection()); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    SwitcherSurface* view() const { return static_cast<SwitcherSurface*>(widget()); }

    mutable std::vector<QAccessible::Id> items_;
};

// The cast matches every class derived from SwitcherSurface, so the views need no factory of their
// own.
QAccessibleInterface* describeSurface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<SwitcherSurface*>(object))
        return new ListAccessible(view);
    return nullptr;
}

} // namespace

SwitcherSurface::SwitcherSurface(QWidget* parent) : LayerView(parent) {
    // Installed with the first surface and once per process, before a reader can ask about any
    // view.
    static const bool installed = [] {
        QAccessible::installFactory(describeSurface);
        return true;
    }();
    (void)installed;
}

SwitcherSurface::~SwitcherSurface() = default;

void SwitcherSurface::describeCards(std::vector<SpokenCard> cards, int selection) {
    // The new list must be stored before the reorder event, because a reader may query the items
    // while handling it, and before describeSelection(), which checks the index against its size.
    spoken_ = std::move(cards);
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    // Passes the current announcement on, so replacing the cards does not drop it.
    describeSelection(selection, announcement_);
}

void SwitcherSurface::describeSelection(int selection, const QString& announcement) {
    // An index outside the list becomes -1, meaning no selection: with 3 cards, 0 to 2 are kept
    // and 3 is not.
    spokenSelection_ = selection >= 0 && selection < int(spoken_.size()) ? selection : -1;
    announcement_ = announcement;
    tellSelection();
}

// Stays silent while no assistive client is active, nothing is selected or the view is hidden. The
// selection itself is already stored, so a later query still finds it.
void SwitcherSurface::tellSelection() {
    if (!QAccessible::isActive() || spokenSelection_ < 0 || !isVisible())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    // Asking the list for the child registers the item if this is its first use, so the events
    // have an interface to refer to.
    QAccessibleInterface* item = list ? list->child(spokenSelection_) : nullptr;
    if (!item)
        return;
    QAccessibleEvent selected(item, QAccessible::Selection);
    QAccessible::updateAccessibility(&selected);
    // Selection alone may not be read out, so focus is reported on the same item as well.
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace bq
