// Work one event-loop turn later, for a widget that may be gone by then.
//
// `vk::defer(timer_class, target, body)` starts a zero-delay single-shot
// timer of the Qt event loop, through `timer_class.singleShot` (the QTimer
// class the module imported), that calls `body(target)` when it fires,
// unless `target` has gone by then: its wrapper freed, or its Qt object
// deleted. The timer's callable holds `target` only weakly, and the timer is
// tied to no object. Both matter: when Qt deletes the object a timer is tied
// to before the timer fires, the binding never lets go of the timer's
// callable, so a timer tied to a widget, or one whose callable holds it (a
// bound method, a lambda), keeps the widget's wrapper and all it holds for
// the life of the process. An untied timer always fires and then lets go.
// An error in `body` is reported as an error in a slot is.
#pragma once

#include <functional>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

void defer(py::handle timer_class, py::handle target, std::function<void(py::object)> body);

}  // namespace vk
