/*
 * Checks widget ancestry to refuse a widget that holds a destination, checks that entries are
 * widgets, and detaches objects from their parents. HandBack collects widgets handed to an owner;
 * unless kept, its destructor detaches those the owner still holds. Errors during detaching are
 * cleared.
 */
#include "velkin/tree.h"

#include "velkin/alive.h"
#include "velkin/errors.h"
#include "velkin/function.h"
#include "velkin/text.h"

namespace vk {
namespace {

py::handle widget_class() {
    // Looked up once and released, so the class reference stays for the life of the process.
    static py::handle cls = py::object(py::module_::import("qtpy.QtWidgets").attr("QWidget")).release();
    return cls;
}

py::handle object_class() {
    static py::handle cls = py::object(py::module_::import("qtpy.QtCore").attr("QObject")).release();
    return cls;
}

bool is_widget(py::handle object) { return is_instance(object, widget_class()); }

// Qt's own parentWidget(), whatever a subclass of the widget's defines.
py::object parent_of(py::handle widget) {
    // The unbound QWidget method is called, so a subclass's override is bypassed.
    static py::handle parent_widget = py::object(widget_class().attr("parentWidget")).release();
    PyObject* parent = PyObject_CallOneArg(parent_widget.ptr(), widget.ptr());
    if (!parent) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(parent);
}

}  // namespace

// The walk starts at the parent of `of`, so a widget is never its own ancestor; `holds` adds
// identity.
bool is_ancestor(py::handle widget, py::handle of) {
    py::object up = parent_of(of);
    while (!up.is_none()) {
        if (up.is(widget)) return true;
        up = parent_of(up);
    }
    return false;
}

bool holds(py::handle widget, py::handle destination) {
    return widget.is(destination) || is_ancestor(widget, destination);
}

void refuse_holder(py::handle widget, py::handle destination, const char* what, const char* holder) {
    // Anything that is not a widget on either side is let through here.
    if (!is_widget(widget) || !is_widget(destination)) return;
    if (holds(widget, destination)) {
        value_error(std::string(what) + " must not include a widget that holds the " + holder);
    }
}

void require_widget(py::handle entry, const char* what) {
    if (is_widget(entry)) return;
    type_error("Each element in " + std::string(what) + " must be a QWidget, but got " +
               utf8(py::str(py::type::handle_of(entry))));
}

void leave_parent(py::handle object) noexcept {
    try {
        if (!is_instance(object, object_class()) || !is_alive(object)) return;
        // Qt's own members: a subclass's overrides are caller code, and the object is half-built.
        py::handle cls = is_widget(object) ? widget_class() : object_class();
        static py::handle parent = py::object(object_class().attr("parent")).release();
        // setParent is called only when the object has a parent.
        if (!py::object(parent(object)).is_none()) cls.attr("setParent")(object, py::none());
    } catch (...) {
        PyErr_Clear();
    }
}

// `widgets` may be null, None, one widget or any iterable; entries that are not widgets are
// skipped.
HandBack::HandBack(py::handle owner, py::handle widgets) : owner_(py::reinterpret_borrow<py::object>(owner)) {
    if (!widgets || widgets.is_none()) return;
    if (is_widget(widgets)) {
        add(widgets);
        return;
    }
    PyObject* items = PySequence_Tuple(widgets.ptr());
    if (!items) {
        PyErr_Clear();  // not a collection of widgets: the constructor's own checks say so
        return;
    }
    py::tuple held = py::reinterpret_steal<py::tuple>(items);
    widgets_.reserve(held.size());
    for (auto item : held) add(item);
}

void HandBack::add(py::handle widget) {
    if (is_widget(widget)) widgets_.push_back(py::reinterpret_borrow<py::object>(widget));
}

HandBack::~HandBack() {
    // Once kept_ is set, the widgets stay where they were placed.
    if (kept_) return;
    for (auto& widget : widgets_) {
        try {
            // A widget is detached only while both it and the owner are alive and the owner is
            // still among its ancestors.
            if (is_alive(widget) && is_alive(owner_) && is_ancestor(owner_, widget)) widget.attr("setParent")(py::none());
        } catch (...) {
            PyErr_Clear();  // the construction's own error is the one to report
        }
    }
}

}  // namespace vk
