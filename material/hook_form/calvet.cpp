// Upload fields bound to a form field.
//
// `CalvetAvatar` wraps an `UploadAvatar`: a picked image is emitted with
// `valueChanged`; a value set from the program goes to the caller's
// `onChange`, `valueChanged`, the upload widget and the form's `useState`
// setter. `CalvetBox` and `Calvet` wrap an `UploadBox` and a multi-file
// `Upload`; `_on_change` turns the count of files the upload reports after
// each choice into a flag and emits it.
// Each field's helper label sits right under its upload widget; what the
// field shows under the upload widget is that widget's accessible
// description.
#include <utility>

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

py::list list_of(std::initializer_list<py::object> items) {
    py::list out;
    for (const auto& item : items) out.append(item);
    return out;
}

// The members every upload field starts with; the avatar field also keeps
// the caller's `onChange` (null: a field without one).
void start_field(py::object self, py::object name, py::object value, py::handle on_change = {}) {
    vk::set_member(self, "_name"_n, name);
    vk::set_member(self, "_value"_n, value);
    if (on_change) vk::set_member(self, "_onChange"_n, on_change);
    vk::set_member(self, "_stateSignal"_n, py::none());
}

// The helper label, made before the upload widget; the caller places it
// under that widget.
py::object make_helper_label(py::object self) {
    py::object helper = G("QLabel"_n)(self);
    vk::set_member(self, "lbl_helper_text"_n, helper);
    return helper;
}

// The upload widget is described by what the helper label under it shows.
hook_form::InnerDisplay described_by_label(py::object (*upload)(py::object field)) { return {nullptr, nullptr, upload}; }

// ================================================================ CalvetAvatar

void construct_avatar_field(vk::Call& c) {
    require_text(c[1], "name", false);
    require_text(c[7], "helperText", true);
    require_whole_number(c[8], "height", false);
    hook_form::require_callback(c[5], "onDrop");
    hook_form::require_callback(c[6], "onChange");
    vk::require_arity(hook_form::kModule.c_str(), "onChange", c[6], 1);  // `set_value` calls it with the value
    py::object self = c[0];
    py::object name = c[1], value = c[2], helper_text = c[7];
    c.super_call("__init__"_n, {});
    // The field's row stands in a column so the helper label can go under
    // it; the column keeps Qt's default margins, as the row alone would.
    py::object column = G("QVBoxLayout"_n)();
    vk::call_method(self, "setLayout"_n, column);
    py::object row = G("QHBoxLayout"_n)();
    vk::call_method(column, "addLayout"_n, row);
    start_field(self, name, value, c[6]);
    hook_form::take_form_setter(G, self);
    py::object helper = make_helper_label(self);

    py::object upload = vk::call_kw(G("UploadAvatar"_n), {{"value"_n, value},
                                                        {"onChange"_n, self.attr("handle_avatar_changed"_n)},
                                                        {"file"_n, py::reinterpret_borrow<py::object>("field.value"_n)},
                                                        {"error"_n, py::bool_(true)}});
    vk::set_member(self, "_upload_avatar"_n, upload);
    py::object helper_widget = vk::call_kw(G("FormHelperText"_n), {{"error"_n, helper_text}});
    // The upload was built just now with no helper part: an empty text would leave its description as it is.
    py::object helper_shown = vk::call_method(helper_widget, "text"_n);
    if (truthy(helper_shown)) G("describe"_n)(upload, "helper", helper_shown);
    py::object box = G("Box"_n);
    py::object inner =
        vk::call_kw(box, {{"direction"_n, py::reinterpret_borrow<py::object>("column"_n)}, {"children"_n, list_of({upload, helper_widget})}});
    py::object middle = vk::call_kw(box, {{"children"_n, list_of({inner})}});
    py::object outer = vk::call_kw(box, {{"direction"_n, py::reinterpret_borrow<py::object>("column"_n)}, {"children"_n, list_of({middle})}});
    vk::call_method(row, "addWidget"_n, hook_form::controller_in(G, self, name, outer));
    vk::call_method(column, "addWidget"_n, helper);
}

void handle_avatar_changed(py::object self, py::object value) {
    vk::set_member(self, "_value"_n, value);
    self.attr("valueChanged"_n).attr("emit"_n)(self.attr("_value"_n));
}

// A value the form cannot compare is refused before anything changes; a
// caller's onChange that raises leaves the field's value as it was (unless
// the callback itself set another).
void set_avatar_value(py::object self, py::object value) {
    hook_form::require_form_can_compare(self, value);
    py::object before = self.attr("_value"_n);
    vk::set_member(self, "_value"_n, value);
    try {
        py::object on_change = self.attr("_onChange"_n);
        if (truthy(on_change)) on_change(value);
    } catch (py::error_already_set&) {
        if (py::object(self.attr("_value"_n)).is(value)) vk::set_member(self, "_value"_n, before);
        throw;
    }
    self.attr("valueChanged"_n).attr("emit"_n)(value);
    self.attr("_upload_avatar"_n).attr("_set_value"_n)(value);
    self.attr("_setState"_n)(self.attr("_value"_n));
}

