#include "velkin/props.h"
#include "velkin/pyops.h"

#include <memory>

#include "velkin/text.h"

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

namespace {

bool admits(const Prop& p, const char* type) {
    for (const char* name : p.accepted) {
        if (std::string(name) == type) return true;
    }
    return false;
}

// What a checked table asks of the value a `State` holds for one prop: one of
// the prop's accepted types besides `State`, and one of its allowed values.
struct HeldValueCheck {
    std::string where, expected;
    py::object classes;  // a tuple, for isinstance
    bool none = false, callable = false, any = false;
    py::object allowed;  // the class's list, or None

    void operator()(const char* prop, py::handle held) const {
        if (none) {
            // The empty value, as the widget takes it; a value without a
            // truth value could never be told apart from it.
            const int empty = PyObject_Not(held.ptr());
            if (empty == 1) return;
            if (empty < 0) {
                PyErr_Clear();
                invalid_type(where, prop, expected, held, true);
            }
        }
        const bool typed = any || (callable && PyCallable_Check(held.ptr())) ||
                           (py::len(classes) > 0 && is_instance(held, classes));
        if (!typed) invalid_type(where, prop, expected, held, true);
        if (allowed.is_none() || contains(allowed, held)) return;
        std::string choices;
        for (auto choice : snapshot(allowed)) choices += (choices.empty() ? "" : ", ") + printable(py::repr(choice));
        invalid_value(where, prop, "one of " + choices, held, true);
    }
};

std::shared_ptr<HeldValueCheck> held_value_check(ClassBuilder& cls, const Prop& p, const std::string& where) {
    auto check = std::make_shared<HeldValueCheck>();
    check->where = where;
    py::list classes;
    for (const char* type : p.accepted) {
        const std::string name = type;
        check->expected += (check->expected.empty() ? "" : " | ") + name;
        if (name == "State") continue;
        if (name == "None") check->none = true;
        else if (name == "Callable") check->callable = true;
        else if (name == "object") check->any = true;
        else classes.append(lookup_type(cls.module(), type));
    }
    check->classes = py::tuple(classes);
    check->allowed = p.check.kind == PropCheck::ValidValues ? py::object(cls.member(p.check.valid_values))
                                                            : py::object(py::none());
    return check;
}

}  // namespace

// What one prop's setter does once its value is accepted: checks a `State`'s
// value (a checked table) and a callable's arity, then keeps what `stored`
// makes of the value, or the value.
struct PropTable::Setter {
    py::object member_name;  // `_<prop>`
    py::object (*stored)(py::object self, py::object value) = nullptr;
    std::shared_ptr<HeldValueCheck> check_held;
    const char* prop_name = nullptr;
    int arity = -1;
    std::string where;

    // What the class holds as `_set_<prop>`, and what its wrapper lets
    // through without a word (see `passes`).
    py::object defined;
    bool validated = false;
    py::object classes, state, allowed;  // a tuple; the State class; the allowed values, or None
    bool none = false, callable = false, any = false;
    bool (*predicate)(py::handle) = nullptr;

    void set(py::handle self, py::object value, py::handle state_class) const {
        if (check_held || arity >= 0) {
            const bool held = is_instance(value, state_class);
            if (check_held && held) (*check_held)(prop_name, value.attr("value"));
            if (arity >= 0) require_arity(where.c_str(), prop_name, held ? value.attr("value") : value, arity, held);
        }
        set_member(self, member_name, stored ? stored(py::reinterpret_borrow<py::object>(self), value) : value);
    }

    // Whether the wrapper would let `value` through: one of the accepted
    // types and, unless it is None or a State, among the allowed values and
    // passing the predicate. A test that raises counts as no: the wrapper
    // then says what it makes of the value.
    bool passes(py::handle value) const {
        if (!validated) return true;
        const bool typed = any || (none && value.is_none()) || (callable && PyCallable_Check(value.ptr())) ||
                           (PyTuple_GET_SIZE(classes.ptr()) > 0 && instance_of(value, classes));
        if (!typed) return false;
        if (value.is_none() || (state && instance_of(value, state))) return true;
        if (!allowed.is_none()) {
            const int found = PySequence_Contains(allowed.ptr(), value.ptr());
            if (found != 1) {
                PyErr_Clear();
                return false;
            }
        }
        if (predicate) {
            try {
                return predicate(value);
            } catch (py::error_already_set&) {
                return false;
            }
        }
        return true;
    }

