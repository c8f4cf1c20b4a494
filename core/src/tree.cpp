#include "velkin/tree.h"

namespace vk {

bool is_ancestor(py::handle widget, py::handle of) {
    py::object up = py::reinterpret_borrow<py::object>(of).attr("parentWidget")();
    while (!up.is_none()) {
        if (up.is(widget)) return true;
        up = up.attr("parentWidget")();
    }
    return false;
}

}  // namespace vk
