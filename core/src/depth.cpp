#include "velkin/depth.h"
#include "velkin/errors.h"

#include <pthread.h>

namespace vk {
namespace {

// The lowest address this thread's stack may grow to, or null when the
// system does not say.
const char* stack_floor() {
    thread_local const char* floor = []() -> const char* {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return nullptr;
        void* low = nullptr;
        std::size_t size = 0;
        const bool known = pthread_attr_getstack(&attr, &low, &size) == 0;
        pthread_attr_destroy(&attr);
        return known ? static_cast<const char*>(low) : nullptr;
    }();
    return floor;
}

bool stack_nearly_full() {
    const char* floor = stack_floor();
    if (!floor) return false;
    // The real frame, even where a sanitizer keeps locals elsewhere.
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    return here < floor + CallDepth::kStackReserve;
}

[[noreturn]] VK_COLD void too_deep() {
    PyErr_SetString(PyExc_RecursionError, "maximum recursion depth exceeded");
    throw py::error_already_set();
}

}  // namespace

CallDepth::CallDepth() : thread_(PyThreadState_Get()) {
    if (stack_nearly_full()) too_deep();
#if PY_VERSION_HEX >= 0x030C0000
    // The interpreter's own count of Python frames, as a `def` takes it.
    if (thread_->py_recursion_remaining-- <= 0) {
        ++thread_->py_recursion_remaining;
        too_deep();
    }
#else
    if (Py_EnterRecursiveCall("")) throw py::error_already_set();
#endif
}

CallDepth::~CallDepth() {
#if PY_VERSION_HEX >= 0x030C0000
    ++thread_->py_recursion_remaining;
#else
    Py_LeaveRecursiveCall();
#endif
}

}  // namespace vk
