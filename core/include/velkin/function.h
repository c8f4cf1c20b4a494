// Functions written in C++ that behave like Python functions.
//
// `vk::make_function` turns a C++ callable and a parameter list into a Python
// object that Python tools cannot tell from a `def`: it binds to instances
// through `__get__` (so `obj.method` is an ordinary bound method), binds its
// arguments with CPython's own rules and error texts, and carries
// `__name__`, `__qualname__`, `__module__`, `__doc__`, `__dict__`,
// `__defaults__`, `__kwdefaults__`, `__annotations__` and a real (never run)
// `__code__` whose argument count, names and flags describe the parameters.
// That is what Qt bindings, `inspect`, `functools.wraps`/`lru_cache` and
// decorators such as `Slot` read. The C++ body receives the bound arguments
// either as a `vk::Call` or, for plain signatures, as one `py::object` per
// parameter. Any C++ exception leaving the body becomes a Python exception
// with a traceback entry naming the function.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <pybind11/pybind11.h>

#include "velkin/errors.h"
#include "velkin/names.h"

namespace vk {
namespace py = pybind11;

// Any C++ value as a Python object (Python objects pass through).
template <class T>
py::object to_object(T&& value) {
    if constexpr (py::detail::is_pyobject<std::decay_t<T>>::value) {
        return py::reinterpret_borrow<py::object>(value);
    } else {
        return py::cast(std::forward<T>(value));
    }
}

// One parameter of a C++-backed function.
struct Param {
    enum Kind { Positional, VarArgs, KeywordOnly, VarKeywords };

    std::string name;
    Kind kind = Positional;
    py::object default_value;  // null: the argument is required
    std::string annotation;    // declared type as text; empty: none

