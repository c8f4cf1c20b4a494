// Avatar: a push button that stands for one user or entity. It paints an
// image or a text (an initial, or a custom text) in a round disc, or shows an
// icon, and may carry a colour or image badge. Styled from the theme,
// retranslated on language change; a `State` given for a prop is read for its
// current value whenever the avatar builds, styles or paints, and not
// followed otherwise.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "velkin/core.h"

#include "avatar_geometry.h"
#include "avatar_style.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::prop;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(An avatar: an image, an initial, a custom text or an icon in a disc.

Props (each may also be a State, read for its current value when the avatar
is built, restyled, retranslated and painted):
    alt (str or None): the avatar's name for assistive technology.
    badge (str or None): "primary", "secondary", "info", "success", "warning"
        or "error" for a dot in that theme colour; any other text is the path
        of a badge image.
    borderWidth (int >= 0 or None, default 0): white outline of an image avatar.
    color (str, default "default"): a theme colour key ("default", "primary",
        ...); a "#" colour ("#1E88E5") colours the text disc instead.
    children, classes, component, imgProps, key, sizes, slotProps, slots,
        srcSet: stored only.
    customText (bool, default False): show `text` whole instead of its initial;
        a callable `text` is translated.
    icon (str, PyIconify or None): shown when there is neither `src` nor `text`;
        a text names an image file or a Qt resource when one exists there,
        and an icon key otherwise.
    mediumBadge (bool, default False): an image badge of half the size.
    onClick (callable or None): connected to `clicked`. With it, the avatar is
        a control: Tab stops on it, Space activates it, and focus that comes
        by keyboard shows a ring. Without it the avatar is a picture: mouse
        input goes through to the widget beneath and Tab passes it by.
    size (int from 2 to 16777215, default 40): side in pixels (a QSize gives
        its width).
    src (str or None): path of the image painted in the disc.
    sx (dict, callable, str or None): style override placed after the avatar's rules.
    variant ("circular", "rounded" or "square", default "circular"): the
        button's shape; the painted disc is always round.
    text (str, a callable in a State, or None): the text whose initial is shown.

The avatar is named for assistive technology by `alt`, else by its whole
`text`, else as "Avatar" in the current language; an image or an icon avatar,
which shows no text, has that name as its tooltip too. A name or tooltip set
by the caller is kept. With `onClick` it is a push button; without, a screen
reader meets a picture (an image or icon avatar) or a text (one that shows
its text), with no action.

A value that can never work is refused by name when the avatar is built (a
State's value, where the avatar reads it): a colour that is neither a theme
key nor a "#" colour Qt reads, a size outside 2 to 16777215, a negative
borderWidth, an icon text that names no icon key, file or resource. Let
through on purpose: any value for the props stored only; an image path that
does not load (the disc or badge stays empty, and a line on standard output
says so, once per avatar and path); a State's variant outside the three
shapes (the square rule); an `sx` text, which reaches Qt as it is.

Further named arguments are passed to QPushButton (`parent=`, Qt properties by name).)";

bool is_text(py::handle value) { return py::isinstance<py::str>(value); }

// ---------------------------------------------------------------- checked values

// A value that can never work is refused by name: a plain one by its
// setter, a `State`'s wherever the avatar reads it (when it is built,
// restyled, retranslated and painted), each in the same words.
constexpr const char* kModule = "velkin.material.avatar";

// Whether the value being refused came from a `State`: asked only when
// refusing; `self` is null for a setter's own check of a plain value.
bool held_by_state(py::handle self, const char* prop) {
    return self && vk::is_instance(py::getattr(self, vk::name("_", prop), py::none()), G("State"));
}

py::object text_or_none(py::handle self, const char* name) {
    py::object value = prop(self, name);
    if (!value.is_none() && !is_text(value)) {
        vk::invalid_type(kModule, name, "str | None", value, held_by_state(self, name));
    }
    return value;
}

// Sizes from 2 pixels, where the theme's text size (four tenths of it) is
// at least one pixel, up to the largest widget Qt makes.
constexpr long long kSmallestSize = 2, kLargestSize = 16777215;
const char* const kSizes = "a whole number of pixels from 2 to 16777215, or a QSize of such sides";

long long checked_side(py::handle value, py::handle self, py::handle shown) {
    PyObject* number = PyNumber_Long(value.ptr());
    if (!number) {
        PyErr_Clear();
        vk::invalid_value(kModule, "size", kSizes, shown, held_by_state(self, "size"));
    }
    int overflow = 0;
    const long long side = PyLong_AsLongLongAndOverflow(number, &overflow);
    Py_DECREF(number);
    if (overflow || side < kSmallestSize || side > kLargestSize) {
        vk::invalid_value(kModule, "size", kSizes, shown, held_by_state(self, "size"));
    }
    return side;
}

// The size as a whole number of pixels: a QSize gives its width, a digit
// text or a real number what int() makes of it.
long long checked_size(py::handle size, py::handle self) {
    if (PyLong_CheckExact(size.ptr())) return checked_side(size, self, size);
    if (vk::is_instance(size, G("QSize"))) {
        checked_side(size.attr("height"_n)(), self, size);
        return checked_side(size.attr("width"_n)(), self, size);
    }
    if (py::isinstance<py::int_>(size) || py::isinstance<py::float_>(size) || is_text(size)) {
        return checked_side(size, self, size);
    }
    vk::invalid_type(kModule, "size", "State | int | QSize", size, held_by_state(self, "size"));
}

long long whole_size(py::handle self) { return checked_size(prop(self, "size"), self); }

// Whether a colour text holds "#"; a subclass of str is asked through `in`.
bool has_hash(py::handle color) {
    if (!PyUnicode_CheckExact(color.ptr())) return color.contains("#");
    const Py_ssize_t at = PyUnicode_FindChar(color.ptr(), '#', 0, PyUnicode_GET_LENGTH(color.ptr()), 1);
    if (at == -2) throw py::error_already_set();
    return at >= 0;
}

