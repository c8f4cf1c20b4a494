/*
 * Turns a C++ body into a Python function object that binds its arguments the way a `def` does.
 * `make_function` flattens a parameter list into `FunctionData`: positional names first, then
 * keyword-only ones, with one default slot for each. The object's vectorcall binds each call into
 * one array in that order and packs any extras into a tuple and a dict. It then hands a `Call` to
 * `invoke`, which runs the body. Through `Call`, the body can reach its owner class, which
 * `set_owner` fills in once the class exists, and through that class the `super` look-ups and the
 * module's globals. `__code__` and `__annotations__` are built from the parameters on first read
 * and cached, and the GC hooks drop every reference that could form a cycle.
 */
#include "velkin/function.h"
#include "velkin/text.h"

#include "velkin/depth.h"
#include "velkin/errors.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vk {
namespace {

// Allocated on its own heap block, owned by one function object and deleted in its dealloc.
// `names` and `defaults` share their indices. `make_function` keeps `required_positional <=
// positional <= names.size()` and gives every positional index from `required_positional` on a
// non-null default.
struct FunctionData {
    py::object name;
    py::object qualname;
    py::object module_name;
    py::object doc;
    py::object globals;  // the defining module's dict, or null
    // The class the function belongs to; null until `set_owner` runs, and `Call::owner` throws
    // while it is null.
    py::object owner;
    py::object code;         // built on first use
    py::object annotations;  // built on first use

    // The whole parameter list, including `*args` and `**kwargs`, with each default stripped; it
    // is read only to build `__code__` and `__annotations__`.
    std::vector<Param> params;
    std::vector<py::object> names;      // named parameters: positional ones, then keyword-only ones
    std::vector<py::object> defaults;   // per named parameter; null when required
    std::size_t positional = 0;         // positional-or-keyword parameters
    // Leading positional parameters that have no default.
    std::size_t required_positional = 0;
    bool has_varargs = false;
    bool has_varkw = false;
    Impl impl;
    // Run only for an override whose `impl` failed; it gets the same `Call`.
    Impl fallback;
    // An override prints its errors instead of raising them, and returns the fallback's result or
    // None.
    bool is_override = false;
    // Read only for overrides; any other function always counts a `CallDepth` level.
    bool counts_depth = true;
    std::string file;
    int line = 0;
};

// `dict`, `weakrefs` and `vectorcall` are found by the type machinery through the offsets
// published in `function_members`.
struct FunctionObject {
    PyObject_HEAD
    vectorcallfunc vectorcall;
    PyObject* dict;
    PyObject* weakrefs;
    FunctionData* data;
};

// Created on first use by `get_function_type` and never released. `is_function` reports false
// until it exists.
PyTypeObject* function_type = nullptr;

// Unchecked cast: `self` must be one of these objects and must not have been deallocated, or
// `data` is null.
FunctionData& data_of(PyObject* self) { return *reinterpret_cast<FunctionObject*>(self)->data; }

// The argument pointers of one call: on the stack for the usual few, so a
// call allocates nothing of its own.
template <std::size_t N>
class ArgSpace {
public:
    // Members are built in the order they are declared, so `heap_` is already empty-constructed
    // when `data_`'s initializer assigns it; moving `data_` above `heap_` would break this. The
    // inline slots are left uninitialized, and the caller fills them.
    explicit ArgSpace(std::size_t size) : data_(size <= N ? inline_ : (heap_ = std::make_unique<PyObject*[]>(size)).get()) {}
    // Not copyable, because `data_` may point into this object's own `inline_` array.
    ArgSpace(const ArgSpace&) = delete;
    ArgSpace& operator=(const ArgSpace&) = delete;
    PyObject** data() { return data_; }

private:
    PyObject* inline_[N];
    std::unique_ptr<PyObject*[]> heap_;
    PyObject** data_;
};

// Binding errors, worded as CPython words them for a `def`.

std::string quoted_list(const std::vector<std::string>& names) {
    // Gives `'a'` for one name, `'a' and 'b'` for two, `'a', 'b', and 'c'` for three, and an empty
    // string for none.
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += (i + 1 == names.size()) ? (names.size() > 2 ? ", and " : " and ") : ", ";
        out += "'" + names[i] + "'";
    }
    return out;
}

std::string qualname_text(const FunctionData& d) { return printable(d.qualname); }

