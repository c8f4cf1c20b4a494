#include "velkin/numbers.h"

namespace vk {

long long whole_number(py::handle value) {
    PyObject* index = PyNumber_Index(value.ptr());
    if (!index) throw py::error_already_set();
    long long n = PyLong_AsLongLong(index);
    Py_DECREF(index);
    if (n == -1 && PyErr_Occurred()) throw py::error_already_set();
    return n;
}

double real_number(py::handle value) {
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

}  // namespace vk
