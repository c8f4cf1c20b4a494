// Tabs: a tab widget whose pages are `Tab`s, each shown by its label, its
// icon (at the top, bottom, start or end of the label) or both. The current
// page is chosen by key, from a text or a `State` it follows, and reported
// through `onChange(key)`. The theme part of the style sheet depends on the
// theme mode alone and is built once per mode for the whole class.
#include <string>

#include "velkin/core.h"

#include "tab_style.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(Tab widget built from Tab pages.

Props (each may also be a State):
    justifyContent ("flex-start" or "flex-end", default "flex-start"): where the tabs gather.
    orientation ("horizontal" or "vertical", default "horizontal"): tabs on top or on the left.
    value (str or State): key of the page selected at construction; a State is
        followed, and selects a page by any key (a number too). A plain value
        that is no text could never select and is refused.
    onChange (callable or None): called as onChange(key) after the current page changed.
    fixedHeight (int from 0 to 16777215, or None): a fixed height for the whole widget.
    minWidth (bool or int, default True): a minimum width in pixels (True counts as 1).
    children (list or tuple of Tab, or a State holding one, read once): the
        pages, in order. Anything else is refused by name.
    sx (dict, callable or None): style override placed after the theme's rules.

Accepted and stored for later use: fullWidth, action, allowScrollButtonsMobile,
aria_label, aria_labelledby, centered, classes, component, indicatorColor,
scrollButtons, selectionFollowsFocus, slotProps, slots, TabIndicatorProps,
TabScrollButtonProps, textColor, variant, visibleScrollbar. Let through on
purpose: a Tab with neither label nor icon, which gets no tab; a value that
names no page, which selects none; an sx list or State, which adds nothing.

By keyboard, Tab reaches the tab bar, then the current page; the arrow keys
move along the tabs as they read, and while the bar holds focus that came by
keyboard the current tab shows a ring. Every tab is named for assistive
technology by its translated label; a tab with an icon only by its page's
accessible name, or as "Tab N", which is also its tooltip.

Further named arguments are passed to QTabWidget (`parent=`, Qt properties by name).)";

// ---------------------------------------------------------------- checked values

// A value that can never work is refused by name: a plain one by its
// setter, a `State`'s where the tabs read it, in the same words.
constexpr const char* kModule = "velkin.material.tabs";
constexpr long long kLargestSide = 16777215;  // the largest widget Qt makes
const char* const kChildren = "State | list of Tab | None";

bool held_by_state(py::handle self, const char* prop) {
    return vk::is_instance(py::getattr(self, vk::name("_", prop), py::none()), G("State"));
}

bool is_sequence(py::handle value) { return py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value); }

// Only a text or a State selects a page: a plain number would never select one.
py::object stored_value(py::object, py::object value) {
    if (!value.is_none() && !py::isinstance<py::str>(value) && !vk::is_instance(value, G("State"))) {
        vk::invalid_type(kModule, "value", "State | str | None", value);
    }
    return value;
}

// A number of pixels for a fixed height or a minimum width (True counts as 1).
void check_pixels(const char* prop, py::handle value, bool from_state, const char* expected) {
    if (value.is_none()) return;
    if (!py::isinstance<py::int_>(value)) vk::invalid_type(kModule, prop, expected, value, from_state);
    if (value < py::int_(0) || value > py::int_(kLargestSide)) {
        vk::invalid_value(kModule, prop, "a number of pixels from 0 to 16777215", value, from_state);
    }
}

py::object stored_height(py::object, py::object value) {
    if (!vk::is_instance(value, G("State"))) check_pixels("fixedHeight", value, false, "State | int | None");
    return value;
}

py::object stored_children(py::object, py::object value) {
    if (!value.is_none() && !is_sequence(value) && !vk::is_instance(value, G("State"))) {
        vk::invalid_type(kModule, "children", kChildren, value);
    }
    return value;
}

// ---------------------------------------------------------------- props

