// An extension module and its imports.
//
// `VELKIN_MODULE(name, m) { ... }` defines the module's only export,
// `PyInit_<name>`, with multi-phase initialisation: the interpreter creates
// the module under its full dotted name with `__package__` and `__spec__`
// already set, then runs the body with `m`, a `vk::Module`. The body reads
// like the top of a Python module: `m.import_names("..button.button",
// {"Button"})` runs `from ..button.button import Button` (leading dots
// resolve against the module's package) and binds the names as module
// attributes; `m.import_module("uuid")` runs `import uuid`; `m.import_all(...)`
// is the star import. Code that runs
// later reads those names with `vk::Module::get`, so a test that patches a
// module attribute is seen. The body runs once, at import: it is laid out
// with the module's other once-only code, away from what a widget runs on
// every build.
#pragma once

#include <initializer_list>
#include <string>

#include <pybind11/pybind11.h>

#include "velkin/errors.h"

namespace vk {
namespace py = pybind11;

class Module {
public:
    explicit Module(py::handle module) : module_(py::reinterpret_borrow<py::module_>(module)) {}

    // `import <name>`: binds the top-level name.
    void import_module(const char* name);
    // `from <name> import <names...>`, relative when `name` starts with dots.
    void import_names(const char* name, std::initializer_list<const char*> names);
    // `from <name> import *`: the names in its `__all__`, or else every name
    // not starting with an underscore.
    void import_all(const char* name);

    // A module attribute, looked up now; NameError when it is missing.
    py::object get(const char* name) const;

    const py::module_& object() const { return module_; }
    operator const py::module_&() const { return module_; }

private:
    py::module_ module_;
};

// The module's namespace for code that runs after loading: `G("State")`
// reads the attribute at the time of the call. Holds its module for the
// life of the process, so it may be a plain static.
class Globals {
public:
    void bind(const Module& module);
    py::object operator()(const char* name) const;
    // The same with the name already a Python string: for hot paths that
    // keep their names (`vk::name`) instead of looking them up per call.
    py::object operator()(py::handle name) const;

private:
    PyObject* module_ = nullptr;
};

namespace detail {
using ModuleBody = void (*)(Module&);
int exec_module(PyObject* module, ModuleBody body, const char* name) noexcept;
PyObject* init_module(PyModuleDef* def);
}  // namespace detail

}  // namespace vk

#define VELKIN_MODULE(NAME, M)                                                                       \
    VK_COLD static void velkin_module_body_##NAME(::vk::Module& M);                                   \
    static int velkin_module_exec_##NAME(PyObject* module) {                                          \
        return ::vk::detail::exec_module(module, &velkin_module_body_##NAME, #NAME);                  \
    }                                                                                                 \
    extern "C" __attribute__((visibility("default"))) PyObject* PyInit_##NAME() {                    \
        static PyModuleDef_Slot slots[] = {                                                           \
            {Py_mod_exec, reinterpret_cast<void*>(&velkin_module_exec_##NAME)},                       \
            {Py_mod_multiple_interpreters, Py_MOD_MULTIPLE_INTERPRETERS_NOT_SUPPORTED},               \
            {0, nullptr}};                                                                            \
        static PyModuleDef def = {PyModuleDef_HEAD_INIT, #NAME, nullptr, 0, nullptr, slots,           \
                                  nullptr, nullptr, nullptr};                                         \
        return ::vk::detail::init_module(&def);                                                       \
    }                                                                                                 \
    static void velkin_module_body_##NAME(::vk::Module& M)
