#include "velkin/pyops.h"

#include <cstdint>

namespace vk {

namespace {

// Whether the object's class sets attributes the way the Qt binding does:
// its `__setattr__` is the slot of a Qt class (of QObject and below).
bool binding_sets(PyTypeObject* type) {
    static PyObject* qobject = [] {
        return py::object(py::module_::import("qtpy.QtCore").attr("QObject")).release().ptr();
    }();
    static PyObject* setattr_name = PyUnicode_InternFromString("__setattr__");
    PyObject* found = _PyType_Lookup(type, setattr_name);
    if (!found || !Py_IS_TYPE(found, &PyWrapperDescr_Type)) return false;
    PyTypeObject* owner = PyDescr_TYPE(found);
    return PyType_IsSubtype(owner, reinterpret_cast<PyTypeObject*>(qobject));
}

// The same answer, kept per class: a widget's constructor stores a dozen
// members, all on one class. An entry holds while the class's version tag
// does; the interpreter gives a class a new tag whenever it or a base
// changes, and never gives one tag to two classes.
bool binding_sets_cached(PyTypeObject* type) {
    struct Entry {
        PyTypeObject* type;
        unsigned int version;
        bool binding;
    };
    static Entry entries[64];
    const unsigned int version = type->tp_version_tag;
    Entry& entry = entries[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (version != 0 && entry.type == type && entry.version == version) return entry.binding;
    const bool binding = binding_sets(type);
    // The look-up above gives the class a tag if it had none.
    if (type->tp_version_tag != 0) entry = Entry{type, type->tp_version_tag, binding};
    return binding;
}

}  // namespace

// A name the class itself holds (a Qt property declared in Python, which
// the binding sets through Qt) goes the binding's way too.
void set_member(py::handle obj, py::handle name, py::handle value) {
    PyTypeObject* type = Py_TYPE(obj.ptr());
    const bool own = !_PyType_Lookup(type, name.ptr()) && binding_sets_cached(type);
    const int r = own ? PyObject_GenericSetAttr(obj.ptr(), name.ptr(), value.ptr())
                      : PyObject_SetAttr(obj.ptr(), name.ptr(), value.ptr());
    if (r < 0) throw py::error_already_set();
}

// Without a qualname, the callable's own text stands in for it.
py::str call_name(py::handle fn) {
    py::object qualname = py::getattr(fn, "__qualname__", py::none());
    if (qualname.is_none()) return py::str(fn);
    py::object module = py::getattr(fn, "__module__", py::none());
    if (!module.is_none() && module.not_equal(py::str("builtins"))) {
        return py::str("{}.{}()").format(module, qualname);
    }
    return py::str("{}()").format(qualname);
}

py::object call_unpacked(py::handle fn, py::handle mapping) {
    py::dict keywords;
    if (PyDict_Merge(keywords.ptr(), mapping.ptr(), 1) < 0) {
        if (!PyErr_ExceptionMatches(PyExc_AttributeError)) throw py::error_already_set();
        PyErr_Clear();
        py::str message = py::str("{} argument after ** must be a mapping, not {}")
                              .format(call_name(fn), py::str(Py_TYPE(mapping.ptr())->tp_name));
        PyErr_SetObject(PyExc_TypeError, message.ptr());
        throw py::error_already_set();
    }
    static PyObject* no_args = PyTuple_New(0);
    PyObject* result = PyObject_Call(fn.ptr(), no_args, keywords.ptr());
    if (!result) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(result);
}

Py_ssize_t index_clamped(py::handle value) {
    Py_ssize_t n = PyNumber_AsSsize_t(value.ptr(), nullptr);
    if (n == -1 && PyErr_Occurred()) throw py::error_already_set();
    return n;
}

py::tuple unpack(py::handle iterable, Py_ssize_t n) {
    PyObject* it = PyObject_GetIter(iterable.ptr());
    if (!it) {
        PyTypeObject* type = Py_TYPE(iterable.ptr());
        if (PyErr_ExceptionMatches(PyExc_TypeError) && !type->tp_iter && !PySequence_Check(iterable.ptr())) {
            PyErr_Clear();
            PyErr_Format(PyExc_TypeError, "cannot unpack non-iterable %.200s object", type->tp_name);
        }
        throw py::error_already_set();
    }
    py::object iterator = py::reinterpret_steal<py::object>(it);
    py::list items;
    for (Py_ssize_t i = 0; i <= n; ++i) {
        PyObject* item = PyIter_Next(iterator.ptr());
        if (!item) {
            if (PyErr_Occurred()) throw py::error_already_set();
            if (i == n) return py::tuple(items);
            PyErr_Format(PyExc_ValueError, "not enough values to unpack (expected %zd, got %zd)", n, i);
            throw py::error_already_set();
        }
        if (i == n) {
            Py_DECREF(item);
            PyErr_Format(PyExc_ValueError, "too many values to unpack (expected %zd)", n);
            throw py::error_already_set();
        }
        items.append(py::reinterpret_steal<py::object>(item));
    }
    return py::tuple(items);
}

bool differs(py::handle a, py::handle b) {
    PyObject* result = PyObject_RichCompare(a.ptr(), b.ptr(), Py_NE);
    if (!result) throw py::error_already_set();
    const int truth = PyObject_IsTrue(result);
    Py_DECREF(result);
    if (truth < 0) throw py::error_already_set();
    return truth == 1;
}

}  // namespace vk
