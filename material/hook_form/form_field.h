// What every form-bound field shares: the helper label's style texts and the
// form-state binding.
//
// A form provider hands each field its state signal by assigning it to the
// field's `stateSignal` property; the field connects the signal to its
// declared slot `state`, so Qt drops the connection when the field dies.
// Every form state reaches every field; a field acts only on a state whose
// "field" is its own `_name`: an error shows the first message in
// `lbl_helper_text` in the theme's caption size and error colour, a valid
// state hides the label; either way the field's control is described by what
// the label shows. The text field also switches its inner input's error
// display, through the hooks given to `define_form_binding`.
#pragma once

#include <string>

#include "velkin/core.h"

namespace hook_form {
namespace py = pybind11;

// ---------------------------------------------------------------- style texts

// The error style the helper label takes when the form reports an error.
inline std::string helper_error_style(const std::string& font_size, const std::string& font_weight,
                                      const std::string& color) {
    const std::string in16(16, ' '), in20(20, ' ');
    return "\n" + in20 + "padding-left: 8px;" + "\n" + in20 + "font-size: " + font_size + ";" + "\n" + in20 +
           "font-weight: " + font_weight + ";" + "\n" + in20 + "color: " + color + ";" + "\n" + in16;
}

// The text field's helper label before the form has said anything.
inline std::string helper_caption_style(const std::string& caption_declarations) {
    const std::string in8(8, ' '), in12(12, ' ');
    return "\n" + in12 + "padding-left: 8px;" + "\n" + in12 + caption_declarations + "\n" + in12 +
           "font-size: 11px;" + "\n" + in8;
}

// ---------------------------------------------------------------- the binding

// What a field does to its inner widgets besides the helper label; null: nothing.
// `described` gives the control that what the helper label shows describes
// (null: none; a text field describes its input itself, through `error`).
struct InnerDisplay {
    void (*error)(py::object field, py::object messages) = nullptr;
    void (*valid)(py::object field) = nullptr;
    py::object (*described)(py::object field) = nullptr;
};


// Item 0 of the form's messages as text; a message list with no items shows
// an empty text, so an error without words still shows as an error.
inline py::str first_message(py::object messages) {
    py::object first;
    try {
        first = messages[py::int_(0)];
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_IndexError)) throw;
        return py::str("");
    }
    return py::str(first);
}

// The helper label's error style in the colours of `theme`.
inline std::string error_style_of(py::object theme) {
    using namespace vk::literals;
    py::object caption = theme.attr("typography"_n).attr("caption"_n);
    const std::string size = vk::utf8(py::str(caption.attr("fontSize"_n)));
    const std::string weight = vk::utf8(py::str(caption.attr("fontWeight"_n)));
    const std::string color = vk::utf8(py::str(theme.attr("palette"_n).attr("error"_n).attr("main"_n)));
    return helper_error_style(size, weight, color);
}

inline void show_error(py::object theme, py::object field, py::object messages, const InnerDisplay& inner) {
    using namespace vk::literals;
    if (inner.error) inner.error(field, messages);
    py::object label = field.attr("lbl_helper_text"_n);
    py::str text = first_message(messages);
    const std::string style = error_style_of(theme);
    label.attr("setText"_n)(text);
    vk::set_style_sheet(label, style);
    // The error style stays on the label from now on; it takes the colours of
    // each new mode, as a label styled in that mode would show them (the
    // light mode's red does not read on the dark paper).
    if (!vk::truthy(py::getattr(field, "_error_follows_theme"_n, py::bool_(false)))) {
        theme.attr("signal"_n).attr("changed"_n).attr("connect"_n)(field.attr("_restyle_error"_n));
        py::setattr(field, "_error_follows_theme"_n, py::bool_(true));
    }
    if (!vk::truthy(label.attr("isVisible"_n)())) label.attr("show"_n)();
}