    static bool instance_of(py::handle value, py::handle classes) {
        // A class made by `type` itself answers `isinstance` by the value's
        // type alone when that type is one of its subclasses: that answer
        // is taken without the call of `__instancecheck__` per class.
        PyTypeObject* own = Py_TYPE(value.ptr());
        const bool many = PyTuple_Check(classes.ptr());
        const Py_ssize_t n = many ? PyTuple_GET_SIZE(classes.ptr()) : 1;
        for (Py_ssize_t i = 0; i < n; ++i) {
            PyObject* cls = many ? PyTuple_GET_ITEM(classes.ptr(), i) : classes.ptr();
            if (Py_IS_TYPE(cls, &PyType_Type) && PyType_IsSubtype(own, reinterpret_cast<PyTypeObject*>(cls))) {
                return true;
            }
        }
        const int r = PyObject_IsInstance(value.ptr(), classes.ptr());
        if (r < 0) PyErr_Clear();
        return r == 1;
    }

    // Whether `self` finds this very setter: in its class (through the MRO)
    // and not in its own dict.
    bool found_on(py::handle self, py::handle setter_name) const {
        if (_PyType_Lookup(Py_TYPE(self.ptr()), setter_name.ptr()) != defined.ptr()) return false;
        PyObject** dict = _PyObject_GetDictPtr(self.ptr());
        if (!dict || !*dict) return true;
        PyObject* own = PyDict_GetItemWithError(*dict, setter_name.ptr());
        if (!own && PyErr_Occurred()) throw py::error_already_set();
        return !own;
    }
};

namespace {

// The accepted types as the wrapper reads them: classes (a typing alias by
// its origin), None, callables, anything. False when a name is none of these.
bool read_accepted(const py::module_& module, const Prop& p, py::list& classes, bool& none, bool& callable,
                   bool& any) {
    static py::handle get_origin = py::object(py::module_::import("typing").attr("get_origin")).release();
    static py::handle abc_callable = py::object(py::module_::import("collections.abc").attr("Callable")).release();
    for (const char* name : p.accepted) {
        const std::string text = name;
        if (text == "None") {
            none = true;
            continue;
        }
        if (text == "object" || text == "Any") {
            any = true;
            continue;
        }
        py::object type = lookup_type(module, name);
        py::object origin = PyType_Check(type.ptr()) ? type : py::reinterpret_borrow<py::object>(get_origin(type));
        if (origin.is(abc_callable)) callable = true;
        else if (PyType_Check(origin.ptr())) classes.append(origin);
        else return false;
    }
    return true;
}

}  // namespace

void PropTable::define_accessors(ClassBuilder& cls) const {
    py::object validate;
    setters_.assign(props_.size(), nullptr);
    for (std::size_t i = 0; i < props_.size(); ++i) {
        const Prop& p = props_[i];
        if (!p.accepted.empty() && !validate) validate = cls.module().attr("_validate_param");
        const std::string name = p.name;
        auto setter = std::make_shared<Setter>();
        setter->member_name = py::reinterpret_borrow<py::object>(vk::name("_", p.name));
        setter->stored = p.stored;
        if (state_values_ == StateValues::Checked && admits(p, "State")) {
            setter->check_held = held_value_check(cls, p, file_path_);
        }
        setter->prop_name = p.name;
        setter->arity = p.arity;
        setter->where = file_path_;
        std::shared_ptr<const Setter> body = setter;
        cls.def("_set_" + name, {arg("value")}, "Assign value to " + name + ".",
                [body](Call& c) { body->set(c[0], c[1], state_class(c)); });
        if (!p.accepted.empty()) {
            cls.decorate(validate(**validation(cls, p, file_path_)));
            py::list classes;
            setter->validated = true;
            if (read_accepted(cls.module(), p, classes, setter->none, setter->callable, setter->any)) {
                setter->classes = py::tuple(classes);
                setter->state = admits(p, "State") ? lookup_type(cls.module(), "State") : py::object();
                setter->allowed = p.check.kind == PropCheck::ValidValues
                                      ? py::object(cls.member(p.check.valid_values))
                                      : py::object(py::none());
                setter->predicate = p.check.kind == PropCheck::Validator ? p.check.predicate : nullptr;
                setter->defined = cls.member("_set_" + name);
            }
        } else {
            setter->defined = cls.member("_set_" + name);
        }
        setters_[i] = body;
        if (!p.getter) continue;

        const py::object member_name = setter->member_name;
        cls.def("_get_" + name, {}, "Get the " + name + " value.", [member_name](Call& c) -> py::object {
            py::object value = py::getattr(c[0], member_name);
            return current_value(value, state_class(c));
        });
    }
}