// A text holding "#" colours the text disc and must be a colour Qt reads;
// any other text is a colour key, looked up when the avatar is styled.
void check_color(py::handle color, py::handle self) {
    if (color.is_none()) return;
    if (!is_text(color)) vk::invalid_type(kModule, "color", "State | str | None", color, held_by_state(self, "color"));
    if (has_hash(color) && !truthy(G("QColor")(color).attr("isValid"_n)())) {
        vk::invalid_value(kModule, "color", "a theme colour key, or a '#' colour such as '#1E88E5'", color,
                          held_by_state(self, "color"));
    }
}

void check_border(py::handle width, py::handle self) {
    if (width.is_none()) return;
    if (!py::isinstance<py::int_>(width)) {
        vk::invalid_type(kModule, "borderWidth", "int | None", width, held_by_state(self, "borderWidth"));
    }
    if (width < py::int_(0)) {
        vk::invalid_value(kModule, "borderWidth", "a width of 0 pixels or more", width,
                          held_by_state(self, "borderWidth"));
    }
}

py::object checked_border(py::handle self) {
    py::object width = prop(self, "borderWidth");
    check_border(width, self);
    return width;
}

py::object callable_or_none(py::handle self, const char* name) {
    py::object value = prop(self, name);
    if (!value.is_none() && !PyCallable_Check(value.ptr())) {
        vk::invalid_type(kModule, name, "Callable | None", value, held_by_state(self, name));
    }
    return value;
}

// The setters of `color` and `size` check a plain value; a `State` is
// checked for its value where it is read.
py::object stored_color(py::object, py::object value) {
    if (!vk::is_instance(value, G("State"))) check_color(value, py::handle());
    return value;
}

py::object stored_size(py::object, py::object value) {
    if (!vk::is_instance(value, G("State"))) checked_size(value, py::handle());
    return value;
}

py::object stored_border(py::object, py::object value) {
    if (!vk::is_instance(value, G("State"))) check_border(value, py::handle());
    return value;
}

// What painting reads, checked once when the avatar is built, so that a
// `State` holding a value that cannot be painted is refused then, not
// reported at every paint.
void check_painted_props(py::handle self) {
    // A plain value was checked when it was set.
    py::object state_class = G("State");
    auto from_state = [&](const char* name) {
        return vk::is_instance(py::getattr(self, vk::name("_", name)), state_class);
    };
    if (from_state("src")) text_or_none(self, "src");
    if (from_state("badge")) text_or_none(self, "badge");
    if (from_state("borderWidth")) checked_border(self);
    // Props the avatar reads by their truth value: a State's value must have one.
    static const std::pair<const char*, const char*> by_truth[] = {
        {"customText", "bool"}, {"mediumBadge", "bool"}, {"icon", "str | PyIconify | None"},
        {"text", "str | Callable | None"}, {"sx", "Dict | Callable | str | None"}};
    for (const auto& [name, expected] : by_truth) {
        if (!from_state(name)) continue;
        py::object held = vk::current_value(py::getattr(self, vk::name("_", name)), state_class);
        try {
            (void)truthy(held);
        } catch (py::error_already_set&) {
            vk::invalid_type(kModule, name, expected, held, true);
        }
    }
}

// ---------------------------------------------------------------- props

const vk::PropTable& props() {
    static const auto* table = new vk::PropTable(
        "velkin.material.avatar",
        {
            {"alt", nullptr, "Optional[Union[State, str]]", {"State", "str", "None"}, {}},
            {"badge", nullptr, "Optional[Union[State, str]]", {"State", "str", "None"}, {}},
            {"borderWidth", 0LL, "Optional[Union[State, int]]", {"State", "int", "None"}, {}, nullptr, stored_border},
            {"color", "default", "Union[State, str]", {}, {}, nullptr, stored_color},
            {"children", nullptr, "Optional[Union[State, Any]]", {}, {}},
            {"classes", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}},
            {"component", nullptr, "Optional[Union[State, Any]]", {}, {}},
            {"customText", false, "Union[State, bool]", {"State", "bool"}, {}},
            {"imgProps", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}},
            {"icon", nullptr, "Optional[Union[State, str]]", {"State", "str", "PyIconify", "None"}, {}},
            {"key", nullptr, "Optional[Union[State, Any]]", {}, {}},
            {"mediumBadge", false, "Union[State, bool]", {"State", "bool"}, {}},
            {"onClick", nullptr, "Optional[Union[State, Callable[[Any], None]]]", {"State", "Callable", "None"}, {}},
            {"size", 40LL, "Union[State, int]", {}, {}, nullptr, stored_size},
            {"sizes", nullptr, "Optional[Union[State, str]]", {"State", "str", "None"}, {}},
            {"slotProps", nullptr, "Optional[Union[State, Dict[str, Union[Callable, Dict]]]]",
             {"State", "Dict", "None"}, {}, nullptr, vk::map_or_new_empty},
            {"slots", nullptr, "Optional[Union[State, Dict[str, Any]]]", {"State", "Dict", "None"}, {}, nullptr,
             vk::map_or_new_empty},
            {"src", nullptr, "Optional[Union[State, str]]", {"State", "str", "None"}, {}},
            {"srcSet", nullptr, "Optional[Union[State, str]]", {"State", "str", "None"}, {}},
            {"sx", nullptr, "Optional[Union[State, Dict, Callable, str]]",
             {"State", "Dict", "Callable", "str", "None"}, {}, nullptr, nullptr, true, 0},
            {"variant", "circular", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_VARIANTS")},
            {"text", nullptr, "Optional[Union[State, str]]", {"State", "str", "None"}, {}, nullptr, nullptr, true, 0},
        });
    return *table;
}

py::list list_of(std::initializer_list<py::object> items) {
    py::list out;
    for (const auto& item : items) out.append(item);
    return out;
}

// ---------------------------------------------------------------- construction

void follow_theme_signal(py::handle self, py::handle signal);