// A screen reader hears, after a control's name, what the field shows under
// it: the helper label's text while the label shows one.
inline void describe_by_label(const vk::Globals& G, py::object field, const InnerDisplay& inner) {
    using namespace vk::literals;
    if (!inner.described) return;
    py::object control = inner.described(field);
    if (control.is_none()) return;
    py::object label = field.attr("lbl_helper_text"_n);
    py::object text = vk::truthy(label.attr("isHidden"_n)()) ? py::none() : py::object(label.attr("text"_n)());
    G("describe"_n)(control, "message", text);
}

inline void receive_state(const vk::Globals& G, py::object field, py::object state, const InnerDisplay& inner) {
    using namespace vk::literals;
    // The theme is asked on every state, also one meant for another field.
    py::object theme = G("useTheme"_n)();
    py::object get = state.attr("get"_n);
    py::object name = field.attr("_name"_n);
    if (!name.equal(get(py::str("field")))) return;
    if (vk::truthy(get(py::str("error")))) {
        show_error(theme, field, get(py::str("error_message")), inner);
    } else {
        if (inner.valid) inner.valid(field);
        field.attr("lbl_helper_text"_n).attr("hide"_n)();
    }
    describe_by_label(G, field, inner);
}

// A rejected signal leaves the field as it was: `connect` is looked up and
// called before the signal is kept.
inline void assign_state_signal(py::object field, py::object signal) {
    using namespace vk::literals;
    py::object connect = signal.attr("connect"_n);
    connect(field.attr("state"_n));
    vk::set_member(field, "_stateSignal"_n, signal);
}

// Declares `valueChanged`, the `stateSignal` property and the `state` slot on
// the class being built, in that order. `G` must outlive the class (a module
// static does).
inline void define_form_binding(vk::ClassBuilder& cls, const vk::Globals& G, InnerDisplay inner = {}) {
    using vk::arg;
    cls.attr("valueChanged", G("Signal")(vk::builtin("object")));
    // Declared bool for Qt, the property holds whatever signal the form assigns.
    py::object getter = cls.function("stateSignal", {arg("self")}, "The form's state signal.",
                                     [](py::object self) { return py::getattr(self, "_stateSignal"); });
    getter.attr("__annotations__")["return"] = "Any";
    py::object setter = cls.function("stateSignal", {arg("self"), arg("value").annotated("Any")},
                                     "Connect the form's state signal to `state`.", assign_state_signal);
    cls.attr("stateSignal", G("Property")(vk::builtin("bool"), getter, setter));
    const vk::Globals* globals = &G;
    cls.def("state", {arg("state")}, "Show or hide the form's error message for this field.",
            [globals, inner](py::object self, py::object state) { receive_state(*globals, self, state, inner); });
    cls.decorate(G("Slot")(vk::builtin("object")));
    cls.def("_restyle_error", {}, "Show the helper label's error style in the theme's present colours.",
            [globals](py::object self) {
                using namespace vk::literals;
                vk::set_style_sheet(self.attr("lbl_helper_text"_n), error_style_of((*globals)("useTheme"_n)()));
            });
    // The helper text pads one side, which Qt lays out when it polishes the
    // label's text: a new direction needs a new polish. The label has taken
    // the direction by the time its field hears of it.
    cls.def_override(
        "changeEvent", {arg("event")}, "Lay the helper text out again for a new direction.",
        [](vk::Call& c) {
            using namespace vk::literals;
            c.super().attr("changeEvent"_n)(c[1]);
            if (!vk::is_direction_change(c[1])) return;
            py::object label = py::getattr(c[0], "lbl_helper_text"_n, py::none());
            if (!label.is_none() && vk::is_alive(label) && vk::truthy(label.attr("styleSheet"_n)())) {
                vk::refresh_style_sheet(label);
            }
        },
        [](vk::Call& c) { return c.super().attr("changeEvent")(c[1]); });
}

// `Controller(name=name, control=False, render=render)`, built as a child of
// `field`: the field's layout then has nothing to move, where a controller
// built on its own would have its whole tree re-parented into the field, and
// the fonts, palettes and style sheets below it resolved again.
inline py::object controller_in(const vk::Globals& G, py::handle field, py::handle name, py::handle render) {
    using namespace vk::literals;
    return vk::call_kw(G("Controller"_n), {{"name"_n, py::reinterpret_borrow<py::object>(name)},
                                           {"control"_n, py::bool_(false)},
                                           {"render"_n, py::reinterpret_borrow<py::object>(render)},
                                           {"parent"_n, py::reinterpret_borrow<py::object>(field)}});
}