// An empty `accepted` list leaves `value`, `children` and `action` unchecked
// by the package's wrapper; `value` and `children` check their own.
const vk::PropTable& props() {
    static const auto* table = new vk::PropTable(
        "velkin.material.tabs",
        {
            {"justifyContent", "flex-start", "Optional[Union[State, str, None]]", {"State", "str", "None"}},
            {"orientation", "horizontal", "Optional[Union[State, str, None]]", {"State", "str", "None"},
             vk::valid_values("VALID_ORIENTATIONS")},
            {"value", nullptr, "Optional[Union[State, Any, None]]", {}, {}, nullptr, stored_value},
            {"onChange", nullptr, "Optional[Union[State, Callable, None]]", {"State", "Callable", "None"}, {}, nullptr,
             nullptr, true, 1},
            {"fullWidth", true, "Union[State, bool]", {"State", "bool"}},
            {"fixedHeight", nullptr, "Optional[Union[State, int, None]]", {"State", "int", "None"}, {}, nullptr,
             stored_height},
            {"minWidth", true, "Union[State, bool]", {"State", "bool"}},
            {"children", nullptr, "Optional[Union[State, List[QWidget], QWidget, None]]", {}, {}, nullptr,
             stored_children},
            {"sx", nullptr, "Optional[Union[State, List, Dict, Callable, None]]",
             {"State", "List", "Dict", "Callable", "None"}, {}, nullptr, nullptr, true, 0},
            {"action", nullptr, "Optional[Union[State, Any, None]]", {}},
            {"allowScrollButtonsMobile", false, "Union[State, bool]", {"State", "bool"}},
            {"aria_label", nullptr, "Optional[Union[State, str, None]]", {"State", "str", "None"}},
            {"aria_labelledby", nullptr, "Optional[Union[State, str, None]]", {"State", "str", "None"}},
            {"centered", false, "Union[State, bool]", {"State", "bool"}},
            {"classes", nullptr, "Optional[Union[State, Dict, None]]", {"State", "Dict", "None"}},
            {"component", nullptr, "Optional[Union[State, str, None]]", {"State", "str", "None"}},
            {"indicatorColor", "primary", "Optional[Union[State, str, None]]", {"State", "str", "None"},
             vk::valid_values("VALID_COLORS")},
            {"scrollButtons", "auto", "Union[State, str, bool]", {"State", "str", "bool"},
             vk::valid_values("VALID_SCROLL_BUTTONS")},
            {"selectionFollowsFocus", false, "Union[State, bool]", {"State", "bool"}},
            {"slotProps", nullptr, "Optional[Union[State, Dict, None]]", {"State", "Dict", "None"}},
            {"slots", nullptr, "Optional[Union[State, Dict, None]]", {"State", "Dict", "None"}},
            {"TabIndicatorProps", nullptr, "Optional[Union[State, Dict, None]]", {"State", "Dict", "None"}},
            {"TabScrollButtonProps", nullptr, "Optional[Union[State, Dict, None]]", {"State", "Dict", "None"}},
            {"textColor", "primary", "Optional[Union[State, str, None]]", {"State", "str", "None"},
             vk::valid_values("VALID_COLORS")},
            {"variant", "standard", "Optional[Union[State, str, None]]", {"State", "str", "None"},
             vk::valid_values("VALID_VARIANTS")},
            {"visibleScrollbar", false, "Union[State, bool]", {"State", "bool"}},
        });
    return *table;
}

// What a member holds, read through a `State`'s value.
py::object value_of(py::object stored) { return vk::current_value(stored, G("State")); }

// A getter that keeps the resolved value only when `VALID_...` holds it (or,
// with `any_text`, when it is a text), and gives `fallback` otherwise.
vk::Impl getter_with_fallback(const char* member, const char* valid, const char* fallback, bool any_text = false) {
    return vk::make_impl([member, valid, fallback, any_text](py::object self) -> py::object {
        py::object value = value_of(py::getattr(self, vk::name(member)));
        if (py::getattr(self, vk::name(valid)).contains(value)) return value;
        if (any_text && py::isinstance<py::str>(value)) return value;
        return py::str(fallback);
    });
}

// ---------------------------------------------------------------- construction

// One object paints the ring on every tab widget's bar that needs it (Qt's
// own bar, kept as the tab widget made it): a bar that has held focus, and
// a bar with tab buttons, whose buttons it lays out again for a new
// direction. It holds nothing of any bar, so bars and tab widgets come and
// go as they like. It lives as long as the application it hears focus
// changes from, and is made again for the next one.
py::handle ring_painter() {
    static py::handle painter;
    if (!painter || !vk::is_alive(painter)) {
        py::object app = G("QApplication").attr("instance"_n)();
        py::object made = G("_TabBarRing")(app);
        app.attr("focusChanged"_n).attr("connect"_n)(made.attr("follow_focus"_n));
        py::object gone = py::reinterpret_steal<py::object>(painter);  // none the first time
        painter = made.release();
    }
    return painter;
}

void paint_ring_on(py::handle bar) { bar.attr("installEventFilter"_n)(ring_painter()); }

void construct(vk::Call& c) {
    py::object self = c[0];
    py::dict options = c.varkw();
    c.super_call("__init__"_n, {}, options);
    self.attr("setObjectName"_n)(py::str(G("uuid").attr("uuid4"_n)()));
    G("PyWidgetBase").attr("_setUpUi"_n)(self);
    vk::set_member(self, "theme"_n, G("useTheme")());
    props().assign(self, c, 1);
    call_method(self, "_init_ui");
    ring_painter();  // from now on, the bar's ring follows the application's focus
}

// ---------------------------------------------------------------- building the tabs

// Qt's own bar of the tab widget, whatever a subclass's tabBar() answers.
py::object tab_bar(py::object self) { return G("QTabWidget").attr("tabBar"_n)(self); }

void mark_bar(py::object self, const char* property) { tab_bar(self).attr("setProperty"_n)(property, "true"); }

