// Props: the named constructor options of a widget, kept as a table.
//
// Each prop has a setter `_set_<prop>(value)` that stores the value unchanged
// in `_<prop>` (a `State` as the `State`), wrapped once at class creation by
// the package's `_validate_param` with the accepted types and, where given,
// the allowed values or a predicate (and, for a prop the widget calls, the
// number of arguments a callable must take); a getter `_get_<prop>()` that returns a
// stored `State`'s current `value` and any other value as stored; and, for
// widgets that follow `State`s, a handler `_on_<prop>_changed()` that re-runs
// the setter with the stored `State` and then performs the prop's refresh.
// One `PropTable` describes all of that and defines the members; it holds no
// Python object of its own (only the interned member names, which live as
// long as the process), so it can be a plain static of the module.
//
// A table may also check the value a `State` holds (`StateValues::Checked`),
// when the `State` is given and again whenever it changes, since the
// handlers re-run the setter: against the prop's accepted types other than
// `State` and its allowed values, refused with `vk::invalid_type` or
// `vk::invalid_value` ("... got State holding int (3)"). A predicate is
// not applied: it bounds what may be given, while a `State` may move a prop
// to any value of its type that the widget shows as it can (a count of 0, a
// page past the last). In a prop that admits None, a value that tests false
// passes: the widget takes it for the empty value (the bar's `page`, a
// callback left out).
//
// A prop with no accepted types is not wrapped (its setter takes any value);
// a prop with a `stored` function keeps what that function returns for the
// value (its own checks, which raise to refuse the value and leave the old
// one, a diagnostic, a computed default), still inside the `_validate_param`
// wrapper when it has one; a prop may also have no getter.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <pybind11/pybind11.h>

#include "velkin/function.h"
#include "velkin/klass.h"

namespace vk {
namespace py = pybind11;

// A default value: None, a truth value, a whole number or a text.
using Default = std::variant<std::nullptr_t, bool, long long, const char*>;
py::object to_python(const Default& value);

struct PropCheck {
    enum Kind { None, ValidValues, Validator };
    Kind kind = None;
    const char* valid_values = nullptr;       // name of the class attribute holding the list
    bool (*predicate)(py::handle) = nullptr;  // the validator's test of one value
};

inline PropCheck valid_values(const char* class_attribute) { return {PropCheck::ValidValues, class_attribute, nullptr}; }
inline PropCheck validator(bool (*predicate)(py::handle)) { return {PropCheck::Validator, nullptr, predicate}; }

struct Prop {
    const char* name;
    Default default_value;
    const char* declared;               // declared type text of the constructor parameter
    std::vector<const char*> accepted;  // accepted types, by name: module names, builtins, typing names, "None";
                                        // empty: the setter is not validated and stores anything
    PropCheck check;
    void (*refresh)(py::object self) = nullptr;  // after the prop's State changed; null: nothing
    // What the setter keeps for an accepted value; null: the value as given.
    py::object (*stored)(py::object self, py::object value) = nullptr;
    bool getter = true;  // false: no `_get_<prop>`
    // For a prop the widget calls: how many positional arguments it passes.
    // A callable (or a `State`'s callable, when given) whose signature says
    // it cannot take them is refused by `require_arity`; -1: not checked.
    int arity = -1;
};

// The value a prop holds now: a `State`'s current `value` (told apart by a
// type test against `state_class`), anything else as it is.
py::object current_value(py::handle value, py::handle state_class);

// For `stored`: the value when it is true, else a new empty map, so two
// widgets built without the prop never share one.
py::object map_or_new_empty(py::object self, py::object value);

enum class StateValues { Unchecked, Checked };

class PropTable {
public:
    PropTable(std::string file_path, std::vector<Prop> props, StateValues state_values = StateValues::Unchecked)
        : file_path_(std::move(file_path)), props_(std::move(props)), state_values_(state_values) {}

    const std::vector<Prop>& props() const { return props_; }

