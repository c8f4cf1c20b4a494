// Chip: a compact row of an avatar or an icon, a label and a delete control
// that reports the chip's key through `onDelete(key)`, styled from the
// theme's "PyChip" entry by colour, variant and size. A chip is built once;
// it restyles itself on every theme change.
#include <algorithm>
#include <string>
#include <tuple>

#include "velkin/core.h"

#include "chip_style.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(Compact element: avatar or icon, label, delete control.

Props (positional in this order, or by name):
    label (str, callable or State of one; required): the text; a callable is translated.
    avatar (QWidget, State of one, or None): shown first; wins over `icon`.
    children: not supported (prints a warning); use `component`.
    classes (dict or None), clickable (bool or None), component: stored only.
    color (str, default "default"): one of VALID_COLORS or "#rgb" / "#rrggbb".
    deleteIcon (QWidget with setIconSize, such as a QToolButton, or None): the
        caller's delete control, shown last; the chip connects nothing to it.
    disabled (bool, default False): build the chip disabled.
    icon (QWidget, State of one, or None): shown first when there is no avatar.
    key: any value; passed to onDelete, as it was when the chip was built.
    onDelete (callable, State of one, or None): onDelete(key) when the built
        delete button is clicked, or pressed with Space or Enter.
    size ("small" or "medium", default "medium").
    skipFocusWhenDisabled (bool, default False): stored only.
    sx (dict, callable, str or None): style override placed after the chip's rules.
    variant ("filled", "outlined" or "soft", default "filled").

A value that can never work is refused when the chip is built, with an
error that names the prop. Let through on purpose: any `key`, and any value
of the stored-only props; a `State` is judged by the value it holds then.
Colour, variant, size and sx may be States: each restyle reads their current
values. A widget is given when it is not None.

The built delete button is reached with Tab, shows the focus ring when
focus comes from the keyboard, and is named "Delete <label>" (its accessible
name and tooltip) in the current language.

Further named arguments are passed to QFrame (`parent=`, Qt properties by
name).)";

const char* const kChildrenWarning = "Warning: The `children` prop is not supported in Chip; use `component` prop instead.";

const char* const kWhere = "velkin.material.chip";

// A member's value, read through a `State`.
py::object current(py::handle self, const char* member) {
    py::object value = py::getattr(self, vk::name(member));
    return vk::current_value(value, G("State"));
}

bool is_state(py::handle value) { return vk::is_instance(value, G("State")); }

// ---------------------------------------------------------------- props

bool is_label(py::handle value) { return py::isinstance<py::str>(value) || PyCallable_Check(value.ptr()); }

py::object require_label(py::object, py::object value) {
    if (value.is_none()) vk::value_error("label is required");
    const bool held = is_state(value);
    py::object label = held ? vk::current_value(value, G("State")) : value;
    if (!is_label(label)) vk::invalid_type(kWhere, "label", "State | str | Callable", label, held);
    return value;
}

// A caller's widget prop: a widget or none, given directly or held by a State.
void require_widget_prop(const char* prop, py::handle value, bool needs_icon_size) {
    const bool held = is_state(value);
    py::object widget = held ? vk::current_value(value, G("State")) : py::reinterpret_borrow<py::object>(value);
    if (widget.is_none()) return;
    const bool usable = vk::is_instance(widget, G("QWidget")) && (!needs_icon_size || py::hasattr(widget, "setIconSize"_n));
    if (!usable) {
        vk::invalid_type(kWhere, prop, needs_icon_size ? "QWidget with setIconSize (a button) | State | None"
                                                       : "QWidget | State | None",
                         widget, held);
    }
}

py::object check_avatar(py::object, py::object value) {
    require_widget_prop("avatar", value, false);
    return value;
}
py::object check_icon(py::object, py::object value) {
    require_widget_prop("icon", value, false);
    return value;
}
py::object check_delete_icon(py::object, py::object value) {
    require_widget_prop("deleteIcon", value, true);
    return value;
}

// The wrapper lets any State through; what it holds is judged here.
py::object check_on_delete(py::object, py::object value) {
    if (!is_state(value)) return value;
    py::object held = vk::current_value(value, G("State"));
    if (!held.is_none() && !PyCallable_Check(held.ptr())) vk::invalid_type(kWhere, "onDelete", "State | Callable | None", held, true);
    return value;
}