py::object translated(py::object self, py::object text) { return call_method(self, "_getTranslatedText", text); }

// A tab's name for assistive technology: its translated label, wherever
// the label shows (a button tab's own text is empty). A tab with an icon
// only is named by its page's accessible name, or as the tab it is; that
// name is its tooltip too.
void set_tab_name(py::handle bar, py::object index, py::object name) {
    G("QTabBar").attr("setAccessibleTabName"_n)(bar, index, name);
}

void name_tab(py::object self, long long index) {
    py::object page = G("QTabWidget").attr("widget"_n)(self, index);
    py::object label = value_of(py::getattr(page, "_label"_n, py::none()));
    py::object name;
    if (truthy(label)) {
        name = translated(self, label);
    } else {
        py::object own = G("QWidget").attr("accessibleName"_n)(page);
        py::object number = py::str(py::int_(index + 1));
        name = truthy(own) ? translated(self, own)
                           : translated(self, py::str("Tab {number}")).attr("replace"_n)("{number}", number);
    }
    py::object bar = tab_bar(self);
    set_tab_name(bar, py::int_(index), name);
    if (!truthy(label)) G("QTabBar").attr("setTabToolTip"_n)(bar, index, name);
}

void name_tabs(py::object self) {
    const long long count = G("QTabWidget").attr("count"_n)(self).cast<long long>();
    for (long long i = 0; i < count; ++i) name_tab(self, i);
}

bool is_one_of(py::object value, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        if (value.equal(py::str(text))) return true;
    }
    return false;
}

// Adds `page` as a tab through Qt's own addTab, with the text (and icon)
// already worked out: the page is checked again as one step with its
// adding, since the label, the icon and earlier pages ran the caller's code
// since the first check.
py::object add_tab(py::object self, py::object page, py::tuple icon_and_text) {
    return vk::adopt(page, self, "children", "tabs", [&] {
        return G("QTabWidget").attr("addTab"_n)(self, page, *icon_and_text);
    });
}

// One page's tab: the icon is looked at before the label. A widget shown in
// a tab button is the caller's too, and is given back with the pages.
void add_page(py::object self, py::object page, vk::HandBack& hand_back, bool from_state) {
    py::object icon = value_of(page.attr("_icon"_n));
    // A caller's widget is there when it is given, whatever its truth value.
    const bool has_icon = vk::is_instance(icon, G("QWidget")) || truthy(icon);
    py::object label = value_of(page.attr("_label"_n));
    const bool has_label = truthy(label);
    if (has_icon && py::isinstance<py::function>(icon)) icon = icon();
    const bool widget_icon = vk::is_instance(icon, G("QWidget"));
    if (has_icon && !widget_icon && !vk::is_instance(icon, G("QIcon"))) {
        vk::invalid_value(kModule, "children", "a Tab's icon, or what its callable gives, to be a QIcon or a widget",
                          icon, from_state);
    }
    py::object position = value_of(py::getattr(page, "_iconPosition"_n, py::none()));
    const bool in_button = has_label && is_one_of(position, {"end", "bottom", "top"});
    if (widget_icon && !in_button) {
        vk::invalid_value(kModule, "children",
                          "a widget as a Tab's icon only beside a label, at 'top', 'bottom' or 'end'", icon, from_state);
    }

    if (has_icon && has_label) {
        vk::set_member(self, "hasIcon"_n, py::bool_(true));
        if (in_button) {
            mark_bar(self, "hasIconAndLabel");
            py::object text = translated(self, label);
            py::object index = add_tab(self, page, py::make_tuple(text));
            set_tab_name(tab_bar(self), index, text);
            hand_back.add(icon);
            call_method(self, "set_tab_with_icon_at_position", index, label, icon, position);
        } else {
            py::object text = translated(self, label);
            set_tab_name(tab_bar(self), add_tab(self, page, py::make_tuple(icon, text)), text);
        }
    } else if (has_label) {
        py::object text = translated(self, label);
        set_tab_name(tab_bar(self), add_tab(self, page, py::make_tuple(text)), text);
    } else if (has_icon) {
        mark_bar(self, "hasIcon");
        name_tab(self, add_tab(self, page, py::make_tuple(icon, "")).cast<long long>());
    }
}

// What a page shows in its tab must be a text, a callable giving one, or none.
void check_label(py::handle page, bool from_state) {
    py::object label = value_of(py::getattr(page, "_label"_n, py::none()));
    if (!label.is_none() && !py::isinstance<py::str>(label) && !PyCallable_Check(label.ptr())) {
        vk::invalid_value(kModule, "children", "a Tab's label to be a text, a callable giving one, or None", label,
                          from_state);
    }
}

