// Coroutine objects driven by C++.
//
// `vk::make_coroutine` returns an object that `asyncio` takes for a
// coroutine (`asyncio.iscoroutine` is true; it can be awaited, run by
// `asyncio.run` or wrapped in a task): it has `__await__`, `send`, `throw`,
// `close` and the fast `am_send` slot. Its body is a C++ step function
// called on each resume with the value sent in; a step either yields a value
// to the event loop (an awaited future, say) or returns the coroutine's
// result. A coroutine closed or cancelled before its first step never runs
// its body. Once it has ended (returned, raised, closed or thrown into) it
// lets go of the step function and all it captured; what a step captures is
// out of the garbage collector's sight until then.
//
// `vk::start_task` hands a coroutine to the application's coroutine event
// loop, the one that must run inside the Qt event loop for deferred work to
// happen at all. An application that never installed one would get a task
// that never runs (and from asyncio no more than a DeprecationWarning), so
// the widget says so instead, once, and stays as it is.
#pragma once

#include <functional>
#include <string>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

struct Step {
    bool done;
    py::object value;  // the result when done, else what to yield
};

inline Step finished(py::object result = py::none()) { return Step{true, std::move(result)}; }
inline Step suspend(py::object awaited) { return Step{false, std::move(awaited)}; }

using StepFunction = std::function<Step(py::object sent)>;

py::object make_coroutine(const std::string& name, const std::string& qualname, StepFunction step);

// One step of any coroutine, as `await` takes it: `value` is sent in, and
// what comes out is a value it yields (not done) or its result (done). Its
// error is raised.
Step resume(py::handle coroutine, py::handle value);

// The coroutine event loop that a task started now would run on (the
// running one, or the one set and open), or None; it never makes one.
py::object current_loop();

// `asyncio.ensure_future(coroutine)`, returning what that returns (the
// task), when a coroutine event loop is current (running, or set and open).
// Otherwise it creates no loop: it closes the coroutine unrun and returns a
// null object, and the first time for each `owner` it writes the line
// "<owner's class>: <undone> without an asyncio event loop run by Qt; call
// velkin.host_loop.install(app) once the QApplication exists".
py::object start_task(py::handle owner, py::object coroutine, const char* undone);

}  // namespace vk
