// Checkbox fields bound to a form field.
//
// `Pemrick` is one checkbox with its label: every change the checkbox
// reports becomes the field's value, emitted with `valueChanged` and then
// handed to the form's `useState` setter. `RHFMultiCheckbox` is a group of
// options whose value is the list of the checked options' values, in the
// order they were checked; it reports through `valueChanged` only.
#include <string>
#include <vector>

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


// ================================================================ Pemrick

// What the label under the box shows describes the checkbox.
const hook_form::InnerDisplay checkbox_display{nullptr, nullptr,
                                               [](py::object field) {
                                                   return py::object(field.attr("findChild")(G("Checkbox"_n)));
                                               }};

void construct_checkbox_field(vk::Call& c) {
    require_text(c[1], "name", false);
    require_text(c[4], "label", true);
    require_text(c[6], "helperText", true);
    hook_form::require_truth_value(c[3], "checked");
    py::object self = c[0];
    py::object name = c[1], checked = c[3], label = c[4];
    c.super_call("__init__"_n, {});
    vk::set_member(self, "_name"_n, name);
    hook_form::take_form_setter(G, self);
    vk::set_member(self, "_stateSignal"_n, py::none());
    py::object layout = G("QVBoxLayout"_n)();
    vk::call_method(layout, "setContentsMargins"_n, 0, 0, 0, 0);
    vk::call_method(self, "setLayout"_n, layout);
    vk::set_member(self, "_value"_n, py::bool_(truthy(checked)));
    py::object helper = G("QLabel"_n)(self);
    vk::set_member(self, "lbl_helper_text"_n, helper);

    py::object checkbox = vk::call_kw(G("Checkbox"_n), {{"checked"_n, checked}, {"onChange"_n, self.attr("onChange"_n)}});
    py::object pairing = vk::call_kw(G("FormControlLabel"_n), {{"label"_n, label}, {"control"_n, checkbox}});
    py::list children;
    children.append(pairing);
    children.append(helper);
    py::object box = vk::call_kw(G("Box"_n), {{"children"_n, children}});
    vk::call_method(layout, "addWidget"_n, hook_form::controller_in(G, self, name, box));
}

void on_change(py::object self, py::object value) {
    hook_form::require_form_can_compare(self, value);
    vk::set_member(self, "_value"_n, value);
    self.attr("valueChanged"_n).attr("emit"_n)(self.attr("_value"_n));
    self.attr("_setState"_n)(self.attr("_value"_n));
}

const char* const kCheckboxDoc = R"(A checkbox with its label, bound to one field of a form provider.

The field's value starts as True or False, from `checked`. Every change the
checkbox reports (and every call of `onChange(value)`) replaces it; the new
value is emitted with `valueChanged` and then handed to the form. A value
the form cannot compare with the value it holds (one whose `!=` raises or
has no truth value) is refused first with a ValueError naming the field.
An error the form sends for `name` shows under the checkbox, and is the
checkbox's accessible description while it shows.

Args:
    name (str): the form field's name.
    value (any, default None): accepted, not used; the value starts from `checked`.
    checked (bool, default False): whether the box starts checked, by its truth value; a value
        that has none is refused (TypeError).
    label (str or None, default None): the text beside the box; it names the checkbox.
    error (bool, default False): accepted, not used.
    helperText (str or None, default None): accepted, not shown; the label under the
        checkbox shows the form's error messages.
    stateSignal: the form's state signal; the field shows the error the form sends for `name`.)";

void define_pemrick(vk::Module& m) {
    vk::ClassBuilder cls(m, "Pemrick", {G("QFrame"_n)}, kCheckboxDoc, __FILE__);
    hook_form::define_form_binding(cls, G, checkbox_display);
    cls.def("__init__",
            {arg("name").annotated("str"), arg("value", py::none()).annotated("object"),
             arg("checked", false).annotated("bool"), arg("label", py::none()).annotated("str"),
             arg("error", false).annotated("bool"), arg("helperText", py::none()).annotated("str")},
            "", construct_checkbox_field);
    cls.def("onChange", {arg("value")}, "Take the checkbox's new value, emit it and hand it to the form.", on_change);
    cls.finish();
}