const char* const kAvatarFieldDoc = R"(An avatar upload bound to one field of a form provider.

An image picked in the upload widget becomes the field's value and is
emitted with `valueChanged`. `set_value(value=None)` sets the value from the
program: it calls `onChange` with it, emits `valueChanged`, shows it in the
upload widget and hands it to the form. A value the form cannot compare
with the value it holds (one whose `!=` raises or has no truth value) is
refused first with a ValueError naming the field; an `onChange` that raises
leaves the value as it was, and nothing is emitted or handed on. An error
the form sends for `name` shows under the upload; it and the helper text
describe the upload for assistive technology while they show.

Args:
    name (str): the form field's name.
    value (any, default None): the initial value, shown by the upload widget.
    multiple (bool, default False): accepted, not used.
    maxSize (any, default False): accepted, not used.
    onDrop (callable or None, default None): accepted, not used; anything else is refused (TypeError).
    onChange (callable or None, default None): called with the value by `set_value`; anything
        else is refused (TypeError), and so is a callable that cannot take one argument or tell
        its truth value (ValueError).
    helperText (str or None, default None): the text under the upload widget.
    height (int, default 250): accepted, not used.
    stateSignal: the form's state signal; the field shows the error the form sends for `name`.)";

void define_avatar_field(vk::Module& m) {
    vk::ClassBuilder cls(m, "CalvetAvatar", {G("QWidget"_n)}, kAvatarFieldDoc, __FILE__);
    hook_form::define_form_binding(cls, G, described_by_label([](py::object field) {
                                       return py::object(field.attr("_upload_avatar"_n));
                                   }));
    cls.def("__init__",
            {arg("name").annotated("str"), arg("value", py::none()).annotated("Optional[object]"),
             arg("multiple", false).annotated("bool"), arg("maxSize", false).annotated("Optional[bool]"),
             arg("onDrop", py::none()).annotated("Optional[Callable]"),
             arg("onChange", py::none()).annotated("Optional[Callable]"),
             arg("helperText", py::none()).annotated("str"), arg("height", 250).annotated("int")},
            "", construct_avatar_field);
    cls.def("handle_avatar_changed", {arg("value")}, "Take the image the upload widget reports and emit it.",
            handle_avatar_changed);
    cls.def("set_value", {arg("value", py::none())},
            "Set the value from the program: onChange, valueChanged, the upload widget, then the form.",
            set_avatar_value);
    cls.finish();
}

// ================================================================ CalvetBox and Calvet

// The field's column, its members and its helper label, before the upload
// widget is built.
py::object start_upload_field(vk::Call& c) {
    py::object self = c[0];
    py::object layout = G("QVBoxLayout"_n)();
    vk::call_method(self, "setLayout"_n, layout);
    start_field(self, c[1], c[2]);
    make_helper_label(self);
    return layout;
}

// The controller showing `upload`, then the helper label under it; every
// choice of files the upload reports (how many it holds) reaches `_on_change`.
void place_upload(py::object self, py::object name, py::object layout, py::object upload) {
    vk::call_method(layout, "addWidget"_n, hook_form::controller_in(G, self, name, upload));
    vk::call_method(layout, "addWidget"_n, self.attr("lbl_helper_text"_n));
    upload.attr("filesChanged"_n).attr("connect"_n)(self.attr("_on_change"_n));
}

void construct_box_field(vk::Call& c) {
    require_text(c[1], "name", false);
    require_text(c[4], "helperText", true);
    c.super_call("__init__"_n, {});
    py::object layout = start_upload_field(c);
    py::object upload = vk::call_kw(G("UploadBox"_n), {{"files"_n, py::list()}, {"error"_n, py::bool_(true)}});
    place_upload(c[0], c[1], layout, upload);
}

void construct_file_field(vk::Call& c) {
    require_text(c[1], "name", false);
    require_whole_number(c[5], "maxSize", true);
    require_text(c[11], "helperText", true);
    for (auto [index, prop] : {std::pair{6, "onDrop"}, {7, "onDelete"}, {8, "onRemove"}, {9, "onRemoveAll"},
                               {10, "onUpload"}}) {
        hook_form::require_callback(c[index], prop);
    }
    c.super_call("__init__"_n, {});
    py::object layout = start_upload_field(c);
    py::dict accept;
    accept["image/*"] = py::list();
    py::object upload = vk::call_kw(G("Upload"_n), {{"multiple"_n, py::bool_(true)},
                                                  {"accept"_n, accept},
                                                  {"files"_n, py::list()},
                                                  {"error"_n, py::bool_(true)},
                                                  {"helperText"_n, c[11]}});
    place_upload(c[0], c[1], layout, upload);
}