void construct(vk::Call& c) {
    py::object self = c[0];
    c.super_call("__init__"_n, {}, c.varkw());
    props().assign(self, c, 1);
    check_painted_props(self);
    vk::set_member(self, "_own_names"_n, py::make_tuple(py::str(""), py::str("")));
    call_method(self, "_init_ui");
    call_method(self, "_set_stylesheet");
    G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
    call_method(self, "retranslateUi");
    vk::set_member(self, "theme"_n, G("useTheme")());
    follow_theme_signal(self, self.attr("theme"_n).attr("signal"_n));
    // No slot for `destroyed`: the binding calls no slot of an avatar that
    // is being destroyed, and the avatar has nothing to undo (Qt drops the
    // language connection with it).
    // Without a click to report the avatar is a picture: mouse input goes to
    // the widget beneath, and Tab passes it by.
    if (!vk::callback_given(kModule, "onClick", callable_or_none(self, "onClick"), held_by_state(self, "onClick"))) {
        self.attr("setAttribute"_n)(G("Qt").attr("WidgetAttribute"_n).attr("WA_TransparentForMouseEvents"_n), true);
        G("QPushButton").attr("setFocusPolicy"_n)(self, G("Qt").attr("FocusPolicy"_n).attr("NoFocus"_n));
    } else {
        self.attr("clicked"_n).attr("connect"_n)(callable_or_none(self, "onClick"));
    }
}

// ---------------------------------------------------------------- content and translation

void init_ui(py::object self) {
    self.attr("setObjectName"_n)(py::str(G("uuid").attr("uuid4"_n)()));

    py::object color = prop(self, "color");
    check_color(color, self);
    if (color.is_none() || color.equal(py::str(""))) {
        vk::set_member(self, "_color"_n, py::str("default"));
        color = py::str("default");
    }
    if (is_text(color) && color.contains("#")) {
        vk::set_member(self, "_text_avatar_color"_n, color);
        vk::set_member(self, "_color"_n, py::str("default"));
    } else {
        vk::set_member(self, "_text_avatar_color"_n, G("get_random_flat_ui_color")());
    }

    py::object size = prop(self, "size");
    const long long side = checked_size(size, self);
    if (py::isinstance<py::int_>(size)) {
        self.attr("setFixedSize"_n)(side, side);
    } else if (vk::is_instance(size, G("QSize"))) {
        self.attr("setFixedSize"_n)(size);
    }
}

// The text shown: the custom text whole (translated when callable), or the
// initial of `text` in title case.
// `text` comes translated already when it was a callable.
void show_text(py::object self, bool custom, py::object text) {
    if (custom) {
        self.attr("setText"_n)(text);
        return;
    }
    if (!truthy(text)) return;
    self.attr("setText"_n)(text[py::int_(0)].attr("title"_n)());
}

// What the avatar last set as its accessible name and its tooltip.
// Sets the accessible name (or the tooltip) to `text`, unless the caller
// has given it a text of their own: one the avatar did not set last time.
// Returns what the avatar has set there now.
py::object name_with(py::handle self, const char* getter, const char* setter, py::object last, py::object text) {
    if (last.equal(text)) return last;  // as the avatar left it, or the caller's since: either way it stays
    py::object qt_class = G("QPushButton");
    py::object current = qt_class.attr(vk::name(getter))(self);
    if (truthy(current) && !current.equal(last)) return last;
    qt_class.attr(vk::name(setter))(self, text);
    return text;
}

// An image or an icon avatar shows no text.
bool shows_its_text(py::handle self, py::handle text) { return !truthy(prop(self, "src")) && truthy(text); }

// Named by `alt`, else by the whole `text` (not only the initial shown),
// else as an avatar. An image or an icon shows no text: its name is also
// its tooltip.
void name_avatar(py::object self, py::object text) {
    py::object alt = text_or_none(self, "alt");
    py::object name;
    if (truthy(alt)) name = alt;
    else if (truthy(text)) name = text;
    else name = G("translate")("Avatar");
    const bool shows_text = shows_its_text(self, text);
    // Kept in one member, made with the avatar, so no paint or language
    // change looks up a member that is not there.
    py::object own = py::getattr(self, "_own_names"_n, py::none());
    const py::str empty("");
    py::tuple last = own.is_none() ? py::make_tuple(empty, empty) : py::tuple(own);
    py::object set_name = name_with(self, "accessibleName", "setAccessibleName", last[0], name);
    py::object set_tip = name_with(self, "toolTip", "setToolTip", last[1], shows_text ? py::object(empty) : name);
    vk::set_member(self, "_own_names"_n, py::make_tuple(set_name, set_tip));
}

void retranslate_ui(py::object self) {
    const bool custom = truthy(prop(self, "customText"));
    py::object text = prop(self, "text");
    // Translated once: the translation is the caller's code, which may switch the language again.
    if (py::isinstance<py::function>(text)) {
        text = G("translate")(text);
        if (!text.is_none() && !is_text(text)) {
            vk::invalid_type(kModule, "text", "a callable that gives str", text, true);
        }
    } else if (!text.is_none() && !is_text(text)) {
        vk::invalid_type(kModule, "text", "str | Callable | None", text, held_by_state(self, "text"));
    }
    show_text(self, custom, text);
    name_avatar(self, text);
}

// ---------------------------------------------------------------- style

// A text icon names a file or a Qt resource when one of that name exists,
// and an icon key otherwise.
py::object icon_of(py::handle self, py::object icon) {
    if (vk::is_instance(icon, G("QIcon"))) return icon;
    if (!is_text(icon)) vk::invalid_type(kModule, "icon", "str | PyIconify | None", icon, held_by_state(self, "icon"));
    if (truthy(G("QFileInfo")(icon).attr("isFile"_n)())) return G("QIcon")(icon);
    try {
        return vk::call_kw(G("PyIconify"), {{"key"_n, icon}});
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_KeyError)) throw;
        vk::invalid_value(kModule, "icon", "an icon key such as 'check', an image file or a Qt resource", icon,
                          held_by_state(self, "icon"));
    }
}

// A prop's member as its setter stored it, a `State` read for its value:
// what a restyle reads.
py::object stored(py::handle self, const char* name) {
    return vk::current_value(py::getattr(self, vk::name("_", name)), G("State"));
}

bool icon_only(py::handle self) {
    return !truthy(stored(self, "src")) && !truthy(stored(self, "text")) && truthy(stored(self, "icon"));
}

