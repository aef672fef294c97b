// The user's keyboard layouts: what a key types, for showing keys by name.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace bq {

class KeyLayout {
public:
    virtual ~KeyLayout() = default;

    enum class Source {
        asciiCapable, // the layout in use that types Latin letters, if any
        current,      // the layout in use now
    };

    // What the key at the positional keyCode types with no modifier held in
    // that layout. nullopt when there is no such layout or the key has no
    // place on this keyboard; an empty string when it types nothing.
    virtual std::optional<QString> translate(uint32_t keyCode, Source source) = 0;

    // The process-wide layouts (none until the application or a test
    // installs them).
    static KeyLayout* current();
    static void install(KeyLayout* layout);
};

} // namespace bq