// The pages come from a list or a tuple, or a State's value read once here;
// "flex-end" shows a reversed copy, so the caller's list keeps its order.
// Every page is checked before any is added: a page that holds the tabs
// would make Qt loop for ever.
void add_pages(py::object self, bool reversed, vk::HandBack& hand_back) {
    const bool from_state = held_by_state(self, "children");
    py::object children = value_of(self.attr("_children"_n));
    if (children.is_none()) return;
    if (!is_sequence(children)) vk::invalid_type(kModule, "children", kChildren, children, from_state);
    py::tuple pages = vk::snapshot(children);
    for (auto page : pages) {
        if (!vk::is_instance(page, G("Tab"))) vk::invalid_type(kModule, "children", "a Tab as each entry", page);
        check_label(page, from_state);
        vk::refuse_holder(page, self, "children", "tabs");
    }
    const std::size_t n = pages.size();
    for (std::size_t i = 0; i < n; ++i) {
        py::object page = pages[reversed ? n - 1 - i : i];
        hand_back.add(page);
        add_page(self, page, hand_back, from_state);
    }
}

py::object checked_callback(py::object self) {
    py::object callback = value_of(self.attr("_onChange"_n));
    if (!callback.is_none() && !PyCallable_Check(callback.ptr())) {
        vk::invalid_type(kModule, "onChange", "Callable | None", callback, held_by_state(self, "onChange"));
    }
    return callback;
}

// Reports the new current page's key; a removed last tab leaves none to report.
void report_change(py::object self) {
    py::object page = self.attr("currentWidget"_n)();
    if (page.is_none()) return;
    py::object callback = checked_callback(self);
    if (!truthy(callback)) return;
    callback(page.attr("_key"_n));
}

void select_initial(py::object self) {
    py::object value = self.attr("_value"_n);
    if (!truthy(value)) return;
    if (vk::is_instance(value, G("State"))) {
        value.attr("valueChanged"_n).attr("connect"_n)(self.attr("set_current_tab_by_key"_n));
        call_method(self, "set_current_tab_by_key", value.attr("value"_n));
    } else if (py::isinstance<py::str>(value)) {
        call_method(self, "set_current_tab_by_key", value);
    }
}

void init_ui(py::object self) {
    vk::set_member(self, "custom_widgets"_n, py::dict());
    vk::set_member(self, "hasIcon"_n, py::bool_(false));

    py::object fixed_height = value_of(self.attr("_fixedHeight"_n));
    check_pixels("fixedHeight", fixed_height, held_by_state(self, "fixedHeight"), "State | int | None");
    if (truthy(fixed_height)) self.attr("setFixedHeight"_n)(fixed_height);
    py::object min_width = value_of(self.attr("_minWidth"_n));
    check_pixels("minWidth", min_width, held_by_state(self, "minWidth"), "State | bool");
    if (truthy(min_width)) self.attr("setMinimumWidth"_n)(min_width);
    checked_callback(self);
    if (py::object(self.attr("_orientation"_n)).equal(py::str("vertical"))) {
        self.attr("setTabPosition"_n)(G("QTabWidget").attr("TabPosition"_n).attr("West"_n));
    }
    // Right to left, the first tab added is drawn at the right end: adding
    // the pages last-first keeps their reading order.
    const bool at_end = py::object(self.attr("_justifyContent"_n)).equal(py::str("flex-end"));
    if (at_end) self.attr("setLayoutDirection"_n)(G("Qt").attr("LayoutDirection"_n).attr("RightToLeft"_n));
    // The pages (and icon widgets) go back to the caller if a later step
    // fails: a tab button, the first selection, the first style sheet.
    vk::HandBack hand_back(self);
    // Each tab is named as it is added, by the text it shows.
    add_pages(self, at_end, hand_back);

    // The shape is all a cursor is made of here: Qt makes the QCursor from it.
    tab_bar(self).attr("setCursor"_n)(G("Qt").attr("CursorShape"_n).attr("PointingHandCursor"_n));
    py::object current_changed = self.attr("currentChanged"_n);
    current_changed.attr("connect"_n)(self.attr("on_tab_changed"_n));
    // Connected second, so the page has built itself before it is reported.
    if (truthy(self.attr("_onChange"_n))) current_changed.attr("connect"_n)(vk::weak_slot(self, report_change));
    py::object current = self.attr("currentWidget"_n)();
    if (!current.is_none()) call_method(current, "_init_ui");
    select_initial(self);

    call_method(self, "_update_stylesheet");
    self.attr("theme"_n).attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("_update_stylesheet"_n));
    // No slot for `destroyed`: the binding calls no slot of a tab widget
    // that is being destroyed (an override of `_on_destroyed` included), and
    // connecting the undeclared method makes it build a meta-object for each
    // tab widget.
    G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
    hand_back.keep();
}

// ---------------------------------------------------------------- style