const char* shape_of(py::handle variant) {
    py::object v = py::reinterpret_borrow<py::object>(variant);
    if (v.equal(py::str("circular"))) return "circular";
    if (v.equal(py::str("rounded"))) return "rounded";
    return "square";
}

// The corner radius a shape rule gives, in pixels ("8px", 8 or 8.0); half
// the size, a round shape, when the rule gives none that reads as a number.
double corner_radius(py::handle shape_rule, long long size) {
    py::object radius = shape_rule.attr("get"_n)("border-radius");
    if (py::isinstance<py::int_>(radius) || py::isinstance<py::float_>(radius)) return radius.cast<double>();
    if (is_text(radius)) return avatar::leading_number(vk::utf8(radius), static_cast<double>(size) / 2);
    return static_cast<double>(size) / 2;
}

// The theme's colour key the avatar is styled by, from its colour getter
// (which a subclass may override): an empty or "#" colour takes the
// "default" key, from a `State` as from a plain value.
py::object color_key(py::handle self) {
    py::object color = prop(self, "color");
    check_color(color, self);
    if (color.is_none() || color.equal(py::str("")) || has_hash(color)) return py::str("default");
    return color;
}

// The theme's style for a colour key.
py::object style_of_color(py::handle self, py::handle color, py::object styles) {
    try {
        return styles[color];
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_KeyError)) throw;
    }
    std::string keys;
    for (auto key : styles) keys += (keys.empty() ? "" : ", ") + vk::printable(py::repr(key));
    vk::invalid_value(kModule, "color", "one of " + keys + ", or a '#' colour", color, held_by_state(self, "color"));
}

// What an avatar of one size and colour key takes from the theme: the
// texts of its rules and the corners of each shape.
struct ThemeParts {
    std::string root, has_icon, circular, rounded, square;
    double ring_radius = 0;  // an icon avatar's, from the rule of its shape
};

ThemeParts theme_parts(py::handle self, py::handle root, py::handle color, long long size, bool only_icon,
                       const std::string& shape) {
    py::dict owner;
    owner["size"] = py::int_(size);
    py::object style = style_of_color(self, color, root(owner));
    py::object get_qss_style = G("get_qss_style");
    py::object shapes = style[py::str("props")];
    ThemeParts p;
    p.root = vk::declarations(style, get_qss_style);
    py::object circular = shapes[py::str("circularVariant")], rounded = shapes[py::str("roundedVariant")],
               square = shapes[py::str("squareVariant")];
    p.circular = vk::declarations(circular, get_qss_style);
    p.rounded = vk::declarations(rounded, get_qss_style);
    p.square = vk::declarations(square, get_qss_style);
    if (only_icon) {
        p.has_icon = vk::declarations(shapes[py::str("hasIcon")], get_qss_style);
        p.ring_radius = corner_radius(shape == "circular" ? circular : shape == "rounded" ? rounded : square, size);
    }
    return p;
}

// The theme's parts for an avatar, worked out once per size, colour key and
// kind (an icon avatar's shape among it) from each "PyAvatar" root the theme
// hands out; a components map given to the restyle is read afresh every time.
// The colour key is the one the parts are worked out from: the getter's
// answer, whatever the avatar stores. Parts equal to those last worked out
// for the same key are shared, so an avatar can tell that a new root gives
// it what the last one gave.
using SharedParts = std::shared_ptr<const ThemeParts>;
using PartsKey = std::tuple<long long, std::string, bool, std::string>;

bool same_parts(const ThemeParts& a, const ThemeParts& b) {
    return a.root == b.root && a.has_icon == b.has_icon && a.circular == b.circular && a.rounded == b.rounded &&
           a.square == b.square && a.ring_radius == b.ring_radius;
}

PartsKey parts_key(long long size, py::handle color, bool only_icon, const std::string& shape) {
    return {size, vk::utf8(color), only_icon, only_icon ? shape : std::string()};
}

// The parts kept for `key` from `root`, worked out there when none are kept.
SharedParts kept_parts(py::handle self, py::handle root, py::handle color, const PartsKey& key, long long size,
                       bool only_icon, const std::string& shape) {
    static auto* cache = new vk::EntryCache<PartsKey, SharedParts>();
    static auto* last = new std::map<PartsKey, SharedParts>();
    if (const SharedParts* kept = cache->find(root, key)) return *kept;
    auto parts = std::make_shared<const ThemeParts>(theme_parts(self, root, color, size, only_icon, shape));
    SharedParts& before = (*last)[key];
    if (before && same_parts(*before, *parts)) parts = before;
    else before = parts;
    cache->keep(root, key, parts);
    return parts;
}

py::object avatar_root(py::handle components) {
    return components["PyAvatar"_n].attr("get"_n)("styles"_n)["root"_n];
}

// `key` receives the key the parts are kept under, when they are.
SharedParts parts_for(py::handle self, py::handle components, bool given, long long size, bool only_icon,
                      const std::string& shape, PartsKey& key) {
    py::object root = avatar_root(components);
    py::object color = color_key(self);
    if (given || !PyUnicode_CheckExact(color.ptr())) {
        return std::make_shared<const ThemeParts>(theme_parts(self, root, color, size, only_icon, shape));
    }
    key = parts_key(size, color, only_icon, shape);
    return kept_parts(self, root, color, key, size, only_icon, shape);
}

// The members a restyle reads, as their setters stored them; one that is
// missing reads as an object of its own, which no restyle keeps. (The colour
// is read through its getter: see `memo_holds`.)
struct Members {
    py::object variant, size, color, src, text, icon, sx;

    explicit Members(py::handle self)
        : variant(member(self, "_variant"_n)), size(member(self, "_size"_n)), color(member(self, "_color"_n)),
          src(member(self, "_src"_n)), text(member(self, "_text"_n)), icon(member(self, "_icon"_n)),
          sx(member(self, "_sx"_n)) {}

    static py::object member(py::handle self, py::handle name) {
        static auto* missing = new py::object(py::module_::import("builtins").attr("object")());
        return py::getattr(self, name, *missing);
    }

