/*
 * Collects a class's namespace before the class exists, then creates it. `attr` and `add_method`
 * fill the namespace and remember the last name, which `decorate` then wraps. Every function from
 * `make_member_function` is recorded so that `finish` can record the new class as its owner, which
 * `Call::owner` and `Call::super` need. `finish` picks the metaclass, calls it, and stores the
 * class on the module.
 */
#include "velkin/klass.h"
#include "velkin/text.h"
#include "velkin/tree.h"

namespace vk {

ClassBuilder::ClassBuilder(py::module_ module, std::string name, std::vector<py::object> bases, std::string doc,
                           const char* file)
    : module_(std::move(module)), name_(std::move(name)), file_(file ? file : "") {
    // The bases are copied into a tuple, which is later handed to the metaclass.
    py::tuple t(bases.size());
    for (std::size_t i = 0; i < bases.size(); ++i) t[i] = bases[i];
    bases_ = t;
    // `__qualname__` is the bare class name, so classes nested in other classes are not reflected
    // in it.
    namespace_["__module__"] = module_.attr("__name__");
    namespace_["__qualname__"] = text(name_);
    if (!doc.empty()) namespace_["__doc__"] = text(doc);
}

// Replaces any earlier entry of the same name, and makes this the entry `decorate` will wrap.
ClassBuilder& ClassBuilder::attr(const std::string& name, py::object value) {
    namespace_[text(name)] = std::move(value);
    last_ = name;
    return *this;
}

// The qualname is `Class.name`. The function is recorded for `finish` whether or not it ends up in
// the namespace.
py::object ClassBuilder::make_member_function(const std::string& name, std::vector<Param> params,
                                              const std::string& doc, Impl impl, bool is_override, Impl fallback) {
    FunctionSpec spec;
    spec.name = name;
    spec.qualname = name_ + "." + name;
    spec.module = module_;
    spec.doc = doc;
    spec.params = std::move(params);
    spec.impl = std::move(impl);
    spec.is_override = is_override;
    spec.fallback = std::move(fallback);
    spec.file = file_;
    py::object fn = make_function(std::move(spec));
    functions_.push_back(fn);
    return fn;
}

namespace {

// A constructor that raises leaves the object's parent on the way out.
Impl leaving_parent_on_error(Impl impl) {
    // `c[0]` is the object being constructed. The exception is rethrown unchanged after the object
    // leaves its parent.
    return [impl = std::move(impl)](Call& c) -> py::object {
        try {
            return impl(c);
        } catch (...) {
            leave_parent(c[0]);
            throw;
        }
    };
}

}  // namespace

ClassBuilder& ClassBuilder::add_method(const std::string& name, std::vector<Param> params, const std::string& doc,
                                       Impl impl, const char* first, bool is_override, Impl fallback) {
    // Only a non-override `__init__` gets this wrapping.
    if (name == "__init__" && !is_override) impl = leaving_parent_on_error(std::move(impl));
    // The receiver is put before every other parameter as a positional parameter named `first`.
    params.insert(params.begin(), arg(first));
    return attr(name, make_member_function(name, std::move(params), doc, std::move(impl), is_override,
                                           std::move(fallback)));
}

py::object ClassBuilder::member(const std::string& name) const {
    py::str key = text(name);
    // Throws for a name that has not been added yet.
    if (!namespace_.contains(key)) throw std::logic_error("class " + name_ + " has no member " + name + " yet");
    return namespace_[key];
}

ClassBuilder& ClassBuilder::decorate(py::object decorator) {
    if (last_.empty()) throw std::logic_error("nothing to decorate");
    py::str key = text(last_);
    // `last_` stays the same, so repeated calls stack. `wrap_last_in_cached_classmethod` stores
    // `classmethod(lru_cache(maxsize=...)(fn))`.
    namespace_[key] = decorator(namespace_[key]);
    return *this;
}

ClassBuilder& ClassBuilder::wrap_last_in_cached_classmethod(int maxsize) {
    py::object lru_cache = py::module_::import("functools").attr("lru_cache");
    py::object classmethod = py::module_::import("builtins").attr("classmethod");
    decorate(lru_cache(py::arg("maxsize") = maxsize));
    return decorate(classmethod);
}

py::object ClassBuilder::finish() {
    // The most derived metaclass of the bases, as a class statement picks it.
    py::object meta = py::type::of(bases_[0]);
    for (auto base : bases_) {
        py::object m = py::type::of(base);
        int derived = PyObject_IsSubclass(m.ptr(), meta.ptr());
        if (derived < 0) throw py::error_already_set();
        if (derived == 1) meta = m;
    }
    py::object cls = meta(text(name_), bases_, namespace_);
    // The owner is set only after the metaclass returns, so a body that asks for its owner while
    // the class is still being created throws. Clearing the list means a later `finish` records no
    // owner again.
    for (auto& fn : functions_) set_owner(fn, cls);
    functions_.clear();
    module_.attr(text(name_)) = cls;
    return cls;
}

}  // namespace vk
