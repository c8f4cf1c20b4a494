// Pagination: a row of first, previous, numbered page, ellipsis, next and
// last items that moves through `count` pages and reports the page reached
// through `onChange(None, page)` and `pageChanged(int)`. Every prop may be a
// `State`; the bar follows it for its whole life.
#include <algorithm>
#include <string>

#include "velkin/core.h"

#include "page_window.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::prop;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(Page-navigation bar.

Props (each may also be a State, which the bar follows):
    boundaryCount (int, default 1): pages always shown at each end; > 0.
    classes (dict or None): extra declarations for the bar's own rule.
    color (str, default "standard"): colour of the items, one of VALID_COLORS
        ("primary", "secondary", "standard"); any other text is let through
        on purpose and handed to the items as it is ("error" takes the
        button's error colour, an unknown one looks "standard").
    count (int, default 1): number of pages; 1 to 2**31 - 1, the pages pageChanged carries.
    defaultPage (int, default 1): the page shown when `page` is empty; 1 to 2**31 - 1.
    disabled (bool, default False): ignore every navigation request.
    getItemAriaLabel (callable or None): (item_type, page, selected) -> accessible name
        (and tooltip of the icon-only items). Without one the bar names its
        items itself, in the current language: "Go to first page", "Go to
        previous page", "Go to page 3", "page 2" (the current page), "Go to
        next page", "Go to last page"; a rendered item that comes named keeps
        its name.
    hideNextButton, hidePrevButton (bool, default False): leave out those items.
    onChange (callable or None): called as onChange(None, page) after navigation.
    page (int or None): the current page; 1 to 2**31 - 1.
    renderItem (callable or None): params -> a QWidget with a clicked signal,
        the numbered item.
    shape ("circular" or "rounded", default "circular").
    showFirstButton, showLastButton (bool, default False): add those items.
    siblingCount (int, default 1): pages shown on each side of the current one; >= 0.
    size ("small", "medium" or "large", default "medium").
    sx (dict, list, callable, str or None): style override placed after the bar's rules.
    variant ("outlined" or "text", default "text").

A value of another type, or outside its listed values or bounds, is refused
with a TypeError or ValueError that names the prop; so is what a State holds,
checked by type and listed values when given and whenever it changes (a
State may move count below 1, which leaves no page items, or page past
count). A renderItem or getItemAriaLabel result the bar cannot use is
refused the same way.

Keyboard: Tab and Shift+Tab visit the enabled items in row order, and then
leave the bar; Space activates the focused item. After a page change the
focus stays on the bar, on the current page's item. An item focused from
the keyboard shows the focus ring.

Each item keeps at least its size hint: the bar's minimum size is the sum of
its items', so a layout or window gives it room for all of them.

Signal:
    pageChanged(int): the page reached by navigation.

Further positional and named arguments are passed to QFrame (`parent=`, Qt
properties by name).)";

// ---------------------------------------------------------------- props

py::object as_index(py::handle value) {
    py::object index = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
    if (!index) throw py::error_already_set();
    return index;
}

bool compare_int(py::handle x, int op) {
    if (!PyLong_Check(x.ptr())) return true;  // other types are left to the type check
    py::int_ zero(0);
    int r = PyObject_RichCompareBool(x.ptr(), zero.ptr(), op);
    if (r < 0) throw py::error_already_set();
    return r == 1;
}
bool greater_than_zero(py::handle x) { return compare_int(x, Py_GT); }
bool zero_or_greater(py::handle x) { return compare_int(x, Py_GE); }

// pageChanged(int) carries a 32-bit page: a page past that would reach
// Python slots as another number. So a count or page beyond it is refused,
// as given or as a State holds it, before the bar stores or shows it.
constexpr long long kLastSignalled = 2147483647LL, kFirstSignalled = -2147483648LL;

void refuse_unsignalled(const char* name, py::handle value) {
    if (!PyIndex_Check(value.ptr())) return;  // not a whole number: the type checks speak for it
    py::object page = as_index(value);
    if (page > py::int_(kLastSignalled)) {
        vk::value_error(std::string(name) + " must be at most 2147483647, the largest page pageChanged can carry, "
                        "but got " + vk::printable(page));
    }
    if (page < py::int_(kFirstSignalled)) {
        vk::value_error(std::string(name) + " must be at least -2147483648, the smallest page pageChanged can "
                        "carry, but got " + vk::printable(page));
    }
}

py::object signalled(const char* name, py::object value) {
    refuse_unsignalled(name, vk::current_value(value, G("State")));
    return value;
}
py::object signalled_count(py::object, py::object value) { return signalled("count", value); }
py::object signalled_default_page(py::object, py::object value) { return signalled("defaultPage", value); }
py::object signalled_page(py::object, py::object value) { return signalled("page", value); }

// A callback that cannot take what the bar calls it with is refused when it
// is given, not at the first click or build.
py::object callable_with(const char* name, py::object value, int count) {
    const bool held = vk::is_instance(value, G("State"));
    vk::require_arity("velkin.material.pagination", name, vk::current_value(value, G("State")), count, held);
    return value;
}
py::object aria_label_callback(py::object, py::object value) { return callable_with("getItemAriaLabel", value, 3); }
py::object change_callback(py::object, py::object value) { return callable_with("onChange", value, 2); }
py::object render_callback(py::object, py::object value) { return callable_with("renderItem", value, 1); }
py::object sx_callback(py::object, py::object value) { return callable_with("sx", value, 0); }

