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

}  // namespace vk
