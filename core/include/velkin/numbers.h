// Python numbers as C++ numbers.
//
// Qt hands out and takes plain ints, but a caller's settings may hold any
// object. `vk::whole_number` accepts what Python accepts as an index (int,
// bool, anything with `__index__`) and `vk::real_number` also a float; other
// values raise TypeError and values past the C++ type OverflowError, with
// Python's own texts, so a bad setting is a Python error, never a failed cast.
//
// `vk::number_value` reads a value the way `isinstance(value, (int, float))`
// tells a number (a truth value counts as a whole number, subclasses count
// too) and gives it as a double, without running any Python code: a whole
// number too large for a double gives an infinity of its sign. Anything else
// gives no value. Callers that hand numbers to Qt decide what to do with
// values that are not finite. `vk::number_values` reads a whole list that
// way, straight from its storage, which is safe because nothing it does runs
// Python code that could change the list.
#pragma once

#include <optional>
#include <vector>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

long long whole_number(py::handle value);
double real_number(py::handle value);

std::optional<double> number_value(py::handle value);

// Each item of `list` (a list or a subclass of it) read by `number_value`, in
// order; `exact` becomes true when every item is exactly an int or a float.
std::vector<std::optional<double>> number_values(py::handle list, bool& exact);

// Whether every item of `list` (a list or a subclass of it) is exactly an int
// or a float whose value is a finite double: the common case of a caller's
// data, told in one pass that copies nothing, so a list Qt may read as it
// stands is read only once more, by Qt.
bool plain_finite_numbers(py::handle list);

}  // namespace vk
