// The widgets' common style-text rules.
//
// `sx` is a caller's style override and `classes` extra declarations, both
// placed after a widget's own rules; both go through the package's
// `get_qss_style` scoped to the widget's id selector.
#pragma once

#include <string>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// A false value adds nothing; a map (and a list, where `lists_too`) goes
// through `get_qss_style(value, class_name=selector)`; a callable is called
// once and its map or list result treated the same, its text result used as
// it is, anything else ignored; a non-empty text is used as it is; anything
// else adds nothing.
std::string sx_text(py::handle value, const std::string& selector, py::handle get_qss_style, bool lists_too);

// A true value goes, whatever its type, through
// `get_qss_style(value, class_name=selector)`; a false one adds nothing.
std::string classes_text(py::handle value, const std::string& selector, py::handle get_qss_style);

// `get_qss_style(value)`: declarations to place inside a rule.
std::string declarations(py::handle style, py::handle get_qss_style);

}  // namespace vk