py::object check_size(py::object self, py::object value) {
    if (!is_state(value)) return value;
    py::object held = vk::current_value(value, G("State"));
    if (!py::isinstance<py::str>(held)) vk::invalid_type(kWhere, "size", "State | str", held, true);
    if (!vk::contains(self.attr("VALID_SIZES"_n), held)) vk::invalid_value(kWhere, "size", "one of 'small', 'medium'", held, true);
    return value;
}

py::object check_sx(py::object, py::object value) {
    if (!is_state(value)) return value;
    py::object held = vk::current_value(value, G("State"));
    const bool usable = held.is_none() || py::isinstance<py::dict>(held) || py::isinstance<py::str>(held) ||
                        PyCallable_Check(held.ptr());
    if (!usable) vk::invalid_type(kWhere, "sx", "State | Dict | Callable | str | None", held, true);
    return value;
}

// The chip asks the value a State holds for its truth when it is built.
py::object check_disabled(py::object, py::object value) {
    if (!is_state(value)) return value;
    py::object held = vk::current_value(value, G("State"));
    if (PyObject_IsTrue(held.ptr()) < 0) {
        PyErr_Clear();
        vk::invalid_type(kWhere, "disabled", "State | bool", held, true);
    }
    return value;
}

py::object warn_about_children(py::object, py::object value) {
    if (!value.is_none()) vk::print_line(kChildrenWarning);
    return value;
}

// A colour name from the instance's list (case matters) or a well-formed hex
// colour; a State is judged by the value it holds now.
py::object check_color(py::object self, py::object value) {
    py::object color = vk::current_value(value, G("State"));
    py::object names = self.attr("VALID_COLORS"_n);
    const bool known = (py::isinstance<py::str>(color) && vk::contains(names, color)) ||
                       (py::isinstance<py::str>(color) && chip::is_hex_color(color.cast<std::string>()));
    if (!known) {
        vk::value_error("color must be one of " + py::repr(names).cast<std::string>() + " or a hex color string");
    }
    return value;
}

const vk::PropTable& props() {
    static const auto* table = new vk::PropTable(
        "velkin.material.chip",
        {
            {"label", nullptr, "Optional[Union[State, str, Callable]]", {}, {}, nullptr, require_label, true, 0},
            {"avatar", nullptr, "Optional[Union[State, Any]]", {}, {}, nullptr, check_avatar},
            {"children", nullptr, "Optional[Union[State, Any]]", {}, {}, nullptr, warn_about_children},
            {"classes", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}},
            {"clickable", nullptr, "Optional[Union[State, bool]]", {"State", "bool", "None"}},
            // Colour names and hex colours are told apart by the setter's own check.
            {"color", "default", "Union[State, str]", {"State", "str"}, {}, nullptr, check_color},
            {"component", nullptr, "Optional[Union[State, Any]]", {}},
            {"deleteIcon", nullptr, "Optional[Union[State, Any]]", {}, {}, nullptr, check_delete_icon},
            {"disabled", false, "Union[State, bool]", {"State", "bool"}, {}, nullptr, check_disabled},
            {"icon", nullptr, "Optional[Union[State, Any]]", {}, {}, nullptr, check_icon},
            {"key", nullptr, "Optional[Union[State, Any]]", {}},
            {"onDelete", nullptr, "Optional[Union[State, Callable]]", {"State", "Callable", "None"}, {}, nullptr, check_on_delete, true, 1},
            {"size", "medium", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_SIZES"), nullptr, check_size},
            {"skipFocusWhenDisabled", false, "Union[State, bool]", {"State", "bool"}},
            {"sx", nullptr, "Optional[Union[State, Dict, Callable, str]]", {"State", "Dict", "Callable", "str", "None"}, {}, nullptr, check_sx, true, 0},
            {"variant", "filled", "Union[State, str]", {}},
        });
    return *table;
}


// ---------------------------------------------------------------- construction

