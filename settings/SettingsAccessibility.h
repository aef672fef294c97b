// What assistive technologies (AT-SPI through Qt) are told about the
// settings' own painted controls: a picture tile is a button that can be
// selected, a segmented control is a choice showing its selected value.
#pragma once

namespace bq {

// Installs the descriptions once per process (safe to call often).
void installSettingsAccessibility();

} // namespace bq
