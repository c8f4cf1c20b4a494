// Chip: a compact row of an avatar or an icon, a label and a delete control
// that reports the chip's key through `onDelete(key)`, styled from the
// theme's "PyChip" entry by colour, variant and size. A chip is built once;
// it restyles itself on every theme change.
#include <string>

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
    label (str, callable or State; required): the text; a callable is translated.
    avatar (widget or None): shown first; wins over `icon`.
    children: not supported (prints a warning); use `component`.
    classes (dict or None), clickable (bool or None), component: stored only.
    color (str, default "default"): one of VALID_COLORS or "#rgb" / "#rrggbb".
    deleteIcon (widget or None): the caller's delete control, shown last.
    disabled (bool, default False): build the chip disabled.
    icon (widget or None): shown first when there is no avatar.
    key: passed to onDelete, as it was when the chip was built.
    onDelete (callable or None): onDelete(key) on a click of the built delete button.
    size ("small" or "medium", default "medium").
    skipFocusWhenDisabled (bool, default False): stored only.
    sx (dict, callable, str or None): style override placed after the chip's rules.
    variant ("filled", "outlined" or "soft", default "filled").

Colour, variant, size and sx may be States: each restyle reads their current
values. Further named arguments are passed to QFrame (`parent=`, Qt
properties by name).)";

const char* const kChildrenWarning = "Warning: The `children` prop is not supported in Chip; use `component` prop instead.";

// A member's value, read through a `State`.
py::object current(py::handle self, const char* member) {
    py::object value = py::getattr(self, vk::name(member));
    return vk::current_value(value, G("State"));
}

// ---------------------------------------------------------------- props

