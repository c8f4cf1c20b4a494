/*
 * Connects a Python extension module, held as `module_`, to C++ code that fills it. The import
 * helpers resolve a dotted or dot-prefixed name against the module's own `__dict__` and bind the
 * results as attributes of the module. `get` and `Globals` look names up in that dict alone and
 * raise NameError when a name is absent. `exec_module` runs a body on a `Module` wrapper and turns
 * any C++ exception into a set Python error with a -1 result.
 */
#include "velkin/module.h"
#include "velkin/text.h"

#include "velkin/function.h"
#include "velkin/names.h"

#include <cstring>

namespace vk {

void Module::import_module(const char* name) {
    // With an empty fromlist and level 0 the call returns the top-level package, so "a.b.c" yields
    // `a`, bound here as Python's `import a.b.c` binds it.
    py::object top = py::reinterpret_steal<py::object>(
        PyImport_ImportModuleLevel(name, module_.attr("__dict__").ptr(), nullptr, nullptr, 0));
    if (!top) throw py::error_already_set();
    // strcspn gives the length before the first dot, e.g. "os.path" gives "os"; with no dot it is
    // the whole name.
    std::string first(name, strcspn(name, "."));
    module_.attr(text(first)) = top;
}

void Module::import_names(const char* name, std::initializer_list<const char*> names) {
    // Leading dots give the relative level and are skipped in the name passed on, e.g. "..x" gives
    // level 2 and name "x".
    int level = 0;
    while (name[level] == '.') ++level;
    // A non-empty fromlist makes the import return the named module itself rather than its top
    // package.
    py::list fromlist;
    for (const char* n : names) fromlist.append(py::str(n));
    py::object source = py::reinterpret_steal<py::object>(PyImport_ImportModuleLevel(
        name + level, module_.attr("__dict__").ptr(), nullptr, py::tuple(fromlist).ptr(), level));
    if (!source) throw py::error_already_set();
    for (const char* n : names) {
        PyObject* value = PyObject_GetAttrString(source.ptr(), n);
        if (!value) {
            // The AttributeError is dropped so that an ImportError naming both the missing name
            // and the source module takes its place.
            PyErr_Clear();
            py::object where = py::getattr(source, "__name__", py::str("?"));
            // `__name__` may be anything a module was given; %S prints a text as it is.
            PyErr_Format(PyExc_ImportError, "cannot import name '%s' from '%S'", n, where.ptr());
            throw py::error_already_set();
        }
        module_.attr(n) = py::reinterpret_steal<py::object>(value);
    }
}

py::object Module::get(const char* name) const {
    // Only the module's own dict is searched, not builtins; the item is borrowed, so a new
    // reference is taken before it is returned.
    PyObject* value = PyDict_GetItemString(module_.attr("__dict__").ptr(), name);
    if (!value) {
        PyErr_Format(PyExc_NameError, "name '%s' is not defined", name);
        throw py::error_already_set();
    }
    return py::reinterpret_borrow<py::object>(value);
}

void Globals::bind(const Module& module) {
    PyObject* dict = PyModule_GetDict(module.object().ptr());  // borrowed
    // Incrementing before decrementing keeps the dict alive when the same module is bound twice.
    Py_XINCREF(dict);
    Py_XDECREF(module_);
    module_ = dict;  // kept for the life of the process
}

py::object Globals::operator()(const char* name) const {
    // An unbound `Globals` (null `module_`) reports every name as undefined; a lookup that raises
    // keeps its own error instead of a NameError.
    PyObject* value = module_ ? PyDict_GetItemWithError(module_, vk::name(name).ptr()) : nullptr;
    if (!value) {
        if (PyErr_Occurred()) throw py::error_already_set();
        PyErr_Format(PyExc_NameError, "name '%s' is not defined", name);
        throw py::error_already_set();
    }
    return py::reinterpret_borrow<py::object>(value);
}

py::object Globals::operator()(py::handle name) const {
    PyObject* value = module_ ? PyDict_GetItemWithError(module_, name.ptr()) : nullptr;
    if (!value) {
        if (PyErr_Occurred()) throw py::error_already_set();
        PyErr_Format(PyExc_NameError, "name '%U' is not defined", name.ptr());
        throw py::error_already_set();
    }
    return py::reinterpret_borrow<py::object>(value);
}

namespace detail {

int exec_module(PyObject* module, ModuleBody body, const char* name) noexcept {
    try {
        Module m(module);
        body(m);
        return 0;
    } catch (...) {
        // The noexcept body must not let an exception out, so each one becomes a set Python error
        // and -1.
        set_error_from_current_exception("<module>", name, 0);
        return -1;
    }
}

PyObject* init_module(PyModuleDef* def) { return PyModuleDef_Init(def); }

}  // namespace detail
}  // namespace vk

namespace vk {

void Module::import_all(const char* name) {
    int level = 0;
    while (name[level] == '.') ++level;
    py::tuple star = py::make_tuple(py::str("*"));
    py::object source = py::reinterpret_steal<py::object>(
        PyImport_ImportModuleLevel(name + level, module_.attr("__dict__").ptr(), nullptr, star.ptr(), level));
    if (!source) throw py::error_already_set();
    // With `__all__` only the names it lists are copied; without it, every name in the module's
    // dict that does not start with an underscore.
    py::object public_names = py::getattr(source, "__all__", py::none());
    if (!public_names.is_none()) {
        for (auto n : snapshot(public_names)) module_.attr(n) = source.attr(n);
        return;
    }
    for (auto item : snapshot(py::dict(source.attr("__dict__")).attr("items")())) {
        py::tuple pair = py::reinterpret_borrow<py::tuple>(item);
        py::str key = pair[0];
        if (!truthy(key.attr("startswith")("_"))) module_.attr(key) = pair[1];
    }
}

}  // namespace vk
