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
#pragma once

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

py::object call_unpacked(py::handle fn, py::handle mapping);

py::str call_name(py::handle fn);

Py_ssize_t index_clamped(py::handle value);

py::tuple unpack(py::handle iterable, Py_ssize_t n);

}  // namespace vk
