// Breadcrumbs: the caller's items in a row, a separator built between every
// two of them ("/" as text, anything else as a tool button), a spacer after
// the last, styled from the theme. The collapse props are checked and
// stored; the row always shows every item.
#include <string>

#include "velkin/core.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(A navigation path: the caller's items with a separator between every two.

Props (read once, when the row is built):
    children (list or tuple of widgets, a State holding one, or None): the
        items, in order.
    separator (str, QIcon, a State holding one, or None; default "/"): "/"
        shows a text separator; any other value (">", an icon) is shown by a
        small tool button.
    sx (dict, callable, str or None): style override placed after the row's rule.
    classes, component, slotProps, slots: accepted and stored.
    maxItems (int, default 8), itemsBeforeCollapse (int, default 1),
    itemsAfterCollapse (int, default 1), expandText (str, default "Show path"):
        collapse settings, checked and stored; the row never collapses.

Anything else given for children or separator is refused by name. The items
are the caller's, named and focused as they are: Tab goes along them as the
row reads, and the separators never take the focus.

Further named arguments are passed to QWidget.)";

// ---------------------------------------------------------------- props

// A value that can never work is refused by name: a plain one by its
// setter, a `State`'s where the row reads it, in the same words.
constexpr const char* kModule = "velkin.material.breadcrumbs";
const char* const kChildren = "State | list of QWidget | None";
const char* const kSeparator = "State | str | QIcon | None";

bool is_state(py::handle value) { return vk::is_instance(value, G("State")); }

// The number a count prop holds: a State's value, which must be a whole
// number as a plain value must, or the value itself.
py::object current_number(const char* prop, py::object value) {
    py::object number = vk::current_value(value, G("State"));
    if (!py::isinstance<py::int_>(number)) vk::invalid_type(kModule, prop, "int", number, is_state(value));
    return number;
}

py::object non_negative(const char* prop, py::object value, const char* message) {
    if (current_number(prop, value) < py::int_(0)) vk::value_error(message);
    return value;
}

py::object items_after(py::object, py::object value) {
    return non_negative("itemsAfterCollapse", value, "itemsAfterCollapse must be non-negative");
}

py::object items_before(py::object, py::object value) {
    return non_negative("itemsBeforeCollapse", value, "itemsBeforeCollapse must be non-negative");
}

py::object max_items(py::object self, py::object value) {
    py::object before = call_method(self, "_get_itemsBeforeCollapse");
    py::object after = call_method(self, "_get_itemsAfterCollapse");
    if (current_number("maxItems", value) < before + after) {
        vk::value_error("maxItems must be at least itemsBeforeCollapse + itemsAfterCollapse");
    }
    return value;
}

bool is_sequence(py::handle value) { return py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value); }

py::object stored_children(py::object, py::object value) {
    if (!value.is_none() && !is_sequence(value) && !is_state(value)) {
        vk::invalid_type(kModule, "children", kChildren, value);
    }
    return value;
}

// A separator is a text ("/" or another) or an icon; one widget could not
// stand in every gap.
void check_separator(py::handle separator, bool from_state) {
    if (separator.is_none() || py::isinstance<py::str>(separator) || vk::is_instance(separator, G("QIcon"))) return;
    vk::invalid_type(kModule, "separator", kSeparator, separator, from_state);
}

py::object stored_separator(py::object, py::object value) {
    if (!is_state(value)) check_separator(value, false);
    return value;
}

const vk::PropTable& props() {
    static const auto* table = new vk::PropTable(
        "velkin.material.breadcrumbs",
        {
            {"children", nullptr, "Optional[Union[State, List[Any]]]", {}, {}, nullptr, stored_children},
            {"classes", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}},
            {"component", nullptr, "Optional[Union[State, Any]]", {}, {}},
            {"expandText", "Show path", "Union[State, str]", {"State", "str"}, {}},
            {"itemsAfterCollapse", 1LL, "Union[State, int]", {"State", "int"}, {}, nullptr, items_after},
            {"itemsBeforeCollapse", 1LL, "Union[State, int]", {"State", "int"}, {}, nullptr, items_before},
            {"maxItems", 8LL, "Union[State, int]", {"State", "int"}, {}, nullptr, max_items},
            {"separator", "/", "Optional[Union[State, str, Any]]", {}, {}, nullptr, stored_separator},
            {"slotProps", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}, nullptr, vk::map_or_new_empty},
            {"slots", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}, nullptr, vk::map_or_new_empty},
            {"sx", nullptr, "Optional[Union[State, Dict, Callable, str]]", {"State", "Dict", "Callable", "str", "None"}, {}, nullptr, nullptr, true, 0},
        });
    return *table;
}

