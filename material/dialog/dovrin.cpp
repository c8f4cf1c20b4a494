// Dovrin: the action row at the foot of a dialog. The caller's action
// widgets sit at their preferred size, lined up from the right edge, with
// fixed spacing; the row styles itself from the theme and follows every prop
// given as a `State` for its whole life.
#include <string>

#include "velkin/core.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::prop;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(A right-aligned row of dialog actions with fixed spacing.

Props (each may also be a State, which the row follows):
    children (QWidget, list of QWidgets or None): the actions; None entries are skipped.
    classes (dict or None): extra declarations for the row's own selector.
    disableSpacing (bool, default False): no spacing and no margins.
    sx (dict, callable, str or None): style override placed after the row's rules.
    ref: any value, stored (see forward_ref).

A value of another type is refused with a TypeError that names the prop; so
is what a State holds, when given and whenever it changes (a value that tests
false stands for None in classes and sx).

Keyboard: Tab visits the actions left to right, also after the children
change, and then leaves the row.

Further named arguments are passed to QWidget.)";

const int kSpacing = 8;

// ---------------------------------------------------------------- props

std::string type_text(py::handle value) { return vk::utf8(py::str(py::type::handle_of(value))); }

// The whole value is checked before anything is stored or resized, so a
// refused value leaves the row as it was.
py::object checked_children(py::object self, py::object value) {
    py::object children = vk::current_value(value, G("State"));
    py::object widget = G("QWidget");
    py::list accepted;
    if (vk::is_instance(children, widget)) {
        accepted.append(children);
    } else if (PyList_Check(children.ptr())) {
        for (auto entry : vk::snapshot(children)) {
            if (entry.is_none()) continue;
            vk::require_widget(entry, "children");
            accepted.append(entry);
        }
    } else if (!children.is_none()) {
        vk::type_error("children must be a State, QWidget, or list of QWidgets, but got " + type_text(children));
    }
    // Placing a widget that holds the row inside the row would make Qt loop
    // for ever.
    for (auto w : accepted) vk::refuse_holder(w, self, "children", "row");

    py::list references = self.attr("_widget_references"_n);
    references.attr("clear"_n)();
    py::object maximum = G("QSizePolicy").attr("Policy"_n).attr("Maximum"_n);
    for (auto w : accepted) {
        references.append(w);
        w.attr("setSizePolicy"_n)(maximum, maximum);
    }
    return value;
}

// The row's layout, through Qt, so that what is checked (the row as the
// destination) is where the children are placed, whatever a subclass's
// layout() answers.
py::object row_layout(py::handle self) { return G("QWidget").attr("layout"_n)(self); }

// A callable sx is called with no argument: one that cannot be is refused when given.
py::object sx_callback(py::object, py::object value) {
    const bool held = vk::is_instance(value, G("State"));
    vk::require_arity("velkin.material.dovrin", "sx", vk::current_value(value, G("State")), 0, held);
    return value;
}

// The new children enter the window's focus chain at its end; Tab still
// visits them where the row stands, left to right.
void refill(py::object self) {
    call_method(self, "_clear_layout");
    call_method(self, "_add_children_to_layout");
    vk::chain_after(self, vk::tab_stops(row_layout(self)));
}
void respace(py::object self) { call_method(self, "_update_spacing"); }
void restyle(py::object self) { call_method(self, "_set_stylesheet"); }

const vk::PropTable& props() {
    static const auto* table = new vk::PropTable(
        "velkin.material.dovrin",
        {
            {"children", nullptr, "Optional[Union[State, QWidget, List[QWidget]]]", {}, {}, refill, checked_children},
            {"classes", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}, restyle},
            {"disableSpacing", false, "Union[State, bool]", {"State", "bool"}, {}, respace},
            {"sx", nullptr, "Optional[Union[State, Dict, Callable, str]]", {"State", "Dict", "Callable", "str", "None"}, {}, restyle, sx_callback},
            {"ref", nullptr, "Optional[Union[State, object]]", {"State", "object", "None"}, {}, nullptr},
        },
        vk::StateValues::Checked);
    return *table;
}

// ---------------------------------------------------------------- construction

void construct(vk::Call& c) {
    py::object self = c[0];
    c.super_call("__init__"_n, {}, c.varkw());
    self.attr("setObjectName"_n)(py::str(G("uuid").attr("uuid4"_n)()));
    vk::set_member(self, "theme"_n, G("useTheme")());
    vk::set_member(self, "_widget_references"_n, py::list());
    props().assign(self, c, 1);
    // The accepted children go back to the caller if a later step (the first
    // style sheet, say) fails.
    vk::HandBack hand_back(self, self.attr("_widget_references"_n));
    G("QWidget").attr("setLayout"_n)(self, G("QHBoxLayout")());
    row_layout(self).attr("setAlignment"_n)(G("Qt").attr("AlignmentFlag"_n).attr("AlignRight"_n));
    call_method(self, "_update_spacing");
    call_method(self, "_add_children_to_layout");
    call_method(self, "_set_stylesheet");
    call_method(self, "_connect_signals");
    // Every connection made here has the row as its receiver, so Qt drops it
    // with the row: `destroyed` needs no slot of its own to undo them.
    self.attr("theme"_n).attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("_set_stylesheet"_n));
    hand_back.keep();
}