    bool same_as(const Members& o) const {
        return variant.is(o.variant) && size.is(o.size) && color.is(o.color) && src.is(o.src) && text.is(o.text) &&
               icon.is(o.icon) && sx.is(o.sx);
    }

    // Plain texts and a whole number, no `sx` (a map may be edited in place,
    // a callable answer otherwise): the same objects then mean the same values.
    bool plain() const {
        auto text_or_none = [](const py::object& v) { return v.is_none() || PyUnicode_CheckExact(v.ptr()); };
        return PyUnicode_CheckExact(variant.ptr()) && PyLong_CheckExact(size.ptr()) &&
               PyUnicode_CheckExact(color.ptr()) && text_or_none(src) && text_or_none(text) && text_or_none(icon) &&
               sx.is_none();
    }
};

// What a restyle read and set: enough for the next theme change to see
// whether it would set the same again.
struct Restyled {
    std::optional<Members> members;  // as read before the restyle, when they stayed so through it
    py::object name;
    long long side = 0;
    PartsKey key;
    SharedParts parts;
    py::object style_text;
};

py::object adopt_theme(py::handle self) {
    py::object theme = G("useTheme")();
    // Setting an attribute of a Qt object costs more than reading it.
    if (!py::getattr(self, "theme"_n, py::none()).is(theme)) vk::set_member(self, "theme"_n, theme);
    return theme;
}

Restyled restyle(py::object self, py::object component_styled) {
    Members before(self);
    py::object theme = adopt_theme(self);
    const bool given = truthy(component_styled);
    py::object components = given ? component_styled : theme.attr("components"_n);

    const char* shape = shape_of(stored(self, "variant"));
    self.attr("setProperty"_n)("variant", shape);
    Restyled r;
    r.side = checked_size(stored(self, "size"), self);
    const bool only_icon = icon_only(self);
    if (only_icon) {
        self.attr("setIcon"_n)(icon_of(self, stored(self, "icon")));
        const long long side = avatar::icon_side(r.side);
        self.attr("setIconSize"_n)(G("QSize")(side, side));
    }

    r.parts = parts_for(self, components, given, r.side, only_icon, shape, r.key);
    const ThemeParts& theme_parts = *r.parts;
    avatar::StyleParts parts;
    r.name = self.attr("objectName"_n)();
    parts.name = vk::utf8(r.name);
    parts.root = theme_parts.root;
    parts.circular = theme_parts.circular;
    parts.rounded = theme_parts.rounded;
    parts.square = theme_parts.square;
    if (only_icon) {
        parts.has_icon = theme_parts.has_icon;
        // The focus ring of an icon avatar follows the corners its shape rule gives it.
        vk::set_member(self, "_focus_ring_radius"_n, py::float_(theme_parts.ring_radius));
    }
    parts.sx = vk::sx_text(stored(self, "sx"), "#" + parts.name, G("get_qss_style"), false);
    r.style_text = vk::text(avatar::style_text(parts));
    // The badge and the focus ring paint theme colours of their own.
    vk::set_style_sheet(self, r.style_text, vk::WhenKept::repaint);

    if (!given && !only_icon && before.plain() && before.same_as(Members(self))) r.members = std::move(before);
    return r;
}

void set_stylesheet(py::object self, py::object component_styled) { restyle(self, component_styled); }

// ---------------------------------------------------------------- following the theme

// A theme change cannot change a prop, yet a restyle works out the whole text
// again. What an avatar's last restyle on a theme change set is therefore
// kept with the avatar and set again while the members it was made from are
// the very same plain objects, the object name is the same and the theme
// gives the same parts for them; the text is still compared with the
// widget's own, so a text set behind the avatar's back is replaced, and the
// avatar is repainted either way. The shape property, set from the same
// variant, stays as it is. An avatar that reads a `State`, has an `sx`, or
// shows only an icon (whose icon may follow the theme) restyles in full.
struct ThemeMemo {
    Restyled last;
};

ThemeMemo* memo_of(py::handle self) {
    py::object held = py::getattr(self, "_theme_memo"_n, py::none());
    if (held.is_none()) return nullptr;
    return py::reinterpret_borrow<py::capsule>(held).get_pointer<ThemeMemo>();
}

py::object* avatar_class = nullptr;
py::object* own_restyle = nullptr;  // Avatar's own `_set_stylesheet`

// The colour comes through a getter a subclass may override, so its answer,
// not the member, is what the parts were kept under; Avatar's own getter
// answers the member, which is compared already.
bool memo_holds(py::handle self, const ThemeMemo& memo, bool plain_class) {
    const Restyled& last = memo.last;
    if (!last.members->same_as(Members(self))) return false;
    if (!last.name.equal(self.attr("objectName"_n)())) return false;
    py::object color = plain_class ? py::object(vk::text(std::get<1>(last.key))) : color_key(self);
    if (!plain_class && (!PyUnicode_CheckExact(color.ptr()) || vk::utf8(color) != std::get<1>(last.key))) {
        return false;
    }
    py::object root = avatar_root(adopt_theme(self).attr("components"_n));
    return kept_parts(self, root, color, last.key, last.side, false, std::string()) == last.parts;
}

// The theme notification's slot: what `_set_stylesheet` does, without working
// out again what the last theme change worked out. A subclass's own
// `_set_stylesheet` is called instead.
void follow_theme(py::object self) {
    py::handle cls = py::type::handle_of(self);
    const bool plain_class = cls.is(*avatar_class);
    if (!plain_class && !py::object(cls.attr("_set_stylesheet"_n)).is(*own_restyle)) {
        call_method(self, "_set_stylesheet");
        return;
    }
    ThemeMemo* memo = memo_of(self);
    if (memo && memo_holds(self, *memo, plain_class)) {
        vk::set_style_sheet(self, memo->last.style_text, vk::WhenKept::repaint);
        return;
    }
    Restyled r = restyle(self, py::none());
    memo = memo_of(self);  // the restyle may have run caller code
    if (!r.members) {
        if (memo) py::delattr(self, "_theme_memo"_n);
    } else if (memo) {
        memo->last = std::move(r);
    } else {
        vk::set_member(self, "_theme_memo"_n, py::capsule(new ThemeMemo{std::move(r)}, [](void* p) {
                        delete static_cast<ThemeMemo*>(p);
                    }));
    }
}

