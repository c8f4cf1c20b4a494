// Refusing a prop value by name, in the words of the package's setter checks.
//
// A widget that takes a prop its setter's `_validate_param` wrapper does not
// check (or takes through a `State`, whose value no wrapper sees) refuses a
// value that can never work with the same kind of message, naming the module,
// the prop, what is accepted and what was given:
//     velkin.material.avatar: invalid type for 'color': expected State | str | None, got int (3)
//     velkin.material.avatar: invalid value for 'size': -4 (expected a whole number of pixels from 2 to 16777215)
// A value a `State` holds is said to be one: "..., got int (3) held by a State".
#pragma once

#include <string>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// The value as the message shows it: its `repr`, cut to 200 characters,
// escaped where UTF-8 cannot hold it; never fails.
std::string shown_value(py::handle value);

// TypeError "<module>: invalid type for '<prop>': expected <expected>, got <type> (<value>)"; with
// `as_entry`, the value is one entry of what was given: "..., got int (3) as an entry".
[[noreturn]] void refuse_type(const char* module, const char* prop, const std::string& expected, py::handle value,
                              bool held_by_state = false, bool as_entry = false);

// ValueError "<module>: invalid value for '<prop>': <value> (expected <expected>)".
[[noreturn]] void refuse_value(const char* module, const char* prop, py::handle value, const std::string& expected,
                               bool held_by_state = false);

// KeyError with the text of `refuse_value`: a look-up that finds no entry for the value.
[[noreturn]] void refuse_key(const char* module, const char* prop, py::handle value, const std::string& expected,
                             bool held_by_state = false);

}  // namespace vk
