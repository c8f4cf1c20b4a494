// Text field bound to a form field: a `TextField` inside a `Controller`,
// with a helper label under it for the form's error message. Every value the
// text field reports (converted for `type` "int" or "float") is emitted with
// `valueChanged` and then handed to the form's `useState` setter.
#include <cmath>
#include <string>

#include "velkin/core.h"

#include "form_field.h"

namespace py = pybind11;
using hook_form::require_text;
using hook_form::require_whole_number;
using vk::arg;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

// ---------------------------------------------------------------- construction

// The text field, given the field's own options by name and the caller's
// further arguments; a caller's extra option of the same name as one of the
// field's own would be given twice. The common call, with no further
// arguments, names its keywords with interned names in one vectorcall.
py::object build_text_field(const vk::Call& c, py::handle value, py::handle multiline) {
    const std::initializer_list<std::pair<py::handle, py::object>> own = {
        {"key"_n, c[2]},
        {"label"_n, c[3]},
        {"value"_n, py::reinterpret_borrow<py::object>(value)},
        {"type"_n, c[6]},
        {"defaultValue"_n, c[5]},
        {"multiline"_n, py::reinterpret_borrow<py::object>(multiline)},
        {"InputProps"_n, c[11]},
        {"placeholder"_n, c[13]},
        {"error"_n, py::bool_(true)},
    };
    py::tuple extra_args = c.varargs();
    py::dict extra = c.varkw();
    if (extra_args.empty() && extra.empty()) return vk::call_kw(G("TextField"_n), own);
    py::dict keywords;
    for (const auto& option : own) keywords[option.first] = option.second;
    for (auto item : extra) {
        if (keywords.contains(item.first)) {
            vk::type_error(vk::call_name(G("TextField"_n)).cast<std::string>() +
                           " got multiple values for keyword argument '" + item.first.cast<std::string>() + "'");
        }
        keywords[item.first] = item.second;
    }
    return G("TextField"_n)(*extra_args, **keywords);
}

// ---------------------------------------------------------------- numbers

enum class NumberKind { None, Whole, Decimal };

// Which number a field of `type` holds: "int" and "float" are told by
// equality, so any other value, the number classes included, means none.
NumberKind number_kind(py::handle type) {
    if (type.is_none()) return NumberKind::None;  // None equals neither text
    if (type.equal("int"_n)) return NumberKind::Whole;
    if (type.equal("float"_n)) return NumberKind::Decimal;
    return NumberKind::None;
}