// The theme part for one mode: the mode only keys the cache, the text comes
// from the theme as it is now.
py::object build_theme_style(py::object /*cls*/, py::object mode) {
    if (!py::isinstance<py::str>(mode)) vk::incorrect_type("_theme_mode", "str", mode);
    py::object components = G("useTheme")().attr("components"_n);
    py::object get_qss_style = G("get_qss_style");
    auto qss = [&](py::object style) { return vk::declarations(style, get_qss_style); };
    tabs::ThemeDeclarations d;

    py::object widget = components["PyTabWidget"].attr("get"_n)("styles");
    d.widget = qss(widget["root"]);
    d.pane = qss(widget["pane"]);
    d.label = qss(widget["label"]);
    d.label_hover = qss(widget["label"]["slots"]["hover"]);

    py::object bar = components["PyTabBar"].attr("get"_n)("styles");
    py::object bar_root = bar["root"];
    py::object tab = bar["tab"];
    d.bar = qss(bar_root);
    d.tab = qss(tab);
    d.selected = qss(tab["slots"]["selected"]);
    d.not_selected = qss(tab["slots"]["notSelected"]);
    d.has_icon = qss(tab["props"]["hasIcon"]);
    d.has_icon_and_label = qss(tab["props"]["hasIconAndLabel"]);
    return vk::text(tabs::theme_style_text(d));
}

// The theme part, then the `sx` override as stored (a `State` there adds nothing).
void set_stylesheet(py::object self, py::object /*component_styled*/) {
    py::object mode = G("useTheme")().attr("palette"_n).attr("mode"_n);
    py::object theme_part = call_method(self, "_get_stylesheet", mode);
    const std::string selector = "#" + self.attr("objectName"_n)().cast<std::string>();
    const std::string sx = vk::sx_text(self.attr("_sx"_n), selector, G("get_qss_style"), false);
    // The tab bar paints its focus ring in the theme's colours.
    vk::set_style_sheet(self, theme_part + vk::text(sx), vk::WhenKept::repaint);
}

// ---------------------------------------------------------------- selection and pointer

py::object set_current_tab_by_key(py::object self, py::object key) {
    const long long count = self.attr("count"_n)().cast<long long>();
    for (long long i = 0; i < count; ++i) {
        py::object page = self.attr("widget"_n)(i);
        if (py::getattr(page, "_key"_n, py::none()).equal(key)) {
            self.attr("setCurrentIndex"_n)(i);
            return py::bool_(true);
        }
    }
    return py::bool_(false);
}

// The page builds itself each time it is shown; with no page left there is nothing to build.
void on_tab_changed(py::object self, py::object index) {
    py::object page = self.attr("widget"_n)(index);
    if (!page.is_none()) call_method(page, "_init_ui");
}

void set_cursor_pointer_to_tabs(py::object self) {
    py::object bar = tab_bar(self);
    if (bar.attr("count"_n)().cast<long long>() > 0) {
        bar.attr("setCursor"_n)(G("Qt").attr("CursorShape"_n).attr("PointingHandCursor"_n));
    }
}

void disable_pointer_events(py::object self) {
    self.attr("setCursor"_n)(G("Qt").attr("CursorShape"_n).attr("BlankCursor"_n));
}

// ---------------------------------------------------------------- icon-and-label buttons

py::object centred() {
    py::object flags = G("Qt").attr("AlignmentFlag"_n);
    return flags.attr("AlignVCenter"_n) | flags.attr("AlignHCenter"_n);
}

py::object icon_label(py::object icon) {
    if (!vk::is_instance(icon, G("QIcon"))) return icon;
    py::object label = G("QLabel")();
    label.attr("setAlignment"_n)(centred());
    label.attr("setPixmap"_n)(icon.attr("pixmap"_n)(20, 20));
    return label;
}

// A button is 24 pixels wider than what it holds needs.
void fit_button(py::handle button) {
    py::object hint = button.attr("sizeHint"_n)();
    button.attr("setMinimumSize"_n)(hint.attr("width"_n)() + py::int_(24), hint.attr("height"_n)());
}

// Qt sizes the tabs to their buttons, and places the buttons, only when it
// lays the bar out: a button that grew, or a new direction, which Qt lays
// the tabs out for but leaves the buttons where the old one put them, wait
// for that. A new icon size, even the same one, lays it all out again.
void lay_out_tab_buttons(py::handle bar) {
    py::object bar_class = G("QTabBar");
    bar_class.attr("setIconSize"_n)(bar, bar_class.attr("iconSize"_n)(bar));
}