// For `positional = 3`, `required_positional = 1` and 4 given, this gives "f() takes from 1 to 3
// positional arguments but 4 were given". With one keyword-only keyword as well, the tail reads
// "but 4 positional arguments (and 1 keyword-only argument) were given".
[[noreturn]] VK_COLD void too_many_positional(const FunctionData& d, std::size_t given, std::size_t keyword_only_given) {
    std::size_t with_defaults = d.positional - d.required_positional;
    std::string sig = with_defaults ? "from " + std::to_string(d.required_positional) + " to " +
                                          std::to_string(d.positional)
                                    : std::to_string(d.positional);
    // The count reads as a plural unless it is exactly one with no defaults: "takes 1 positional
    // argument".
    bool plural = with_defaults || d.positional != 1;
    std::string kw;
    if (keyword_only_given) {
        kw = " positional argument" + std::string(given != 1 ? "s" : "") + " (and " +
             std::to_string(keyword_only_given) + " keyword-only argument" + (keyword_only_given != 1 ? "s" : "") + ")";
    }
    type_error(qualname_text(d) + "() takes " + sig + " positional argument" + (plural ? "s" : "") + " but " +
               std::to_string(given) + kw + " " + (given == 1 && !keyword_only_given ? "was" : "were") + " given");
}

// For `["x", "y"]` and "positional", this gives "f() missing 2 required positional arguments: 'x'
// and 'y'".
[[noreturn]] VK_COLD void missing(const FunctionData& d, const std::vector<std::string>& names, const char* kind) {
    type_error(qualname_text(d) + "() missing " + std::to_string(names.size()) + " required " + kind + " argument" +
               (names.size() != 1 ? "s" : "") + ": " + quoted_list(names));
}

// Finds a keyword among the named parameters; -1 when absent.
long find_keyword(const FunctionData& d, PyObject* key) {
    // First pass by identity: `make_function` interns every name, so a keyword that is an interned
    // string matches without a text comparison.
    for (std::size_t i = 0; i < d.names.size(); ++i) {
        if (d.names[i].ptr() == key) return static_cast<long>(i);
    }
    for (std::size_t i = 0; i < d.names.size(); ++i) {
        // `PyUnicode_Compare` returns -1 both for "less" and for failure, so only a pending error
        // means failure.
        int eq = PyUnicode_Compare(d.names[i].ptr(), key);
        if (eq == 0) return static_cast<long>(i);
        if (eq == -1 && PyErr_Occurred()) throw py::error_already_set();
    }
    return -1;
}

}  // namespace

// Builds a `Call` from borrowed pointers. `values` points either into the caller's argument array
// or into the binding's `ArgSpace`, so a `Call` must not outlive the vectorcall that made it.
struct CallAccess {
    static Call make(PyObject* const* values, std::size_t count, PyObject* varargs, PyObject* varkw, PyObject* fn) {
        Call c;
        c.values_ = values;
        c.count_ = count;
        c.varargs_ = varargs;
        c.varkw_ = varkw;
        c.function_ = fn;
        return c;
    }
};