// Every avatar follows the theme through one connection to the theme's
// signal, which restyles the live avatars in the order they were made: a
// theme change then costs the binding one call, not one per avatar. An
// avatar that has gone (its Qt object deleted, or its wrapper) is passed by
// and dropped; an error in one avatar's restyle is reported as an error in a
// slot is, and the others still restyle.
struct Followers {
    py::object signal;                // the theme signal they follow
    std::vector<py::object> avatars;  // weak references
    std::size_t live_at_prune = 0;    // how many were live when the list was last pruned
};

std::vector<std::shared_ptr<Followers>>& followers() {
    static auto* all = new std::vector<std::shared_ptr<Followers>>();
    return *all;
}

py::object avatar_of(py::handle ref) {
    PyObject* held = nullptr;
    if (PyWeakref_GetRef(ref.ptr(), &held) < 0) throw py::error_already_set();
    py::object avatar = py::reinterpret_steal<py::object>(held);
    if (avatar && !vk::is_alive(avatar)) return py::object();
    return avatar;
}

void prune(Followers& f) {
    std::vector<py::object> live;
    live.reserve(f.avatars.size());
    for (auto& ref : f.avatars) {
        if (avatar_of(ref)) live.push_back(std::move(ref));
    }
    f.avatars = std::move(live);
    f.live_at_prune = f.avatars.size();
}

void restyle_followers(const std::shared_ptr<Followers>& f) {
    // A restyle may run caller code that makes or drops avatars, or changes the theme again.
    const std::vector<py::object> now = f->avatars;
    bool gone = false;
    for (const auto& ref : now) {
        py::object avatar = avatar_of(ref);
        if (!avatar) {
            gone = true;
            continue;
        }
        try {
            follow_theme(avatar);
        } catch (py::error_already_set& e) {
            e.restore();
            vk::report_error();
        }
    }
    if (gone) prune(*f);
}

void follow_theme_signal(py::handle self, py::handle signal) {
    auto& all = followers();
    std::shared_ptr<Followers> found;
    for (const auto& f : all) {
        if (f->signal.is(signal)) found = f;
    }
    if (!found) {
        // A new signal comes with a new application: the avatars of the old one have gone.
        all.erase(std::remove_if(all.begin(), all.end(), [](const auto& f) { return !vk::is_alive(f->signal); }),
                  all.end());
        found = std::make_shared<Followers>();
        found->signal = py::reinterpret_borrow<py::object>(signal);
        std::weak_ptr<Followers> weak = found;
        vk::FunctionSpec spec;
        spec.name = "restyle_avatars";
        spec.params = {vk::varargs("args")};
        spec.impl = [weak](vk::Call&) -> py::object {
            if (auto f = weak.lock()) restyle_followers(f);
            return py::none();
        };
        signal.attr("changed"_n).attr("connect"_n)(vk::make_function(std::move(spec)));
        all.push_back(found);
    }
    if (found->avatars.size() >= 2 * found->live_at_prune + 8) prune(*found);
    py::object ref = py::reinterpret_steal<py::object>(PyWeakref_NewRef(self.ptr(), nullptr));
    if (!ref) throw py::error_already_set();
    found->avatars.push_back(std::move(ref));
}

// ---------------------------------------------------------------- images

// Decoded images, reused only while their file is unchanged (same absolute
// path, modification time and size), with their scaled copies. Held for the life of
// the process and never released, since pixmaps may not outlive the GUI
// application's teardown order.
struct CachedImage {
    long long modified = 0;
    unsigned long long bytes = 0;
    py::object pixmap;
    std::map<std::pair<long long, long long>, py::object> scaled;
};

std::unordered_map<std::string, CachedImage>& image_cache() {
    static auto* cache = new std::unordered_map<std::string, CachedImage>();
    return *cache;
}

constexpr std::size_t kMaxCachedImages = 64;  // also the most brushes kept
constexpr std::size_t kMaxScaledCopies = 8;

py::object scale_to_cover(py::handle pixmap, long long width, long long height) {
    return pixmap.attr("scaled"_n)(width, height, G("Qt").attr("AspectRatioMode"_n).attr("KeepAspectRatioByExpanding"_n),
                                   G("Qt").attr("TransformationMode"_n).attr("SmoothTransformation"_n));
}

// The image at `path` scaled to cover width by height, or None when the path
// names nothing that loads as an image.
py::object load_scaled(py::handle path, long long width, long long height) {
    if (!is_text(path)) return py::none();
    std::string text = vk::utf8(path);
    std::error_code error;
    const std::filesystem::path file(text);
    const auto modified = std::filesystem::last_write_time(file, error);
    const unsigned long long bytes = error ? 0 : std::filesystem::file_size(file, error);
    // Kept under the file the path names now: a relative path follows the
    // current directory.
    if (!error) text = std::filesystem::absolute(file, error).string();
    if (error) {
        // Not a plain file (a Qt resource, say): loaded afresh at every paint.
        py::object pixmap = G("QPixmap")(path);
        if (truthy(pixmap.attr("isNull"_n)())) return py::none();
        return scale_to_cover(pixmap, width, height);
    }
    auto& cache = image_cache();
    auto found = cache.find(text);
    const long long stamp = static_cast<long long>(modified.time_since_epoch().count());
    if (found == cache.end() || found->second.modified != stamp || found->second.bytes != bytes) {
        if (cache.size() >= kMaxCachedImages) cache.clear();
        CachedImage entry;
        entry.modified = stamp;
        entry.bytes = bytes;
        entry.pixmap = G("QPixmap")(path);
        found = cache.insert_or_assign(text, std::move(entry)).first;
    }
    CachedImage& image = found->second;
    if (truthy(image.pixmap.attr("isNull"_n)())) return py::none();
    auto key = std::make_pair(width, height);
    auto copy = image.scaled.find(key);
    if (copy != image.scaled.end()) return copy->second;
    if (image.scaled.size() >= kMaxScaledCopies) image.scaled.clear();
    py::object scaled = scale_to_cover(image.pixmap, width, height);
    image.scaled.emplace(key, scaled);
    return scaled;
}

