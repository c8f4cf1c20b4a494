// Right to left: what a widget follows of its layout direction.
//
// Qt mirrors layouts, the text a widget draws and its own arrows (a style's
// forward and back arrows swap) under a right-to-left direction, and tells a
// widget of a new direction with a LayoutDirectionChange event, children
// before their parent. What a widget picks or draws itself that points along
// the layout (a "next" chevron, a separator between breadcrumbs) must follow
// the same way, when it is built and at that event.
#pragma once

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// Whether `event` tells its widget that the widget's layout direction changed.
bool is_direction_change(py::handle event);

// A QIcon that shows `icon` mirrored left to right, drawn from the icon at
// `size` (a QSize) and at twice that size, for dense screens.
py::object mirrored_icon(py::handle icon, py::handle size);

}  // namespace vk