// A button holding the translated title and the icon, in the order the
// position gives; it takes the place of the tab's own text and icon.
void set_tab_with_icon_at_position(py::object self, py::object index, py::object title, py::object icon,
                                   py::object position) {
    // The button goes into the tab bar: an icon widget that holds the bar
    // (the tabs themselves, say) would make Qt loop for ever.
    vk::refuse_holder(icon, tab_bar(self), "icon", "tab bar");
    py::object button = G("QWidget")(self);
    const bool vertical = is_one_of(position, {"top", "bottom"});
    py::object layout = G(vertical ? "QVBoxLayout" : "QHBoxLayout")(button);
    py::object text = G("QLabel")(translated(self, title));
    text.attr("setObjectName"_n)(py::str("label_text_") + py::str(index));
    py::object image = icon_label(icon);

    py::object first, second;
    if (is_one_of(position, {"top", "start"})) {
        first = image;
        second = text;
    } else if (is_one_of(position, {"bottom", "end"})) {
        first = text;
        second = image;
    }
    if (first) {
        // The title's translation ran the caller's code since the icon was checked.
        for (py::object part : {first, second}) {
            vk::adopt(part, button, "icon", "tab bar", [&] { return layout.attr("addWidget"_n)(part); });
        }
        layout.attr("setAlignment"_n)(centred());
    }
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);
    py::object expanding = G("QSizePolicy").attr("Policy"_n).attr("Expanding"_n);
    button.attr("setSizePolicy"_n)(expanding, expanding);
    fit_button(button);

    self.attr("setTabText"_n)(index, "");
    self.attr("setTabIcon"_n)(index, G("QIcon")());
    self.attr("setTabEnabled"_n)(index, true);
    self.attr("custom_widgets"_n)[index] = button;
    // The icon's size hint is the caller's code too: it may have moved the tab bar into the button.
    py::object bar = tab_bar(self);
    py::object right_side = G("QTabBar").attr("ButtonPosition"_n).attr("RightSide"_n);
    vk::adopt(button, bar, "icon", "tab bar",
              [&] { return G("QTabBar").attr("setTabButton"_n)(bar, index, right_side, button); });
    paint_ring_on(bar);
}

// Each tab by its kind: a button tab shows its label in the button, an
// icon-only tab shows no text, any other tab its translated label.
// A tab's text set on the bar, and only when it changes: each text set
// lays the bar out again, and the bar asks the tab widget for one layout
// pass afterwards.
void set_tab_text(py::handle bar, long long index, py::object text) {
    py::object bar_class = G("QTabBar");
    if (!bar_class.attr("tabText"_n)(bar, index).equal(text)) bar_class.attr("setTabText"_n)(bar, index, text);
}

// A shown bar lays its tabs out again after each new text, at the width it
// has; texts that grow overflow that width until the tab widget's layout
// pass gives the bar its new one, and the bar shows its scroll buttons for
// the moment between and hides them again, each time searching the window
// for the widget under the pointer. Held off until the pass has run, the
// buttons are shown only where the tabs overflow the new width too. The
// caller's setting comes back however the retranslation ends.
class ScrollButtonsHeld {
public:
    explicit ScrollButtonsHeld(py::handle bar) : bar_(bar) {
        held_ = truthy(uses()(bar_));
        if (held_) set(false);
    }
    ScrollButtonsHeld(const ScrollButtonsHeld&) = delete;
    ScrollButtonsHeld& operator=(const ScrollButtonsHeld&) = delete;
    // Gives the setting back, ending the hold.
    void release() {
        if (!held_) return;
        held_ = false;
        set(true);
    }
    ~ScrollButtonsHeld() {
        if (!held_) return;
        try {
            if (vk::is_alive(bar_)) set(true);
        } catch (...) {
            PyErr_Clear();  // the retranslation's own error is the one to report
        }
    }

private:
    static py::object uses() { return G("QTabBar").attr("usesScrollButtons"_n); }
    void set(bool on) { G("QTabBar").attr("setUsesScrollButtons"_n)(bar_, on); }
    py::handle bar_;
    bool held_ = false;
};

void retranslate_ui(py::object self) {
    const long long count = self.attr("count"_n)().cast<long long>();
    py::object bar = tab_bar(self);
    ScrollButtonsHeld held(bar);
    bool refitted = false;
    for (long long i = 0; i < count; ++i) {
        py::object page = self.attr("widget"_n)(i);
        py::object label = value_of(page.attr("_label"_n));
        py::object buttons = self.attr("custom_widgets"_n);
        const bool has_button = buttons.contains(py::int_(i));
        set_tab_text(bar, i, !has_button && truthy(label) ? translated(self, label) : py::object(py::str("")));
        if (!has_button) continue;  // no button, no label of its own to translate
        try {
            py::object button = buttons[py::int_(i)];
            py::object text = button.attr("findChild"_n)(G("QLabel"), "label_text_" + std::to_string(i));
            if (text.is_none()) continue;
            text.attr("setText"_n)(translated(self, label));
            // The new text may need another width, as it would in a button built
            // now; the bar sizes the tab to the size the button has.
            fit_button(button);
            button.attr("resize"_n)(button.attr("sizeHint"_n)());
            refitted = true;
        } catch (py::error_already_set&) {
            // No button on this tab, or its button is gone: the tab's own text is all there is.
        }
    }
    if (refitted) lay_out_tab_buttons(bar);
    // The bar has asked the tab widget for a layout pass; it runs now, as
    // after QTabWidget's own setTabText, so that a tab made current before the
    // loop's next turn is not scrolled into view within the bar's old width.
    static const py::handle layout_request =
        py::object(G("QEvent").attr("Type"_n).attr("LayoutRequest"_n)).release();
    G("QCoreApplication").attr("sendPostedEvents"_n)(self, layout_request);
    held.release();
    name_tabs(self);
}