    // Constructor parameters: one per prop, with its default and declared type.
    std::vector<Param> params() const;

    // `_set_<prop>` (validated) then `_get_<prop>`, per prop in table order.
    void define_accessors(ClassBuilder& cls) const;
    // `_on_<prop>_changed`, per prop in table order.
    void define_handlers(ClassBuilder& cls) const;

    // Calls `self._set_<prop>(value)` for each prop in order; the values are
    // `call[first]`, `call[first + 1]`, ...
    // Where the setter the instance finds is the very one this table defined
    // (no subclass or instance has put another in its place) and the value is
    // one its `_validate_param` wrapper lets through (one of the accepted
    // types, among the allowed values, passing the predicate), the setter's
    // own steps run here without the two calls in between; any other value
    // goes through the wrapper, which refuses it in its own words.
    void assign(py::handle self, const Call& call, std::size_t first) const;

    // Connects / disconnects `valueChanged` of every prop member that holds a
    // `State` to the prop's handler. Disconnecting attempts every prop: a
    // failed disconnection (a `State` that was never connected) is passed
    // over, and any other error (a member or a signal that cannot be read) is
    // raised once every prop has been tried, the first one met.
    // `connect_states` returns what it connected, as (`State`, handler name)
    // pairs; `disconnect_connected` undoes exactly those, whatever the
    // members hold by then.
    py::list connect_states(py::handle self, py::handle state_class) const;
    void disconnect_states(py::handle self, py::handle state_class) const;
    static void disconnect_connected(py::handle self, py::handle connected);

private:
    static py::dict validation(ClassBuilder& cls, const Prop& p, const std::string& file_path);

    struct Setter;  // one prop's setter as defined, for `assign`
    // Each prop's member, setter and handler names, interned once for the
    // calls every construction and every teardown makes.
    struct Names {
        py::handle member, setter, handler;
    };
    const std::vector<Names>& names() const;

    std::string file_path_;
    std::vector<Prop> props_;
    StateValues state_values_;
    // Filled by `define_accessors`, for the class it defines.
    mutable std::vector<std::shared_ptr<const Setter>> setters_;
    mutable std::vector<Names> names_;
};

// `signal.disconnect(slot)`; false when the binding refuses (the slot was
// never connected, or is gone), whether it says so by its result, a warning
// or an error.
bool disconnect(py::handle signal, py::handle slot);

// A clean-up that goes on past errors: `attempt` runs each step, keeping the
// first Python error met; `finish` raises it, if any.
class Attempts {
public:
    template <class F>
    void attempt(F&& step) {
        try {
            step();
        } catch (py::error_already_set& e) {
            if (!first_) first_ = std::make_unique<py::error_already_set>(std::move(e));
        }
    }
    void finish() {
        if (first_) {
            auto e = std::move(first_);
            throw std::move(*e);
        }
    }

private:
    std::unique_ptr<py::error_already_set> first_;
};

// A callback prop's value (`held`: the value of the `State` given for it),
// when it is a callable that tests true, must take `count` positional arguments,
// as the widget calls it: one whose signature says it cannot is refused with
// `vk::invalid_value` ("... (expected a callable that takes 2 positional
// arguments)"). So is a callable whose truth value or whose signature's
// `bind` raises (the error becomes the refusal's `__cause__`). A callable
// without a signature Python can read passes, and so does anything that is
// not callable (the type check speaks for it).
void require_arity(const char* file_path, const char* name, py::handle value, int count, bool held = false);

// Whether a callback prop's value (`held`: a `State`'s) is given, by its
// truth value as a widget tests it: a callable that tests false stands for
// none. One that cannot tell (its `__bool__` or `__len__` raises) could never
// be told from none, and is refused with `vk::invalid_value`, by name.
bool callback_given(const char* file_path, const char* name, py::handle value, bool held = false);

// The current value of a prop: `self._get_<prop>()` through the instance, so
// a subclass may override the getter.
py::object prop(py::handle self, const char* name);

}  // namespace vk