namespace {

// Runs the body of a call whose arguments are bound; an override reports its
// error and returns its fallback instead of raising.
PyObject* invoke(FunctionData& d, Call& c) {
    // The body's result is released to the caller as a new reference. A plain function's errors
    // propagate to the guard in `function_vectorcall`.
    if (!d.is_override) {
        const CallDepth depth;
        return d.impl(c).release().ptr();
    }
    // A null result means the body failed. `report_error` then prints the pending Python error and
    // clears it, so the fallback starts with no error set.
    PyObject* result = guarded<PyObject*>(d.qualname, d.file.c_str(), d.line, nullptr, [&]() -> PyObject* {
        if (!d.counts_depth) return d.impl(c).release().ptr();
        const CallDepth depth;
        return d.impl(c).release().ptr();
    });
    if (result) return result;
    report_error();
    if (d.fallback) {
        result = guarded<PyObject*>(d.qualname, d.file.c_str(), d.line, nullptr,
                                    [&]() -> PyObject* { return d.fallback(c).release().ptr(); });
        if (result) return result;
        report_error();
    }
    Py_RETURN_NONE;
}

PyObject* function_vectorcall(PyObject* self, PyObject* const* args, std::size_t nargsf, PyObject* kwnames) {
    FunctionData& d = data_of(self);
    // Held for the call: the body may reassign `__qualname__`, and the name is
    // needed only if it then fails.
    const py::object qualname = d.qualname;
    return guarded<PyObject*>(
        qualname, d.file.c_str(), d.line, nullptr, [&]() -> PyObject* {
            // `PyVectorcall_NARGS` strips the offset flag from the count.
            const std::size_t given = PyVectorcall_NARGS(nargsf);
            // Keyword values follow the positional ones in `args`, so the value for `kwnames[k]`
            // is `args[given + k]`.
            const std::size_t nkw = kwnames ? static_cast<std::size_t>(PyTuple_GET_SIZE(kwnames)) : 0;
            const std::size_t named = d.names.size();

            // Fast path: exactly the positional parameters, nothing else declared.
            if (nkw == 0 && given == named && given == d.positional && !d.has_varargs && !d.has_varkw) {
                // `given == named == positional` also rules out keyword-only parameters, so `args`
                // serves as the bound array with nothing copied and no default needed.
                Call c = CallAccess::make(args, given, nullptr, nullptr, self);
                return invoke(d, c);
            }

            // Up to 24 named parameters bind on the stack. A null slot means nothing is bound
            // there yet, which the duplicate and missing checks rely on.
            ArgSpace<24> space(named);
            PyObject** values = space.data();
            std::fill(values, values + named, nullptr);
            py::object varargs;
            py::object varkw;

            // Keywords that name a keyword-only parameter are counted only to word the message as
            // CPython does. Unknown keywords (-1) and keywords that name positional parameters are
            // not counted.
            if (given > d.positional && !d.has_varargs) {
                std::size_t kwonly_given = 0;
                for (std::size_t k = 0; k < nkw; ++k) {
                    long i = find_keyword(d, PyTuple_GET_ITEM(kwnames, k));
                    if (i >= static_cast<long>(d.positional)) ++kwonly_given;
                }
                too_many_positional(d, given, kwonly_given);
            }
            std::size_t take = given < d.positional ? given : d.positional;
            for (std::size_t i = 0; i < take; ++i) values[i] = args[i];
            // Each extra gets its own reference, which `PyTuple_SET_ITEM` steals. With no extras,
            // the tuple is empty.
            if (d.has_varargs) {
                std::size_t extra = given > d.positional ? given - d.positional : 0;
                PyObject* t = PyTuple_New(static_cast<Py_ssize_t>(extra));
                if (!t) throw py::error_already_set();
                for (std::size_t i = 0; i < extra; ++i) {
                    Py_INCREF(args[d.positional + i]);
                    PyTuple_SET_ITEM(t, static_cast<Py_ssize_t>(i), args[d.positional + i]);
                }
                varargs = py::reinterpret_steal<py::object>(t);
            }
            // Made even when no keyword is passed, so a body that declares `**kwargs` always sees
            // a dict.
            if (d.has_varkw) varkw = py::dict();
            for (std::size_t k = 0; k < nkw; ++k) {
                PyObject* key = PyTuple_GET_ITEM(kwnames, k);
                PyObject* value = args[given + k];
                long i = find_keyword(d, key);
                if (i >= 0) {
                    // The slot was filled either by position or by an earlier keyword.
                    if (values[i]) {
                        type_error(qualname_text(d) + "() got multiple values for argument '" +
                                   printable(key) + "'");
                    }
                    values[i] = value;
                } else if (d.has_varkw) {
                    if (PyDict_SetItem(varkw.ptr(), key, value) < 0) throw py::error_already_set();
                } else {
                    type_error(qualname_text(d) + "() got an unexpected keyword argument '" +
                               printable(key) + "'");
                }
            }
            // Positional gaps are reported first. Because `missing` throws, `absent` is still
            // empty when the keyword-only pass runs. For example, with `def f(a, b=1, *, c)`,
            // `f()` names only `a`.
            std::vector<std::string> absent;
            for (std::size_t i = 0; i < d.positional; ++i) {
                if (values[i]) continue;
                if (d.defaults[i]) values[i] = d.defaults[i].ptr();
                else absent.push_back(printable(d.names[i]));
            }
            if (!absent.empty()) missing(d, absent, "positional");
            for (std::size_t i = d.positional; i < named; ++i) {
                if (values[i]) continue;
                if (d.defaults[i]) values[i] = d.defaults[i].ptr();
                else absent.push_back(printable(d.names[i]));
            }
            if (!absent.empty()) missing(d, absent, "keyword-only");

            // `varargs` and `varkw` are null when they are not declared; `Call::varargs` and
            // `Call::varkw` turn that into an empty tuple or dict.
            Call c = CallAccess::make(values, named, varargs.ptr(), varkw.ptr(), self);
            return invoke(d, c);
        });
}

PyObject* function_descr_get(PyObject* self, PyObject* obj, PyObject*) {
    // Read from the class (or with None as the instance), the function itself comes back. Read
    // from an instance, it comes back as a bound method.
    if (obj == nullptr || obj == Py_None) return Py_NewRef(self);
    return PyMethod_New(self, obj);
}

PyObject* function_repr(PyObject* self) {
    // `%U` needs a str; `set_qualname` accepts only strings.
    return PyUnicode_FromFormat("<function %U at %p>", data_of(self).qualname.ptr(), self);
}

int function_traverse(PyObject* self, visitproc visit, void* arg) {
    auto* f = reinterpret_cast<FunctionObject*>(self);
    // Instances of a heap type hold a reference to their type, so the type is visited too. `data`
    // is null only after dealloc.
    Py_VISIT(Py_TYPE(self));
    Py_VISIT(f->dict);
    if (f->data) {
        FunctionData& d = *f->data;
        Py_VISIT(d.name.ptr());
        Py_VISIT(d.qualname.ptr());
        Py_VISIT(d.module_name.ptr());
        Py_VISIT(d.doc.ptr());
        Py_VISIT(d.globals.ptr());
        Py_VISIT(d.owner.ptr());
        Py_VISIT(d.code.ptr());
        Py_VISIT(d.annotations.ptr());
        for (auto& n : d.names) Py_VISIT(n.ptr());
        for (auto& v : d.defaults) Py_VISIT(v.ptr());
    }
    return 0;
}

// Lets go of every object that can lead back here. What a getter hands out
// stays valid: `__module__` and `__doc__` read None, a default reads None.
int function_clear(PyObject* self) {
    auto* f = reinterpret_cast<FunctionObject*>(self);
    Py_CLEAR(f->dict);
    if (f->data) {
        FunctionData& d = *f->data;
        // `name` and `qualname` are kept, because `repr` and binding messages still read them.
        d.module_name = py::none();
        d.doc = py::none();
        d.globals = py::object();
        d.owner = py::object();
        d.code = py::object();
        d.annotations = py::object();
        for (auto& v : d.defaults) {
            // Only present defaults become None. A required slot stays null, so binding and
            // `__defaults__` still see the same required parameters.
            if (v) v = py::none();
        }
    }
    return 0;
}

void function_dealloc(PyObject* self) {
    auto* f = reinterpret_cast<FunctionObject*>(self);
    PyTypeObject* type = Py_TYPE(self);
    // Untracked first, so the collector never traverses the object while it is being torn down.
    PyObject_GC_UnTrack(self);
    if (f->weakrefs) PyObject_ClearWeakRefs(self);
    function_clear(self);
    delete f->data;
    f->data = nullptr;
    // A heap type's instances own a reference to it, which is dropped after the memory is freed.
    type->tp_free(self);
    Py_DECREF(type);
}

// Attributes.

PyObject* get_name(PyObject* self, void*) { return Py_NewRef(data_of(self).name.ptr()); }
PyObject* get_qualname(PyObject* self, void*) { return Py_NewRef(data_of(self).qualname.ptr()); }
PyObject* get_module(PyObject* self, void*) { return Py_NewRef(data_of(self).module_name.ptr()); }
PyObject* get_doc(PyObject* self, void*) { return Py_NewRef(data_of(self).doc.ptr()); }

int set_text(py::object& slot, PyObject* value, const char* what) {
    // Deleting the attribute (null value) is refused with the same TypeError as a non-string
    // value.
    if (value == nullptr || !PyUnicode_Check(value)) {
        PyErr_Format(PyExc_TypeError, "%s must be set to a string object", what);
        return -1;
    }
    slot = py::reinterpret_borrow<py::object>(value);
    return 0;
}
int set_name(PyObject* self, PyObject* value, void*) { return set_text(data_of(self).name, value, "__name__"); }
int set_qualname(PyObject* self, PyObject* value, void*) {
    return set_text(data_of(self).qualname, value, "__qualname__");
}
int set_module(PyObject* self, PyObject* value, void*) {
    // Deleting `__module__` or `__doc__` leaves None.
    data_of(self).module_name = py::reinterpret_borrow<py::object>(value ? value : Py_None);
    return 0;
}
int set_doc(PyObject* self, PyObject* value, void*) {
    data_of(self).doc = py::reinterpret_borrow<py::object>(value ? value : Py_None);
    return 0;
}

PyObject* get_code(PyObject* self, void*) {
    FunctionData& d = data_of(self);
    return guarded<PyObject*>("__code__", d.file.c_str(), d.line, nullptr, [&]() -> PyObject* {
        // Built once and cached. `function_clear` resets it, so a later read builds it again.
        if (!d.code) {
            py::list varnames;
            std::size_t kwonly = 0;
            // The local names follow CPython's layout: named parameters in binding order, then the
            // `*args` name, then the `**kwargs` name.
            for (auto& n : d.names) varnames.append(n);
            kwonly = d.names.size() - d.positional;
            int flags = 0;
            for (auto& p : d.params) {
                if (p.kind == Param::VarArgs) {
                    varnames.append(text(p.name));
                    flags |= CO_VARARGS;
                }
            }
            for (auto& p : d.params) {
                if (p.kind == Param::VarKeywords) {
                    varnames.append(text(p.name));
                    flags |= CO_VARKEYWORDS;
                }
            }
            // The real names go in below; these C texts only seed the object.
            PyCodeObject* empty = PyCode_NewEmpty(d.file.c_str(), "<velkin>", d.line);
            if (!empty) throw py::error_already_set();
            py::object base = py::reinterpret_steal<py::object>(reinterpret_cast<PyObject*>(empty));
            // The seed's own flags are kept, and the varargs and varkeywords bits are added to
            // them.
            int base_flags = base.attr("co_flags").cast<int>();
            d.code = base.attr("replace")(
                py::arg("co_argcount") = d.positional, py::arg("co_posonlyargcount") = 0,
                py::arg("co_kwonlyargcount") = kwonly, py::arg("co_nlocals") = py::len(varnames),
                py::arg("co_varnames") = py::tuple(varnames), py::arg("co_flags") = base_flags | flags,
                py::arg("co_name") = d.name, py::arg("co_qualname") = d.qualname);
        }
        return Py_NewRef(d.code.ptr());
    });
}

PyObject* get_defaults(PyObject* self, void*) {
    FunctionData& d = data_of(self);
    // Only the positional defaults, as a tuple. With `positional = 3` and `required_positional =
    // 1`, it holds `defaults[1]` and `defaults[2]`. With no positional default, it is None.
    std::size_t first = d.required_positional;
    if (first == d.positional) Py_RETURN_NONE;
    PyObject* t = PyTuple_New(static_cast<Py_ssize_t>(d.positional - first));
    if (!t) return nullptr;
    for (std::size_t i = first; i < d.positional; ++i) {
        PyTuple_SET_ITEM(t, static_cast<Py_ssize_t>(i - first), Py_NewRef(d.defaults[i].ptr()));
    }
    return t;
}

PyObject* get_kwdefaults(PyObject* self, void*) {
    FunctionData& d = data_of(self);
    PyObject* dict = nullptr;
    // The dict is made on the first keyword-only default, so a function without any gets None, as
    // a `def` does.
    for (std::size_t i = d.positional; i < d.names.size(); ++i) {
        if (!d.defaults[i]) continue;
        if (!dict && !(dict = PyDict_New())) return nullptr;
        if (PyDict_SetItem(dict, d.names[i].ptr(), d.defaults[i].ptr()) < 0) {
            Py_DECREF(dict);
            return nullptr;
        }
    }
    if (!dict) Py_RETURN_NONE;
    return dict;
}

PyObject* get_annotations(PyObject* self, void*) {
    FunctionData& d = data_of(self);
    return guarded<PyObject*>("__annotations__", d.file.c_str(), d.line, nullptr, [&]() -> PyObject* {
        // Keys are the names of parameters of every kind, and values are the annotation text as a
        // str. Parameters with no annotation text are left out.
        if (!d.annotations) {
            py::dict ann;
            for (auto& p : d.params) {
                if (!p.annotation.empty()) ann[text(p.name)] = text(p.annotation);
            }
            d.annotations = ann;
        }
        return Py_NewRef(d.annotations.ptr());
    });
}

int set_annotations(PyObject* self, PyObject* value, void*) {
    if (value != nullptr && value != Py_None && !PyDict_Check(value)) {
        PyErr_SetString(PyExc_TypeError, "__annotations__ must be set to a dict object");
        return -1;
    }
    // Setting None or deleting clears the cache, so the next read rebuilds the dict from `params`.
    data_of(self).annotations = value && value != Py_None ? py::reinterpret_borrow<py::object>(value) : py::object();
    return 0;
}

PyObject* get_globals(PyObject* self, void*) {
    FunctionData& d = data_of(self);
    if (d.globals) return Py_NewRef(d.globals.ptr());
    // Without a module there is nothing stored, so each read returns a new empty dict.
    return PyDict_New();
}

PyGetSetDef function_getset[] = {
    {"__name__", get_name, set_name, nullptr, nullptr},
    {"__qualname__", get_qualname, set_qualname, nullptr, nullptr},
    {"__module__", get_module, set_module, nullptr, nullptr},
    {"__doc__", get_doc, set_doc, nullptr, nullptr},
    {"__code__", get_code, nullptr, nullptr, nullptr},
    {"__defaults__", get_defaults, nullptr, nullptr, nullptr},
    {"__kwdefaults__", get_kwdefaults, nullptr, nullptr, nullptr},
    {"__annotations__", get_annotations, set_annotations, nullptr, nullptr},
    {"__globals__", get_globals, nullptr, nullptr, nullptr},
    {"__dict__", PyObject_GenericGetDict, PyObject_GenericSetDict, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// These special member names let a type built from a spec declare where the instance dict, the
// weak reference list and the vectorcall pointer live.
PyMemberDef function_members[] = {
    {"__dictoffset__", Py_T_PYSSIZET, offsetof(FunctionObject, dict), Py_READONLY, nullptr},
    {"__weaklistoffset__", Py_T_PYSSIZET, offsetof(FunctionObject, weakrefs), Py_READONLY, nullptr},
    {"__vectorcalloffset__", Py_T_PYSSIZET, offsetof(FunctionObject, vectorcall), Py_READONLY, nullptr},
    {nullptr, 0, 0, 0, nullptr},
};

PyType_Slot function_slots[] = {
    {Py_tp_dealloc, reinterpret_cast<void*>(function_dealloc)},
    {Py_tp_traverse, reinterpret_cast<void*>(function_traverse)},
    {Py_tp_clear, reinterpret_cast<void*>(function_clear)},
    {Py_tp_call, reinterpret_cast<void*>(PyVectorcall_Call)},
    {Py_tp_descr_get, reinterpret_cast<void*>(function_descr_get)},
    {Py_tp_repr, reinterpret_cast<void*>(function_repr)},
    {Py_tp_getset, function_getset},
    {Py_tp_members, function_members},
    {0, nullptr},
};

// `Py_TPFLAGS_METHOD_DESCRIPTOR` lets the interpreter call the function unbound with `self` first
// instead of making a bound method. Instances can come only from `make_function`.
PyType_Spec function_spec = {
    "velkin_function",
    sizeof(FunctionObject),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC | Py_TPFLAGS_HAVE_VECTORCALL | Py_TPFLAGS_METHOD_DESCRIPTOR |
        Py_TPFLAGS_DISALLOW_INSTANTIATION,
    function_slots,
};

PyTypeObject* get_function_type() {
    if (!function_type) {
        function_type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&function_spec));
        if (!function_type) throw py::error_already_set();
    }
    return function_type;
}

}  // namespace