void rebuild_row(py::object self) { call_method(self, "_init_ui"); }
void rebuild_window(py::object self) { call_method(self, "create_page_buttons"); }
void restyle(py::object self) { call_method(self, "_set_stylesheet"); }

// Fewer pages may strand the previous and next items on a page that is gone.
void follow_count(py::object self) {
    call_method(self, "create_page_buttons");
    call_method(self, "update_buttons");
}

// The current page is `page`, or `defaultPage` while `page` is empty.
void take_page_from_props(py::object self) {
    py::object page = prop(self, "page");
    py::setattr(self, "_current_page"_n, truthy(page) ? page : prop(self, "defaultPage"));
}

void show_page_from_props(py::object self) {
    take_page_from_props(self);
    call_method(self, "create_page_buttons");
    call_method(self, "update_buttons");
}

void follow_default_page(py::object self) {
    if (truthy(prop(self, "page"))) return;
    py::setattr(self, "_current_page"_n, prop(self, "defaultPage"));
    call_method(self, "create_page_buttons");
    call_method(self, "update_buttons");
}

const vk::PropTable& props() {
    static const auto* table = new vk::PropTable(
        "velkin.material.pagination",
        {
            {"boundaryCount", 1LL, "Union[State, int]", {"State", "int"}, vk::validator(greater_than_zero), rebuild_window},
            {"classes", nullptr, "Optional[Union[State, Dict]]", {"State", "Dict", "None"}, {}, restyle},
            {"color", "standard", "Union[State, str]", {"State", "str"}, {}, rebuild_row},
            {"count", 1LL, "Union[State, int]", {"State", "int"}, vk::validator(greater_than_zero), follow_count, signalled_count},
            {"defaultPage", 1LL, "Union[State, int]", {"State", "int"}, vk::validator(greater_than_zero), follow_default_page, signalled_default_page},
            {"disabled", false, "Union[State, bool]", {"State", "bool"}, {}, rebuild_row},
            {"getItemAriaLabel", nullptr, "Optional[Union[State, Callable]]", {"State", "Callable", "None"}, {}, rebuild_row, aria_label_callback},
            {"hideNextButton", false, "Union[State, bool]", {"State", "bool"}, {}, rebuild_row},
            {"hidePrevButton", false, "Union[State, bool]", {"State", "bool"}, {}, rebuild_row},
            {"onChange", nullptr, "Optional[Union[State, Callable]]", {"State", "Callable", "None"}, {}, nullptr, change_callback},
            {"page", nullptr, "Optional[Union[State, int]]", {"State", "int", "None"}, vk::validator(greater_than_zero), show_page_from_props, signalled_page},
            {"renderItem", nullptr, "Optional[Union[State, Callable]]", {"State", "Callable", "None"}, {}, rebuild_window, render_callback},
            {"shape", "circular", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_SHAPES"), rebuild_row},
            {"showFirstButton", false, "Union[State, bool]", {"State", "bool"}, {}, rebuild_row},
            {"showLastButton", false, "Union[State, bool]", {"State", "bool"}, {}, rebuild_row},
            {"siblingCount", 1LL, "Union[State, int]", {"State", "int"}, vk::validator(zero_or_greater), rebuild_window},
            {"size", "medium", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_SIZES"), rebuild_row},
            {"sx", nullptr, "Optional[Union[State, List, Dict, Callable, str]]", {"State", "List", "Dict", "Callable", "str", "None"}, {}, restyle, sx_callback},
            {"variant", "text", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_VARIANTS"), restyle},
        },
        vk::StateValues::Checked);
    return *table;
}


// ---------------------------------------------------------------- construction

// The caller's widgets a half-built bar holds: the page items renderItem gave
// it (the "..." labels are the bar's own). It runs while the construction's
// error is on its way out, which a failure here must not replace.
void add_rendered_items(py::handle self, vk::HandBack& hand_back) {
    try {
        if (!py::hasattr(self, "page_buttons"_n) || !truthy(prop(self, "renderItem"))) return;
        py::object marker = G("QLabel");
        for (auto item : vk::snapshot(self.attr("page_buttons"_n))) {
            if (!py::type::of(item).is(marker)) hand_back.add(item);
        }
    } catch (...) {
    }
}

void hold_page_items(py::handle self);

void construct(vk::Call& c) {
    py::object self = c[0];
    c.super().attr("__init__"_n)(*c.varargs(), **py::dict(c.varkw()));
    self.attr("setObjectName"_n)(py::str("Pagination-") + py::str(G("uuid").attr("uuid4"_n)()));
    py::setattr(self, "theme"_n, G("useTheme")());
    py::setattr(self, "_button_references"_n, py::list());
    py::setattr(self, "_own_names"_n, py::dict());
    props().assign(self, c, 1);
    take_page_from_props(self);
    vk::HandBack hand_back(self);
    // The bar follows the theme before its items do: on a theme change its
    // sheet is then set before theirs, which costs Qt's polishing a good
    // deal less than the other way round.
    py::object theme_changed = self.attr("theme"_n).attr("signal"_n).attr("changed"_n);
    theme_changed.attr("connect"_n)(self.attr("_set_stylesheet"_n));
    try {
        // The bar takes its sheet before its items: each item is then styled
        // once, as it is placed, where a sheet set after them all would style
        // every one of them again.
        call_method(self, "_set_stylesheet");
        call_method(self, "_init_ui");
        self.attr("destroyed"_n).attr("connect"_n)(self.attr("_on_destroyed"_n));
        call_method(self, "_connect_signals");
        G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
    } catch (...) {
        try {
            vk::disconnect(theme_changed, self.attr("_set_stylesheet"_n));
        } catch (py::error_already_set&) {
            // The construction's own error is the one to report.
        }
        add_rendered_items(self, hand_back);
        throw;
    }
    hand_back.keep();
}

// ---------------------------------------------------------------- the row

void release(py::handle self, py::handle layout, py::handle item) {
    layout.attr("removeWidget"_n)(item);
    item.attr("deleteLater"_n)();
    self.attr("_own_names"_n).attr("pop"_n)(item, py::none());
}

py::object icon_key(const char* name) { return G("ASSETS").attr("ICONS"_n).attr(vk::name(name)); }

// The icon of a first, previous, next or last item points the way it goes:
// right to left, "next" goes left.
const char* arrow_key(const std::string& type, bool right_to_left) {
    if (type == "first") return right_to_left ? "DOUBLE_ARROW_RIGHT" : "DOUBLE_ARROW_LEFT";
    if (type == "previous") return right_to_left ? "ARROW_RIGHT" : "ARROW_LEFT";
    if (type == "next") return right_to_left ? "ARROW_LEFT" : "ARROW_RIGHT";
    return right_to_left ? "DOUBLE_ARROW_LEFT" : "DOUBLE_ARROW_RIGHT";
}

bool right_to_left(py::handle self) { return truthy(G("QFrame").attr("isRightToLeft"_n)(self)); }

py::object icon_button(py::object self, const char* key) {
    return vk::call_kw(G("IconButton"), {{"icon"_n, vk::call_kw(G("Iconify"), {{"key"_n, icon_key(key)}})},
                                         {"size"_n, prop(self, "size")},
                                         {"variant"_n, py::str("text")},
                                         {"color"_n, prop(self, "color")},
                                         {"disabled"_n, prop(self, "disabled")}});
}

// The previous or next item: round for a circular bar, a text-less button otherwise.
py::object step_item(py::object self, const char* key) {
    if (prop(self, "shape").equal(py::str("circular"))) return icon_button(self, key);
    return vk::call_kw(G("Button"), {{"startIcon"_n, vk::call_kw(G("PyIconify"), {{"key"_n, icon_key(key)}})},
                                     {"size"_n, prop(self, "size")},
                                     {"variant"_n, py::str("text")},
                                     {"color"_n, prop(self, "color")},
                                     {"disabled"_n, prop(self, "disabled")}});
}

void place_nav_item(py::object self, py::object layout, py::object item, const char* type) {
    layout.attr("addWidget"_n)(item);
    self.attr("_button_references"_n).attr("append"_n)(item);
    self.attr("_arrow_items"_n).attr("append"_n)(py::make_tuple(item, type));
    call_method(self, "_set_aria_label", item, type);
}

// A new direction turns the arrows of the items there are: the bar checks
// at each paint (which comes far less often than the change events a theme
// change sends it) that they point the way it runs now.
void point_arrows(py::object self) {
    const bool backwards = right_to_left(self);
    if (truthy(py::getattr(self, "_arrows_right_to_left"_n, py::bool_(false))) == backwards) return;
    py::setattr(self, "_arrows_right_to_left"_n, py::bool_(backwards));
    for (auto entry : vk::snapshot(py::getattr(self, "_arrow_items"_n, py::list()))) {
        py::tuple pair = py::reinterpret_borrow<py::tuple>(entry);
        py::object item = pair[0];
        if (!vk::is_alive(item)) continue;
        py::object key = icon_key(arrow_key(vk::utf8(pair[1]), backwards));
        const bool round = vk::is_instance(item, G("IconButton"));
        item.attr("setIcon"_n)(vk::call_kw(G(round ? "Iconify" : "PyIconify"), {{"key"_n, key}}));
    }
}

// The previous or next item unless `hide` is set, kept as `member`; a hidden
// one leaves no member behind.
void add_step_item(py::object self, py::object layout, const char* hide, const char* action, const char* type,
                   const char* member) {
    if (truthy(prop(self, hide))) {
        if (py::hasattr(self, vk::name(member))) py::delattr(self, vk::name(member));
        return;
    }
    py::object item = step_item(self, arrow_key(type, truthy(self.attr("_arrows_right_to_left"_n))));
    item.attr("clicked"_n).attr("connect"_n)(py::getattr(self, vk::name(action)));
    place_nav_item(self, layout, item, type);
    py::setattr(self, vk::name(member), item);
}

// Tab moves along the row in row order: a rebuild's items are chained back
// into the row's place in the focus chain.
void order_focus_chain(py::object self, py::handle layout) { vk::chain_after(self, vk::tab_stops(layout)); }

// The layout the items go in: the bar's own, through Qt, so that what is
// checked (the bar as the destination) is where they are placed, whatever a
// subclass's layout() answers.
py::object row_layout(py::handle self) { return G("QFrame").attr("layout"_n)(self); }

// The bar whose whole row is being built: the page items it builds are
// chained with the rest of the row once the row stands.
PyObject* row_in_build = nullptr;

void init_ui(py::object self) {
    py::object layout = row_layout(self);
    if (layout.is_none()) {
        layout = G("QHBoxLayout")();
        G("QFrame").attr("setLayout"_n)(self, layout);
    }
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);
    layout.attr("setSpacing"_n)(self.attr("theme"_n).attr("spacing"_n)(1));
    py::object maximum = G("QSizePolicy").attr("Policy"_n).attr("Maximum"_n);
    self.attr("setSizePolicy"_n)(maximum, maximum);

    const bool rebuilding = vk::whole_number(layout.attr("count"_n)()) > 0;
    for (auto item : vk::snapshot(self.attr("_button_references"_n))) release(self, layout, item);
    if (py::hasattr(self, "page_buttons"_n)) {
        for (auto item : vk::snapshot(self.attr("page_buttons"_n))) release(self, layout, item);
    }
    self.attr("_button_references"_n).attr("clear"_n)();
    py::setattr(self, "_arrow_items"_n, py::list());
    const bool backwards = right_to_left(self);
    py::setattr(self, "_arrows_right_to_left"_n, py::bool_(backwards));

    if (truthy(prop(self, "showFirstButton"))) {
        py::object first = icon_button(self, arrow_key("first", backwards));
        first.attr("clicked"_n).attr("connect"_n)(vk::weak_slot(self, [](py::object bar) {
            call_method(bar, "go_to_page", 1);
        }));
        place_nav_item(self, layout, first, "first");
    }
    add_step_item(self, layout, "hidePrevButton", "prev_page", "previous", "prev_button");

    py::setattr(self, "page_buttons"_n, py::list());
    py::setattr(self, "_page_items_at"_n, layout.attr("count"_n)());
    {
        struct Building {
            PyObject* outer = row_in_build;
            explicit Building(PyObject* bar) { row_in_build = bar; }
            ~Building() { row_in_build = outer; }
        } building(self.ptr());
        call_method(self, "create_page_buttons");
    }

    add_step_item(self, layout, "hideNextButton", "next_page", "next", "next_button");
    if (truthy(prop(self, "showLastButton"))) {
        py::object last = icon_button(self, arrow_key("last", backwards));
        last.attr("clicked"_n).attr("connect"_n)(vk::weak_slot(self, [](py::object bar) {
            call_method(bar, "go_to_page", prop(bar, "count"));
        }));
        place_nav_item(self, layout, last, "last");
    }
    hold_page_items(self);
    if (rebuilding) order_focus_chain(self, layout);
    call_method(self, "update_buttons");
}

// ---------------------------------------------------------------- the page window



// min() and max() as Python picks them: the first of equals wins.
py::object smaller(py::object a, py::object b) { return b < a ? b : a; }
py::object larger(py::object a, py::object b) { return b > a ? b : a; }
py::object clamp(py::object value, py::object low, py::object high) { return smaller(larger(value, low), high); }

// What the window is computed from, in whole numbers of 64 bits. The
// boundary and sibling counts and the current page may be of any size: they
// are clamped against the page count first, to values that give the same
// window as unbounded arithmetic would.
struct WindowInputs {
    long long count, boundary, first, last;  // first, last: the current page minus, plus the sibling count
};

WindowInputs window_inputs(py::handle count_value, py::handle boundary_value, py::handle sibling_value,
                           py::handle current_value) {
    const long long count = vk::whole_number(count_value);  // counts past 64 bits are not taken
    const py::object n = py::int_(count), one = py::int_(1), two = py::int_(2), three = py::int_(3);
    py::object boundary = as_index(boundary_value);
    const py::object sibling = as_index(sibling_value), current = as_index(current_value);
    py::object first = current - sibling, last = current + sibling;
    if (!(boundary < one)) {
        if (!(boundary < n)) {
            // Every page is listed; what is left is whether a marker trails them.
            first = first > boundary + two ? n + three : n;
            last = last < n - boundary - one ? py::object(py::int_(-2)) : n;
            boundary = n;
        } else {
            first = clamp(first, boundary, larger(n, boundary + two) + one);
            last = clamp(last, py::int_(-2), n - boundary);
        }
    }
    return {count, vk::whole_number(boundary), vk::whole_number(first), vk::whole_number(last)};
}

std::string decimal(pagination::wide value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value > 0);
    return digits;
}

const char* corner_radius(py::handle size) {
    if (py::reinterpret_borrow<py::object>(size).equal(py::str("small"))) return "15px";
    if (py::reinterpret_borrow<py::object>(size).equal(py::str("medium"))) return "18px";
    return "24px";
}

// A rendered item is placed, sized, clicked and named as a page item is: a
// widget with a clicked signal.
void refuse_unusable_item(py::handle item) {
    static py::handle widget = py::object(py::module_::import("qtpy.QtWidgets").attr("QWidget")).release();
    py::object clicked = py::getattr(item, "clicked"_n, py::none());
    if (vk::is_instance(item, widget) && py::hasattr(clicked, "connect"_n)) return;
    vk::invalid_type("velkin.material.pagination", "renderItem", "QWidget with a clicked signal from the callable",
                     item);
}

// ---------------------------------------------------------------- what assistive technology hears

py::object accessible_role(const char* role) { return G("QAccessible").attr("Role"_n).attr(vk::name(role)); }

// The bar's items as they are drawn. Qt would list them in the order they
// became the bar's children, where a page change puts the new page items
// after the navigation items.
py::object items_as_drawn(py::object self) {
    py::list items;
    py::object layout = row_layout(self);
    if (layout.is_none()) return std::move(items);
    const long long count = vk::whole_number(layout.attr("count"_n)());
    for (long long i = 0; i < count; ++i) {
        py::object item = layout.attr("itemAt"_n)(i).attr("widget"_n)();
        if (!item.is_none()) items.append(item);
    }
    return std::move(items);
}

// A page item the bar makes is a button that says whether it is the current
// page (Qt's push-button interface has no such state), named as the bar
// names it, else by its number.
py::handle page_item_traits() {
    vk::AccessibleTraits traits;
    traits.role = [](py::object) { return accessible_role("Button"); };
    traits.text = [](py::object item, py::object which) -> py::object {
        if (!which.equal(G("QAccessible").attr("Text"_n).attr("Name"_n))) return py::none();
        return G("Button").attr("text"_n)(item);
    };
    traits.state = [](py::object item, py::object state) {
        if (truthy(item.attr("is_selected"_n)())) py::setattr(state, "selected"_n, py::bool_(true));
    };
    traits.presses = [](py::object) { return true; };
    static const py::handle made = vk::accessible(std::move(traits)).release();
    return made;
}

py::object numbered_item(py::object self, py::object render_item, long long page, py::handle current) {
    py::dict params;
    params["text"] = vk::text(std::to_string(page));
    py::object size = prop(self, "size");
    params["size"] = size;
    params["variant"] = prop(self, "variant");
    params["color"] = prop(self, "color");
    py::dict sx;
    sx["border-radius"] = corner_radius(size);
    params["sx"] = sx;
    params["disabled"] = prop(self, "disabled");
    params["selected"] = py::bool_(py::int_(page).equal(current));
    const bool rendered = !render_item.is_none();
    py::object item = rendered ? render_item(params) : vk::call_with(G("Button"), params);
    if (rendered) refuse_unusable_item(item);
    else vk::give_accessible(item, page_item_traits());
    vk::refuse_holder(item, self, "renderItem", "bar");
    const int least = prop(self, "size").equal(py::str("small")) ? 30 : 36;
    item.attr("setMinimumWidth"_n)(least);
    py::setattr(self, "_least_item_width"_n, py::int_(least));
    item.attr("clicked"_n).attr("connect"_n)(vk::weak_slot(self, [page](py::object bar) {
        call_method(bar, "go_to_page", page);
    }));
    call_method(self, "_set_aria_label", item, "page", page);
    return item;
}

bool is_marker(py::handle item) {
    return py::type::of(item).is(G("QLabel")) && py::object(item.attr("text"_n)()).equal(py::str("..."));
}

// A numbered item is never squeezed below what it shows: it keeps at least
// its size hint, as styled in the bar, besides the size's least width. The
// bar's minimum size is then the sum of its items', so a layout, or a window
// the bar stands in, makes room for all of them.
void hold_page_items(py::handle self) {
    if (!py::hasattr(self, "_least_item_width"_n) || !py::hasattr(self, "page_buttons"_n)) return;
    const long long least = vk::whole_number(self.attr("_least_item_width"_n));
    for (auto item : vk::snapshot(self.attr("page_buttons"_n))) {
        if (is_marker(item)) continue;
        const long long hint = vk::whole_number(item.attr("sizeHint"_n)().attr("width"_n)());
        item.attr("setMinimumWidth"_n)(std::max(least, hint));
    }
}

// Whether the focus in the bar's window is on an item of the bar, which a
// rebuild is about to take out of the row.
bool focus_on_an_item(py::handle self) {
    py::object focused = self.attr("window"_n)().attr("focusWidget"_n)();
    return !focused.is_none() && !focused.is(self) && truthy(self.attr("isAncestorOf"_n)(focused));
}

// Set while an item takes the focus. Its focus handlers run inside setFocus
// and may navigate; a rebuild they cause leaves the focus where it is, or a
// handler that navigates on focus would chain rebuilds without end.
bool focus_moving = false;

// Qt gives a hidden widget the focus only once it shows, and a new item shows
// when the event loop gets to it; so the item is shown now, as its layout
// would show it, unless its maker hid it.
void focus_now(py::handle item) {
    if (focus_moving) return;
    py::object shown_or_hidden_by_hand = G("Qt").attr("WidgetAttribute"_n).attr("WA_WState_ExplicitShowHide"_n);
    if (!truthy(item.attr("isHidden"_n)()) || !truthy(item.attr("testAttribute"_n)(shown_or_hidden_by_hand))) {
        item.attr("show"_n)();
    }
    struct Moving {
        Moving() { focus_moving = true; }
        ~Moving() { focus_moving = false; }
    } moving;
    item.attr("setFocus"_n)();
}

void create_page_buttons(py::object self) {
    const bool had_focus = focus_on_an_item(self);
    py::object layout = row_layout(self);
    const bool chained_here = row_in_build != self.ptr();
    for (auto item : vk::snapshot(self.attr("page_buttons"_n))) release(self, layout, item);
    py::object items = self.attr("page_buttons"_n);
    items.attr("clear"_n)();

    py::object count = prop(self, "count");
    py::object boundary = prop(self, "boundaryCount");
    py::object sibling = prop(self, "siblingCount");
    py::object current = as_index(self.attr("_current_page"_n));
    const WindowInputs in = window_inputs(count, boundary, sibling, current);
    const pagination::wide length = pagination::window_length(in.count, in.boundary, in.first, in.last);
    if (length > pagination::max_window_items) {
        vk::value_error("boundaryCount " + vk::printable(boundary) + " and siblingCount " + vk::printable(sibling) +
                        " give a page window of " + decimal(length) + " items; a bar shows at most " +
                        std::to_string(pagination::max_window_items));
    }
    py::object render_item = prop(self, "renderItem");
    if (!truthy(render_item)) render_item = py::none();  // tested once for the whole build

    // Page items go where the row's build left room for them: after the first and previous items.
    long long at = -1;
    if (py::hasattr(self, "_page_items_at"_n)) {
        at = std::min(vk::whole_number(self.attr("_page_items_at"_n)), vk::whole_number(layout.attr("count"_n)()));
    }
    py::object selected = py::none();
    for (const auto& entry : pagination::page_window_between(in.count, in.boundary, in.first, in.last)) {
        py::object item;
        if (entry.ellipsis) {
            item = G("QLabel")("...");
            item.attr("setAlignment"_n)(G("Qt").attr("AlignmentFlag"_n).attr("AlignCenter"_n));
        } else {
            item = numbered_item(self, render_item, entry.page, current);
            if (py::int_(entry.page).equal(current)) selected = item;
        }
        // The item's maker and its accessible name ran the caller's code since it was checked.
        vk::adopt(item, self, "renderItem", "bar", [&] {
            return at < 0 ? layout.attr("addWidget"_n)(item) : layout.attr("insertWidget"_n)(at++, item);
        });
        items.attr("append"_n)(item);
    }
    // Within a build of the whole row, the row's build holds and chains the items.
    if (chained_here) {
        hold_page_items(self);
        order_focus_chain(self, layout);
    }
    // The focused item may be gone with the old row; the keyboard stays on the bar.
    if (had_focus && !selected.is_none()) focus_now(selected);
}

// ---------------------------------------------------------------- navigation

void update_buttons(py::object self) {
    py::object button = G("Button");
    py::object current = self.attr("_current_page"_n);
    const bool listening = vk::accessible_listening();
    for (auto item : vk::snapshot(self.attr("page_buttons"_n))) {
        if (!vk::is_instance(item, button)) continue;
        py::object text = item.attr("text"_n)();
        if (!truthy(text.attr("isdigit"_n)())) continue;
        const bool now = py::int_(text).equal(current);
        const bool told = listening && truthy(item.attr("is_selected"_n)()) != now;
        item.attr("set_selected"_n)(now);
        if (told) vk::accessible_state_changed(item, "selected");
    }
    if (py::hasattr(self, "prev_button"_n)) {
        const bool enabled = !truthy(prop(self, "disabled")) && current > py::int_(1);
        self.attr("prev_button"_n).attr("setEnabled"_n)(enabled);
    }
    if (py::hasattr(self, "next_button"_n)) {
        const bool enabled = !truthy(prop(self, "disabled")) && current < prop(self, "count");
        self.attr("next_button"_n).attr("setEnabled"_n)(enabled);
    }
}

// The new page is shown, marked and then reported. A count read from a
// State that changed without saying so may still lead past the pages the
// signal carries: that move is refused before anything changes.
void arrive(py::object self, py::object page) {
    refuse_unsignalled("page", page);
    py::setattr(self, "_current_page"_n, page);
    call_method(self, "create_page_buttons");
    call_method(self, "update_buttons");
    if (truthy(prop(self, "onChange"))) prop(self, "onChange")(py::none(), page);
    self.attr("pageChanged"_n).attr("emit"_n)(page);
}

void go_to_page(py::object self, py::object page) {
    if (truthy(prop(self, "disabled"))) return;
    if (!(py::int_(1) <= page) || !(page <= prop(self, "count"))) return;
    arrive(self, page);
}

void prev_page(py::object self) {
    if (truthy(prop(self, "disabled"))) return;
    py::object current = self.attr("_current_page"_n);
    if (!(current > py::int_(1))) return;
    arrive(self, current - py::int_(1));
}

void next_page(py::object self) {
    if (truthy(prop(self, "disabled"))) return;
    py::object current = self.attr("_current_page"_n);
    if (!(current < prop(self, "count"))) return;
    arrive(self, current + py::int_(1));
}

// The name the bar gives an item of its own accord, in the current language:
// where the item leads, or, for the current page's item, that it is that page.
py::object own_name(py::object item_type, py::object page, bool current) {
    auto is = [&item_type](const char* type) { return item_type.equal(vk::name(type)); };
    const char* text = is("first") ? "Go to first page"
                       : is("previous") ? "Go to previous page"
                       : is("next") ? "Go to next page"
                       : is("last") ? "Go to last page"
                       : is("page") ? (current ? "page {page}" : "Go to page {page}")
                                    : nullptr;
    if (!text) return py::none();
    py::object name = G("translate")(py::str(text));
    // Replaced, not formatted: a translation may hold braces of its own.
    if (is("page")) name = name.attr("replace"_n)("{page}", py::str(page));
    return name;
}

bool icon_only(py::handle item_type) { return !py::reinterpret_borrow<py::object>(item_type).equal(py::str("page")); }

// Names an item the bar names itself (no getItemAriaLabel), and keeps that in
// `_own_names` (item -> (type, page, current, name)) to name it again in
// another language. A name the item has from anyone else stays: a rendered
// item may come named, and a caller may rename an item.
void give_own_name(py::object self, py::object item, py::object item_type, py::object page, bool current) {
    py::object name = own_name(item_type, page, current);
    if (name.is_none()) return;
    py::dict own = self.attr("_own_names"_n);
    py::object given = own.attr("get"_n)(item);
    py::object present = item.attr("accessibleName"_n)();
    if (truthy(present) && (given.is_none() || !present.equal(py::tuple(given)[3]))) return;
    item.attr("setAccessibleName"_n)(name);
    if (icon_only(item_type)) item.attr("setToolTip"_n)(name);
    own[item] = py::make_tuple(item_type, page, py::bool_(current), name);
}

void set_aria_label(py::object self, py::object button, py::object item_type, py::object page) {
    py::object label = prop(self, "getItemAriaLabel");
    py::object current = self.attr("_current_page"_n);
    // Compared as Python compares them, so any text (a lone surrogate too) is a type, known or not.
    auto is = [&item_type](const char* type) { return item_type.equal(vk::name(type)); };
    py::object target = py::none();
    if (is("first")) target = py::int_(1);
    else if (is("last")) target = prop(self, "count");
    else if (is("next")) target = smaller(current + py::int_(1), prop(self, "count"));
    else if (is("previous")) target = larger(current - py::int_(1), py::int_(1));
    else if (is("page")) target = page;
    const bool selected = is("page") && target.equal(current);
    if (!truthy(label)) {
        give_own_name(self, button, item_type, target, selected);
        return;
    }
    py::object name = label(item_type, target, py::bool_(selected));
    if (!PyUnicode_Check(name.ptr())) {
        vk::invalid_type("velkin.material.pagination", "getItemAriaLabel", "str from the callable", name);
    }
    button.attr("setAccessibleName"_n)(name);
    if (icon_only(item_type)) button.attr("setToolTip"_n)(name);
}

// The items the bar named itself follow the language; names from
// getItemAriaLabel are the caller's, and stay.
void retranslate_ui(py::object self) {
    for (auto entry : vk::snapshot(self.attr("_own_names"_n).attr("items"_n)())) {
        py::tuple pair = py::reinterpret_borrow<py::tuple>(entry);
        py::object item = pair[0];
        if (!vk::is_alive(item)) continue;
        py::tuple how = pair[1];
        give_own_name(self, item, how[0], how[1], truthy(how[2]));
    }
}

// ---------------------------------------------------------------- style

// What follows the root rule: the `classes` rule, the bar's disabled look and
// the `sx` text, of which `classes` and `sx` may style the items too. The
// `classes` text is a whole rule for the bar's own selector, so it stands
// right after the root rule (Qt drops a sheet with a rule nested in a rule);
// coming later with the same selector, its declarations win over the theme's.
std::string rules_after_root(const std::string& name, const std::string& classes, const std::string& sx) {
    const std::string in8(8, ' '), in12(12, ' '), in16(16, ' ');
    const std::string classes_rule = classes.empty() ? "" : classes + "\n" + in12;
    return classes_rule + "#" + name + ":disabled {\n" + in16 + "opacity: 0.5;\n" + in12 + "}\n" + in12 + sx + "\n" + in8;
}

std::string style_text(const std::string& name, const std::string& root, const std::string& variant,
                       const std::string& after_root) {
    const std::string in12(12, ' '), in16(16, ' ');
    return "\n" + in12 + "#" + name + " {\n" + in16 + root + "\n" + in16 + "\n" + in16 + variant + "\n" + in12 +
           "}\n" + in12 + after_root;
}

bool ends_with(const std::string& whole, const std::string& end) {
    return whole.size() >= end.size() && whole.compare(whole.size() - end.size(), end.size(), end) == 0;
}

// The root style's declarations, written once per root map the theme hands
// out; a root map from a components map given to the restyle is written
// every time.
std::string root_declarations(py::handle root, bool given, py::handle get_qss_style) {
    if (given) return vk::declarations(root, get_qss_style);
    static auto* cache = new vk::EntryCache<int, std::string>();
    if (const std::string* kept = cache->find(root, 0)) return *kept;
    std::string declared = vk::declarations(root, get_qss_style);
    cache->keep(root, 0, declared);
    return declared;
}

void set_stylesheet(py::object self, py::object component_styled) {
    py::object theme = G("useTheme")();
    py::setattr(self, "theme"_n, theme);
    py::object components = truthy(component_styled) ? component_styled : theme.attr("components"_n);
    py::object root = components.attr("get"_n)("Pagination", py::dict()).attr("get"_n)("styles", py::dict()).attr("get"_n)(
        "root", py::dict());
    py::object get_qss_style = G("get_qss_style");
    const std::string name = vk::utf8(self.attr("objectName"_n)());
    const std::string selector = "#" + name;
    const std::string root_text = root_declarations(root, truthy(component_styled), get_qss_style);
    const std::string sx = vk::sx_text(prop(self, "sx"), selector, get_qss_style, true);
    const std::string classes = vk::classes_text(prop(self, "classes"), selector, get_qss_style);
    const std::string variant =
        prop(self, "variant").equal(py::str("outlined")) ? "border: 1px solid rgba(0, 0, 0, 0.23);" : "";
    const std::string after_root = rules_after_root(name, classes, sx);
    // The root rule selects the bar alone: only other rules can change how
    // large its items are. A theme change that recolours the bar leaves them
    // as they were, and measuring them (which styles each one) is skipped.
    const std::string held = vk::utf8(self.attr("styleSheet"_n)());
    if (vk::set_style_sheet(self, style_text(name, root_text, variant, after_root)) && !ends_with(held, after_root)) {
        hold_page_items(self);
    }
}

// ---------------------------------------------------------------- following and teardown

// Every connection is let go even when one cannot be: a failed disconnection
// is passed over, and the first other error is raised at the end.
void on_destroyed(py::object self) {
    vk::Attempts attempts;
    if (py::hasattr(self, "theme"_n)) {
        attempts.attempt([&]() {
            vk::disconnect(self.attr("theme"_n).attr("signal"_n).attr("changed"_n), self.attr("_set_stylesheet"_n));
        });
    }
    attempts.attempt([&]() { props().disconnect_states(self, G("State")); });
    attempts.attempt([&]() { vk::disconnect(G("i18n").attr("langChanged"_n), self.attr("retranslateUi"_n)); });
    attempts.finish();
}

void define_pagination(vk::Module& m) {
    vk::ClassBuilder cls(m, "Pagination", {G("QFrame"), G("PyWidgetBase")}, kClassDoc, __FILE__);
    cls.attr("pageChanged", G("Signal")(py::module_::import("builtins").attr("int"_n)));
    cls.attr("VALID_COLORS", vk::list_of({"primary", "secondary", "standard"}));
    cls.attr("VALID_SHAPES", vk::list_of({"circular", "rounded"}));
    cls.attr("VALID_SIZES", vk::list_of({"small", "medium", "large"}));
    cls.attr("VALID_VARIANTS", vk::list_of({"outlined", "text"}));

    std::vector<vk::Param> params = props().params();
    params.push_back(vk::varargs());
    params.push_back(vk::varkw());
    cls.def("__init__", std::move(params), "", construct);
    props().define_accessors(cls);

    cls.def("_init_ui", {}, "Initialize the UI based on props.", init_ui);
    cls.def("_set_aria_label", {arg("button"), arg("item_type"), arg("page", py::none())},
            "Set accessible name for a button using getItemAriaLabel.", set_aria_label);
    cls.def("retranslateUi", {}, "Name the items the bar named itself in the current language.", retranslate_ui);
    cls.def("_set_stylesheet", {arg("component_styled", py::none())}, "Set the stylesheet for the Pagination.",
            set_stylesheet);
    cls.def("create_page_buttons", {}, "Create page buttons based on boundaryCount and siblingCount.",
            create_page_buttons);
    cls.def("update_buttons", {}, "Update the state of pagination buttons.", update_buttons);
    cls.def("go_to_page", {arg("page")}, "Navigate to a specific page.", go_to_page);
    cls.def("prev_page", {}, "Navigate to the previous page.", prev_page);
    cls.def("next_page", {}, "Navigate to the next page.", next_page);
    cls.def("_connect_signals", {}, "Connect valueChanged signals of State parameters to their slots.",
            [](py::object self) { props().connect_states(self, G("State")); });
    props().define_handlers(cls);
    cls.def("_on_destroyed", {}, "Clean up connections when the widget is destroyed.", on_destroyed);
    cls.def_override("paintEvent", {arg("event")}, "Turn the arrows for a new direction, then paint.",
                     [](vk::Call& c) {
                         point_arrows(c[0]);
                         c.super().attr("paintEvent"_n)(c[1]);
                     },
                     [](vk::Call& c) { return c.super().attr("paintEvent"_n)(c[1]); });
    py::object bar = cls.finish();
    vk::AccessibleTraits heard;
    heard.role = [](py::object) { return accessible_role("Border"); };  // Qt's own for a frame
    heard.children = items_as_drawn;
    static const py::handle traits = vk::accessible(std::move(heard)).release();
    vk::give_accessible(bar, traits);
}

}  // namespace

VELKIN_MODULE(ostrikel, m) {
    m.import_module("uuid");
    m.import_names("typing", {"Optional", "Union", "Dict", "List", "Callable"});
    m.import_names("qtpy.QtWidgets", {"QHBoxLayout", "QLabel", "QSizePolicy", "QFrame"});
    m.import_names("qtpy.QtCore", {"Qt", "Signal"});
    m.import_names("qtpy.QtGui", {"QAccessible"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("..button.icon_button", {"IconButton"});
    m.import_names("..button.button", {"Button"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names("..widget_base", {"PyWidgetBase"});
    m.import_names("..py_iconify", {"PyIconify", "Iconify"});
    m.import_names("..._____assets", {"ASSETS"});
    m.import_names("..utils.validate_params", {"_validate_param"});
    m.import_names("velkin.i18n.use_translation", {"i18n", "translate"});
    G.bind(m);
    define_pagination(m);
}