void construct(vk::Call& c) {
    py::object self = c[0];
    c.super().attr("__init__"_n)(**c.varkw());
    self.attr("setObjectName"_n)(py::str("PyChip_") + py::str(G("uuid").attr("uuid4"_n)()));
    py::setattr(self, "theme"_n, G("useTheme")());
    props().assign(self, c, 1);
    py::setattr(self, "_btn_delete_icon"_n, py::none());
    call_method(self, "_init_ui");
}

// ---------------------------------------------------------------- the row

// The text of a value for a message; a value whose `__str__` fails is
// named by its type, so the check's own error is the one raised.
std::string shown(py::handle value) {
    PyObject* text = PyObject_Str(value.ptr());
    if (!text) {
        PyErr_Clear();
        return "<" + vk::printable(py::type::of(value).attr("__name__"_n)) + " object>";
    }
    return vk::utf8(py::reinterpret_steal<py::object>(text));
}

void check_variant(py::handle variant) {
    if (py::isinstance<py::str>(variant)) {
        for (const char* known : {"soft", "outlined", "filled"}) {
            if (PyUnicode_CompareWithASCIIString(variant.ptr(), known) == 0) return;
        }
    }
    vk::type_error("Argument 'variant' has incorrect value (expected in ['soft', 'outlined', 'filled'], got " +
                   shown(variant) + ")");
}

// The label's text: a callable label is shown translated.
py::object label_text(py::handle self) {
    py::object label = current(self, "_label");
    if (!PyCallable_Check(label.ptr())) return label;
    py::object text = G("translate")(label);
    if (!py::isinstance<py::str>(text)) vk::invalid_type(kWhere, "label", "str from the callable", text);
    return text;
}

// Calls the chip's current `onDelete` with the key bound when the button was
// built. Holds the chip weakly: the button is its child and dies with it.
py::object delete_action(py::handle self, py::object key) {
    return vk::weak_slot(self, [key](py::object chip) {
        py::object on_delete = current(chip, "_onDelete");
        if (on_delete.is_none()) return;
        on_delete(key);
    });
}

py::object built_delete_button(py::handle self) {
    py::object button = G("QToolButton")();
    button.attr("clicked"_n).attr("connect"_n)(delete_action(self, current(self, "_key")));
    return button;
}

void init_ui(py::object self) {
    self.attr("setObjectName"_n)("PyChip");
    check_variant(current(self, "_variant"));

    // The caller's widgets the row will hold: each is checked before any is
    // adopted, and all are given back if a later step (the first restyle,
    // say) fails. A widget is given when it is not None, asked once: its
    // class may define a truth value of its own.
    py::object avatar = current(self, "_avatar");
    py::object icon = current(self, "_icon");
    py::object delete_icon = current(self, "_deleteIcon");
    const bool has_avatar = !avatar.is_none();
    const bool has_delete_icon = !delete_icon.is_none();
    const char* leading_prop = has_avatar ? "avatar" : "icon";
    py::object leading = has_avatar ? avatar : icon;
    vk::refuse_holder(leading, self, leading_prop, "chip");
    if (has_delete_icon) vk::refuse_holder(delete_icon, self, "deleteIcon", "chip");
    vk::HandBack hand_back(self);
    if (!leading.is_none()) hand_back.add(leading);
    if (has_delete_icon) hand_back.add(delete_icon);

    if (truthy(current(self, "_disabled"))) self.attr("setEnabled"_n)(false);

    // Qt's own setLayout: the layout filled below is the one the chip shows.
    py::object layout = G("QHBoxLayout")();
    G("QFrame").attr("setLayout"_n)(self, layout);
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);

    if (!leading.is_none()) {
        vk::adopt(leading, self, leading_prop, "chip", [&] { return layout.attr("addWidget"_n)(leading); });
    }

    py::object label = G("QLabel")(label_text(self));
    py::setattr(self, "_lbl_content"_n, label);
    label.attr("setObjectName"_n)("OviChipTextContent");
    layout.attr("addWidget"_n)(label);

    py::object pointing_hand = G("Qt").attr("CursorShape"_n).attr("PointingHandCursor"_n);
    py::object control = py::none();
    if (has_delete_icon) {
        control = delete_icon;
    } else if (truthy(self.attr("_onDelete"_n)) && self.attr("_btn_delete_icon"_n).is_none()) {
        control = built_delete_button(self);
    }
    if (!control.is_none()) {
        py::setattr(self, "_btn_delete_icon"_n, control);
        control.attr("setCursor"_n)(pointing_hand);
        // The label (a callable is called to show it) and the cursor ran the caller's code since the check.
        vk::adopt(control, self, "deleteIcon", "chip", [&] { return layout.attr("addWidget"_n)(control); });
        control.attr("setObjectName"_n)("OviChipDeleteIcon");
    }

    call_method(self, "slot_set_stylesheet");
    // The chip watches the button it built: it paints the focus ring over
    // the button's painting and clicks it on Enter (Space is the button's
    // own). Watched from here on: what the button went through while it was
    // built and styled is nothing the chip acts on.
    if (!has_delete_icon && !control.is_none()) control.attr("installEventFilter"_n)(self);
    py::object theme = G("useTheme")();
    py::setattr(self, "theme"_n, theme);
    theme.attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("slot_set_stylesheet"_n));
    const bool names_its_button = !has_delete_icon && !control.is_none();
    if (names_its_button) call_method(self, "retranslateUi");
    if (names_its_button || PyCallable_Check(current(self, "_label").ptr())) {
        G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
    }
    self.attr("destroyed"_n).attr("connect"_n)(self.attr("_on_destroyed"_n));
    hand_back.keep();
}