// ---------------------------------------------------------------- construction

void construct(vk::Call& c) {
    py::object self = c[0];
    c.super().attr("__init__"_n)(**py::dict(c.varkw()));
    props().assign(self, c, 1);
    // The caller's items go back to the caller if a later step (the first
    // style sheet, say) fails.
    vk::HandBack hand_back(self, c[1]);
    call_method(self, "_init_ui");  // sets the first style sheet too
    py::setattr(self, "theme"_n, G("useTheme")());
    self.attr("theme"_n).attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("_set_stylesheet"_n));
    self.attr("destroyed"_n).attr("connect"_n)(self.attr("_on_destroyed"_n));
    hand_back.keep();
}

// ---------------------------------------------------------------- the row

// Right to left the path reads the other way: an icon separator, which
// points along it, is shown mirrored (Qt mirrors a text one, ">", itself).
// The row checks at each paint (far less often than the change events a
// theme change sends it) that its separators point the way it runs, and
// `anew` when the separator's State brings a new icon.
void point_separators(py::object self, bool anew) {
    const bool backwards = truthy(G("QWidget").attr("isRightToLeft"_n)(self));
    if (!anew && truthy(py::getattr(self, "_separators_right_to_left"_n, py::bool_(false))) == backwards) return;
    py::setattr(self, "_separators_right_to_left"_n, py::bool_(backwards));
    py::object separator = vk::current_value(self.attr("_separator"_n), G("State"));
    if (!vk::is_instance(separator, G("QIcon"))) return;
    for (auto button : vk::snapshot(py::getattr(self, "_separator_buttons"_n, py::list()))) {
        if (!vk::is_alive(button) || !vk::is_instance(button, G("PyToolButton"))) continue;
        button.attr("setIcon"_n)(backwards ? vk::mirrored_icon(separator, button.attr("iconSize"_n)()) : separator);
    }
}

void init_ui(py::object self) {
    self.attr("setObjectName"_n)(py::str(G("uuid").attr("uuid4"_n)()));

    // A State's items are read once, here: the row is built once.
    py::object given = self.attr("_children"_n);
    const bool from_state = is_state(given);
    py::object children = vk::current_value(given, G("State"));
    if (!children.is_none()) {
        if (!is_sequence(children)) vk::invalid_type(kModule, "children", kChildren, children, from_state);
        // Every item is checked before any separator is made or any item
        // adopted: a failure halfway would leave the earlier items in a row
        // that never was, and a widget that holds the row would make Qt loop
        // for ever reparenting it.
        for (auto item : vk::snapshot(children)) {
            if (!vk::is_instance(item, G("QWidget"))) {
                vk::invalid_type(kModule, "children", "a QWidget as each entry", item);
            }
            vk::refuse_holder(item, self, "children", "row");
        }
        check_separator(vk::current_value(self.attr("_separator"_n), G("State")), is_state(self.attr("_separator"_n)));
    }
    // The row takes its sheet before any entry: each entry is then styled
    // once, as it is placed, where a sheet set after them all would style
    // every one of them again.
    call_method(self, "_set_stylesheet");
    if (!children.is_none()) {
        children = call_method(self, "insert_between_elements", children);
        py::setattr(self, "_children"_n, children);
    }

    py::object policy = G("QSizePolicy").attr("Policy"_n);
    self.attr("setSizePolicy"_n)(policy.attr("Minimum"_n), policy.attr("Maximum"_n));
    py::object layout = G("QHBoxLayout")();
    G("QWidget").attr("setLayout"_n)(self, layout);
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);

    if (PyList_Check(children.ptr())) {
        py::tuple entries = vk::snapshot(children);
        const std::size_t last = entries.size() - 1;  // wraps for an empty row: no entry matches
        py::object hand = G("Qt").attr("CursorShape"_n).attr("PointingHandCursor"_n);
        // Each placing is checked again as one step with it: the entries'
        // event handlers and cursors run the caller's code in between.
        py::object set_parent = G("QWidget").attr("setParent"_n);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i == last) continue;
            py::object entry = entries[i];
            vk::adopt(entry, self, "children", "row", [&] { return set_parent(entry, self); });
            entry.attr("setCursor"_n)(hand);
        }
        for (auto entry : entries) {
            vk::adopt(entry, self, "children", "row", [&] { return layout.attr("addWidget"_n)(entry); });
        }
        // Items that were in this window already keep their place in its
        // focus chain: Tab goes along the row as it reads all the same. The
        // items stand at the even places, the separators between them.
        py::list items;
        for (std::size_t i = 0; i < entries.size(); i += 2) items.append(entries[i]);
        vk::chain_tab_order(items);
        // An icon separator's name is a word of the current language.
        if (entries.size() > 1 && !truthy(entries[1].attr("text"_n)())) {
            G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
        }
    }
    layout.attr("addWidget"_n)(G("HSpacer")());
    // The separators follow a State of their own; a new icon points the same way.
    if (is_state(self.attr("_separator"_n))) {
        self.attr("_separator"_n).attr("valueChanged"_n).attr("connect"_n)(self.attr("_point_separators"_n));
    }
}

