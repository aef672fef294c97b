// Accessibility on X11: an app's frames are its managed client windows,
// and a frame's parts are what its toolkit publishes on the accessibility
// bus (AccessibilityTree), found by the window's process, title and
// geometry. The X server answers for the frames themselves, so only the
// calls on parts carry the timeout.
#pragma once

#include "platform/Accessibility.h"
#include "platform/x11/X11AccessibilityTree.h"
#include "platform/x11/X11Clients.h"

namespace bq::x11 {

class X11Accessibility : public Accessibility {
public:
    explicit X11Accessibility(X11Clients& clients);

    PartResult<std::vector<Part>> frames(int32_t pid, double timeout) override;
    PartResult<std::vector<Part>> children(const Part& p) override;
    PartResult<Part> parent(const Part& p) override;
    PartResult<QString> role(const Part& p) override;
    PartResult<QString> name(const Part& p) override;
    PartResult<QString> description(const Part& p) override;
    PartResult<bool> selected(const Part& p) override;
    PartError press(const Part& p) override;
    PartError select(const Part& p) override;
    void setTreesWanted(bool wanted) override;

private:
    // What a call on a frame answers: `error` once the window is there.
    PartError frameError(const Part& frame, PartError error);

    X11Clients& clients_;
    AccessibilityTree tree_;
};

} // namespace bq::x11