// ---------------------------------------------------------------- the tab bar

constexpr double kTabRingRadius = 4.0;

// Whether a button the bar shows stands outside its tab: Qt lays the tabs
// out for a new direction, but leaves their buttons where the last layout
// put them (a direction change sends no event that Qt lays buttons out for).
bool buttons_astray(py::handle bar) {
    py::object bar_class = G("QTabBar");
    static const py::handle right_side =
        py::object(G("QTabBar").attr("ButtonPosition"_n).attr("RightSide"_n)).release();
    const long long count = vk::whole_number(bar_class.attr("count"_n)(bar));
    for (long long i = 0; i < count; ++i) {
        py::object button = bar_class.attr("tabButton"_n)(bar, i, right_side);
        if (button.is_none() || !truthy(button.attr("isVisible"_n)())) continue;
        py::object centre = button.attr("geometry"_n)().attr("center"_n)();
        if (!truthy(bar_class.attr("tabRect"_n)(bar, i).attr("contains"_n)(centre))) return true;
    }
    return false;
}

// Before a paint, buttons gone astray are laid out again; once only, should
// a layout leave one astray, so that the bar does not paint for ever. Asked
// at each paint, which comes far less often than the change events a theme
// change sends a bar. What was done is kept on the bar itself, as a Qt
// property: the binding's wrapper of a bar Qt made may be dropped and made
// anew between two paints.
constexpr const char* kRelaid = "_buttons_relaid";

void follow_direction(py::handle bar) {
    py::object object_class = G("QObject");
    const bool relaid = truthy(object_class.attr("property"_n)(bar, kRelaid));
    if (!buttons_astray(bar)) {
        if (relaid) object_class.attr("setProperty"_n)(bar, kRelaid, false);
        return;
    }
    if (relaid) return;
    object_class.attr("setProperty"_n)(bar, kRelaid, true);
    lay_out_tab_buttons(bar);
}

// Qt's own painting of the bar, then the ring around the current tab while
// the bar holds focus that came from the keyboard (the arrows then move
// that tab). The style's own focus frame
// (a highlight behind the label) is turned off by the style sheet, since it
// would show beside the ring.
void paint_tab_bar(py::handle bar, py::handle event) {
    py::object bar_class = G("QTabBar");
    follow_direction(bar);
    bar_class.attr("paintEvent"_n)(bar, event);
    if (!vk::shows_keyboard_focus(bar)) return;
    py::object index = bar_class.attr("currentIndex"_n)(bar);
    if (index.cast<long long>() < 0) return;
    py::object rect = bar_class.attr("tabRect"_n)(bar, index);
    vk::ActivePainter painter(G("QPainter"), bar);
    vk::draw_focus_ring(painter.object(), rect, G("useTheme")().attr("palette"_n), kTabRingRadius);
}

// Every event a bar receives passes here: all but a paint go on at once.
py::object watch_tab_bar(py::object /*self*/, py::object watched, py::object event) {
    static const py::handle paint = py::object(G("QEvent").attr("Type"_n).attr("Paint"_n)).release();
    if (!event.attr("type"_n)().is(paint)) return py::bool_(false);
    paint_tab_bar(watched, event);
    return py::bool_(true);
}

// A tab widget's bar that takes focus is painted here from then on: its
// ring shows only while it holds focus, and a bar that never does has no
// need to pass its every event through here.
void follow_focus(py::object /*self*/, py::object /*old*/, py::object now) {
    if (!vk::is_instance(now, G("QTabBar"))) return;
    if (vk::is_instance(G("QWidget").attr("parentWidget"_n)(now), G("Tabs"))) paint_ring_on(now);
}

void define_tab_bar_ring(vk::Module& m) {
    vk::ClassBuilder cls(m, "_TabBarRing", {G("QObject")},
                         "Paints each tab widget's bar, then the keyboard focus ring on its current tab.", __FILE__);
    cls.def("follow_focus", {arg("old"), arg("now")}, "Paint the bar of a tab widget that takes focus.",
            follow_focus);
    cls.decorate(G("Slot")(G("QWidget"), G("QWidget")));
    // Should the paint fail, the bar paints itself as Qt's own would.
    cls.def_override("eventFilter", {arg("watched"), arg("event")}, "Paint a bar, let any other event through.",
                     watch_tab_bar, [](vk::Call&) -> py::object { return py::bool_(false); });
    cls.finish();
}

// ---------------------------------------------------------------- the class

// The shared hook, then Qt's own handler; should the hook fail, the tab
// widget still paints and lays itself out as Qt's own would.
void def_hooked_event(vk::ClassBuilder& cls, const char* handler) {
    auto qt_handler = [handler](py::object self, py::object event) {
        return G("QTabWidget").attr(vk::name(handler))(self, event);
    };
    cls.def_override(
        handler, {arg("event")}, "",
        [handler, qt_handler](py::object self, py::object event) {
            G("PyWidgetBase").attr(vk::name(handler))(self, event);
            return qt_handler(self, event);
        },
        [qt_handler](vk::Call& c) { return qt_handler(c[0], c[1]); });
}