// ================================================================ RHFMultiCheckbox

// What the label under the options shows describes the group.
const hook_form::InnerDisplay group_display{nullptr, nullptr, [](py::object field) { return field; }};

const char* const kGroupDoc = R"(A group of checkboxes bound to one field of a form provider.

The field's value is the list of the values of the checked options, in the
order in which they were checked; it is emitted with `valueChanged` after
every change and read with `get_value()`. The form sets it with `set_value`.
For assistive technology it is a group named by `label` (as the label shows
it, in the current language), described by the text under the options.

Args:
    name (str): the form field's name.
    label (str, State, callable or None, default None): text shown above the options.
    options (list of dict or None, default None): each {"label": text, "value": value}; the
        label names its checkbox. An option without one of the keys is refused with a KeyError,
        an item that is no map with a TypeError, each naming the option ("options[1]").
    row (bool, default False): lay the options out in a row instead of a column.
    spacing (int, default 0): kept for the caller; the layout's own spacing applies.
    helperText (str or None, default None): text under the options until the form reports on the field.
    sx (dict or None, default None): kept for the caller; no style is applied from it.
    Further positional and named arguments are accepted and not used.
    stateSignal: the form's state signal; the group shows the error the form sends for `name`.)";

// Each option must answer the two look-ups the group makes; which one fails
// is named with the option's place: a KeyError for a missing entry, a
// TypeError for an item that cannot be looked into ("a", 3).
const char* const kLabelTypes = "str | State | Callable | None";

void check_options(py::handle options) {
    if (options.is_none()) return;
    const char* const expected = "a map with the keys 'label' and 'value'";
    Py_ssize_t index = 0;
    for (auto option : vk::snapshot(options)) {
        const std::string place = "options[" + std::to_string(index++) + "]";
        for (const char* key : {"label", "value"}) {
            py::object entry;
            try {
                entry = option[py::str(key)];
            } catch (py::error_already_set& e) {
                if (e.matches(PyExc_KeyError)) {
                    throw py::key_error(hook_form::kModule + ": " + place + " has no '" + key + "' (each option is " +
                                        expected + ")");
                }
                vk::invalid_type(hook_form::kModule, place.c_str(), expected, option);
            }
            if (std::string(key) == "label") hook_form::require_writable(entry, place + "['label']", kLabelTypes, G("State"_n));
        }
    }
}

void construct_group(vk::Call& c) {
    require_text(c[1], "name", false);
    vk::require_exact_type(c[3], "options", "list", true);
    require_whole_number(c[5], "spacing", false);
    require_text(c[6], "helperText", true);
    vk::require_exact_type(c[7], "sx", "dict", true);
    check_options(c[3]);
    hook_form::require_writable(c[2], "label", kLabelTypes, G("State"_n));
    hook_form::require_truth_value(c[4], "row");
    py::object self = c[0];
    py::object name = c[1], options = c[3], sx = c[7];
    c.super_call("__init__"_n, {});
    vk::call_method(self, "setObjectName"_n, py::str("RHFMultiCheckbox_") + name);
    vk::set_member(self, "_name"_n, name);
    vk::set_member(self, "_label"_n, c[2]);
    vk::set_member(self, "_options"_n, truthy(options) ? options : py::list());
    vk::set_member(self, "_row"_n, c[4]);
    vk::set_member(self, "_spacing"_n, c[5]);
    vk::set_member(self, "_helperText"_n, c[6]);
    vk::set_member(self, "_sx"_n, truthy(sx) ? sx : py::dict());
    vk::set_member(self, "_value"_n, py::list());
    vk::set_member(self, "_stateSignal"_n, py::none());
    vk::set_member(self, "theme"_n, G("useTheme"_n)());
    vk::call_method(self, "_init_ui");
}

py::object option_pairing(py::object self, py::object option) {
    py::object value = option["value"_n];
    py::object checked = py::bool_(self.attr("_value"_n).contains(value));
    py::object checkbox = vk::call_kw(
        G("Checkbox"_n), {{"value"_n, value}, {"checked"_n, checked}, {"onChange"_n, self.attr("_on_checkbox_change"_n)}});
    return vk::call_kw(G("FormControlLabel"_n),
                       {{"label"_n, option["label"_n]}, {"control"_n, checkbox}, {"parent"_n, self}});
}