// ---------------------------------------------------------------- the delete button's name and keys

// A callable label is shown in the current language. The built delete
// button is icon-only: it is named after the label, in the current language
// ("Delete Python").
void retranslate(py::object self) {
    if (!py::hasattr(self, "_lbl_content"_n)) return;
    if (PyCallable_Check(current(self, "_label").ptr())) {
        py::object label = self.attr("_lbl_content"_n);
        py::object text = label_text(self);
        if (!label.attr("text"_n)().equal(text)) label.attr("setText"_n)(text);
    }
    py::object button = self.attr("_btn_delete_icon"_n);
    if (button.is_none()) return;
    const std::string label = vk::utf8(self.attr("_lbl_content"_n).attr("text"_n)());
    const std::string pattern = vk::utf8(G("translate")(py::str("Delete {label}")));
    py::str name = vk::text(chip::delete_name(pattern, label));
    button.attr("setAccessibleName"_n)(name);
    button.attr("setToolTip"_n)(name);
}

struct EventNames {
    py::object paint, key_press, key_return, key_enter, tool_button_paint;
};

const EventNames& events() {
    static const EventNames* names = [] {
        py::object type = G("QEvent").attr("Type"_n);
        py::object key = G("Qt").attr("Key"_n);
        return new EventNames{type.attr("Paint"_n), type.attr("KeyPress"_n), key.attr("Key_Return"_n),
                              key.attr("Key_Enter"_n), G("QToolButton").attr("paintEvent"_n)};
    }();
    return *names;
}

// The focus ring follows the delete control's own shape, read from the theme at each restyle.
double button_ring_radius(py::handle self, py::handle button) {
    double radius = PyFloat_AsDouble(py::getattr(self, "_deleteRingRadius"_n, py::float_(0.0)).ptr());
    if (PyErr_Occurred()) throw py::error_already_set();
    if (!(radius > 0)) radius = 0;  // also a NaN
    py::object size = button.attr("size"_n)();
    const double half = std::min(vk::whole_number(size.attr("width"_n)()), vk::whole_number(size.attr("height"_n)())) / 2.0;
    return std::min(radius, half);
}

// On a filled chip the button stands on the chip's fill, not on the window:
// the ring takes colours that read at 3:1 on the fill.
void paint_delete_ring(py::handle self, py::handle button) {
    py::object palette = G("useTheme")().attr("palette"_n);
    const double radius = button_ring_radius(self, button);
    py::object on = py::getattr(self, "_deleteRingOn"_n, py::none());
    if (on.is_none()) {
        vk::paint_focus_ring(button, palette, radius);
        return;
    }
    auto [band, line] = vk::ring_colours_on(palette, on[py::int_(0)], on[py::int_(1)]);
    vk::paint_focus_ring(button, band, line, radius);
}

