// Recursion through C++-backed calls.
//
// A call of a Python function counts one frame against the interpreter's
// recursion limit, so a slot that calls back into the widget that emitted it
// ends in RecursionError rather than in a dead process. A call of a
// C++-backed function counts the same way: `vk::CallDepth` takes one frame of
// the interpreter's own count for as long as it lives and raises
// RecursionError("maximum recursion depth exceeded") when there is none left.
// It also raises when the thread's stack is nearly used up: Qt and the
// binding spend several kilobytes of stack on each signal emission, so a
// signal connected straight to a C++-backed slot would exhaust an 8 MB stack
// well before the interpreter's limit. Every C++-backed function takes one
// on entry; code that adds another way in from Python or Qt must do the
// same.
#pragma once

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

class CallDepth {
public:
    // Throws `py::error_already_set` (RecursionError) when the call may not start.
    CallDepth();
    ~CallDepth();
    CallDepth(const CallDepth&) = delete;
    CallDepth& operator=(const CallDepth&) = delete;

    // Stack kept free below the deepest C++-backed call, for what Qt and the
    // binding do before the next call is counted.
    static constexpr std::size_t kStackReserve = 256 * 1024;

private:
    PyThreadState* thread_;
};

}  // namespace vk