// ---------------------------------------------------------------- what a screen reader hears

// The group is a group, named by its label, whatever language or State the
// label shows; Qt's interface for a frame would leave it unnamed. The label
// follows its text first (it connected first), then the group says so.
void follow_group_label(py::object self, py::object label) {
    vk::set_member(self, "_group_label"_n, label);
    py::object given = self.attr("_label"_n);
    const bool state = vk::is_instance(given, G("State"_n));
    if (state) given.attr("valueChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
    if (state || truthy(vk::builtin("callable")(given))) {
        G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
    }
}

py::object group_name(py::object self, py::object which) {
    if (!which.equal(G("QAccessible"_n).attr("Text"_n).attr("Name"_n))) return py::none();
    py::object label = py::getattr(self, "_group_label"_n, py::none());
    if (label.is_none()) return py::none();
    py::object shown = G("QLabel"_n).attr("text"_n)(label);
    return truthy(shown) ? shown : py::none();
}

vk::AccessibleTraits group_traits() {
    vk::AccessibleTraits traits;
    traits.role = [](py::object) { return G("QAccessible"_n).attr("Role"_n).attr("Grouping"_n); };
    traits.text = group_name;
    return traits;
}

// The group's own widgets are built as its children, so the layouts that
// take them have nothing to re-parent (and nothing to resolve again below).
void init_ui(py::object self) {
    const bool row = truthy(self.attr("_row"_n));
    py::object group = G("QVBoxLayout"_n)();
    vk::call_method(group, "setContentsMargins"_n, 0, 0, 0, 0);
    py::object options = row ? G("QHBoxLayout"_n)() : G("QVBoxLayout"_n)();
    py::object alignment = G("Qt"_n).attr("AlignmentFlag"_n);
    vk::call_method(options, "setAlignment"_n, row ? alignment.attr("AlignLeft"_n) : alignment.attr("AlignTop"_n));
    vk::call_method(options, "setContentsMargins"_n, 0, 0, 0, 0);
    vk::call_method(self, "setLayout"_n, group);
    py::str object_name = vk::call_method(self, "objectName"_n);

    if (truthy(self.attr("_label"_n))) {
        py::dict sx;
        sx["color"] = "palette.text.secondary";
        py::object label =
            vk::call_kw(G("Typography"_n), {{"text"_n, self.attr("_label"_n)}, {"sx"_n, sx}, {"parent"_n, self}});
        vk::call_method(label, "setObjectName"_n, object_name + py::str("_label"));
        vk::call_method(group, "addWidget"_n, label);
        follow_group_label(self, label);
    }
    // The options layout joins the group before it takes any option: a widget
    // added to a layout that is not yet on a widget stays referenced by that
    // layout's Python wrapper even after the widget is deleted or taken out,
    // and PySide6 then crashes when the collector frees the group.
    vk::call_method(group, "addLayout"_n, options);
    for (auto option : vk::snapshot(self.attr("_options"_n))) {
        vk::call_method(options, "addWidget"_n, option_pairing(self, py::reinterpret_borrow<py::object>(option)));
    }

    py::object helper_text = self.attr("_helperText"_n);
    py::object helper = G("QLabel"_n)(truthy(helper_text) ? helper_text : py::str(""), self);
    vk::set_member(self, "lbl_helper_text"_n, helper);
    vk::call_method(helper, "setObjectName"_n, object_name + py::str("_helper"));
    vk::call_method(group, "addWidget"_n, helper);
    // A new group has no description to clear: only a helper text gives it one.
    if (truthy(helper_text)) hook_form::describe_by_label(G, self, group_display);
}

// The list keeps the checked values in the order they were checked, each once.
void on_checkbox_change(py::object self, py::object data) {
    py::object value = data[py::int_(0)];
    py::object checked = data[py::int_(1)];
    py::object values = self.attr("_value"_n);
    if (truthy(checked)) {
        if (!values.contains(value)) values.attr("append"_n)(value);
    } else if (values.contains(value)) {
        values.attr("remove"_n)(value);
    }
    self.attr("valueChanged"_n).attr("emit"_n)(values);
}

// A non-empty list becomes the group's list itself; an empty one a new list.
// Which boxes show a check is worked out before the list is kept, so an item
// whose comparison with an option's value raises leaves the group as it was.
void set_group_value(py::object self, py::object value) {
    vk::require_exact_type(value, "value", "list", false);
    py::object values = truthy(value) ? value : py::list();
    py::tuple checkboxes = vk::snapshot(self.attr("findChildren"_n)(G("Checkbox"_n)));
    std::vector<bool> checked;
    checked.reserve(checkboxes.size());
    for (auto checkbox : checkboxes) {
        py::object option_value = checkbox.attr("_value"_n);
        try {
            checked.push_back(vk::contains(values, option_value));
        } catch (py::error_already_set& e) {
            if (!e.matches(PyExc_Exception)) throw;
            hook_form::refuse_value(self,
                                    "take " + vk::shown(value) + " (expected values that compare with the options' "
                                    "values, as " + vk::shown(option_value) + ")",
                                    e);
        }
    }
    vk::set_member(self, "_value"_n, values);
    for (std::size_t i = 0; i < checked.size(); ++i) checkboxes[i].attr("set_checked"_n)(py::bool_(checked[i]));
    self.attr("valueChanged"_n).attr("emit"_n)(values);
    self.attr("update"_n)();
}

void define_group(vk::Module& m) {
    vk::ClassBuilder cls(m, "RHFMultiCheckbox", {G("QFrame"_n)}, kGroupDoc, __FILE__);
    hook_form::define_form_binding(cls, G, group_display);
    cls.def("__init__",
            {arg("name").annotated("str"), arg("label", py::none()).annotated("Optional[Union[str, State, Callable]]"),
             arg("options", py::none()).annotated("List[Dict[str, any]]"), arg("row", false).annotated("bool"),
             arg("spacing", 0).annotated("int"), arg("helperText", py::none()).annotated("Optional[str]"),
             arg("sx", py::none()).annotated("Optional[Dict]"), vk::varargs(), vk::varkw()},
            "", construct_group);
    cls.def("_init_ui", {}, "Build the group label, one checkbox per option and the helper label.", init_ui);
    cls.def("_on_checkbox_change", {arg("data")}, "Add or remove an option's value as its checkbox changes.",
            on_checkbox_change);
    cls.def("set_value", {arg("value").annotated("List[any]")}, "Set the checked values and show them.",
            set_group_value);
    cls.def("get_value", {}, "The checked values (the group's own list).",
            [](py::object self) { return self.attr("_value"_n); });
    cls.def("retranslateUi", {}, "Tell assistive technology that the label gave the group a new name.",
            [](py::object self) { vk::accessible_changed(self, "NameChanged"); });
    // A declared slot: the binding connects to it without making a slot of its own for every widget.
    cls.decorate(G("Slot"_n)());
    py::object made = cls.finish();
    static const py::handle traits = vk::accessible(group_traits()).release();
    vk::give_accessible(made, traits);
}

}  // namespace

VELKIN_MODULE(pemrick, m) {
    m.import_names("typing", {"List", "Dict", "Optional", "Union", "Callable"});
    m.import_names("qtpy.QtWidgets", {"QFrame", "QVBoxLayout", "QHBoxLayout", "QLabel"});
    m.import_names("qtpy.QtCore", {"Qt", "Property", "Slot", "Signal"});
    m.import_names("velkin.hooks", {"useState"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("..form_control_label", {"FormControlLabel"});
    m.import_names("..controller", {"Controller"});
    m.import_names("..typography", {"Typography"});
    m.import_names("..box", {"Box"});
    m.import_names("..checkbox", {"Checkbox"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    m.import_names("qtpy.QtGui", {"QAccessible"});
    m.import_names("velkin.i18n.use_translation", {"i18n"});
    m.import_names("..described", {"describe"});
    G.bind(m);
    define_pemrick(m);
    define_group(m);
}