py::object require_label(py::object, py::object value) {
    if (value.is_none()) vk::value_error("label is required");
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
    const bool known = names.contains(color) ||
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
            {"label", nullptr, "Optional[Union[State, str, Callable]]", {}, {}, nullptr, require_label},
            {"avatar", nullptr, "Optional[Union[State, Any]]", {}},
            {"children", nullptr, "Optional[Union[State, Any]]", {}, {}, nullptr, warn_about_children},
            {"classes", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}},
            {"clickable", nullptr, "Optional[Union[State, bool]]", {"State", "bool", "None"}},
            // Colour names and hex colours are told apart by the setter's own check.
            {"color", "default", "Union[State, str]", {"State", "str"}, {}, nullptr, check_color},
            {"component", nullptr, "Optional[Union[State, Any]]", {}},
            {"deleteIcon", nullptr, "Optional[Union[State, Any]]", {}},
            {"disabled", false, "Union[State, bool]", {"State", "bool"}},
            {"icon", nullptr, "Optional[Union[State, Any]]", {}},
            {"key", nullptr, "Optional[Union[State, Any]]", {}},
            {"onDelete", nullptr, "Optional[Union[State, Callable]]", {"State", "Callable", "None"}},
            {"size", "medium", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_SIZES")},
            {"skipFocusWhenDisabled", false, "Union[State, bool]", {"State", "bool"}},
            {"sx", nullptr, "Optional[Union[State, Dict, Callable, str]]", {"State", "Dict", "Callable", "str", "None"}},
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

void check_variant(py::handle variant) {
    py::object v = py::reinterpret_borrow<py::object>(variant);
    for (const char* known : {"soft", "outlined", "filled"}) {
        if (v.equal(py::str(known))) return;
    }
    vk::type_error("Argument 'variant' has incorrect value (expected in ['soft', 'outlined', 'filled'], got " +
                   py::str(v).cast<std::string>() + ")");
}

// The label's text: a callable label is shown translated.
py::object label_text(py::handle self) {
    py::object label = current(self, "_label");
    return py::hasattr(label, "__call__"_n) ? G("translate")(label) : label;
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
    // say) fails.
    py::object avatar = current(self, "_avatar");
    py::object icon = current(self, "_icon");
    py::object delete_icon = current(self, "_deleteIcon");
    const char* leading_prop = truthy(avatar) ? "avatar" : "icon";
    py::object leading = truthy(avatar) ? avatar : truthy(icon) ? icon : py::object(py::none());
    vk::refuse_holder(leading, self, leading_prop, "chip");
    if (truthy(delete_icon)) vk::refuse_holder(delete_icon, self, "deleteIcon", "chip");
    vk::HandBack hand_back(self);
    hand_back.add(leading);
    if (truthy(delete_icon)) hand_back.add(delete_icon);

    if (truthy(current(self, "_disabled"))) self.attr("setEnabled"_n)(false);

    py::object layout = G("QHBoxLayout")();
    self.attr("setLayout"_n)(layout);
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);

    if (!leading.is_none()) {
        vk::adopt(leading, self, leading_prop, "chip", [&] { return layout.attr("addWidget"_n)(leading); });
    }

    py::object label = G("QLabel")(label_text(self));
    py::setattr(self, "_lbl_content"_n, label);
    label.attr("setObjectName"_n)("OviChipTextContent");
    layout.attr("addWidget"_n)(label);

    py::object pointing_hand = G("Qt").attr("PointingHandCursor"_n);
    py::object control = py::none();
    if (truthy(delete_icon)) {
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
    py::object theme = G("useTheme")();
    py::setattr(self, "theme"_n, theme);
    theme.attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("slot_set_stylesheet"_n));
    self.attr("destroyed"_n).attr("connect"_n)(self.attr("_on_destroyed"_n));
    hand_back.keep();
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

void set_stylesheet(py::object self, py::object component_styled) {
    py::object theme = G("useTheme")();
    py::setattr(self, "theme"_n, theme);
    py::object components = truthy(component_styled) ? component_styled : theme.attr("components"_n);
    py::object by_color = components[py::str("PyChip")].attr("get"_n)("styles")[py::str("root")];
    py::object root = color_set(by_color, current(self, "_color"));
    const py::str variant_key(text_of(current(self, "_variant")) + "Variant");
    const py::str size_key(text_of(current(self, "_size")) + "Size");
    py::object get_qss_style = G("get_qss_style");
    auto declarations = [&get_qss_style](py::handle style) { return vk::declarations(style, get_qss_style); };

    const std::string root_qss = declarations(root);
    py::object variant = root["props"][variant_key];
    const std::string variant_qss = declarations(variant);
    py::object label_color = variant["color"];
    py::object background_color = variant["background-color"];
    py::object icon_color = variant["classes"]["icon"]["color"];
    const std::string size_qss = declarations(root["props"][size_key]);
    const std::string hover_qss = declarations(variant["slots"]["hover"]);
    const std::string text_content_qss = declarations(root["textContent"]);
    py::object delete_style = root["deleteIcon"];
    const std::string delete_qss = declarations(delete_style);
    py::object delete_size = delete_style["size"];
    py::object delete_variant = delete_style["props"][variant_key];
    const std::string delete_variant_qss = declarations(delete_variant);
    const std::string delete_hover_qss = declarations(delete_variant["hover"]);
    const std::string name = text_of(self.attr("objectName"_n)());
    const std::string sx = vk::sx_text(current(self, "_sx"), "#" + name, get_qss_style, false);

    // Everything that can fail is worked out before the first style sheet is
    // replaced, so a failed run leaves the chip as the last good one did.
    py::object control = self.attr("_btn_delete_icon"_n);
    const bool has_control = !control.is_none();
    const bool callers_control = has_control && truthy(current(self, "_deleteIcon"));
    py::object close_icon, icon_extent;
    if (has_control) {
        icon_extent = py::int_(delete_size * py::int_(2) / py::int_(3));
        if (!callers_control) {
            py::object color = current(self, "_variant").equal(py::str("filled")) ? background_color : icon_color;
            close_icon = vk::call_kw(G("PyIconify"), {{"key"_n, G("VELKIN_ASSETS").attr("ICONS"_n).attr("CLOSE"_n)},
                                                      {"color"_n, color}});
        }
    }

    self.attr("setStyleSheet"_n)(chip::chip_text(name, root_qss, variant_qss, size_qss, hover_qss, sx));
    self.attr("_lbl_content"_n).attr("setStyleSheet"_n)(chip::label_text(text_of(label_color), text_content_qss));
    if (!has_control) return;
    if (callers_control) {
        py::setattr(control, "enterEvent"_n, self.attr("_on_mouse_enter_btn_del"_n));
        py::setattr(control, "leaveEvent"_n, self.attr("_on_mouse_leave_btn_del"_n));
    } else {
        control.attr("setIcon"_n)(close_icon);
    }
    control.attr("setStyleSheet"_n)(chip::delete_text(delete_qss, delete_variant_qss, delete_hover_qss));
    control.attr("setIconSize"_n)(G("QSize")(icon_extent, icon_extent));
    control.attr("setFixedSize"_n)(delete_size, delete_size);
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
    m.import_names("qtpy.QtWidgets", {"QFrame", "QHBoxLayout", "QLabel", "QToolButton", "QSizePolicy"});
    m.import_names("qtpy.QtCore", {"QSize", "Qt", "QTimer"});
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