py::tuple Call::varargs() const {
    return varargs_ ? py::reinterpret_borrow<py::tuple>(varargs_) : py::tuple();
}

py::dict Call::varkw() const { return varkw_ ? py::reinterpret_borrow<py::dict>(varkw_) : py::dict(); }

py::object Call::owner() const {
    const FunctionData& d = data_of(function_);
    if (!d.owner) throw std::logic_error("function has no class yet");
    return d.owner;
}

// Same as `super(owner, self)`, where `self` is the first bound value, so the function needs at
// least one named parameter.
py::object Call::super() const {
    PyObject* s = PyObject_CallFunctionObjArgs(reinterpret_cast<PyObject*>(&PySuper_Type), owner().ptr(), values_[0],
                                               nullptr);
    if (!s) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(s);
}

namespace {

// The member `super(owner, self)` would hand out for `name`, bound to `self`
// or, for a function-like member, as it stands (`*unbound` set: call it with
// `self` first). Null without an error when the owner is not in the MRO (the
// caller asks `super` itself, for its own error) or no class after it has
// the member (likewise).
PyObject* member_after(PyObject* owner, PyObject* self, PyObject* name, bool* unbound) {
    PyTypeObject* type = Py_TYPE(self);
    PyObject* mro = type->tp_mro;
    if (!mro || !PyTuple_Check(mro)) return nullptr;
    const Py_ssize_t n = PyTuple_GET_SIZE(mro);
    Py_ssize_t i = 0;
    while (i < n && PyTuple_GET_ITEM(mro, i) != owner) ++i;
    for (++i; i < n; ++i) {
        // `PyType_GetDict` returns a new reference, which is dropped once the entry has its own
        // reference.
        PyObject* dict = PyType_GetDict(reinterpret_cast<PyTypeObject*>(PyTuple_GET_ITEM(mro, i)));
        if (!dict) return nullptr;
        PyObject* found = PyDict_GetItemWithError(dict, name);
        Py_XINCREF(found);
        Py_DECREF(dict);
        if (!found) {
            if (PyErr_Occurred()) throw py::error_already_set();
            continue;
        }
        py::object held = py::reinterpret_steal<py::object>(found);
        if (PyType_HasFeature(Py_TYPE(found), Py_TPFLAGS_METHOD_DESCRIPTOR)) {
            *unbound = true;
            return held.release().ptr();
        }
        *unbound = false;
        descrgetfunc get = Py_TYPE(found)->tp_descr_get;
        // A plain value (no `__get__`) comes back as it is stored.
        if (!get) return held.release().ptr();
        // Bound as an instance look-up would bind it: with `self` and the instance's type.
        PyObject* bound = get(found, self, reinterpret_cast<PyObject*>(type));
        if (!bound) throw py::error_already_set();
        return bound;
    }
    return nullptr;
}

}  // namespace

