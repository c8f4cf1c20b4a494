/*
 * Reads Python numbers as C++ values. `whole_number` takes any object with `__index__` and raises
 * when it does not fit a long long, while `real_number` takes floats and index-able objects.
 * `number_value` and `number_values` read only ints and floats, including subclasses such as bool.
 * They map ints too large for a double to signed infinity and anything else to an empty optional.
 * `plain_finite_numbers` checks a list for exact ints and floats that all read as finite doubles.
 */
#include "velkin/numbers.h"

#include <cmath>
#include <limits>

namespace vk {

long long whole_number(py::handle value) {
    PyObject* index = PyNumber_Index(value.ptr());
    if (!index) throw py::error_already_set();
    long long n = PyLong_AsLongLong(index);
    Py_DECREF(index);
    // -1 is also a valid result, so only a set error marks failure, e.g. an OverflowError for
    // 2**64.
    if (n == -1 && PyErr_Occurred()) throw py::error_already_set();
    return n;
}

double real_number(py::handle value) {
    // A bool passes the index check below and reads as 1.0 or 0.0.
    if (PyFloat_Check(value.ptr())) return PyFloat_AS_DOUBLE(value.ptr());
    if (!PyIndex_Check(value.ptr())) {
        PyErr_Format(PyExc_TypeError, "must be real number, not %T", value.ptr());
        throw py::error_already_set();
    }
    PyObject* index = PyNumber_Index(value.ptr());
    if (!index) throw py::error_already_set();
    double d = PyLong_AsDouble(index);
    Py_DECREF(index);
    if (d == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return d;
}

namespace {

std::optional<double> read_number(PyObject* v) {
    if (PyFloat_Check(v)) return PyFloat_AS_DOUBLE(v);
    if (!PyLong_Check(v)) return std::nullopt;
    const double d = PyLong_AsDouble(v);
    // An int beyond a double's range raises OverflowError here, e.g. 10**400; any other error is
    // passed on.
    if (d != -1.0 || !PyErr_Occurred()) return d;
    if (!PyErr_ExceptionMatches(PyExc_OverflowError)) throw py::error_already_set();
    PyErr_Clear();
    int overflow = 0;
    // Only the overflow sign is used: an int too large for a double is also outside a long long,
    // so the flag is -1 or +1, giving -inf or +inf.
    PyLong_AsLongLongAndOverflow(v, &overflow);
    if (PyErr_Occurred()) throw py::error_already_set();
    const double inf = std::numeric_limits<double>::infinity();
    return overflow < 0 ? -inf : inf;
}

}  // namespace

std::optional<double> number_value(py::handle value) { return read_number(value.ptr()); }

std::vector<std::optional<double>> number_values(py::handle list, bool& exact) {
    if (!PyList_Check(list.ptr())) throw py::type_error("expected a list");
    const Py_ssize_t n = PyList_GET_SIZE(list.ptr());
    std::vector<std::optional<double>> out;
    out.reserve(static_cast<std::size_t>(n));
    exact = true;
    for (Py_ssize_t i = 0; i < n; ++i) {
        PyObject* v = PyList_GET_ITEM(list.ptr(), i);
        if (PyFloat_CheckExact(v)) {
            out.emplace_back(PyFloat_AS_DOUBLE(v));
            continue;
        }
        // `exact` stays true only while each non-float item is an exact int; a bool or an int or
        // float subclass clears it.
        exact = exact && PyLong_CheckExact(v);
        // A non-number becomes an empty optional and the walk goes on.
        out.push_back(read_number(v));
    }
    return out;
}

bool plain_finite_numbers(py::handle list) {
    if (!PyList_Check(list.ptr())) throw py::type_error("expected a list");
    const Py_ssize_t n = PyList_GET_SIZE(list.ptr());
    for (Py_ssize_t i = 0; i < n; ++i) {
        PyObject* v = PyList_GET_ITEM(list.ptr(), i);
        if (PyFloat_CheckExact(v)) {
            if (!std::isfinite(PyFloat_AS_DOUBLE(v))) return false;
            continue;
        }
        if (!PyLong_CheckExact(v)) return false;
        const double d = PyLong_AsDouble(v);
        if (d == -1.0 && PyErr_Occurred()) {
            if (!PyErr_ExceptionMatches(PyExc_OverflowError)) throw py::error_already_set();
            PyErr_Clear();
            return false;  // beyond a double's range
        }
    }
    return true;
}

}  // namespace vk
