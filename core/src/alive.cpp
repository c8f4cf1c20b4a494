#include "velkin/alive.h"

namespace vk {
namespace {

// The binding's own test, found once: shiboken's `isValid` for PySide, else
// sip's `isdeleted` for PyQt (negated on use).
struct Probe {
    PyObject* test = nullptr;
    bool negate = false;
};

const Probe& probe() {
    static Probe found = [] {
        Probe p;
        try {
            p.test = py::object(py::module_::import("shiboken6").attr("isValid")).release().ptr();
            return p;
        } catch (py::error_already_set&) {
        }
        for (const char* module : {"PyQt6.sip", "PyQt5.sip", "sip"}) {
            try {
                p.test = py::object(py::module_::import(module).attr("isdeleted")).release().ptr();
                p.negate = true;
                return p;
            } catch (py::error_already_set&) {
            }
        }
        return p;
    }();
    return found;
}

}  // namespace

bool is_alive(py::handle object) {
    const Probe& p = probe();
    if (!p.test) return true;
    PyObject* result = PyObject_CallOneArg(p.test, object.ptr());
    if (!result) {
        // Not a wrapper of the binding: nothing that can be deleted under us.
        if (PyErr_ExceptionMatches(PyExc_TypeError)) {
            PyErr_Clear();
            return true;
        }
        throw py::error_already_set();
    }
    const int truth = PyObject_IsTrue(result);
    Py_DECREF(result);
    if (truth < 0) throw py::error_already_set();
    return p.negate ? truth == 0 : truth == 1;
}

}  // namespace vk
