// The item bookkeeping the settings' own layouts share: a list of layout
// items, owned and deleted with the layout.
#pragma once

#include <QLayout>

#include <vector>

namespace bq {

class ItemLayout : public QLayout {
public:
    using QLayout::QLayout;
    ~ItemLayout() override {
        for (QLayoutItem* item : items_)
            delete item;
    }
    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && size_t(index) < items_.size() ? items_[size_t(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || size_t(index) >= items_.size())
            return nullptr;
        QLayoutItem* item = items_[size_t(index)];
        items_.erase(items_.begin() + index);
        return item;
    }
    int count() const override { return int(items_.size()); }

protected:
    std::vector<QLayoutItem*> items_;
};

} // namespace bq