// Any whole number but 0 counts as a value: an int as it is, anything else
// through Python's int().
void on_upload_change(py::object self, py::object value) {
    py::object number = py::isinstance<py::int_>(value) ? value : vk::builtin("int")(value);
    vk::set_member(self, "_value"_n, py::bool_(!number.equal(py::int_(0))));
    self.attr("valueChanged"_n).attr("emit"_n)(self.attr("_value"_n));
}

const char* const kBoxFieldDoc = R"(A box upload bound to one field of a form provider.

The field's value starts as `value`. A click on the upload, Space or Enter
opens a file dialog, and files dropped on it are taken too; after each
choice the upload reports how many files it holds to `_on_change(count)`,
which makes the value a flag, True for any whole number but 0 (the count
is taken through int()), and emits it with `valueChanged`. An error the
form sends for `name` shows under the upload, and describes the upload for
assistive technology while it shows.

Args:
    name (str): the form field's name.
    value (any, default None): the initial value; the upload widget does not show it.
    multiple (bool, default False): accepted, not used.
    helperText (str or None, default None): accepted, not shown.
    stateSignal: the form's state signal; the field shows the error the form sends for `name`.)";

const char* const kFileFieldDoc = R"(A multi-file image upload bound to one field of a form provider.

The field's value starts as `value`. A click on the upload, Space or Enter
opens a file dialog, and files dropped on it are taken too; after each
choice the upload reports how many files it holds to `_on_change(count)`,
which makes the value a flag, True for any whole number but 0 (the count
is taken through int()), and emits it with `valueChanged`. An error the
form sends for `name` shows under the upload, and describes the upload for
assistive technology while it shows.

Args:
    name (str): the form field's name.
    value (any, default None): the initial value; the upload widget does not show it.
    thumbnail (bool, default False): accepted, not used.
    multiple (bool, default False): accepted, not used; the upload always takes several files.
    maxSize (int or None, default None): accepted, not used.
    onDrop, onDelete, onRemove, onRemoveAll, onUpload (callable or None, default None):
        accepted, not used; anything else is refused (TypeError).
    helperText (str or None, default None): the upload widget's helper text.
    stateSignal: the form's state signal; the field shows the error the form sends for `name`.)";

void define_upload_field(vk::Module& m, const char* name, const char* doc, std::vector<vk::Param> params,
                         void (*construct)(vk::Call&), hook_form::InnerDisplay display) {
    vk::ClassBuilder cls(m, name, {G("QWidget"_n)}, doc, __FILE__);
    hook_form::define_form_binding(cls, G, display);
    cls.def("__init__", std::move(params), "", construct);
    cls.def("_on_change", {arg("value")}, "Turn a reported count into a flag and emit it.", on_upload_change);
    // A declared slot: the binding connects the upload's signal to it
    // without making a slot of its own for every field.
    cls.decorate(G("Slot"_n)(vk::builtin("object")));
    cls.finish();
}

void define_box_field(vk::Module& m) {
    define_upload_field(m, "CalvetBox", kBoxFieldDoc,
                        {arg("name").annotated("str"), arg("value", py::none()).annotated("Optional[object]"),
                         arg("multiple", false).annotated("bool"), arg("helperText", py::none()).annotated("str")},
                        construct_box_field,
                        described_by_label(
                            [](py::object field) { return py::object(field.attr("findChild")(G("UploadBox"_n))); }));
}

void define_file_field(vk::Module& m) {
    define_upload_field(
        m, "Calvet", kFileFieldDoc,
        {arg("name").annotated("str"), arg("value", py::none()).annotated("Optional[object]"),
         arg("thumbnail", false).annotated("bool"), arg("multiple", false).annotated("bool"),
         arg("maxSize", py::none()).annotated("int"), arg("onDrop", py::none()).annotated("Callable"),
         arg("onDelete", py::none()).annotated("Callable"), arg("onRemove", py::none()).annotated("Callable"),
         arg("onRemoveAll", py::none()).annotated("Callable"), arg("onUpload", py::none()).annotated("Callable"),
         arg("helperText", py::none()).annotated("str")},
        construct_file_field,
        described_by_label([](py::object field) { return py::object(field.attr("findChild")(G("Upload"_n))); }));
}

}  // namespace

VELKIN_MODULE(calvet, m) {
    m.import_names("typing", {"Callable", "Optional"});
    m.import_names("qtpy.QtCore", {"Property", "Slot", "Signal", "Qt"});
    m.import_names("qtpy.QtWidgets", {"QWidget", "QVBoxLayout", "QLabel", "QHBoxLayout"});
    m.import_names("..controller", {"Controller"});
    m.import_names("..box", {"Box"});
    m.import_names("..form_helper_text", {"FormHelperText"});
    m.import_names("..spacer", {"HSpacer"});
    m.import_names("..upload", {"Upload", "UploadBox", "UploadAvatar"});
    m.import_names("..described", {"describe"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.hooks", {"useState"});
    m.import_all("velkin.qss_name");
    G.bind(m);
    define_avatar_field(m);
    define_box_field(m);
    define_file_field(m);
}
