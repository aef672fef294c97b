/*
 * Answers questions about a window's parts from two sources, chosen by whether the part is a
 * frame. Frames are looked up afresh in the X client snapshot, while anything below a frame goes
 * by its handle to the accessibility tree, with the timeout the part carries. A frame whose window
 * has left the snapshot is answered with gone, whatever was asked.
 */
#include "platform/x11/X11Accessibility.h"

#include "platform/TitleLimits.h"

#include <cerrno>
#include <csignal>

namespace bq::x11 {

namespace {

bool processAlive(int32_t pid) {
    // Signal 0 delivers nothing and just tests that the process exists. EPERM also means it
    // exists, under another user. The pid must be positive because kill() takes 0 and negative
    // values as process groups.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

} // namespace

X11Accessibility::X11Accessibility(X11Clients& clients) : clients_(clients) {}

void X11Accessibility::setTreesWanted(bool wanted) {
    tree_.setWanted(wanted);
}

PartError X11Accessibility::frameError(const Part& frame, PartError error) {
    return clients_.snapshot()->find(xcb_window_t(frame.window)) ? error : PartError::gone;
}

PartResult<std::vector<Part>> X11Accessibility::frames(int32_t pid, double timeout) {
    using R = PartResult<std::vector<Part>>;
    // One snapshot serves the whole loop, so both iterators belong to the same list.
    auto snap = clients_.snapshot();
    std::vector<Part> out;
    // The stacking list runs bottom to top.
    for (auto it = snap->clients.rbegin(); it != snap->clients.rend(); ++it)
        if (it->pid == pid)
            out.push_back(framePart(pid, it->id, timeout));
    // A live process without windows gets an empty list, not an error.
    if (out.empty() && !processAlive(pid))
        return R::fail(PartError::gone);
    return R::ok(std::move(out));
}

PartResult<std::vector<Part>> X11Accessibility::children(const Part& p) {
    using R = PartResult<std::vector<Part>>;
    PartResult<std::vector<uint64_t>> handles;
    if (p.isFrame()) {
        auto snap = clients_.snapshot();
        const Client* c = snap->find(xcb_window_t(p.window));
        if (!c)
            return R::fail(PartError::gone);
        // Without a process id the tree has nothing to match an application by.
        if (c->process <= 0)
            return R::fail(PartError::noValue);
        AccessibilityTree::WindowFacts facts;
        facts.process = c->process;
        facts.title = c->title;
        // A title that reaches the limit may have been shortened, so the tree is told to accept a
        // match on its beginning.
        facts.titleCut = c->title.size() >= kLongestShownTitle;
        facts.geometry = c->geometry;
        handles = tree_.windowChildren(facts, p.timeout);
    } else {
        handles = tree_.children(p.handle, p.timeout);
    }
    if (!handles)
        return R::fail(handles.error);
    std::vector<Part> out;
    out.reserve(handles.value->size());
    for (uint64_t h : *handles.value) {
        // Copying the parent hands on its window and timeout; the handle is all that differs.
        Part kid = p;
        kid.handle = h;
        out.push_back(kid);
    }
    return R::ok(std::move(out));
}

PartResult<Part> X11Accessibility::parent(const Part& p) {
    using R = PartResult<Part>;
    if (p.isFrame())
        return R::fail(frameError(p, PartError::noValue));
    auto up = tree_.parent(p.handle, p.timeout);
    if (!up)
        return R::fail(up.error);
    Part out = p;
    out.handle = *up.value;
    return R::ok(out);
}

PartResult<QString> X11Accessibility::role(const Part& p) {
    if (p.isFrame()) {
        // Passing none as the error turns frameError() into a plain check that the window still
        // exists.
        const PartError e = frameError(p, PartError::none);
        return e == PartError::none ? PartResult<QString>::ok(frameRole) : PartResult<QString>::fail(e);
    }
    return tree_.text(p.handle, AccessibilityTree::Text::role, p.timeout);
}

PartResult<QString> X11Accessibility::name(const Part& p) {
    if (p.isFrame()) {
        auto snap = clients_.snapshot();
        const Client* c = snap->find(xcb_window_t(p.window));
        if (!c)
            return PartResult<QString>::fail(PartError::gone);
        // A title that is set but empty is a valid answer; noValue is for a window that has no
        // title at all.
        return c->hasTitle ? PartResult<QString>::ok(c->title)
                           : PartResult<QString>::fail(PartError::noValue);
    }
    return tree_.text(p.handle, AccessibilityTree::Text::name, p.timeout);
}

PartResult<QString> X11Accessibility::description(const Part& p) {
    if (p.isFrame())
        return PartResult<QString>::fail(frameError(p, PartError::unsupported));
    return tree_.text(p.handle, AccessibilityTree::Text::description, p.timeout);
}

PartResult<bool> X11Accessibility::selected(const Part& p) {
    if (p.isFrame())
        return PartResult<bool>::fail(frameError(p, PartError::unsupported));
    return tree_.selected(p.handle, p.timeout);
}

PartError X11Accessibility::press(const Part& p) {
    return p.isFrame() ? frameError(p, PartError::unsupported) : tree_.press(p.handle, p.timeout);
}

PartError X11Accessibility::select(const Part& p) {
    return p.isFrame() ? frameError(p, PartError::unsupported) : tree_.selectInParent(p.handle, p.timeout);
}

} // namespace bq::x11
