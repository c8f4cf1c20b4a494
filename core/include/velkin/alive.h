// Whether a Qt object's C++ side still exists.
//
// A Python wrapper can outlive its Qt object: a parent, `deleteLater` or the
// binding's `delete` destroys the object while Python still holds the
// wrapper, and every Qt call through it then raises. Deferred work (a timer's
// callback, a task that a widget scheduled for itself) asks `vk::is_alive`
// first and skips a widget that is gone. Anything that is not a Qt wrapper
// counts as alive.
#pragma once

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

bool is_alive(py::handle object);

}  // namespace vk
