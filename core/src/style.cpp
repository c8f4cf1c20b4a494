#include "velkin/style.h"

#include "velkin/function.h"
#include "velkin/names.h"
#include "velkin/text.h"

namespace vk {
namespace {

std::string scoped(py::handle style, const std::string& selector, py::handle get_qss_style) {
    return utf8(py::str(get_qss_style(style, py::arg("class_name") = text(selector))));
}

bool is_style_map(py::handle value, bool lists_too) {
    return PyDict_Check(value.ptr()) || (lists_too && PyList_Check(value.ptr()));
}

// What a polish of a widget's text fixes (see refresh_style_sheet): the
// application palette and the widget's direction, kept with the widget.
py::object polish_key(py::handle widget) {
    using namespace literals;
    static const py::handle app = py::object(py::module_::import("qtpy.QtGui").attr("QGuiApplication")).release();
    return py::make_tuple(app.attr("palette"_n)().attr("cacheKey"_n)(), widget.attr("isRightToLeft"_n)());
}

void remember_polish(py::handle widget, py::handle key) {
    using namespace literals;
    try {
        py::setattr(widget, "_vk_sheet_polish"_n, key);
    } catch (py::error_already_set& e) {
        // A widget that takes no attribute is polished again at every refresh.
        if (!e.matches(PyExc_AttributeError)) throw;
    }
}

}  // namespace

std::string sx_text(py::handle value, const std::string& selector, py::handle get_qss_style, bool lists_too) {
    if (!truthy(value)) return {};
    if (is_style_map(value, lists_too)) return scoped(value, selector, get_qss_style);
    if (PyCallable_Check(value.ptr())) {
        py::object result = py::reinterpret_borrow<py::object>(value)();
        if (is_style_map(result, lists_too)) return scoped(result, selector, get_qss_style);
        if (PyUnicode_Check(result.ptr())) return utf8(result);
        return {};
    }
    if (PyUnicode_Check(value.ptr())) return utf8(value);
    return {};
}

std::string classes_text(py::handle value, const std::string& selector, py::handle get_qss_style) {
    if (!truthy(value)) return {};
    return scoped(value, selector, get_qss_style);
}

std::string declarations(py::handle style, py::handle get_qss_style) {
    return utf8(py::str(get_qss_style(style)));
}

std::string entry_declarations(py::handle entry, py::handle get_qss_style, bool given) {
    if (given) return declarations(entry, get_qss_style);
    static auto* cache = new EntryCache<int, std::string>();
    if (const std::string* kept = cache->find(entry, 0)) return *kept;
    std::string declared = declarations(entry, get_qss_style);
    cache->keep(entry, 0, declared);
    return declared;
}

bool set_style_sheet(py::handle widget, py::handle text, WhenKept kept) {
    using namespace literals;
    py::object held = widget.attr("styleSheet"_n)();
    // Only two exact texts are compared: a subclass of str may define its own
    // equality, and is simply set.
    if (PyUnicode_CheckExact(held.ptr()) && PyUnicode_CheckExact(text.ptr())) {
        const int same = PyUnicode_Compare(held.ptr(), text.ptr());
        if (same == -1 && PyErr_Occurred()) throw py::error_already_set();
        if (same == 0) {
            if (kept == WhenKept::repaint) widget.attr("update"_n)();
            if (kept == WhenKept::refresh && truthy(held)) refresh_style_sheet(widget);
            return false;
        }
    }
    // Qt reads a changed text at once only for a widget that has been
    // polished, or that holds one that has; a widget never polished keeps the
    // reading of its earlier text that Qt made while styling a child, and
    // polishes from that when it is first shown. Polished first, it reads the
    // new text as any shown widget does (Qt would polish it at its next event
    // anyway). A widget that held no text has nothing to keep.
    if (truthy(held)) widget.attr("ensurePolished"_n)();
    if (kept != WhenKept::refresh) {
        widget.attr("setStyleSheet"_n)(text);
        return true;
    }
    py::object key = polish_key(widget);
    widget.attr("setStyleSheet"_n)(text);
    remember_polish(widget, key);
    return true;
}

bool refresh_style_sheet(py::handle widget) {
    using namespace literals;
    py::object key = polish_key(widget);
    py::object seen = py::getattr(widget, "_vk_sheet_polish"_n, py::none());
    if (seen.equal(key)) return false;
    if (py::isinstance<py::tuple>(seen) && py::len(seen) == 2 && seen[py::int_(1)].equal(key[py::int_(1)])) {
        // The palette alone: the widget's own polish takes it up.
        py::object style = widget.attr("style"_n)();
        style.attr("unpolish"_n)(widget);
        style.attr("polish"_n)(widget);
    } else {
        // Qt keeps its reading of the text, box included, until the text is
        // set again; Qt's own setter, since the text stays what it was.
        static const py::handle qt_set =
            py::object(py::module_::import("qtpy.QtWidgets").attr("QWidget").attr("setStyleSheet")).release();
        qt_set(widget, widget.attr("styleSheet"_n)());
    }
    remember_polish(widget, key);
    return true;
}

bool set_style_sheet(py::handle widget, const std::string& value, WhenKept kept) {
    return set_style_sheet(widget, text(value), kept);
}

}  // namespace vk