// A separator only shows the way between items. A screen reader meets a
// separator, not the button or text Qt would make of it, named by the text it
// shows; an icon, which shows none, is named as a separator in the current
// language.
py::object separator_role(py::object) { return G("QAccessible").attr("Role"_n).attr("Separator"_n); }

py::object separator_text(py::object separator, py::object which) {
    if (!which.equal(G("QAccessible").attr("Text"_n).attr("Name"_n))) return py::none();
    py::object shown = separator.attr("text"_n)();
    return truthy(shown) ? shown : G("translate")(py::str("Separator"));
}

py::handle separator_traits() {
    static const py::handle traits = vk::accessible({separator_role, separator_text}).release();
    return traits;
}

// "/" is shown as text; any other separator value is handed to a tool button.
py::object separator_widget(py::object separator, py::object theme) {
    if (PyUnicode_Check(separator.ptr()) && separator.equal(py::str("/"))) {
        py::dict sx;
        sx["color"] = py::str("palette.text.secondary");
        py::object text =
            vk::call_kw(G("Typography"), {{"text"_n, separator}, {"variant"_n, py::str("button")}, {"sx"_n, sx}});
        vk::give_accessible(text, separator_traits());
        return text;
    }
    py::object fill = theme.attr("palette"_n).attr("grey"_n).attr("_500"_n);
    py::object button = vk::call_kw(
        G("PyToolButton"), {{"icon"_n, separator}, {"size"_n, G("QSize")(12, 12)}, {"fillColor"_n, fill}});
    // Tab passes it by.
    G("QWidget").attr("setFocusPolicy"_n)(button, G("Qt").attr("FocusPolicy"_n).attr("NoFocus"_n));
    vk::give_accessible(button, separator_traits());
    return button;
}

// Each separator is built for a gap between two items: none follows the last.
py::list insert_between_elements(py::object self, py::object items) {
    py::object theme = G("useTheme")();
    const Py_ssize_t n = py::len(items);
    py::list result;
    py::list separators = py::getattr(self, "_separator_buttons"_n, py::list());
    for (Py_ssize_t i = 0; i < n; ++i) {
        if (i > 0) {
            py::object separator = separator_widget(self.attr("_separator"_n), theme);
            result.append(separator);
            separators.append(separator);
        }
        result.append(items[py::int_(i)]);
    }
    py::setattr(self, "_separator_buttons"_n, separators);
    return result;
}

// ---------------------------------------------------------------- style

