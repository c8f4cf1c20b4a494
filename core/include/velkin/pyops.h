// Python operations performed as the interpreter performs them.
//
// `vk::call_unpacked(fn, mapping)` is `fn(**mapping)`: any mapping is merged
// into a fresh dict first, and a value that is not a mapping raises the
// interpreter's own TypeError ("f() argument after ** must be a mapping, not
// NoneType"), so diagnostics that show `str(exc)` read as they would from
// Python. `vk::index_clamped` is `operator.index(value)` clipped to the range
// of `Py_ssize_t` (a count too large for memory is as good as unbounded).
// `vk::call_name(fn)` is how the interpreter names a callable in a call
// error: "module.qualname()", without the module for builtins.
// `vk::differs(a, b)` is `bool(a != b)`.
#pragma once

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

py::object call_unpacked(py::handle fn, py::handle mapping);

py::str call_name(py::handle fn);

Py_ssize_t index_clamped(py::handle value);

py::tuple unpack(py::handle iterable, Py_ssize_t n);

// `bool(a != b)`, as `if a != b:` computes it: the operator with its
// reflection rules and no shortcut for an object compared with itself (which
// `py::object::not_equal` takes), then the result's truth value. Whatever
// either step raises is raised: a comparison whose result has no truth value
// (an array's) fails here as it would in the caller's own code.
bool differs(py::handle a, py::handle b);

}  // namespace vk