    // Chainable on temporaries: `vk::arg("count", 1).annotated("int")`.
    Param annotated(std::string text) && {
        annotation = std::move(text);
        return std::move(*this);
    }
};

inline Param arg(std::string name) { return Param{std::move(name), Param::Positional, py::object(), {}}; }

template <class T>
Param arg(std::string name, T&& default_value) {
    return Param{std::move(name), Param::Positional, to_object(std::forward<T>(default_value)), {}};
}

inline Param varargs(std::string name = "args") { return Param{std::move(name), Param::VarArgs, py::object(), {}}; }
inline Param varkw(std::string name = "kwargs") { return Param{std::move(name), Param::VarKeywords, py::object(), {}}; }
inline Param kwonly(std::string name) { return Param{std::move(name), Param::KeywordOnly, py::object(), {}}; }

template <class T>
Param kwonly(std::string name, T&& default_value) {
    return Param{std::move(name), Param::KeywordOnly, to_object(std::forward<T>(default_value)), {}};
}

// The arguments of one call, bound to the parameters.
class Call {
public:
    // The i-th named parameter (positional and keyword-only ones, in
    // declaration order; `*args` and `**kwargs` are not counted).
    py::object operator[](std::size_t i) const { return py::reinterpret_borrow<py::object>(values_[i]); }
    std::size_t size() const { return count_; }
    // What `*args` and `**kwargs` collected (empty when not declared).
    py::tuple varargs() const;
    py::dict varkw() const;
    // The class the function was defined in (set when the class is made).
    py::object owner() const;
    // `super(owner, self)`, self being the first argument.
    py::object super() const;
    // `super(owner, self).<name>(*args, **kwargs)`, the member found as
    // `super` finds it, without making the super object and the bound method
    // on the way: what a constructor pays on every widget built. `kwargs`
    // may be null.
    py::object super_call(py::handle name, std::initializer_list<py::handle> args, py::handle kwargs = {}) const;
    py::object super_call(py::handle name, const py::tuple& args, py::handle kwargs = {}) const;
    // A name of the function's module, looked up now, so patched services are seen.
    py::object global(const char* name) const;

private:
    friend struct CallAccess;
    py::object super_call(py::handle name, PyObject* const* args, std::size_t count, py::handle kwargs) const;
    PyObject* const* values_ = nullptr;
    std::size_t count_ = 0;
    PyObject* varargs_ = nullptr;
    PyObject* varkw_ = nullptr;
    PyObject* function_ = nullptr;
};

using Impl = std::function<py::object(Call&)>;

struct FunctionSpec {
    std::string name;
    std::string qualname;  // empty: same as name
    py::object module;     // the defining module (gives `__module__` and globals); may be null
    std::string doc;       // empty: no docstring
    std::vector<Param> params;
    Impl impl;
    std::string file;  // source file shown in tracebacks
    int line = 0;
    // An override of a Qt virtual: Qt calls it from C++, where an error must
    // never be raised (the binding mishandles an error an override raises).
    // Any error of the body (RecursionError included) is reported as the
    // binding reports an error raised in a slot, by `vk::report_error`, and
    // the call returns what `fallback` returns (Qt's own default: the base
    // class's member, an empty value), or None without one. Only a call whose
    // arguments do not bind raises, as that is a Python caller's mistake.
    bool is_override = false;
    Impl fallback;
    // Whether a call of an override counts a frame against the recursion
    // limit (`vk::CallDepth`). Only a function that Qt calls for any object at
    // whatever depth the program stands, does bounded work of its own and
    // re-enters nothing (an accessibility factory) leaves it off, so that it
    // does not fail for a depth that is not its own doing; what it calls
    // that is C++-backed counts as usual.
    bool counts_depth = true;
};

// Reports the pending Python error the way the binding reports an error
// raised in a slot (its traceback through `sys.excepthook`) and clears it.
VK_COLD void report_error();

namespace detail {

template <class T>
struct callable_traits : callable_traits<decltype(&T::operator())> {};
template <class R, class... A>
struct callable_traits<R (*)(A...)> {
    using result = R;
    using args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct callable_traits<R (C::*)(A...) const> : callable_traits<R (*)(A...)> {};
template <class C, class R, class... A>
struct callable_traits<R (C::*)(A...)> : callable_traits<R (*)(A...)> {};

template <class F, class Tuple, std::size_t... I>
py::object invoke_spread(F& f, Call& c, std::index_sequence<I...>) {
    using R = decltype(f(py::cast<std::decay_t<std::tuple_element_t<I, Tuple>>>(c[I])...));
    if constexpr (std::is_void_v<R>) {
        f(py::cast<std::decay_t<std::tuple_element_t<I, Tuple>>>(c[I])...);
        return py::none();
    } else {
        return to_object(f(py::cast<std::decay_t<std::tuple_element_t<I, Tuple>>>(c[I])...));
    }
}

}  // namespace detail

// Adapts a body to `Impl`: either `R(vk::Call&)` or `R(py::object...)`, one
// argument per named parameter; a `void` body returns None.
template <class F>
Impl make_impl(F f) {
    if constexpr (std::is_invocable_v<F&, Call&>) {
        using R = std::invoke_result_t<F&, Call&>;
        if constexpr (std::is_void_v<R>) {
            return [f](Call& c) mutable -> py::object { f(c); return py::none(); };
        } else {
            return [f](Call& c) mutable -> py::object { return to_object(f(c)); };
        }
    } else {
        using Args = typename detail::callable_traits<F>::args;
        return [f](Call& c) mutable -> py::object {
            constexpr std::size_t n = std::tuple_size_v<Args>;
            if (c.size() < n) throw std::logic_error("C++ body expects more arguments than the function declares");
            return detail::invoke_spread<F, Args>(f, c, std::make_index_sequence<n>{});
        };
    }
}

// `self.<name>(args...)`, looked up on the instance at the time of the call
// so that a subclass's override is honoured. `method` is a C++ text or a
// Python string.
inline py::handle method_name(const char* method) { return name(method); }
inline py::handle method_name(py::handle method) { return method; }

// The function that `self.<name>` would bind, when the look-up on the
// instance can be skipped without changing its answer: a plain function
// (Python's, a binding's method descriptor or ours) found on the class, and
// nothing of that name on the instance. The binding's own attribute look-up
// on its objects searches signals and properties first and costs more than
// the call it precedes. Empty otherwise (the caller looks up as Python does).
py::object plain_method(py::handle self, py::handle name);

template <class N, class... A>
py::object call_method(py::handle self, N&& method, A&&... args) {
    py::object values[] = {py::reinterpret_borrow<py::object>(self), to_object(std::forward<A>(args))...};
    PyObject* raw[1 + sizeof...(A)];
    for (std::size_t i = 0; i < 1 + sizeof...(A); ++i) raw[i] = values[i].ptr();
    const py::handle name = method_name(method);
    const py::object function = plain_method(self, name);
    PyObject* result = function ? PyObject_Vectorcall(function.ptr(), raw, 1 + sizeof...(A), nullptr)
                                : PyObject_VectorcallMethod(name.ptr(), raw, 1 + sizeof...(A), nullptr);
    if (!result) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(result);
}

// Truth test as Python's `if value:` makes it.
inline bool truthy(py::handle value) {
    int r = PyObject_IsTrue(value.ptr());
    if (r < 0) throw py::error_already_set();
    return r == 1;
}

// `isinstance(value, cls)`; for a class, the plain type test (no
// `__instancecheck__` hook), which is what telling a `State` apart needs.
inline bool is_instance(py::handle value, py::handle cls) {
    if (PyType_Check(cls.ptr())) return PyObject_TypeCheck(value.ptr(), reinterpret_cast<PyTypeObject*>(cls.ptr()));
    int r = PyObject_IsInstance(value.ptr(), cls.ptr());
    if (r < 0) throw py::error_already_set();
    return r == 1;
}

// `item in container`, through the container's own test in one C call
// (pybind11's `contains` looks `__contains__` up and calls it as a method).
inline bool contains(py::handle container, py::handle item) {
    int r = PySequence_Contains(container.ptr(), item.ptr());
    if (r < 0) throw py::error_already_set();
    return r == 1;
}

// The items of a list (or any iterable) as they are now, held in a tuple.
// Loop over this, never over a live list, whenever the loop body runs
// Python code: that code may grow, shrink or clear the list and free the
// storage a live loop would still be reading. `py::list(x)` is no such copy:
// given a list it hands back the same, live list.
//     for (auto item : vk::snapshot(self.attr("page_buttons"_n))) ...
inline py::tuple snapshot(py::handle items) {
    PyObject* copy = PySequence_Tuple(items.ptr());
    if (!copy) throw py::error_already_set();
    return py::reinterpret_steal<py::tuple>(copy);
}

// A new list of the given items: `vk::list_of({"small", "medium"})` for a
// class's `VALID_...` list.
inline py::list list_of(std::initializer_list<py::object> items) {
    py::list out;
    for (const auto& item : items) out.append(item);
    return out;
}
inline py::list list_of(std::initializer_list<const char*> items) {
    py::list out;
    for (const char* item : items) out.append(py::str(item));
    return out;
}

// Makes the Python function object.
py::object make_function(FunctionSpec spec);

// True when `obj` was made by `make_function`.
bool is_function(py::handle obj);

// Records the class a function belongs to (what `Call::owner` returns).
void set_owner(py::handle function, py::handle owner);

// A callable that calls `body(target)` while `target` is alive and does
// nothing once it is gone, ignoring any arguments (a value a signal carries).
// It holds `target` only weakly, so the connection that keeps it alive makes
// no reference cycle when the signal belongs to `target` or to a child.
py::object weak_slot(py::handle target, std::function<void(py::object)> body);

}  // namespace vk