std::string style_text(const std::string& name, const std::string& root, const std::string& sx) {
    const std::string in12(12, ' '), in16(16, ' '), in20(20, ' ');
    return "\n" + in16 + "#" + name + " {\n" + in20 + root + "\n" + in16 + "}\n\n" + in16 + sx + "\n\n" + in12;
}

void set_stylesheet(py::object self, py::object component_styled) {
    py::object theme = G("useTheme")();
    py::setattr(self, "theme"_n, theme);
    py::object components = truthy(component_styled) ? component_styled : theme.attr("components"_n);
    py::object root = components[py::str("PyBreadcrumbs")].attr("get"_n)("styles")[py::str("root")];
    py::object get_qss_style = G("get_qss_style");
    const std::string name = self.attr("objectName"_n)().cast<std::string>();
    const std::string sx = vk::sx_text(self.attr("_sx"_n), "#" + name, get_qss_style, false);
    vk::set_style_sheet(self, style_text(name, vk::declarations(root, get_qss_style), sx));
}

void define_breadcrumbs(vk::Module& m) {
    vk::ClassBuilder cls(m, "Breadcrumbs", {G("QWidget"), G("PyWidgetBase")}, kClassDoc, __FILE__);
    cls.attr("VALID_SEPARATOR_TYPES", vk::list_of({"str", "Typography", "PyToolButton", "custom"}));

    std::vector<vk::Param> params = props().params();
    params.push_back(vk::varkw());
    cls.def("__init__", std::move(params), "", construct);
    props().define_accessors(cls);

    cls.def("slot_set_stylesheet", {arg("value", py::none())}, "Restyle; the value a signal carries is ignored.",
            [](py::object self, py::object) { call_method(self, "_set_stylesheet"); });
    cls.def("_init_ui", {}, "Build the row: the items, the separators between them and a spacer.", init_ui);
    cls.def("_set_stylesheet", {arg("component_styled", py::none())}, "Set the stylesheet for the Breadcrumbs.",
            set_stylesheet);
    cls.def("retranslateUi", {}, "Tell assistive technology that the icon separators' names changed language.",
            [](py::object self) {
                py::object entries = self.attr("_children"_n);
                if (!PyList_Check(entries.ptr())) return;
                py::tuple shown = vk::snapshot(entries);
                for (std::size_t i = 1; i < shown.size(); i += 2) vk::accessible_changed(shown[i], "NameChanged");
            });
    // A declared slot: the binding connects to it without making a slot of its own for every widget.
    cls.decorate(G("Slot")());
    cls.def("insert_between_elements", {arg("lst")}, "Return the items with a new separator between every two.",
            insert_between_elements);
    cls.def("_point_separators", {arg("value", py::none())},
            "Show icon separators mirrored right to left; the value a signal carries is ignored.",
            [](py::object self, py::object) { point_separators(self, true); });
    cls.def_override("paintEvent", {arg("event")}, "Turn the icon separators for a new direction, then paint.",
                     [](vk::Call& c) {
                         point_separators(c[0], false);
                         c.super().attr("paintEvent"_n)(c[1]);
                     },
                     [](vk::Call& c) { return c.super().attr("paintEvent"_n)(c[1]); });
    cls.finish();
}

}  // namespace

VELKIN_MODULE(breadcrumbs, m) {
    m.import_module("asyncio");
    m.import_names("typing", {"Optional", "Union", "Callable", "Any", "Dict", "List"});
    m.import_module("uuid");
    m.import_names("velkin.hooks", {"State"});
    m.import_names("qtpy.QtWidgets", {"QWidget", "QHBoxLayout", "QSizePolicy", "QPushButton"});
    m.import_names("qtpy.QtCore", {"Qt", "QSize", "QTimer", "Slot"});
    m.import_names("qtpy.QtGui", {"QIcon", "QAccessible"});
    m.import_names("..spacer", {"HSpacer"});
    m.import_names("..typography", {"Typography"});
    m.import_names("..py_tool_button.py_tool_button", {"PyToolButton"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.i18n.use_translation", {"translate", "i18n"});
    m.import_names("..widget_base", {"PyWidgetBase"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    G.bind(m);
    define_breadcrumbs(m);
}