py::object watch_delete_button(py::object self, py::object watched, py::object event) {
    if (!watched.is(self.attr("_btn_delete_icon"_n))) return py::bool_(false);
    const EventNames& e = events();
    py::object type = event.attr("type"_n)();
    if (type.is(e.paint)) {
        // Without the ring the button paints as Qt paints it, unwatched.
        if (!vk::shows_keyboard_focus(watched)) return py::bool_(false);
        e.tool_button_paint(watched, event);
        paint_delete_ring(self, watched);
        return py::bool_(true);
    }
    if (type.is(e.key_press)) {
        py::object key = event.attr("key"_n)();
        if (key.equal(e.key_return) || key.equal(e.key_enter)) {
            if (!truthy(event.attr("isAutoRepeat"_n)())) watched.attr("click"_n)();
            return py::bool_(true);
        }
    }
    return py::bool_(false);
}

// ---------------------------------------------------------------- style

// Copies the nested maps of a colour set, so filling in a hex colour leaves
// the theme's own maps alone. The items are held while they are copied:
// storing a key runs its `__hash__`, which may change the map being copied.
py::object copy_maps(py::handle value) {
    if (!py::isinstance<py::dict>(value)) return py::reinterpret_borrow<py::object>(value);
    py::dict out;
    for (auto item : vk::snapshot(py::reinterpret_borrow<py::dict>(value).attr("items"_n)())) {
        py::tuple pair = py::reinterpret_borrow<py::tuple>(item);
        out[pair[0]] = copy_maps(pair[1]);
    }
    return std::move(out);
}

// The "default" colour set with `hex` in the places its colour goes.
py::object hex_color_set(py::handle default_set, const std::string& hex) {
    py::object set = copy_maps(default_set);
    for (const chip::Slot& slot : chip::hex_color_slots(hex)) {
        py::object map = set;
        bool found = true;
        for (std::size_t i = 0; found && i + 1 < slot.path.size(); ++i) {
            py::str key(slot.path[i]);
            found = py::isinstance<py::dict>(map) && py::reinterpret_borrow<py::dict>(map).contains(key);
            if (found) map = map[key];
        }
        py::str last(slot.path.back());
        if (found && py::isinstance<py::dict>(map) && py::reinterpret_borrow<py::dict>(map).contains(last)) {
            map[last] = vk::text(slot.value);
        }
    }
    return set;
}

py::object color_set(py::handle by_color, py::handle color) {
    if (py::isinstance<py::str>(color)) {
        const std::string text = py::reinterpret_borrow<py::str>(color).cast<std::string>();
        if (chip::is_hex_color(text)) return hex_color_set(by_color[py::str("default")], text);
    }
    return by_color[color];
}

std::string text_of(py::handle value) { return py::str(value).cast<std::string>(); }

// The corner radius a style map gives ("border-radius": 9 or "9px"); none
// or anything else is a square corner.
double corner_radius(py::handle style) {
    PyObject* value = PyObject_GetItem(style.ptr(), vk::text("border-radius").ptr());
    if (!value) {
        PyErr_Clear();
        return 0;
    }
    py::object radius = py::reinterpret_steal<py::object>(value);
    if (PyLong_CheckExact(radius.ptr()) || PyFloat_CheckExact(radius.ptr())) {
        const double r = PyFloat_AsDouble(radius.ptr());
        if (PyErr_Occurred()) {
            PyErr_Clear();
            return 0;
        }
        return r;
    }
    if (py::isinstance<py::str>(radius)) return chip::leading_length(vk::utf8(radius));
    return 0;
}

// What a chip of one colour, variant and size takes from the theme.
struct ThemeParts {
    std::string root, variant, size, hover, text_content, label_color;
    std::string delete_root, delete_variant, delete_hover;
    py::object delete_size;  // a whole number is checked where it is used
    double delete_radius = 0;
    py::object icon_color;  // the built close icon's colour in this variant
    py::object ring_on;     // a filled chip's (fill, text colour), which its focus ring must read on; else None
};

