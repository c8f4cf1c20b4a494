// Numbers read from Python values.
//
// `vk::real_number` reads a value the way `isinstance(value, (int, float))`
// tells a number (a truth value counts as a whole number, subclasses count
// too) and gives it as a double, without running any Python code: a whole
// number too large for a double gives an infinity of its sign. Anything else
// gives no value. Callers that hand numbers to Qt decide what to do with
// values that are not finite. `vk::real_numbers` reads a whole list that way,
// straight from its storage, which is safe because nothing it does runs
// Python code that could change the list.
#pragma once

#include <optional>
#include <vector>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

std::optional<double> real_number(py::handle value);

// Each item of `list` (a list or a subclass of it) read by `real_number`, in
// order; `exact` becomes true when every item is exactly an int or a float.
std::vector<std::optional<double>> real_numbers(py::handle list, bool& exact);

}  // namespace vk
