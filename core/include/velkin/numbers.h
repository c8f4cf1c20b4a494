// Numbers read from Python values.
//
// `vk::real_number` reads a value the way `isinstance(value, (int, float))`
// tells a number (a truth value counts as a whole number, subclasses count
// too) and gives it as a double, without running any Python code: a whole
// number too large for a double gives an infinity of its sign. Anything else
// gives no value. Callers that hand numbers to Qt decide what to do with
// values that are not finite.
#pragma once

#include <optional>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

std::optional<double> real_number(py::handle value);

}  // namespace vk