py::object Call::super_call(py::handle name, PyObject* const* args, std::size_t count, py::handle kwargs) const {
    PyObject* self = values_[0];
    bool unbound = false;
    PyObject* member = member_after(owner().ptr(), self, name.ptr(), &unbound);
    // When the quick walk finds nothing, `super()` itself does the look-up and raises its own
    // `AttributeError` or `TypeError`.
    if (!member) member = py::object(super().attr(name)).release().ptr();
    py::object callable = py::reinterpret_steal<py::object>(member);
    // One more slot than the arguments, for `self` when the member is unbound.
    ArgSpace<8> space(count + 1);
    PyObject** raw = space.data();
    std::size_t n = 0;
    if (unbound) raw[n++] = self;
    for (std::size_t i = 0; i < count; ++i) raw[n++] = args[i];
    // An empty keyword dict is passed as null.
    PyObject* dict = kwargs && PyDict_GET_SIZE(kwargs.ptr()) > 0 ? kwargs.ptr() : nullptr;
    PyObject* result = PyObject_VectorcallDict(callable.ptr(), raw, n, dict);
    if (!result) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(result);
}

py::object Call::super_call(py::handle name, std::initializer_list<py::handle> args, py::handle kwargs) const {
    // Copies the handles into a flat array for the pointer overload.
    ArgSpace<8> space(args.size());
    PyObject** raw = space.data();
    std::size_t n = 0;
    for (py::handle a : args) raw[n++] = a.ptr();
    return super_call(name, raw, n, kwargs);
}