// Whether `text` is a number written as the text field takes one from the
// keyboard: an optional sign and ASCII digits; a decimal number may also
// have a fraction ("1.5", ".5", "1.") and an exponent ("2e-3"). The empty
// text, no number, passes too.
bool written_as_number(const std::string& text, bool whole) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (n == 0) return true;
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::size_t integer = digits();
    if (whole) return integer > 0 && i == n;
    std::size_t fraction = 0;
    if (i < n && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (integer + fraction == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == n;
}

bool finite(py::handle decimal) { return std::isfinite(decimal.cast<double>()); }

const char* const kWholeText = "a whole number in decimal digits that int() reads, or an empty text";
const char* const kDecimalText = "a finite decimal number, or an empty text";

// A number field shows its initial text as it stands, so that text must be
// one the field takes from the keyboard: a number of its kind that Python
// holds as written (int() within its digit limit, a finite float), or none.
void require_number_text(py::handle text, const char* prop, NumberKind kind) {
    if (text.is_none() || kind == NumberKind::None) return;
    const bool whole = kind == NumberKind::Whole;
    bool readable = written_as_number(vk::utf8(text), whole);
    if (readable && py::len(text) > 0) {
        try {
            py::object number = vk::builtin(whole ? "int" : "float")(text);
            readable = whole || finite(number);
        } catch (py::error_already_set& e) {
            if (!e.matches(PyExc_ValueError)) throw;  // more digits than int() converts
            readable = false;
        }
    }
    if (!readable) vk::invalid_value(hook_form::kModule, prop, whole ? kWholeText : kDecimalText, text);
}

// ---------------------------------------------------------------- construction checks

void check_arguments(const vk::Call& c) {
    require_text(c[1], "name", false);
    require_text(c[2], "key", true);
    require_text(c[4], "value", true);
    require_text(c[5], "defaultValue", true);
    require_whole_number(c[10], "spacing", true);
    require_text(c[12], "helperText", true);
    require_text(c[13], "placeholder", true);
    hook_form::require_truth_value(c[8], "multiline");
    NumberKind kind;
    try {
        kind = number_kind(c[6]);
    } catch (py::error_already_set&) {
        vk::invalid_type(hook_form::kModule, "type", "a value that compares with \"int\" and \"float\"", c[6]);
    }
    require_number_text(c[4], "value", kind);
    require_number_text(c[5], "defaultValue", kind);
}

void build_helper_label(py::object self, py::object layout) {
    py::object label = G("QLabel"_n)(self);
    vk::set_member(self, "lbl_helper_text"_n, label);
    vk::call_method(label, "setFixedHeight"_n, 14);
    py::object caption = G("useTheme"_n)().attr("typography"_n).attr("caption"_n);
    const std::string declarations = vk::utf8(py::str(caption.attr("to_qss_props"_n)()));
    // A new label holds no text yet: nothing to compare with or to polish first.
    vk::call_method(label, "setStyleSheet"_n, vk::text(hook_form::helper_caption_style(declarations)));
    vk::call_method(layout, "addWidget"_n, label);
}

void construct(vk::Call& c) {
    check_arguments(c);
    py::object self = c[0];
    py::object name = c[1], value = c[4], default_value = c[5], multiline = c[8];
    c.super_call("__init__"_n, {});
    vk::set_member(self, "_name"_n, name);
    vk::set_member(self, "_key"_n, c[2]);
    vk::set_member(self, "_value"_n, value);
    vk::set_member(self, "_InputProps"_n, c[11]);
    vk::set_member(self, "_placeholder"_n, c[13]);
    hook_form::take_form_setter(G, self);
    vk::set_member(self, "_label"_n, c[3]);
    vk::set_member(self, "_defaultValue"_n, default_value);
    if (!default_value.is_none()) vk::set_member(self, "_value"_n, default_value);
    vk::set_member(self, "_stateSignal"_n, py::none());
    vk::set_member(self, "_field"_n, c[7]);
    vk::set_member(self, "_type"_n, c[6]);

    // Margins and spacing are set before the layout is installed, so the
    // field's layout is not invalidated for them.
    py::object layout = G("QVBoxLayout"_n)();
    vk::call_method(layout, "setContentsMargins"_n, 0, 0, 0, 0);
    vk::call_method(layout, "setSpacing"_n, 0);
    vk::call_method(self, "setLayout"_n, layout);
    vk::call_method(self, "setObjectName"_n, py::str(G("uuid"_n).attr("uuid4"_n)()));
    if (!truthy(multiline)) vk::call_method(self, "setFixedHeight"_n, 60);

    py::object text_field = build_text_field(c, default_value.is_none() ? value : default_value, multiline);
    vk::set_member(self, "textField"_n, text_field);
    vk::call_method(layout, "addWidget"_n, hook_form::controller_in(G, self, name, text_field));
    build_helper_label(self, layout);
    text_field.attr("valueChanged"_n).attr("connect"_n)(self.attr("set_only_value_not_change_text"_n));
}

// ---------------------------------------------------------------- the value

bool is_empty(py::handle value) {
    return value.is_none() || (py::isinstance<py::str>(value) && py::len(value) == 0);
}

// The value as the field keeps it: a whole or decimal number for `type`
// "int" or "float" (by Python's own int() and float()), any value otherwise.
// An emptied number field holds None. A number field takes only what it
// takes from the keyboard: a whole number that str() can write (within
// Python's digit limit), a finite decimal number.
py::object converted(py::object self, py::object value) {
    const NumberKind kind = number_kind(self.attr("_type"_n));
    if (kind == NumberKind::None) return value;
    if (is_empty(value)) return py::none();
    if (kind == NumberKind::Decimal) {
        py::object number = vk::builtin("float")(value);
        if (!finite(number)) {
            hook_form::refuse_value(self,
                                    "take " + vk::printable(py::repr(number)) + " (expected " + kDecimalText + ")");
        }
        return number;
    }
    py::object number = vk::builtin("int")(value);
    try {
        (void)py::str(number);
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_ValueError)) throw;
        hook_form::refuse_value(self, "show this whole number: " + vk::printable(e.value()));
    }
    return number;
}

void take_value(py::object self, py::object value) {
    vk::set_member(self, "_value"_n, value);
    self.attr("valueChanged"_n).attr("emit"_n)(value);
}

void set_only_value_not_change_text(py::object self, py::object value) {
    py::object number = converted(self, value);
    hook_form::require_form_can_compare(self, number);
    take_value(self, number);
    self.attr("_setState"_n)(self.attr("_value"_n));
}

// Everything that can fail runs first: the conversion, writing the value as
// the text field will show it (a caller's __str__ may raise, or answer only
// once), and the form's comparison, so a value that cannot be shown or kept
// is neither kept, emitted nor reported. The text field is handed the text
// written here, so the value's __str__ is asked once.
void set_value(py::object self, py::object value) {
    py::object number = converted(self, value);
    py::object shown = number.is_none() ? number : py::object(vk::text(vk::utf8(py::str(number))));
    hook_form::require_form_can_compare(self, number);
    take_value(self, number);
    // A slot of valueChanged may have set another value meanwhile; that one is shown as it stands.
    py::object held = self.attr("_value"_n);
    vk::call_kw(self.attr("textField"_n).attr("_set_value"_n),
                {{"value"_n, held.is(number) ? shown : held}, {"valueChanged"_n, py::bool_(false)}});
    self.attr("_setState"_n)(self.attr("_value"_n));
}

