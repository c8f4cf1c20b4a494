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

// `obj.<name> = value` for a member a widget keeps for itself (`_size`,
// `theme`): where the first `__setattr__` the object's class finds is the
// Qt binding's own and the class holds nothing of that name, the value goes
// into the instance's dict as `object.__setattr__` puts it, without the
// binding's search for a Qt property of that name; a class that puts a
// `__setattr__` of its own in between, or holds the name (a Qt property, a
// descriptor), is asked as usual.
void set_member(py::handle obj, py::handle name, py::handle value);

// `bool(a != b)`, as `if a != b:` computes it: the operator with its
// reflection rules and no shortcut for an object compared with itself (which
// `py::object::not_equal` takes), then the result's truth value. Whatever
// either step raises is raised: a comparison whose result has no truth value
// (an array's) fails here as it would in the caller's own code.
bool differs(py::handle a, py::handle b);

}  // namespace vk