py::object Call::super_call(py::handle name, const py::tuple& args, py::handle kwargs) const {
    // For a tuple, `PySequence_Fast_ITEMS` is the tuple's own item array, so nothing is copied.
    return super_call(name, PySequence_Fast_ITEMS(args.ptr()), static_cast<std::size_t>(py::len(args)), kwargs);
}

// Looked up as a bare name in the function body would be: first the defining module's dict, then
// the builtins. If neither has it, a NameError is raised with Python's wording.
py::object Call::global(const char* name) const {
    const FunctionData& d = data_of(function_);
    PyObject* key = vk::name(name).ptr();
    if (d.globals) {
        PyObject* v = PyDict_GetItemWithError(d.globals.ptr(), key);
        if (v) return py::reinterpret_borrow<py::object>(v);
        if (PyErr_Occurred()) throw py::error_already_set();
    }
    PyObject* builtins = PyEval_GetBuiltins();
    PyObject* v = builtins ? PyDict_GetItemWithError(builtins, key) : nullptr;
    if (!v && PyErr_Occurred()) throw py::error_already_set();
    if (v) return py::reinterpret_borrow<py::object>(v);
    PyErr_Format(PyExc_NameError, "name '%s' is not defined", name);
    throw py::error_already_set();
}

void report_error() {
    if (!PyErr_Occurred()) return;
    // `PyErr_Print` prints the pending error and clears it.
    PyErr_Print();
}

