// What the bar chart and the polar-area chart do alike: the title they show
// and the Qt enum values they name.
#pragma once

#include "velkin/core.h"

namespace chart {
namespace py = pybind11;

// A State shows its value and a callable its result; a chart is built once
// and does not follow either later. Any other title is used as it is.
inline py::object title_text(py::object title, py::handle state_class) {
    if (vk::is_instance(title, state_class)) title = title.attr("value");
    else if (py::isinstance<py::function>(title)) title = title();
    else return title;
    return vk::truthy(title) ? py::str(title) : py::object(py::str(""));
}

// `owner.<type>.<value>`, e.g. `Qt.AlignmentFlag.AlignTop`.
inline py::object enum_value(py::handle owner, const char* type, const char* value) {
    return owner.attr(vk::name(type)).attr(vk::name(value));
}

}  // namespace chart
