#include "velkin/style.h"

#include "velkin/function.h"
#include "velkin/text.h"

namespace vk {
namespace {

std::string scoped(py::handle style, const std::string& selector, py::handle get_qss_style) {
    return utf8(py::str(get_qss_style(style, py::arg("class_name") = text(selector))));
}

bool is_style_map(py::handle value, bool lists_too) {
    return PyDict_Check(value.ptr()) || (lists_too && PyList_Check(value.ptr()));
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

}  // namespace vk