// A solid brush of `color`; brushes of colour texts are made once and reused
// (a brush is copied when a painter takes it, so a shared one never changes).
py::object solid_brush(py::handle color) {
    if (!is_text(color)) return G("QBrush")(G("QColor")(color));
    static auto* brushes = new std::unordered_map<std::string, py::object>();
    std::string key = vk::utf8(color);
    auto found = brushes->find(key);
    if (found != brushes->end()) return found->second;
    if (brushes->size() >= kMaxCachedImages) brushes->clear();
    py::object brush = G("QBrush")(G("QColor")(color));
    brushes->emplace(std::move(key), brush);
    return brush;
}

// A brush tiled with `pixmap` from the widget's top-left corner; no fill
// without a pixmap.
py::object texture_brush(py::handle pixmap) {
    py::object brush = G("QBrush")();
    if (!pixmap.is_none()) brush.attr("setTexture"_n)(pixmap);
    return brush;
}

// ---------------------------------------------------------------- painting

// Qt values every paint uses, looked up once; held for the life of the process.
struct QtValues {
    py::object antialiasing, no_pen, no_brush, white, white_pen, align_vcenter, button_paint;
};

const QtValues& qt() {
    static const auto* values = [] {
        py::object Qt = G("Qt");
        py::object white = Qt.attr("GlobalColor"_n).attr("white"_n);
        return new QtValues{G("QPainter").attr("RenderHint"_n).attr("Antialiasing"_n),
                            Qt.attr("PenStyle"_n).attr("NoPen"_n),
                            Qt.attr("BrushStyle"_n).attr("NoBrush"_n),
                            white,
                            G("QPen")(white, 1),
                            Qt.attr("AlignmentFlag"_n).attr("AlignVCenter"_n),
                            G("QPushButton").attr("paintEvent"_n)};
    }();
    return *values;
}

void draw_badge_shape(vk::ActivePainter& painter, const avatar::Badge& b) {
    painter("drawRoundedRect", b.rect.x, b.rect.y, b.rect.w, b.rect.h, b.radius, b.radius);
}

// An image that cannot be read paints nothing; a line on standard output
// says so, once per avatar, prop and path (a paint comes often).
void report_unreadable(py::handle self, const char* prop, py::handle path, const char* left_empty) {
    py::object reported = py::getattr(self, "_unreadable_images"_n, py::none());
    if (reported.is_none()) {
        reported = py::set();
        vk::set_member(self, "_unreadable_images"_n, reported);
    }
    py::tuple key = py::make_tuple(prop, path);
    if (reported.contains(key)) return;
    vk::print_line(std::string(kModule) + ": cannot read the image " + vk::printable(py::repr(path)) + " given as " +
                   prop + "; the " + left_empty + " is left empty");
    reported.attr("add"_n)(key);
}

void paint_image_disc(py::handle self, py::handle src, long long s) {
    py::object size = self.attr("size"_n)();
    py::object pixmap =
        load_scaled(src, vk::whole_number(size.attr("width"_n)()), vk::whole_number(size.attr("height"_n)()));
    if (pixmap.is_none()) report_unreadable(self, "src", src, "disc");
    vk::ActivePainter painter(G("QPainter"), self, qt().antialiasing);
    py::object border = checked_border(self);
    if (truthy(border)) painter("setPen", G("QPen")(qt().white, border));
    else painter("setPen", qt().no_pen);
    painter("setBrush", texture_brush(pixmap));
    painter("drawRoundedRect", self.attr("rect"_n)(), s, s);
}

void paint_text_disc(py::handle self, long long s) {
    vk::ActivePainter painter(G("QPainter"), self, qt().antialiasing);
    painter("setPen", qt().no_pen);
    painter("setBrush", solid_brush(self.attr("_text_avatar_color"_n)));
    py::object rect = self.attr("rect"_n)();
    painter("drawRoundedRect", rect, s, s);

    const py::object& align = qt().align_vcenter;
    py::object text = self.attr("text"_n)();
    const long long text_width = vk::whole_number(painter("boundingRect", rect, align, text).attr("width"_n)());
    const long long x = avatar::text_left(vk::whole_number(rect.attr("left"_n)()),
                                          vk::whole_number(rect.attr("width"_n)()), text_width);
    py::object text_rect = G("QRect")(x, 0, text_width, self.attr("height"_n)());
    painter("setBrush", qt().no_brush);
    painter("setPen", qt().white_pen);
    painter("drawText", text_rect, align, text);
}

const char* const kBadgeColors[] = {"primary", "secondary", "info", "success", "warning", "error"};

const char* badge_color(py::handle badge) {
    if (!is_text(badge)) return nullptr;
    for (const char* color : kBadgeColors) {
        if (py::reinterpret_borrow<py::object>(badge).equal(vk::name(color))) return color;
    }
    return nullptr;
}

// The badge: its brush and its place. Made before the button paints, so
// that a badge that cannot be made fails before anything is on top of the
// button.
struct BadgeLook {
    py::object brush;
    avatar::Badge shape;
};

BadgeLook badge_look(py::handle self, py::handle badge, long long s) {
    if (const char* color = badge_color(badge)) {
        py::object main = self.attr("theme"_n).attr("palette"_n).attr(vk::name(color)).attr("main"_n);
        return {solid_brush(main), avatar::small_badge(s)};
    }
    const bool medium = truthy(prop(self, "mediumBadge"));
    const long long side = avatar::badge_image_side(s, medium);
    py::object pixmap = load_scaled(badge, side, side);
    if (pixmap.is_none()) report_unreadable(self, "badge", badge, "badge");
    return {texture_brush(pixmap), medium ? avatar::medium_badge(s) : avatar::small_badge(s)};
}

// The badge keeps the painter's initial pen, which comes from the widget.
void paint_badge(py::handle self, const BadgeLook& look) {
    vk::ActivePainter painter(G("QPainter"), self, qt().antialiasing);
    painter("setBrush", look.brush);
    draw_badge_shape(painter, look.shape);
}