// ---------------------------------------------------------------- layout

void update_spacing(py::object self) {
    py::object layout = row_layout(self);
    const int gap = truthy(prop(self, "disableSpacing")) ? 0 : kSpacing;
    layout.attr("setSpacing"_n)(gap);
    layout.attr("setContentsMargins"_n)(gap, gap, gap, gap);
}

// Places what `_set_children` accepted and checked, without reading the
// children again: a State may hold something else by now (its `value` is
// the caller's code), and only what was checked is placed. Each widget is
// checked once more as it is placed, since resizing it, detaching the old
// row and placing the ones before it ran the caller's code.
void add_children_to_layout(py::object self) {
    py::object layout = row_layout(self);
    for (auto w : vk::snapshot(self.attr("_widget_references"_n))) {
        vk::adopt(w, self, "children", "row", [&] { return layout.attr("addWidget"_n)(w); });
    }
}

// Detaches, never deletes: the caller may still hold (and reuse) its widgets.
void clear_layout(py::object self) {
    py::object layout = row_layout(self);
    while (layout.attr("count"_n)().cast<long long>() > 0) {
        py::object item = layout.attr("takeAt"_n)(0);
        py::object widget = item.attr("widget"_n)();
        if (!widget.is_none()) widget.attr("setParent"_n)(py::none());
    }
}

// ---------------------------------------------------------------- style

// The classes text is a rule of its own on the row's selector, placed right
// after the row's rule (Qt cannot parse a rule nested in a rule), so its
// declarations still win over the theme's.
std::string style_text(const std::string& name, const std::string& root, const std::string& classes,
                       const std::string& sx) {
    const std::string in8(8, ' '), in12(12, ' '), in16(16, ' ');
    return "\n" + in12 + "#" + name + " {\n" + in16 + "padding: 8px;\n" + in16 + root + "\n" + in12 + "}\n" + in12 +
           classes + "\n" + in12 + sx + "\n" + in8;
}

void set_stylesheet(py::object self, py::object component_styled) {
    py::object theme = G("useTheme")();
    vk::set_member(self, "theme"_n, theme);
    const bool given = truthy(component_styled);
    py::object components = given ? component_styled : theme.attr("components"_n);
    py::object root = components.attr("get"_n)("Dovrin", py::dict()).attr("get"_n)("styles", py::dict()).attr("get"_n)(
        "root", py::dict());
    py::object get_qss_style = G("get_qss_style");
    const std::string name = self.attr("objectName"_n)().cast<std::string>();
    const std::string selector = "#" + name;
    const std::string sx = vk::sx_text(prop(self, "sx"), selector, get_qss_style, false);
    const std::string classes = vk::classes_text(prop(self, "classes"), selector, get_qss_style);
    vk::set_style_sheet(self, style_text(name, vk::entry_declarations(root, get_qss_style, given), classes, sx));
}

// ---------------------------------------------------------------- following and teardown

void connect_signals(py::object self) {
    vk::set_member(self, "_followed_states"_n, props().connect_states(self, G("State")));
}

// Undoes exactly what construction connected, whatever the props hold now
// (`forward_ref` may have stored another value since).
void on_destroyed(py::object self) {
    if (py::hasattr(self, "theme"_n)) {
        self.attr("theme"_n).attr("signal"_n).attr("changed"_n).attr("disconnect"_n)(self.attr("_set_stylesheet"_n));
    }
    if (py::hasattr(self, "_followed_states"_n)) {
        vk::PropTable::disconnect_connected(self, self.attr("_followed_states"_n));
    }
}

void define_dovrin(vk::Module& m) {
    vk::ClassBuilder cls(m, "Dovrin", {G("QWidget")}, kClassDoc, __FILE__);
    std::vector<vk::Param> params = props().params();
    params.push_back(vk::varkw());
    cls.def("__init__", std::move(params), "", construct);
    props().define_accessors(cls);
    cls.def("forward_ref", {arg("ref")}, "Store a new ref.",
            [](py::object self, py::object ref) { call_method(self, "_set_ref", ref); });
    cls.def("_update_spacing", {}, "Set spacing and margins from disableSpacing.", update_spacing);
    cls.def("_add_children_to_layout", {}, "Add the current children to the layout.", add_children_to_layout);
    cls.def("_set_stylesheet", {arg("component_styled", py::none())}, "Set the stylesheet for the row.",
            set_stylesheet);
    // A declared slot: the binding connects the theme's signal to it without
    // adding a slot of its own to the row's class for every row.
    cls.decorate(G("Slot")());
    cls.def("_connect_signals", {}, "Connect valueChanged signals of State props to their handlers.",
            connect_signals);
    props().define_handlers(cls);
    cls.def("_clear_layout", {}, "Empty the layout, detaching its widgets.", clear_layout);
    cls.def("_on_destroyed", {}, "Clean up connections when the widget is destroyed.", on_destroyed);
    cls.finish();
}

}  // namespace

VELKIN_MODULE(dovrin, m) {
    m.import_module("uuid");
    m.import_names("typing", {"Optional", "Union", "Dict", "Callable", "List"});
    m.import_names("qtpy.QtWidgets", {"QWidget", "QHBoxLayout", "QSizePolicy"});
    m.import_names("qtpy.QtCore", {"Qt", "Slot"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    G.bind(m);
    define_dovrin(m);
}
