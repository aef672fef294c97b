// The two user grants: Screen Recording (window pictures) and Accessibility
// (exact window focus, minimized and hidden windows, tabs, card actions).
// On X11 both are always granted; the sim can refuse them.
#pragma once

namespace bq {

class Permissions {
public:
    virtual ~Permissions() = default;

    // Whether window pictures may be taken now. Cheap; asks the system each time.
    virtual bool preflightScreenCapture() = 0;
    // Asks the user for Screen Recording; returns the answer known now.
    virtual bool requestScreenCapture() = 0;
    // Whether this process may use Accessibility.
    virtual bool accessibilityTrusted() = 0;
    // The same, optionally asking the user first.
    virtual bool requestAccessibility(bool prompt) = 0;
};

} // namespace bq
