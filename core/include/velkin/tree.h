// The Qt widget tree, as a widget sees it from inside.
//
// Qt does not refuse to reparent a widget under one of its own descendants:
// `setParent` (and so `addWidget` on a layout) then loops for ever. A widget
// that takes other widgets from its caller asks `vk::is_ancestor` first and
// refuses such a widget with an exception instead.
#pragma once

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// Whether `widget` is the parent, the grandparent, ... of `of` (following
// `parentWidget()` up to the top). A widget is not its own ancestor.
bool is_ancestor(py::handle widget, py::handle of);

}  // namespace vk
