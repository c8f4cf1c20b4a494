// Errors and diagnostics.
//
// Every entry point from Python or Qt into C++ runs its body through
// `vk::guarded`, which turns whatever escapes (a Python error carried by
// pybind11, a pybind11 builtin exception, any C++ exception) into the
// pending Python error and adds a traceback entry naming the C++ function,
// the way compiled-Python tools do. Nothing thrown in C++ ever unwinds into
// the interpreter or into Qt. `vk::type_error` and friends raise with exact
// texts; `vk::print_line` writes a diagnostic line through `sys.stdout`.
#pragma once

#include <string>

#include <pybind11/pybind11.h>

// Marks what runs only when something went wrong: the compiler lays each
// call of it, and the path that leads there, away from the common path, so
// the code a widget runs on every build stays compact.
#define VK_COLD __attribute__((cold))

namespace vk {
namespace py = pybind11;

// Sets the pending Python error from the exception being handled (call it
// only inside a `catch`), then adds a traceback entry `function` in `file`.
VK_COLD void set_error_from_current_exception(const char* function, const char* file, int line);
// The same, naming the function by a Python text (its `__qualname__`, say),
// which the caller holds for as long as the call runs. A text that cannot be
// written as UTF-8 (a lone surrogate) is named with escapes.
VK_COLD void set_error_from_current_exception(py::handle function, const char* file, int line);

// Runs `body`; returns its result, or `fallback` with a Python error set.
template <class R, class F>
R guarded(const char* function, const char* file, int line, R fallback, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        set_error_from_current_exception(function, file, line);
        return fallback;
    }
}

// Runs `body` under a function name held as a Python text.
template <class R, class F>
R guarded(py::handle function, const char* file, int line, R fallback, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        set_error_from_current_exception(function, file, line);
        return fallback;
    }
}

// `text` as UTF-8, with escapes for what UTF-8 cannot hold; for diagnostics
// and error texts, where a name must never fail to print.
std::string printable(py::handle text);

// Throws a Python TypeError / ValueError with `message` exactly.
[[noreturn]] VK_COLD void type_error(const std::string& message);
[[noreturn]] VK_COLD void value_error(const std::string& message);

// "Argument '<name>' has incorrect type (expected <expected>, got <type of value>)".
[[noreturn]] VK_COLD void incorrect_type(const char* argument, const char* expected, py::handle value);

// Exact type test of an argument: passes when `type(value) is expected`, or
// when `value` is None and `none_ok`; otherwise raises `incorrect_type`.
void require_exact_type(py::handle value, const char* argument, py::handle expected, bool none_ok);
// A builtin object by its name: `vk::builtin("int")` is the type `int`.
py::handle builtin(const char* name);

// The same against a builtin type named by its text ("str", "list", "dict").
void require_exact_type(py::handle value, const char* argument, const char* builtin, bool none_ok);

// "Expected <expected>, got <type of value>": a value read back is not of
// its declared type.
[[noreturn]] VK_COLD void unexpected_type(const char* expected, py::handle value);

// Exact type test of a value read back (a typed property's getter result):
// like `require_exact_type`, raising `unexpected_type`.
void require_exact_result(py::handle value, py::handle expected, bool none_ok);

// A refused prop, in the words of the package's prop checks:
//     "<where>: invalid type for '<prop>': expected <expected>, got int (3)"
//     "<where>: invalid value for '<prop>': 'huge' (expected <expected>)"
// `where` is the widget's package path ("velkin.material.chip"). A value
// held by a `State` (`held`) is given as "State holding int (3)". The value
// is shown by its `repr`, cut short past 200 characters, or by its type
// alone when `repr` fails: the message never fails to be made.
[[noreturn]] VK_COLD void invalid_type(const std::string& where, const char* prop, const std::string& expected,
                               py::handle value, bool held = false);
[[noreturn]] VK_COLD void invalid_value(const std::string& where, const char* prop, const std::string& expected,
                                py::handle value, bool held = false);
// The same, for a value found unusable when it was tried: `cause` (the
// error trying it raised) becomes the refusal's `__cause__`.
[[noreturn]] VK_COLD void invalid_value(const std::string& where, const char* prop, const std::string& expected,
                                py::handle value, py::error_already_set& cause, bool held = false);

// A value as the refusals show it: its `repr`, cut short past 200
// characters, or "<unprintable>" when `repr` raises (a huge int, a caller's
// `__repr__`); no error is left behind.
std::string shown(py::handle value);

// Writes `text` and a line feed to the current `sys.stdout`.
void print_line(const std::string& text);

}  // namespace vk