// Parameters are split in two passes, so `names` holds every positional parameter before any
// keyword-only one, whatever the order in the spec. For example, `(a, b=1, *, c, d=2)` gives names
// `[a, b, c, d]`, `positional = 2`, `required_positional = 1` and defaults `[null, 1, null, 2]`.
py::object make_function(FunctionSpec spec) {
    PyTypeObject* type = get_function_type();
    auto data = std::make_unique<FunctionData>();  // freed if the parameter list is rejected
    data->name = text(spec.name);
    data->qualname = text(spec.qualname.empty() ? spec.name : spec.qualname);
    data->doc = spec.doc.empty() ? py::none() : py::object(text(spec.doc));
    if (spec.module) {
        data->module_name = spec.module.attr("__name__");
        data->globals = spec.module.attr("__dict__");
    } else {
        data->module_name = py::none();
    }
    data->impl = std::move(spec.impl);
    data->fallback = std::move(spec.fallback);
    data->is_override = spec.is_override;
    data->counts_depth = spec.counts_depth;
    data->file = spec.file.empty() ? "<velkin>" : spec.file;
    data->line = spec.line;
    bool seen_default = false;
    for (auto& p : spec.params) {
        if (p.kind == Param::Positional) {
            data->names.push_back(text(p.name));
            data->defaults.push_back(p.default_value);
            ++data->positional;
            if (p.default_value) seen_default = true;
            else if (seen_default) throw std::logic_error("parameter without default follows parameter with default");
            else ++data->required_positional;
        }
    }
    for (auto& p : spec.params) {
        if (p.kind == Param::KeywordOnly) {
            data->names.push_back(text(p.name));
            data->defaults.push_back(p.default_value);
        }
        if (p.kind == Param::VarArgs) data->has_varargs = true;
        if (p.kind == Param::VarKeywords) data->has_varkw = true;
    }
    // Interned so that `find_keyword`'s identity pass can match keywords.
    for (auto& n : data->names) PyUnicode_InternInPlace(&n.ptr());
    // The defaults are held once, in `defaults`; the parameter list keeps the rest.
    for (auto& p : spec.params) p.default_value = py::object();
    data->params = std::move(spec.params);

    // Until `data` is released, a throw anywhere above frees it with the `unique_ptr`. Tracking
    // starts only after every field is set, so the collector never sees a half-built object.
    auto* f = PyObject_GC_New(FunctionObject, type);
    if (!f) throw py::error_already_set();
    f->vectorcall = function_vectorcall;
    f->dict = nullptr;
    f->weakrefs = nullptr;
    f->data = data.release();
    PyObject_GC_Track(f);
    return py::reinterpret_steal<py::object>(reinterpret_cast<PyObject*>(f));
}

