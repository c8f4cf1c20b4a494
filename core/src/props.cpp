#include "velkin/props.h"

#include "velkin/errors.h"

namespace vk {
namespace {

py::object lookup_type(const py::module_& module, const char* name) {
    if (std::string(name) == "None") return py::none();
    py::dict globals = module.attr("__dict__");
    if (globals.contains(name)) return globals[name];
    return py::module_::import("builtins").attr(name);
}

py::object state_class(const Call& c) { return c.global("State"); }

py::handle handler_name(const char* prop) { return vk::name("_on_", prop, "_changed"); }

}  // namespace

py::object to_python(const Default& value) {
    return std::visit(
        [](auto&& v) -> py::object {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) return py::none();
            else if constexpr (std::is_same_v<T, bool>) return py::bool_(v);
            else if constexpr (std::is_same_v<T, long long>) return py::int_(v);
            else return py::str(v);
        },
        value);
}

std::vector<Param> PropTable::params() const {
    std::vector<Param> out;
    out.reserve(props_.size());
    for (const Prop& p : props_) {
        out.push_back(Param{p.name, Param::Positional, to_python(p.default_value), p.declared});
    }
    return out;
}

void PropTable::define_accessors(ClassBuilder& cls) const {
    const py::module_& module = cls.module();
    py::object validate = module.attr("_validate_param");
    py::object union_ = module.attr("Union");
    for (const Prop& p : props_) {
        const std::string name = p.name;

        py::tuple accepted(p.accepted.size());
        for (std::size_t i = 0; i < p.accepted.size(); ++i) accepted[i] = lookup_type(module, p.accepted[i]);
        py::dict options;
        options["file_path"] = py::str(file_path_);
        options["param_name"] = py::str(name);
        options["supported_signatures"] = accepted.size() == 1 ? py::object(accepted[0]) : union_[accepted];
        if (p.check.kind == PropCheck::ValidValues) {
            options["valid_values"] = cls.member(p.check.valid_values);
        } else if (p.check.kind == PropCheck::Validator) {
            auto test = p.check.predicate;
            options["validator"] = cls.function("<lambda>", {arg("x")}, "",
                                                [test](py::object x) { return py::bool_(test(x)); });
        }
        py::object member_name = py::reinterpret_borrow<py::object>(vk::name("_", p.name));
        cls.def("_set_" + name, {arg("value")}, "Assign value to " + name + ".",
                [member_name](py::object self, py::object value) { py::setattr(self, member_name, value); });
        cls.decorate(validate(**options));

        cls.def("_get_" + name, {}, "Get the " + name + " value.", [member_name](Call& c) -> py::object {
            py::object value = py::getattr(c[0], member_name);
            return is_instance(value, state_class(c)) ? value.attr("value") : value;
        });
    }
}

void PropTable::define_handlers(ClassBuilder& cls) const {
    for (const Prop& p : props_) {
        const std::string name = p.name;
        const char* prop_name = p.name;
        auto refresh = p.refresh;
        cls.def("_on_" + name + "_changed", {}, "Handle changes to " + name + ".",
                [prop_name, refresh](py::object self) {
                    call_method(self, vk::name("_set_", prop_name), py::getattr(self, vk::name("_", prop_name)));
                    if (refresh) refresh(self);
                });
    }
}

void PropTable::assign(py::handle self, const Call& call, std::size_t first) const {
    for (std::size_t i = 0; i < props_.size(); ++i) {
        call_method(self, vk::name("_set_", props_[i].name), call[first + i]);
    }
}

void PropTable::connect_states(py::handle self, py::handle state_class) const {
    for (const Prop& p : props_) {
        py::object value = py::getattr(self, vk::name("_", p.name));
        if (!is_instance(value, state_class)) continue;
        value.attr("valueChanged").attr("connect")(py::getattr(self, handler_name(p.name)));
    }
}

void PropTable::disconnect_states(py::handle self, py::handle state_class) const {
    Attempts attempts;
    for (const Prop& p : props_) {
        attempts.attempt([&]() {
            py::object value = py::getattr(self, vk::name("_", p.name));
            if (!is_instance(value, state_class)) return;
            disconnect(value.attr("valueChanged"), py::getattr(self, handler_name(p.name)));
        });
    }
    attempts.finish();
}

bool disconnect(py::handle signal, py::handle slot) {
    py::object method = signal.attr("disconnect");
    PyObject* result = PyObject_CallOneArg(method.ptr(), slot.ptr());
    if (!result) {
        PyErr_Clear();  // refused, which is all a failed disconnection means here
        return false;
    }
    const bool refused = result == Py_False;
    Py_DECREF(result);
    return !refused;
}

py::object prop(py::handle self, const char* name) { return call_method(self, vk::name("_get_", name)); }

}  // namespace vk