// Every look-up in the order the theme's rows are read, so a theme that
// lacks one fails at the first missing entry.
ThemeParts theme_parts(py::handle by_color, py::handle color, py::handle variant_name, const py::str& variant_key,
                       const py::str& size_key) {
    py::object get_qss_style = G("get_qss_style");
    auto declarations = [&get_qss_style](py::handle style) { return vk::declarations(style, get_qss_style); };
    py::object root = color_set(by_color, color);
    ThemeParts p;
    p.root = declarations(root);
    py::object variant = root["props"][variant_key];
    p.variant = declarations(variant);
    p.label_color = text_of(variant["color"]);
    py::object background_color = variant["background-color"];
    py::object icon_color = variant["classes"]["icon"]["color"];
    p.size = declarations(root["props"][size_key]);
    p.hover = declarations(variant["slots"]["hover"]);
    p.text_content = declarations(root["textContent"]);
    py::object delete_style = root["deleteIcon"];
    p.delete_root = declarations(delete_style);
    p.delete_size = delete_style["size"];
    py::object delete_variant = delete_style["props"][variant_key];
    p.delete_variant = declarations(delete_variant);
    p.delete_hover = declarations(delete_variant["hover"]);
    p.delete_radius = corner_radius(delete_style);
    const bool filled = py::reinterpret_borrow<py::object>(variant_name).equal(py::str("filled"));
    p.icon_color = filled ? background_color : icon_color;
    p.ring_on = filled ? py::object(py::make_tuple(background_color, variant["color"])) : py::none();
    return p;
}

// The theme's parts for a chip, worked out once per colour, variant and size
// from each "PyChip" entry the theme hands out; a components map given to
// the restyle is read afresh every time.
ThemeParts parts_for(py::handle self, py::handle component_styled) {
    py::object components = truthy(component_styled) ? py::reinterpret_borrow<py::object>(component_styled)
                                                      : py::object(py::getattr(self, "theme"_n).attr("components"_n));
    py::object by_color = components[py::str("PyChip")].attr("get"_n)("styles")[py::str("root")];
    py::object color = current(self, "_color");
    py::object variant = current(self, "_variant");
    const py::str variant_key(text_of(variant) + "Variant");
    const py::str size_key(text_of(current(self, "_size")) + "Size");
    if (truthy(component_styled) || !py::isinstance<py::str>(color)) {
        return theme_parts(by_color, color, variant, variant_key, size_key);
    }
    using Key = std::tuple<std::string, std::string, std::string>;
    static auto* cache = new vk::EntryCache<Key, ThemeParts>();
    Key key{vk::utf8(color), vk::utf8(variant_key), vk::utf8(size_key)};
    if (const ThemeParts* kept = cache->find(by_color, key)) return *kept;
    ThemeParts parts = theme_parts(by_color, color, variant, variant_key, size_key);
    cache->keep(by_color, std::move(key), parts);
    return parts;
}

// The close icon in `color`, made once per colour text while the module's
// icon maker stays the same.
py::object close_icon(py::handle color) {
    py::object maker = G("PyIconify");
    auto make = [&] {
        return vk::call_kw(maker, {{"key"_n, G("VELKIN_ASSETS").attr("ICONS"_n).attr("CLOSE"_n)},
                                   {"color"_n, py::reinterpret_borrow<py::object>(color)}});
    };
    if (!PyUnicode_CheckExact(color.ptr())) return make();
    static auto* icons = new vk::EntryCache<std::string, py::object>();
    const std::string text = vk::utf8(color);
    if (const py::object* kept = icons->find(maker, text)) return *kept;
    py::object icon = make();
    icons->keep(maker, text, icon);
    return icon;
}