// Exact type match, and false before any function has been made.
bool is_function(py::handle obj) { return function_type && Py_TYPE(obj.ptr()) == function_type; }

// Returns the class's function for `name` when a normal attribute look-up would find just that
// function. The function comes back unbound. An empty result tells the caller to use the normal
// look-up.
py::object plain_method(py::handle self, py::handle name) {
    PyTypeObject* type = Py_TYPE(self.ptr());
    // Python's own look-up is as quick as this one.
    if (type->tp_getattro == PyObject_GenericGetAttr || !PyUnicode_CheckExact(name.ptr())) return {};
    // A class that looks its attributes up in Python has the last word on each.
    static PyObject* const getattribute = PyUnicode_InternFromString("__getattribute__");
    // `_PyType_Lookup` returns a borrowed reference and sets no error.
    PyObject* hook = _PyType_Lookup(type, getattribute);
    // Only the slot wrapper that C code installs counts; a `__getattribute__` written in Python
    // ends the shortcut.
    if (!hook || Py_TYPE(hook) != &PyWrapperDescr_Type) return {};
    PyObject* found = _PyType_Lookup(type, name.ptr());  // borrowed
    if (!found) return {};
    PyTypeObject* kind = Py_TYPE(found);
    // Only plain functions, method descriptors and this module's functions are handed out; any
    // other descriptor might bind differently.
    if (kind != &PyFunction_Type && kind != &PyMethodDescr_Type && kind != function_type) return {};
    // A function is a non-data descriptor: an entry of the same name on the instance comes first.
    PyObject** dict = _PyObject_GetDictPtr(self.ptr());
    if (dict && *dict) {
        PyObject* own = PyDict_GetItemWithError(*dict, name.ptr());
        if (own || PyErr_Occurred()) {
            // A look-up error is cleared, and the caller's normal look-up meets the problem again.
            PyErr_Clear();
            return {};
        }
    }
    // Held for the call: the call may take it off the class, and with it the class's reference.
    return py::reinterpret_borrow<py::object>(found);
}

void set_owner(py::handle function, py::handle owner) {
    // Anything other than one of these functions is ignored.
    if (!is_function(function)) return;
    data_of(function.ptr()).owner = py::reinterpret_borrow<py::object>(owner);
}

// Makes a function that calls `body` with `target`, but holds `target` only weakly. Once `target`
// is gone, each call does nothing and returns None.
py::object weak_slot(py::handle target, std::function<void(py::object)> body) {
    py::object ref = py::reinterpret_steal<py::object>(PyWeakref_NewRef(target.ptr(), nullptr));
    if (!ref) throw py::error_already_set();
    FunctionSpec spec;
    spec.name = "slot";
    spec.params = {varargs("args")};  // whatever the signal carries is ignored
    spec.impl = [ref, body = std::move(body)](Call&) -> py::object {
        PyObject* alive = nullptr;
        if (PyWeakref_GetRef(ref.ptr(), &alive) < 0) throw py::error_already_set();
        if (alive) body(py::reinterpret_steal<py::object>(alive));
        return py::none();
    };
    py::object slot = make_function(std::move(spec));
    // Every slot has the same signature, which the binding reads from
    // `__code__` at each connection: one code object serves them all.
    static PyObject* code = nullptr;
    // Built from the first slot and kept for the life of the process.
    if (!code) code = get_code(slot.ptr(), nullptr);
    if (!code) throw py::error_already_set();
    data_of(slot.ptr()).code = py::reinterpret_borrow<py::object>(code);
    return slot;
}

}  // namespace vk