// The keyword arguments of the prop's `_validate_param` call.
py::dict PropTable::validation(ClassBuilder& cls, const Prop& p, const std::string& file_path) {
    const py::module_& module = cls.module();
    py::tuple accepted(p.accepted.size());
    for (std::size_t i = 0; i < p.accepted.size(); ++i) accepted[i] = lookup_type(module, p.accepted[i]);
    py::dict options;
    options["file_path"] = text(file_path);
    options["param_name"] = text(p.name);
    options["supported_signatures"] = accepted.size() == 1 ? py::object(accepted[0]) : module.attr("Union")[accepted];
    if (p.check.kind == PropCheck::ValidValues) {
        options["valid_values"] = cls.member(p.check.valid_values);
    } else if (p.check.kind == PropCheck::Validator) {
        auto test = p.check.predicate;
        options["validator"] =
            cls.function("<lambda>", {arg("x")}, "", [test](py::object x) { return py::bool_(test(x)); });
    }
    return options;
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

const std::vector<PropTable::Names>& PropTable::names() const {
    if (names_.empty()) {
        std::vector<Names> names;
        names.reserve(props_.size());
        for (const Prop& p : props_) names.push_back({vk::name("_", p.name), vk::name("_set_", p.name), handler_name(p.name)});
        names_ = std::move(names);
    }
    return names_;
}

void PropTable::assign(py::handle self, const Call& call, std::size_t first) const {
    const std::vector<Names>& names = this->names();
    py::object state;  // looked up once, when a setter needs it
    for (std::size_t i = 0; i < props_.size(); ++i) {
        py::object value = call[first + i];
        const Setter* own = i < setters_.size() ? setters_[i].get() : nullptr;
        if (own && own->defined && own->found_on(self, names[i].setter) && own->passes(value)) {
            if (!state && (own->check_held || own->arity >= 0)) state = call.global("State");
            own->set(self, value, state);
            continue;
        }
        call_method(self, names[i].setter, value);
    }
}

py::list PropTable::connect_states(py::handle self, py::handle state_class) const {
    py::list connected;
    for (const Names& n : names()) {
        py::object value = py::getattr(self, n.member);
        if (!is_instance(value, state_class)) continue;
        py::handle handler = n.handler;
        value.attr("valueChanged").attr("connect")(py::getattr(self, handler));
        connected.append(py::make_tuple(value, handler));
    }
    return connected;
}

void PropTable::disconnect_connected(py::handle self, py::handle connected) {
    for (auto pair : snapshot(connected)) {
        py::tuple entry = py::reinterpret_borrow<py::tuple>(pair);
        entry[0].attr("valueChanged").attr("disconnect")(py::getattr(self, entry[1]));
    }
}

void PropTable::disconnect_states(py::handle self, py::handle state_class) const {
    Attempts attempts;
    for (const Names& n : names()) {
        attempts.attempt([&]() {
            py::object value = py::getattr(self, n.member);
            if (!is_instance(value, state_class)) return;
            disconnect(value.attr("valueChanged"), py::getattr(self, n.handler));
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

py::object current_value(py::handle value, py::handle state_class) {
    if (is_instance(value, state_class)) return value.attr("value");
    return py::reinterpret_borrow<py::object>(value);
}

namespace {

// Whether a plain Python function (or a method bound to one) takes `count`
// positional arguments, read from its code object as inspect reads it:
// 1 or 0; -1 when it is anything else, or its signature is given another way
// (`__signature__`, `__wrapped__`), for inspect to answer.
int plain_function_takes(py::handle value, int count) {
    PyObject* function = value.ptr();
    if (PyMethod_Check(function)) {
        function = PyMethod_GET_FUNCTION(function);
        ++count;  // the instance it is bound to
    }
    if (!PyFunction_Check(function)) return -1;
    if (PyObject_HasAttrString(function, "__signature__") || PyObject_HasAttrString(function, "__wrapped__")) {
        return -1;
    }
    auto* code = reinterpret_cast<PyCodeObject*>(PyFunction_GET_CODE(function));
    PyObject* defaults = PyFunction_GET_DEFAULTS(function);
    const Py_ssize_t given_defaults = defaults ? PyTuple_GET_SIZE(defaults) : 0;
    const Py_ssize_t required = code->co_argcount - given_defaults;
    const bool any_more = code->co_flags & CO_VARARGS;
    if (code->co_kwonlyargcount > 0) {
        // A keyword-only parameter can never be given positionally, so each
        // needs a default, found by its name as a call finds it: entries of
        // `__kwdefaults__` under other names fill nothing.
        PyObject* keyword_defaults = PyFunction_GET_KW_DEFAULTS(function);
        if (!keyword_defaults) return 0;
        const py::object names = py::reinterpret_steal<py::object>(PyCode_GetVarnames(code));
        if (!names) throw py::error_already_set();
        for (Py_ssize_t i = code->co_argcount; i < code->co_argcount + code->co_kwonlyargcount; ++i) {
            PyObject* found = PyDict_GetItemWithError(keyword_defaults, PyTuple_GET_ITEM(names.ptr(), i));
            if (found) continue;
            if (!PyErr_Occurred()) return 0;
            PyErr_Clear();  // a key whose comparison raises: inspect answers for such a function
            return -1;
        }
    }
    return count >= required && (any_more || count <= code->co_argcount) ? 1 : 0;
}

}  // namespace

bool callback_given(const char* file_path, const char* name, py::handle value, bool held) {
    try {
        return truthy(value);
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_Exception)) throw;
        invalid_value(file_path, name, "a callable with a truth value", value, e, held);
    }
}

void require_arity(const char* file_path, const char* name, py::handle value, int count, bool held) {
    if (!PyCallable_Check(value.ptr()) || !callback_given(file_path, name, value, held)) return;
    const std::string expected =
        "a callable that takes " + std::to_string(count) + " positional argument" + (count == 1 ? "" : "s");
    // A function's own code answers without inspect, which costs more than building some widgets.
    if (const int takes = plain_function_takes(value, count); takes >= 0) {
        if (takes == 0) invalid_value(file_path, name, expected, value, held);
        return;
    }
    static py::handle signature = py::object(py::module_::import("inspect").attr("signature")).release();
    py::object bound;
    try {
        bound = signature(value);
    } catch (py::error_already_set&) {
        return;  // no signature to read (a builtin, a binding's function)
    }
    py::tuple arguments(count);
    for (int i = 0; i < count; ++i) arguments[i] = py::none();
    try {
        bound.attr("bind")(*arguments);
        return;
    } catch (py::error_already_set& e) {
        // A signature that cannot answer (its own `bind` fails otherwise) leaves no way to call the callable
        // as the widget will.
        if (!e.matches(PyExc_TypeError)) {
            if (!e.matches(PyExc_Exception)) throw;
            invalid_value(file_path, name, expected, value, e, held);
        }
    }
    invalid_value(file_path, name, expected, value, held);
}

py::object map_or_new_empty(py::object, py::object value) { return truthy(value) ? value : py::dict(); }

py::object prop(py::handle self, const char* name) { return call_method(self, vk::name("_get_", name)); }

}  // namespace vk
