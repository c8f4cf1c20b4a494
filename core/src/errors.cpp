/*
 * Turns C++ failures into Python exceptions and formats error messages.
 * set_error_from_current_exception is called from a catch block: it rethrows the active exception,
 * maps it to a Python error and adds a traceback entry naming the native function. The raising
 * helpers set a Python error and throw error_already_set, so pybind11 carries the error up.
 * printable and shown render objects as text without disturbing an error already pending, and
 * print_line writes to sys.stdout.
 */
#include "velkin/errors.h"
#include "velkin/names.h"
#include "velkin/text.h"

#include <frameobject.h>

#include <exception>
#include <new>

namespace vk {
namespace {

// Adds an entry for `function` to the traceback of the pending error.
void add_traceback(const char* function, const char* file, int line) {
    // The pending error is taken out so the frame is built with no error set. It is put back
    // before PyTraceBack_Here, which attaches the frame to it.
    PyObject* exc = PyErr_GetRaisedException();
    PyCodeObject* code = PyCode_NewEmpty(file ? file : "<velkin>", function ? function : "<unknown>", line);
    PyObject* globals = code ? PyDict_New() : nullptr;
    // An empty code object in a fresh frame is all PyTraceBack_Here needs to show the file,
    // function and line.
    PyFrameObject* frame = globals ? PyFrame_New(PyThreadState_Get(), code, globals, nullptr) : nullptr;
    if (!frame) PyErr_Clear();  // the original error matters more than its traceback
    PyErr_SetRaisedException(exc);
    if (frame) PyTraceBack_Here(frame);
    Py_XDECREF(frame);
    Py_XDECREF(globals);
    Py_XDECREF(code);
}

// Sets the pending Python error from the exception being handled.
void restore_current_exception() {
    // Must run inside a catch handler. The bare throw rethrows the exception in flight, and the
    // handlers match it from the most specific kind down.
    try {
        throw;
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (py::builtin_exception& e) {
        e.set_error();
    } catch (std::bad_alloc&) {
        // Placed before std::exception, from which bad_alloc derives, so a memory failure becomes
        // MemoryError.
        PyErr_NoMemory();
    } catch (std::exception& e) {
        // Decoded so that no byte of the message can fail the report itself.
        const std::string what = e.what();
        PyObject* message = PyUnicode_DecodeUTF8(what.data(), static_cast<Py_ssize_t>(what.size()), "replace");
        if (message) {
            PyErr_SetObject(PyExc_RuntimeError, message);
            Py_DECREF(message);
        }
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "unknown C++ exception");
    }
}

}  // namespace

std::string printable(py::handle text) {
    // The pending error is held aside so str() runs with no error set; it is restored unchanged at
    // the end.
    PyObject* pending = PyErr_GetRaisedException();
    std::string out = "<unprintable>";
    // A null handle gives '<unprintable>'. A str is used as it is, and anything else goes through
    // str().
    PyObject* str = !text ? nullptr : PyUnicode_Check(text.ptr()) ? Py_NewRef(text.ptr()) : PyObject_Str(text.ptr());
    // backslashreplace writes unencodable characters such as lone surrogates as escapes instead of
    // failing.
    PyObject* bytes = str ? PyUnicode_AsEncodedString(str, "utf-8", "backslashreplace") : nullptr;
    if (bytes) out.assign(PyBytes_AS_STRING(bytes), static_cast<std::size_t>(PyBytes_GET_SIZE(bytes)));
    Py_XDECREF(bytes);
    Py_XDECREF(str);
    PyErr_Clear();  // a name that cannot be printed must not replace the error being reported
    PyErr_SetRaisedException(pending);
    return out;
}

void set_error_from_current_exception(const char* function, const char* file, int line) {
    restore_current_exception();
    // Guarded so that a traceback entry is never added without an error to attach it to.
    if (PyErr_Occurred()) add_traceback(function, file, line);
}

void set_error_from_current_exception(py::handle function, const char* file, int line) {
    restore_current_exception();
    if (!PyErr_Occurred()) return;
    try {
        add_traceback(printable(function).c_str(), file, line);
    } catch (...) {
        add_traceback(nullptr, file, line);  // out of memory for the name: the error still gets its entry
    }
}

namespace {

// Sets the error, then throws error_already_set, which takes the error over for pybind11 to pass
// back to Python.
[[noreturn]] VK_COLD void raise(PyObject* kind, const std::string& message) {
    PyErr_SetObject(kind, text(message).ptr());
    throw py::error_already_set();
}

}  // namespace

void type_error(const std::string& message) { raise(PyExc_TypeError, message); }

void value_error(const std::string& message) { raise(PyExc_ValueError, message); }

void incorrect_type(const char* argument, const char* expected, py::handle value) {
    // A new str reference; it is read by %U and released after formatting.
    PyObject* given = PyType_GetName(Py_TYPE(value.ptr()));
    if (!given) throw py::error_already_set();
    // %.200s and %.200U cap each inserted piece at 200 characters.
    PyErr_Format(PyExc_TypeError, "Argument '%.200s' has incorrect type (expected %.200s, got %.200U)",
                 argument ? argument : "?", expected ? expected : "?", given);
    Py_DECREF(given);
    throw py::error_already_set();
}

void require_exact_type(py::handle value, const char* argument, py::handle expected, bool none_ok) {
    if (none_ok && value.is_none()) return;
    // Only the exact type passes: a subclass of expected is rejected.
    if (reinterpret_cast<PyObject*>(Py_TYPE(value.ptr())) == expected.ptr()) return;
    PyObject* name = PyObject_GetAttrString(expected.ptr(), "__name__");
    if (!name) throw py::error_already_set();
    py::object owned = py::reinterpret_steal<py::object>(name);
    incorrect_type(argument, printable(owned).c_str(), value);
}

// Looks a builtin up by name and returns a borrowed handle; a missing name raises AttributeError.
py::handle builtin(const char* builtin_name) {
    static py::handle builtins = py::module_::import("builtins").release();
    PyObject* found = PyObject_GetAttr(builtins.ptr(), name(builtin_name).ptr());
    if (!found) throw py::error_already_set();
    Py_DECREF(found);  // builtins keeps its objects for the life of the process
    return found;
}

void require_exact_type(py::handle value, const char* argument, const char* builtin_name, bool none_ok) {
    require_exact_type(value, argument, builtin(builtin_name), none_ok);
}

void unexpected_type(const char* expected, py::handle value) {
    PyObject* given = PyType_GetName(Py_TYPE(value.ptr()));
    if (!given) throw py::error_already_set();
    PyErr_Format(PyExc_TypeError, "Expected %s, got %.200U", expected, given);
    Py_DECREF(given);
    throw py::error_already_set();
}

void require_exact_result(py::handle value, py::handle expected, bool none_ok) {
    if (none_ok && value.is_none()) return;
    if (reinterpret_cast<PyObject*>(Py_TYPE(value.ptr())) == expected.ptr()) return;
    // Stolen even when null; a null name means the lookup failed with an error set.
    py::object name = py::reinterpret_steal<py::object>(PyObject_GetAttrString(expected.ptr(), "__name__"));
    if (!name) throw py::error_already_set();
    unexpected_type(printable(name).c_str(), value);
}

namespace {
constexpr std::size_t kShownLength = 200;
}  // namespace

// Gives the repr of value for messages, cut to 200 bytes plus '...', with any pending error left
// as it was.
std::string shown(py::handle value) {
    PyObject* pending = PyErr_GetRaisedException();
    std::string out = "<unprintable>";
    PyObject* r = PyObject_Repr(value.ptr());
    if (r) out = printable(r);
    Py_XDECREF(r);
    PyErr_Clear();
    PyErr_SetRaisedException(pending);
    if (out.size() > kShownLength) {
        // Cut at the start of a character, never inside one, so the message stays text.
        std::size_t cut = kShownLength;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out = out.substr(0, cut) + "...";
    }
    return out;
}

namespace {

std::string type_name(py::handle value) {
    PyObject* name = PyType_GetName(Py_TYPE(value.ptr()));
    if (!name) throw py::error_already_set();
    py::object owned = py::reinterpret_steal<py::object>(name);
    return printable(owned);
}

}  // namespace

// Builds a message such as "where: invalid type for 'text': expected str, got int (5)"; held
// inserts 'State holding ' before the type name.
void invalid_type(const std::string& where, const char* prop, const std::string& expected, py::handle value,
                  bool held) {
    type_error(where + ": invalid type for '" + prop + "': expected " + expected + ", got " +
               (held ? "State holding " : "") + type_name(value) + " (" + shown(value) + ")");
}

void invalid_value(const std::string& where, const char* prop, const std::string& expected, py::handle value,
                   bool held) {
    value_error(where + ": invalid value for '" + prop + "': " + (held ? "State holding " : "") + shown(value) +
                " (expected " + expected + ")");
}

// Same message as the overload above, raised as a ValueError with cause chained as its __cause__.
void invalid_value(const std::string& where, const char* prop, const std::string& expected, py::handle value,
                   py::error_already_set& cause, bool held) {
    const std::string message = where + ": invalid value for '" + prop + "': " + (held ? "State holding " : "") +
                                shown(value) + " (expected " + expected + ")";
    py::raise_from(cause, PyExc_ValueError, message.c_str());
    throw py::error_already_set();
}

void print_line(const std::string& text) {
    // Held, not borrowed: the write runs Python code, which may replace sys.stdout.
    py::object out = py::reinterpret_borrow<py::object>(PySys_GetObject("stdout"));
    if (!out || out.is_none()) return;  // no stdout, as under pythonw: nothing to write to
    const py::str line = vk::text(text + "\n");
    if (PyFile_WriteObject(line.ptr(), out.ptr(), Py_PRINT_RAW) < 0) throw py::error_already_set();
}

}  // namespace vk
