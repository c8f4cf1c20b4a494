/*
 * Builds the messages that refuse a prop's value and raises them: each names the module, the prop,
 * the value's repr, whether a State held it and what was expected. Types go to type_error, values
 * to value_error, and keys are raised here as KeyError.
 */
#include "velkin/refusals.h"

#include "velkin/errors.h"
#include "velkin/text.h"

namespace vk {
namespace {

// A longer repr is cut, so a 250-character repr shows its first 200 characters followed by "...".
constexpr std::size_t kLongestShown = 200;

std::string held(bool held_by_state) { return held_by_state ? " held by a State" : ""; }

std::string value_text(const char* module, const char* prop, py::handle value, const std::string& expected,
                       bool held_by_state) {
    return std::string(module) + ": invalid value for '" + prop + "': " + shown_value(value) + held(held_by_state) +
           " (expected " + expected + ")";
}

}  // namespace

std::string shown_value(py::handle value) {
    // Any exception already pending is set aside and put back afterwards, so a failing repr
    // neither replaces nor clears it.
    PyObject* pending = PyErr_GetRaisedException();
    std::string out = "<unprintable>";
    // A null handle, like a repr that fails, shows as "<unprintable>".
    PyObject* text = value ? PyObject_Repr(value.ptr()) : nullptr;
    PyErr_Clear();  // a value that cannot show itself must not replace the refusal
    PyErr_SetRaisedException(pending);
    if (text) {
        out = printable(text);
        Py_DECREF(text);
    }
    if (out.size() > kLongestShown) out = out.substr(0, kLongestShown) + "...";
    return out;
}

void refuse_type(const char* module, const char* prop, const std::string& expected, py::handle value,
                 bool held_by_state, bool as_entry) {
    // The value's type is named by its class's __name__; an entry of a collection gets "as an
    // entry" wording instead of the plain State note.
    type_error(std::string(module) + ": invalid type for '" + prop + "': expected " + expected + ", got " +
               printable(py::handle(reinterpret_cast<PyObject*>(Py_TYPE(value.ptr()))).attr("__name__")) + " (" +
               shown_value(value) + ")" +
               (as_entry ? (held_by_state ? " as an entry of a State's value" : " as an entry") : held(held_by_state)));
}

void refuse_value(const char* module, const char* prop, py::handle value, const std::string& expected,
                  bool held_by_state) {
    value_error(value_text(module, prop, value, expected, held_by_state));
}

void refuse_key(const char* module, const char* prop, py::handle value, const std::string& expected,
                bool held_by_state) {
    const std::string message = value_text(module, prop, value, expected, held_by_state);
    // KeyError takes the message as a str made from the UTF-8 text.
    PyErr_SetObject(PyExc_KeyError, text(message).ptr());
    throw py::error_already_set();
}

}  // namespace vk
