// The Qt widget tree, as a widget sees it from inside.
//
// Qt does not refuse to reparent a widget under one of its own descendants:
// `setParent` (and so `addWidget` on a layout) then loops for ever. A widget
// that takes other widgets from its caller (children, an avatar, an icon, a
// rendered item) checks each one with `vk::refuse_holder` against the widget
// it will be placed in before placing any, so that a refused list places
// none of them.
//
// That first check is not enough on its own: caller code that runs between
// it and a placing (a callable label, a `State`'s `value`, an overridden
// `sizeHint`, a placed widget's event handler) may make a checked widget an
// ancestor of the destination. So the check and the adoption are one step:
// every placing goes through `vk::adopt`, which checks the widget again and
// makes the Qt call that reparents it, with no Python code of the caller's
// in between (the check reads the tree through Qt's own `parentWidget`, not
// an override). A followed `State` is read once per build, and what was
// checked is what is placed.
//
// A constructor that adopts its caller's widgets and can still fail after
// adopting some keeps a `vk::HandBack`: unless told the construction went
// through, it gives every caller's widget the half-built widget holds back
// (`setParent(None)`) as the error leaves, so the caller's widgets do not die
// with a widget that never was.
//     vk::HandBack hand_back(self, children);
//     for (auto child : children) vk::refuse_holder(child, self, "children", "row");
//     for (auto child : children)
//         vk::adopt(child, self, "children", "row", [&] { return layout.attr("addWidget")(child); });
//     ... style, connect ...
//     hand_back.keep();
#pragma once

#include <utility>
#include <vector>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// Whether `widget` is the parent, the grandparent, ... of `of` (following
// `parentWidget()` up to the top). A widget is not its own ancestor.
bool is_ancestor(py::handle widget, py::handle of);

// Whether placing `widget` under `destination` would loop: it is the
// destination itself or one of its ancestors.
bool holds(py::handle widget, py::handle destination);

// ValueError "<what> must not include a widget that holds the <holder>" when
// `holds(widget, destination)`; anything that is not a widget passes.
void refuse_holder(py::handle widget, py::handle destination, const char* what, const char* holder);

// `refuse_holder`, then `place()`, the Qt call that puts `widget` under
// `destination` (or under a child of it); returns what `place` returns.
// `place` must call Qt itself (a layout of the widget's own, or the Qt
// class's method on `self`), not a method a subclass may override.
template <class Place>
decltype(auto) adopt(py::handle widget, py::handle destination, const char* what, const char* holder, Place&& place) {
    refuse_holder(widget, destination, what, holder);
    return std::forward<Place>(place)();
}

// TypeError "Each element in <what> must be a QWidget, but got <class ...>"
// for an entry of a list of widgets that is not one.
void require_widget(py::handle entry, const char* what);

// A widget (or other QObject) whose own construction failed leaves the
// parent it was given, so that it dies with the failed call instead of
// staying behind half-built. Every `__init__` a `vk::ClassBuilder` defines
// does this when it raises. Staying would also keep whatever the half-built
// widget holds (the caller's props: widgets, a callable label and what it
// closes over) tied to the caller's tree: when caller code has meanwhile put
// that parent under one of those widgets, the widgets form a reference cycle
// through Qt parent links, and some binding releases (PySide6 6.8) crash
// when the garbage collector frees such a cycle, deleting a widget twice.
// Uses Qt's own `parent` and `setParent`, never a subclass's. Runs while the
// construction's error is on its way out, which a failure here must not
// replace.
void leave_parent(py::handle object) noexcept;

class HandBack {
public:
    // `widgets`: the caller's widgets (an iterable; what is not a widget is passed over).
    HandBack(py::handle owner, py::handle widgets);
    HandBack(py::handle owner) : owner_(py::reinterpret_borrow<py::object>(owner)) {}
    ~HandBack();
    HandBack(const HandBack&) = delete;
    HandBack& operator=(const HandBack&) = delete;

    void add(py::handle widget);
    // The construction went through: the owner keeps what it adopted.
    void keep() { kept_ = true; }

private:
    py::object owner_;
    std::vector<py::object> widgets_;
    bool kept_ = false;
};

}  // namespace vk
