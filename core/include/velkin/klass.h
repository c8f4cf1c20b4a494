// A Python class under construction.
//
// `vk::ClassBuilder` gathers a class body in definition order (docstring,
// class attributes such as Qt `Signal`s and `VALID_...` lists, methods made
// with `vk::make_function`), applies each decorator once as its member is
// defined, and creates the class through the metaclass of its first base,
// exactly as a `class` statement would: a Qt base's metaclass therefore sees
// the whole body and registers its signals, slots and properties. The class
// is then bound in its module.
#pragma once

#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "velkin/function.h"

namespace vk {
namespace py = pybind11;

class ClassBuilder {
public:
    // `file` is the C++ source shown in tracebacks (pass `__FILE__`).
    ClassBuilder(py::module_ module, std::string name, std::vector<py::object> bases, std::string doc,
                 const char* file);

    // A class attribute, bound as given.
    ClassBuilder& attr(const std::string& name, py::object value);

    // A method; `self` is prepended to `params`. Decorate it right after with
    // `decorate`, which applies to the member defined last. An `__init__`
    // that raises makes the half-built object leave its parent
    // (`vk::leave_parent`, tree.h).
    template <class F>
    ClassBuilder& def(const std::string& name, std::vector<Param> params, const std::string& doc, F body) {
        return add_method(name, std::move(params), doc, make_impl(std::move(body)), "self");
    }

    // An override of a Qt virtual (`paintEvent`, `resizeEvent`, a style's
    // `subControlRect`, a model's `data`, ...), or a method a widget installs
    // as one on another widget: Qt calls it from C++, so it never raises. Its
    // error is reported as the binding reports an error raised in a slot, and
    // the call returns `fallback(call)`: Qt's own default, which for a member
    // that returns a value is usually the base class's member
    // (`c.super().attr("subControlRect")(...)`); None without a fallback.
    // A body that paints keeps its painter balanced on the way out
    // (`vk::ActivePainter`, `vk::SavedPainterState`).
    template <class F>
    ClassBuilder& def_override(const std::string& name, std::vector<Param> params, const std::string& doc, F body,
                               Impl fallback = nullptr) {
        return add_method(name, std::move(params), doc, make_impl(std::move(body)), "self", true, std::move(fallback));
    }
    template <class F, class G>
    ClassBuilder& def_override(const std::string& name, std::vector<Param> params, const std::string& doc, F body,
                               G fallback) {
        return def_override(name, std::move(params), doc, std::move(body), make_impl(std::move(fallback)));
    }

    // `classmethod(functools.lru_cache(maxsize)(f))` with `cls` prepended.
    template <class F>
    ClassBuilder& def_cached_classmethod(const std::string& name, std::vector<Param> params, const std::string& doc,
                                         F body, int maxsize = 128) {
        add_method(name, std::move(params), doc, make_impl(std::move(body)), "cls");
        return wrap_last_in_cached_classmethod(maxsize);
    }

    // Applies `decorator` to the member defined last and binds its result
    // under the same name.
    ClassBuilder& decorate(py::object decorator);

    // A function of this class that is not bound as a member (a predicate
    // handed to a decorator, say), named `<class>.<name>`.
    template <class F>
    py::object function(const std::string& name, std::vector<Param> params, const std::string& doc, F body) {
        return make_member_function(name, std::move(params), doc, make_impl(std::move(body)));
    }

    // A member already defined in the body (a `VALID_...` list, say).
    py::object member(const std::string& name) const;

    const py::module_& module() const { return module_; }
    const std::string& name() const { return name_; }

    // Creates the class, binds it in the module and returns it.
    py::object finish();

private:
    ClassBuilder& add_method(const std::string& name, std::vector<Param> params, const std::string& doc, Impl impl,
                             const char* first, bool is_override = false, Impl fallback = nullptr);
    ClassBuilder& wrap_last_in_cached_classmethod(int maxsize);
    py::object make_member_function(const std::string& name, std::vector<Param> params, const std::string& doc,
                                    Impl impl, bool is_override = false, Impl fallback = nullptr);

    py::module_ module_;
    std::string name_;
    py::tuple bases_;
    py::dict namespace_;
    std::string file_;
    std::string last_;
    std::vector<py::object> functions_;  // every function made here, to learn its class
};

}  // namespace vk