void define_tabs(vk::Module& m) {
    vk::ClassBuilder cls(m, "Tabs", {G("QTabWidget"), G("PyWidgetBase")}, kClassDoc, __FILE__);
    cls.attr("VALID_ORIENTATIONS", vk::list_of({"horizontal", "vertical"}));
    cls.attr("VALID_COLORS", vk::list_of({"primary", "secondary", "inherit"}));
    cls.attr("VALID_VARIANTS", vk::list_of({"fullWidth", "scrollable", "standard"}));
    cls.attr("VALID_SCROLL_BUTTONS", vk::list_of({py::str("auto"), py::bool_(true), py::bool_(false)}));

    std::vector<vk::Param> params = props().params();
    params.push_back(vk::varkw());
    cls.def("__init__", std::move(params), "", construct);
    props().define_accessors(cls);
    // These getters answer a default text for a value outside their list;
    // each takes the place of the table's plain getter.
    cls.def("_get_orientation", {}, "Get the orientation value.",
            getter_with_fallback("_orientation", "VALID_ORIENTATIONS", "horizontal"));
    cls.def("_get_indicatorColor", {}, "Get the indicatorColor value.",
            getter_with_fallback("_indicatorColor", "VALID_COLORS", "primary", true));
    cls.def("_get_scrollButtons", {}, "Get the scrollButtons value.",
            getter_with_fallback("_scrollButtons", "VALID_SCROLL_BUTTONS", "auto"));
    cls.def("_get_textColor", {}, "Get the textColor value.",
            getter_with_fallback("_textColor", "VALID_COLORS", "primary"));
    cls.def("_get_variant", {}, "Get the variant value.", getter_with_fallback("_variant", "VALID_VARIANTS", "standard"));

    cls.def("_init_ui", {}, "Build the tabs from the Tab pages and wire the widget.", init_ui);
    // The tabs' own connections reach declared slots: the binding then
    // connects them through the class's meta-object, where an undeclared
    // method makes it build a meta-object for every tab widget.
    cls.def("_update_stylesheet", {}, "Restyle after a theme change.",
            [](py::object self) { call_method(self, "_set_stylesheet"); });
    cls.decorate(G("Slot")());
    cls.def_cached_classmethod("_get_stylesheet", {arg("_theme_mode").annotated("str")},
                               "The theme part of the style sheet for one theme mode.", build_theme_style, 128);
    cls.def("_set_stylesheet", {arg("component_styled", py::none())}, "Set the style sheet of the tabs.",
            set_stylesheet);
    cls.def("set_current_tab_by_key", {arg("key")}, "Make the first page with this key current.",
            set_current_tab_by_key);
    cls.def("retranslateUi", {}, "Show the tab texts in the current language.", retranslate_ui);
    cls.decorate(G("Slot")());
    cls.def("set_tab_with_icon_at_position",
            {arg("index"), arg("title"), arg("icon"), arg("iconPosition", "top")},
            "Show a tab's label and icon in a button of their own.", set_tab_with_icon_at_position);
    cls.def("set_cursor_pointer_to_tabs", {}, "Show a pointing hand over the tab bar.", set_cursor_pointer_to_tabs);
    cls.def("on_tab_changed", {arg("index")}, "Let the new current page build itself.", on_tab_changed);
    cls.decorate(G("Slot")(vk::builtin("int")));
    cls.def("disable_pointer_events", {}, "Hide the pointer over the widget.", disable_pointer_events);
    def_hooked_event(cls, "paintEvent");
    def_hooked_event(cls, "resizeEvent");
    cls.finish();
}

}  // namespace

VELKIN_MODULE(tabs, m) {
    m.import_names("functools", {"lru_cache"});
    m.import_names("typing", {"Any", "Callable", "List", "Optional", "Union", "Dict"});
    m.import_module("uuid");
    m.import_names("qtpy.QtWidgets", {"QApplication", "QVBoxLayout", "QTabBar", "QWidget", "QHBoxLayout", "QLabel",
                                      "QSizePolicy", "QTabWidget", "QPushButton", "QStyle"});
    m.import_names("qtpy.QtCore", {"Qt", "QObject", "QCoreApplication", "QEvent", "Slot"});
    m.import_names("qtpy.QtGui", {"QIcon", "QCursor", "QPainter"});
    m.import_names("...material.system.color_manipulator", {"alpha"});
    m.import_names("velkin.material.styles.create_theme.theme_reducer", {"ThemeState"});
    m.import_names("velkin.material.styles.create_theme.create_palette", {"PaletteColor"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.i18n.use_translation", {"translate", "i18n"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names(".tab", {"Tab"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("..widget_base", {"PyWidgetBase"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    G.bind(m);
    define_tab_bar_ring(m);
    define_tabs(m);
}
