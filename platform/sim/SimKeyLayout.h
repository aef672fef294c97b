// Fixed keyboard layouts for unit tests: a US layout, a Russian one, or
// none, as the ASCII-capable and the current layout.
#pragma once

#include "platform/KeyLayout.h"

#include <map>

namespace bq::sim {

class SimKeyLayout : public KeyLayout {
public:
    using Layout = std::map<uint32_t, QString>; // key code → what it types

    static Layout us();
    static Layout russian();

    std::optional<QString> translate(uint32_t keyCode, Source source) override;

    // A source with no layout gives no answer at all.
    void setLayouts(std::optional<Layout> asciiCapable, std::optional<Layout> current) {
        ascii_ = std::move(asciiCapable);
        current_ = std::move(current);
    }

private:
    std::optional<Layout> ascii_ = us();
    std::optional<Layout> current_ = us();
};

} // namespace bq::sim