// ---------------------------------------------------------------- the text field's error display

void text_field_error(py::object self, py::object messages) {
    py::dict slot;
    slot["slot"] = "error";
    slot["message"] = messages;
    self.attr("textField"_n).attr("_set_slot"_n)(slot);
}

void text_field_valid(py::object self) {
    py::dict slot;
    slot["slot"] = "valid";
    self.attr("textField"_n).attr("_set_slot"_n)(slot);
}

// ---------------------------------------------------------------- the class

const char* const kSorvikDoc = R"(A text field bound to one field of a form provider.

Every value the text field reports becomes the field's value (a whole or
decimal number for `type` "int" or "float", None when such a field is
emptied); it is emitted with `valueChanged` and then handed to the form.
`set_value(value)` sets the value from the program the same way and shows it
in the text field. An error the form sends for `name` shows under the field
and in the text field's own error display, and is the input's accessible
description while it shows.

A number field takes what it takes from the keyboard: its `value` and
`defaultValue` are empty or a number of its kind written in decimal digits
(else ValueError naming the prop), and a value given to `set_value` (or
reported) that is not a finite float, or a whole number too long for str()
under `sys.get_int_max_str_digits()`, raises ValueError naming the field.
A value that cannot be converted or shown (its `__str__` raises) changes
nothing: the error comes before anything is kept, emitted or reported. So
does a value the form cannot compare with the value it holds (one whose
`!=` raises or has no truth value, as an array's): ValueError naming the
field.

Args:
    name (str): the form field's name.
    key (str or None, default None): handed to the text field.
    label (str, State, callable or None, default None): the text field's label.
    value (str or None, default None): the initial value, shown in the text field.
    defaultValue (str or None, default None): when given, the initial value in place of `value`.
    type (any, default None): "int" or "float" makes every new value a number of that kind;
        anything else keeps the reported value as it is.
    field (any, default None): kept for the caller; no effect.
    multiline (bool, default False): a multi-line text field; a single-line field is 60 px high.
        Read by its truth value; a value that has none is refused (TypeError).
    options (any, default None): accepted, not used.
    spacing (int or None, default None): accepted, not used.
    InputProps (any, default None): handed to the text field.
    helperText (str or None, default None): accepted, not shown; the label under the field
        shows the form's error messages.
    placeholder (str or None, default None): the text field's placeholder.
    Further positional and named arguments go to the text field.
    stateSignal: the form's state signal; the field shows the error the form sends for `name`.)";

void define_sorvik(vk::Module& m) {
    vk::ClassBuilder cls(m, "Sorvik", {G("QWidget"_n)}, kSorvikDoc, __FILE__);
    hook_form::define_form_binding(cls, G, {text_field_error, text_field_valid});
    cls.def("__init__",
            {arg("name").annotated("str"), arg("key", py::none()).annotated("str"),
             arg("label", py::none()).annotated("Optional[Union[str, State, Callable]]"),
             arg("value", py::none()).annotated("str"), arg("defaultValue", py::none()).annotated("str"),
             arg("type", py::none()).annotated("object"), arg("field", py::none()).annotated("object"),
             arg("multiline", false).annotated("bool"), arg("options", py::none()).annotated("object"),
             arg("spacing", py::none()).annotated("int"), arg("InputProps", py::none()).annotated("object"),
             arg("helperText", py::none()).annotated("str"), arg("placeholder", py::none()).annotated("str"),
             vk::varargs(), vk::varkw()},
            "", construct);
    cls.def("set_only_value_not_change_text", {arg("value")},
            "Take the value the text field reports, emit it and hand it to the form.",
            set_only_value_not_change_text);
    // A declared slot: the binding connects the text field's signal to it
    // without making a slot of its own for every field.
    cls.decorate(G("Slot"_n)(vk::builtin("object")));
    cls.def("set_value", {arg("value"), arg("setText", true)},
            "Set the value from outside: emit it, show it in the text field and hand it to the form.",
            [](py::object self, py::object value) { set_value(self, value); });
    cls.finish();
}

}  // namespace

VELKIN_MODULE(sorvik, m) {
    m.import_module("uuid");
    m.import_names("typing", {"Callable", "Optional", "Union"});
    m.import_names("qtpy.QtCore", {"Qt", "Signal", "Slot", "Property"});
    m.import_names("qtpy.QtWidgets", {"QWidget", "QVBoxLayout", "QLabel"});
    m.import_names("velkin.hooks", {"useState"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("..controller", {"Controller"});
    m.import_names("..textfield", {"TextField"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_all("velkin.qss_name");
    G.bind(m);
    define_sorvik(m);
}