void set_stylesheet(py::object self, py::object component_styled) {
    py::setattr(self, "theme"_n, G("useTheme")());
    const ThemeParts p = parts_for(self, component_styled);
    const std::string name = text_of(self.attr("objectName"_n)());
    py::object sx_value = current(self, "_sx");
    std::string sx;
    try {
        sx = vk::sx_text(sx_value, "#" + name, G("get_qss_style"), false);
    } catch (py::error_already_set& error) {
        // A callable's own error is the caller's to see; a map that cannot be written is a bad prop.
        if (!py::isinstance<py::dict>(sx_value)) throw;
        vk::invalid_value(kWhere, "sx", "a map whose entries can be written as style text", sx_value, error);
    }

    // Everything that can fail is worked out before the first style sheet is
    // replaced, so a failed run leaves the chip as the last good one did.
    py::object control = self.attr("_btn_delete_icon"_n);
    const bool has_control = !control.is_none();
    const bool callers_control = has_control && !current(self, "_deleteIcon").is_none();
    py::object icon, icon_extent;
    if (has_control) {
        icon_extent = py::int_(p.delete_size * py::int_(2) / py::int_(3));
        if (!callers_control) icon = close_icon(p.icon_color);
    }

    vk::set_style_sheet(self, chip::chip_text(name, p.root, p.variant, p.size, p.hover, sx));
    vk::set_style_sheet(self.attr("_lbl_content"_n), chip::label_text(p.label_color, p.text_content));
    if (!has_control) return;
    py::setattr(self, "_deleteRingRadius"_n, py::float_(p.delete_radius));
    py::setattr(self, "_deleteRingOn"_n, p.ring_on);
    if (callers_control) {
        py::setattr(control, "enterEvent"_n, self.attr("_on_mouse_enter_btn_del"_n));
        py::setattr(control, "leaveEvent"_n, self.attr("_on_mouse_leave_btn_del"_n));
    } else {
        control.attr("setIcon"_n)(icon);
    }
    vk::set_style_sheet(control, chip::delete_text(p.delete_root, p.delete_variant, p.delete_hover));
    control.attr("setIconSize"_n)(G("QSize")(icon_extent, icon_extent));
    control.attr("setFixedSize"_n)(p.delete_size, p.delete_size);
}

// ---------------------------------------------------------------- the class

void define_chip(vk::Module& m) {
    vk::ClassBuilder cls(m, "Chip", {G("QFrame"), G("PyWidgetBase")}, kClassDoc, __FILE__);
    cls.attr("VALID_COLORS", vk::list_of({"default", "primary", "secondary", "error", "info", "success", "warning"}));
    cls.attr("VALID_SIZES", vk::list_of({"small", "medium"}));
    cls.attr("VALID_VARIANTS", vk::list_of({"filled", "outlined"}));

    std::vector<vk::Param> params = props().params();
    params.push_back(vk::varkw());
    cls.def("__init__", std::move(params), "", construct);
    props().define_accessors(cls);

    cls.def("_init_ui", {}, "Build the row: avatar or icon, label, delete control.", init_ui);
    cls.def("retranslateUi", {},
            "Show a callable label, and name the built delete button after the label, in the current language.",
            retranslate);
    cls.def_override("eventFilter", {arg("watched"), arg("event")},
                     "The built delete button's focus ring and Enter key.", watch_delete_button,
                     [](vk::Call&) -> py::object { return py::bool_(false); });
    cls.def("slot_set_stylesheet", {arg("value", py::none())}, "Restyle from the current theme.",
            [](py::object self, py::object) { call_method(self, "_set_stylesheet"); });
    cls.def("_set_stylesheet", {arg("component_styled", py::none())}, "Set the stylesheet for the Chip.",
            set_stylesheet);
    // Installed as the caller's delete control's enterEvent and leaveEvent, so Qt calls them.
    cls.def_override("_on_mouse_enter_btn_del", {arg("event")}, "Pointer entered a caller's delete control.",
                     [](py::object, py::object) {});
    cls.def_override("_on_mouse_leave_btn_del", {arg("event")}, "Pointer left a caller's delete control.",
                     [](py::object, py::object) {});
    cls.finish();
}

}  // namespace

VELKIN_MODULE(chip, m) {
    m.import_module("asyncio");
    m.import_module("uuid");
    m.import_names("typing", {"Dict", "Union", "Callable", "Optional", "Any"});
    m.import_names("qtpy.QtWidgets", {"QFrame", "QHBoxLayout", "QLabel", "QToolButton", "QSizePolicy", "QWidget"});
    m.import_names("qtpy.QtCore", {"QSize", "Qt", "QTimer", "QEvent"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("..py_iconify", {"PyIconify"});
    m.import_names("...velkin_assets", {"VELKIN_ASSETS"});
    m.import_names("..widget_base", {"PyWidgetBase"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.i18n.use_translation", {"translate", "i18n"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    G.bind(m);
    define_chip(m);
}
