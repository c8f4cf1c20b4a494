#include "velkin/numbers.h"

#include <limits>

namespace vk {

std::optional<double> real_number(py::handle value) {
    PyObject* v = value.ptr();
    if (PyFloat_Check(v)) return PyFloat_AS_DOUBLE(v);
    if (!PyLong_Check(v)) return std::nullopt;
    const double d = PyLong_AsDouble(v);
    if (d != -1.0 || !PyErr_Occurred()) return d;
    if (!PyErr_ExceptionMatches(PyExc_OverflowError)) throw py::error_already_set();
    PyErr_Clear();
    int overflow = 0;
    PyLong_AsLongLongAndOverflow(v, &overflow);
    if (PyErr_Occurred()) throw py::error_already_set();
    const double inf = std::numeric_limits<double>::infinity();
    return overflow < 0 ? -inf : inf;
}

}  // namespace vk