// The button as Qt paints it, less the style's own focus frame (a square
// around a round avatar): the ring shows the focus instead.
void paint_button_without_focus_frame(py::handle self) {
    py::object option = G("QStyleOptionButton")();
    G("QPushButton").attr("initStyleOption"_n)(self, option);
    py::object has_focus = G("QStyle").attr("StateFlag"_n).attr("State_HasFocus"_n);
    option.attr("state"_n) = py::object(option.attr("state"_n)) & ~has_focus;
    py::object painter = G("QStylePainter")(self);
    painter.attr("drawControl"_n)(G("QStyle").attr("ControlElement"_n).attr("CE_PushButton"_n), option);
    painter.attr("end"_n)();
}

void paint_event(py::object self, py::object event) {
    if (!py::hasattr(self, "theme"_n)) vk::set_member(self, "theme"_n, G("useTheme")());
    const long long s = whole_size(self);
    py::object src = text_or_none(self, "src");
    if (truthy(src)) paint_image_disc(self, src, s);
    else if (truthy(prop(self, "text"))) paint_text_disc(self, s);
    py::object badge = text_or_none(self, "badge");
    std::optional<BadgeLook> look;
    if (truthy(badge)) look = badge_look(self, badge, s);
    const bool ring = vk::shows_keyboard_focus(self);
    if (ring) paint_button_without_focus_frame(self);
    else qt().button_paint(self, event);
    if (look) paint_badge(self, *look);
    if (ring) {
        // Round like the disc; an icon avatar has the corners of its shape.
        const double disc = static_cast<double>(s);
        const double radius = truthy(src) || truthy(prop(self, "text"))
                                  ? disc
                                  : py::getattr(self, "_focus_ring_radius"_n, py::float_(disc / 2)).cast<double>();
        vk::paint_focus_ring(self, self.attr("theme"_n).attr("palette"_n), radius);
    }
}

// ---------------------------------------------------------------- what assistive technology hears

// An avatar without a click to report is no button: Qt's push-button
// interface would offer a Press that does nothing. It is the picture it
// shows, or the text, named as above; with `onClick` it is a button that
// presses. Until its props are in (Qt may ask while it is being built) it
// counts as a button.
bool acts(py::object self) {
    return !py::hasattr(self, "_onClick"_n) || truthy(callable_or_none(self, "onClick"));
}

py::object accessible_role(py::object self) {
    py::object role = G("QAccessible").attr("Role"_n);
    if (acts(self)) return role.attr("Button"_n);
    return shows_its_text(self, G("QPushButton").attr("text"_n)(self)) ? role.attr("StaticText"_n)
                                                                        : role.attr("Graphic"_n);
}

vk::AccessibleTraits heard() {
    vk::AccessibleTraits traits;
    traits.role = accessible_role;
    traits.presses = [](py::object self) { return py::hasattr(self, "_onClick"_n) && acts(self); };
    return traits;
}

// ---------------------------------------------------------------- the class

void define_avatar(vk::Module& m) {
    vk::ClassBuilder cls(m, "Avatar", {G("QPushButton"), G("PyWidgetBase")}, kClassDoc, __FILE__);
    cls.attr("VALID_VARIANTS", list_of({py::str("circular"), py::str("rounded"), py::str("square")}));
    cls.attr("VALID_SIZES", list_of({py::int_(24), py::int_(32), py::int_(40), py::int_(56)}));

    std::vector<vk::Param> params = props().params();
    params.push_back(vk::varkw());
    cls.def("__init__", std::move(params), "", construct);
    props().define_accessors(cls);

    cls.def("_init_ui", {}, "Name the avatar, settle its disc colour and fix its size.", init_ui);
    cls.def("retranslateUi", {}, "Show the custom text or the initial, and the name, in the current language.",
            retranslate_ui);
    // A declared slot: the binding connects the language signal to it
    // without making a slot of its own for every avatar.
    cls.decorate(G("Slot")());
    cls.def("_set_stylesheet", {arg("component_styled", py::none())}, "Set the avatar's shape, icon and style sheet.",
            set_stylesheet);
    // A paint that fails is reported; the button is then painted as Qt paints it.
    cls.def_override("paintEvent", {arg("event")}, "Paint the disc, the button, then the badge.", paint_event,
                     [](vk::Call& c) { return qt().button_paint(c[0], c[1]); });
    avatar_class = new py::object(cls.finish());
    static const py::handle traits = vk::accessible(heard()).release();
    vk::give_accessible(*avatar_class, traits);
    own_restyle = new py::object(avatar_class->attr("_set_stylesheet"_n));
}

}  // namespace

VELKIN_MODULE(avatar, m) {
    m.import_module("asyncio");
    m.import_names("functools", {"lru_cache"});
    m.import_names("typing", {"Optional", "Union", "Callable", "Any", "Dict", "List"});
    m.import_module("uuid");
    m.import_names("velkin.hooks", {"State"});
    m.import_names("..py_iconify", {"PyIconify"});
    m.import_names("velkin.hooks.use_runable", {"useRunnable"});
    m.import_names("qtpy.QtWidgets", {"QPushButton", "QHBoxLayout", "QStyle", "QStyleOptionButton", "QStylePainter"});
    m.import_names("qtpy.QtGui", {"Qt", "QPixmap", "QPainter", "QPen", "QImage", "QBrush", "QColor", "QIcon",
                                  "QAccessible"});
    m.import_names("qtpy.QtCore", {"Qt", "QRect", "QSize", "QThreadPool", "QTimer", "QFileInfo", "Slot"});
    m.import_names("velkin.material.styles.create_theme.theme_reducer", {"ThemeState"});
    m.import_names("velkin.material.styles.create_theme.create_palette", {"PaletteColor"});
    m.import_names("..system.color_manipulator", {"alpha", "get_random_flat_ui_color"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names("...utils.data", {"convert_sx_params_to_str", "convert_sx_params_to_dict"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.i18n.use_translation", {"translate", "i18n"});
    m.import_names("..widget_base", {"PyWidgetBase"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    G.bind(m);
    define_avatar(m);
}