// `self._state, self._setState = useState(None)`.
inline void take_form_setter(const vk::Globals& G, py::object self) {
    using namespace vk::literals;
    py::tuple pair = vk::unpack(G("useState"_n)(py::none()), 2);
    vk::set_member(self, "_state"_n, pair[0]);
    vk::set_member(self, "_setState"_n, pair[1]);
}

// "Argument 'x' has incorrect type ..." unless `value` is exactly a str (or
// None where `none_ok`).
inline void require_text(py::handle value, const char* argument, bool none_ok) {
    vk::require_exact_type(value, argument, py::type::of(py::str()), none_ok);
}

inline void require_whole_number(py::handle value, const char* argument, bool none_ok) {
    vk::require_exact_type(value, argument, "int", none_ok);
}

// ---------------------------------------------------------------- props that can never work

// The package path the fields' own refusals name.
inline const std::string kModule = "velkin.material.hook_form";

// A prop used by its truth value must have one (an array of several values,
// for one, refuses to say).
inline void require_truth_value(py::handle value, const char* prop) {
    try {
        (void)vk::truthy(value);
    } catch (py::error_already_set&) {
        vk::invalid_type(kModule, prop, "bool", value);
    }
}

// A value shown as text (a `State`'s current value; a callable is called,
// with no argument, by the label that shows it) must let str() write it and
// tell its truth value.
inline void require_writable(py::handle value, const std::string& prop, const char* expected,
                             py::handle state_class) {
    py::object displayed = py::reinterpret_borrow<py::object>(value);
    const bool held = vk::is_instance(value, state_class);
    if (held) displayed = displayed.attr("value");
    if (displayed.is_none()) return;
    if (vk::truthy(vk::builtin("callable")(displayed))) {
        vk::require_arity(kModule.c_str(), prop.c_str(), displayed, 0, held);
        return;
    }
    try {
        (void)vk::truthy(displayed);
        (void)py::str(displayed);
    } catch (py::error_already_set&) {
        vk::invalid_type(kModule, prop.c_str(), expected, value);
    }
}

// ---------------------------------------------------------------- values a field refuses

// "velkin.material.hook_form: field 'age' cannot <why>": a value the field
// cannot hold, refused by `set_value` or a report before anything changes.
[[noreturn]] inline void refuse_value(py::handle field, const std::string& why) {
    using namespace vk::literals;
    vk::value_error(kModule + ": field '" + vk::printable(field.attr("_name"_n)) + "' cannot " + why);
}

// The same, for a value found unusable when it was tried: `cause` becomes
// the refusal's `__cause__`.
[[noreturn]] inline void refuse_value(py::handle field, const std::string& why, py::error_already_set& cause) {
    using namespace vk::literals;
    const std::string message = kModule + ": field '" + vk::printable(field.attr("_name"_n)) + "' cannot " + why;
    py::raise_from(cause, PyExc_ValueError, message.c_str());
    throw py::error_already_set();
}

// The form keeps a value only when it differs (`!=`, by truth value) from
// the one it holds. A value for which that has no answer (an array's
// comparison, an `__ne__` that raises) would fail there, after the field had
// kept, emitted and shown it, so it is refused first, by the field's name.
inline void require_form_can_compare(py::handle field, py::handle value) {
    using namespace vk::literals;
    py::object held = field.attr("_state"_n).attr("value"_n);
    try {
        (void)vk::differs(held, value);
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_Exception)) throw;
        refuse_value(field, "take " + vk::shown(value) + " (expected a value the form can tell apart from " +
                                vk::shown(held) + " with '!=')",
                     e);
    }
}

// A callback prop is something to call, or None.
inline void require_callback(py::handle value, const char* prop) {
    if (!value.is_none() && !vk::truthy(vk::builtin("callable")(value))) {
        vk::invalid_type(kModule, prop, "Callable | None", value);
    }
}

}  // namespace hook_form
