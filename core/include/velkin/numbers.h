// Python numbers as C++ numbers.
//
// Qt hands out and takes plain ints, but a caller's settings may hold any
// object. `vk::whole_number` accepts what Python accepts as an index (int,
// bool, anything with `__index__`) and `vk::real_number` also a float; other
// values raise TypeError and values past the C++ type OverflowError, with
// Python's own texts, so a bad setting is a Python error, never a failed cast.
#pragma once

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

long long whole_number(py::handle value);
double real_number(py::handle value);

}  // namespace vk
