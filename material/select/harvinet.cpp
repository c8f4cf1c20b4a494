// Harvinet: a plain-text input that hosts a row of caller-supplied widgets
// (chips, avatars) over its own text area, reports its whole text through
// `onChange(text)` on every change, and styles itself from the theme. The
// style rule is cached per class, variant, size and theme mode; after a
// theme change a visible input restyles one event-loop turn later, and a
// hidden one when it is next shown.
#include <string>
#include <vector>

#include "velkin/core.h"

#include "input_style.h"
#include "row_fit.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(Plain-text input that hosts a row of widgets (chips, avatars) beside its text.

Options:
    parent (QWidget or None): the input is created in it.
    label: any value; kept, not shown.
    onChange (callable or None): called as onChange(text) with the whole text after every change.
    children (list of QWidget or None): the row of widgets, laid over the input's
        left end in list order, each at its natural width; the text starts after it.
    sx (dict, callable, str or None): style override placed after the input's rule;
        a callable's result other than a dict or a text adds nothing.
    variant (str, default "outlined"): matched by the rule through the `variant` property.
    defautLine (int, default 5): kept, not used.
    size (str, default "medium"): part of the style cache key.

A value that can never work is refused when the input is built, with an
error that names the option. Let through on purpose: any `label`, any text
as `variant` or `size`, any whole number as `defautLine`.

The input is one line of tags: Tab and Shift+Tab move the focus on (they
type nothing), through the hosted widgets' controls in row order, then the
text. The border takes the theme's primary colour while the input has focus.
The input's minimum size hint grows with its row, so a layout gives it room
for every widget and a few characters; an input held narrower (a fixed
width) keeps that room for the text and squeezes its row into the rest.

Any further named option is handed to `_setUpUi`, which sets the Qt property
or connects the signal of that name and refuses anything else, as a Qt
widget's constructor does; a subclass's `_setUpUi` may take options of its
own.)";

const char* const kWhere = "velkin.material.select";

// ---------------------------------------------------------------- construction

// A theme change reaches every input at once, so its path looks its names
// up once rather than at each call.
struct ThemePathNames {
    py::handle on_theme_changed = vk::name("_onThemeChanged");
    py::handle timer = vk::name("QTimer");
    py::handle is_visible = vk::name("isVisible");
    py::handle schedule = vk::name("_scheduleSetStyleSheet");
    py::handle restyle_on_show = vk::name("_restyleOnShow");
};

const ThemePathNames& theme_path() {
    static const ThemePathNames names;
    return names;
}


// Type tests, before anything is built: first the exact ones, then the
// options no input could use (a parent that is no widget, a callback that
// cannot be called, an override of no kind the styling reads).
void check_options(const vk::Call& c) {
    vk::require_exact_type(c[4], "children", "list", true);
    vk::require_exact_type(c[6], "variant", "str", false);
    vk::require_exact_type(c[7], "defautLine", "int", false);
    vk::require_exact_type(c[8], "size", "str", false);
    if (!c[1].is_none() && !vk::is_instance(c[1], G("QWidget"))) vk::invalid_type(kWhere, "parent", "QWidget | None", c[1]);
    if (!c[3].is_none() && !PyCallable_Check(c[3].ptr())) vk::invalid_type(kWhere, "onChange", "Callable | None", c[3]);
    const bool sx_usable = c[5].is_none() || py::isinstance<py::dict>(c[5]) || py::isinstance<py::str>(c[5]) ||
                           PyCallable_Check(c[5].ptr());
    if (!sx_usable) vk::invalid_type(kWhere, "sx", "dict | Callable | str | None", c[5]);
    // Called as onChange(text) after every change, and sx with no argument at each restyle.
    vk::require_arity(kWhere, "onChange", c[3], 1);
    vk::require_arity(kWhere, "sx", c[5], 0);
}

void store_options(py::object self, const vk::Call& c) {
    vk::set_member(self, "_children"_n, c[4]);
    vk::set_member(self, "_defautLine"_n, c[7]);
    vk::set_member(self, "_label"_n, c[2]);
    vk::set_member(self, "_onChange"_n, c[3]);
    vk::set_member(self, "_sx"_n, c[5]);
    vk::set_member(self, "_variant"_n, c[6]);
    vk::set_member(self, "_size"_n, c[8]);
}

// A failed input never hears of the theme again.
void undo_theme_connection(py::object self) {
    try {
        py::object connection = py::getattr(self, "_themeConnection"_n, py::none());
        if (!connection.is_none()) G("QObject").attr("disconnect"_n)(connection);
    } catch (py::error_already_set&) {
        // The construction error is the one worth reporting.
    }
}

void construct(vk::Call& c) {
    check_options(c);
    py::object self = c[0];
    py::object parent = c[1];
    try {
        // The extra options are `_setUpUi`'s alone: a subclass may take its own there.
        if (parent.is_none()) c.super_call("__init__"_n, {});
        else c.super_call("__init__"_n, {parent});
        // The row's widgets are the caller's: if a later step fails, they leave with their lives.
        vk::HandBack hand_back(self, c[4]);
        self.attr("setObjectName"_n)(py::str(G("uuid").attr("uuid4"_n)()));
        vk::call_with(self.attr("_setUpUi"_n), c.varkw());
        store_options(self, c);
        call_method(self, "_init_ui");
        hand_back.keep();
    } catch (...) {
        undo_theme_connection(self);
        throw;
    }
}

// ---------------------------------------------------------------- the row and the text

// Every element is checked before any is placed: a refused row leaves all
// of the caller's widgets where they were. Placing a widget that holds the
// input inside it would make Qt loop for ever.
void check_row(py::object self, const py::tuple& elements) {
    for (auto element : elements) vk::require_widget(element, "children");
    for (auto element : elements) vk::refuse_holder(element, self, "children", "input");
}

// The row's layout, through Qt's own `layout`: the one the row was placed
// in, whatever a subclass's `layout()` returns.
py::object row_layout(py::handle self) {
    if (!vk::is_instance(py::getattr(self, "_children"_n, py::none()), vk::builtin("list"))) return py::none();
    return G("QWidget").attr("layout"_n)(self);
}

void lay_out_row(py::object self, py::object children) {
    const py::tuple elements = vk::snapshot(children);
    check_row(self, elements);
    // Qt's own setLayout, and the layout made here: what was checked as the
    // destination is where the widgets go.
    py::object layout = G("QHBoxLayout")();
    G("QWidget").attr("setLayout"_n)(self, layout);
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);
    // An element's event handlers run as the ones before it are placed: each
    // is checked again as one step with its placing.
    for (auto element : elements) {
        vk::adopt(element, self, "children", "input", [&] { return layout.attr("addWidget"_n)(element); });
    }
}

// ---------------------------------------------------------------- the row beside the text

struct Size {
    int width, height;
};

Size size_of(py::handle qsize) {
    return {static_cast<int>(vk::whole_number(qsize.attr("width"_n)())),
            static_cast<int>(vk::whole_number(qsize.attr("height"_n)()))};
}

harvinet::Span span_of(py::handle rect) {
    return {static_cast<int>(vk::whole_number(rect.attr("x"_n)())), static_cast<int>(vk::whole_number(rect.attr("y"_n)())),
            static_cast<int>(vk::whole_number(rect.attr("width"_n)())),
            static_cast<int>(vk::whole_number(rect.attr("height"_n)()))};
}

int text_room(py::handle self) {
    py::object metrics = G("QWidget").attr("fontMetrics"_n)(self);
    const int average = static_cast<int>(vk::whole_number(metrics.attr("averageCharWidth"_n)()));
    const double margin = self.attr("document"_n)().attr("documentMargin"_n)().cast<double>();
    return harvinet::text_room(average, margin);
}

// Lays the row at its natural size over the input's leading end (the left,
// or the right in a right-to-left input) and starts the text area after it.
// Runs after Qt's own layout pass, which spreads the row over the whole
// input.
void fit_row(py::object self) {
    py::object layout = row_layout(self);
    if (layout.is_none()) return;
    const harvinet::Span contents = span_of(G("QWidget").attr("contentsRect"_n)(self));
    const Size row = size_of(layout.attr("sizeHint"_n)());
    const int left = harvinet::row_width(row.width, contents.width, text_room(self));
    const bool right_to_left = vk::truthy(G("QWidget").attr("isRightToLeft"_n)(self));
    const harvinet::Span span = harvinet::row_span(contents, left, row.height, right_to_left);
    layout.attr("setGeometry"_n)(G("QRect")(span.x, span.y, span.width, span.height));

    // The side margins are the row's: the one on the other side is cleared
    // when the direction turns.
    py::object margins = self.attr("viewportMargins"_n)();
    const int left_margin = right_to_left ? 0 : left, right_margin = right_to_left ? left : 0;
    if (vk::whole_number(margins.attr("left"_n)()) != left_margin ||
        vk::whole_number(margins.attr("right"_n)()) != right_margin) {
        self.attr("setViewportMargins"_n)(left_margin, margins.attr("top"_n)(), right_margin,
                                          margins.attr("bottom"_n)());
    }
    // A row that grew or shrank changes the size the input asks its layout for.
    py::object fitted = py::make_tuple(row.width, row.height);
    if (!fitted.equal(py::getattr(self, "_fittedRow"_n, py::none()))) {
        vk::set_member(self, "_fittedRow"_n, fitted);
        G("QWidget").attr("updateGeometry"_n)(self);
    }
}

py::object minimum_size_hint(py::object self) {
    py::object least = G("QPlainTextEdit").attr("minimumSizeHint"_n)(self);
    py::object layout = row_layout(self);
    if (layout.is_none()) return least;
    const Size row = size_of(layout.attr("sizeHint"_n)());
    if (row.width <= 0) return least;
    const Size whole = size_of(G("QWidget").attr("size"_n)(self));
    const harvinet::Span contents = span_of(G("QWidget").attr("contentsRect"_n)(self));
    const int frame_width = whole.width - contents.width, frame_height = whole.height - contents.height;
    py::object needed = G("QSize")(harvinet::least_width(frame_width, row.width, text_room(self)),
                                   frame_height + row.height);
    return least.attr("expandedTo"_n)(needed);
}

// What the input would like: the least size, with room for a word or two more.
py::object size_hint(py::object self) {
    py::object hint = G("QPlainTextEdit").attr("sizeHint"_n)(self).attr("expandedTo"_n)(minimum_size_hint(self));
    py::object layout = row_layout(self);
    if (layout.is_none()) return hint;
    const Size row = size_of(layout.attr("sizeHint"_n)());
    if (row.width <= 0) return hint;
    const Size whole = size_of(G("QWidget").attr("size"_n)(self));
    const int frame_width = whole.width - span_of(G("QWidget").attr("contentsRect"_n)(self)).width;
    return hint.attr("expandedTo"_n)(
        G("QSize")(harvinet::least_width(frame_width, row.width, 3 * text_room(self)), 0));
}

// Tab goes through the hosted widgets' controls in row order, then to the
// text, as the eye reads them. Qt chains a widget where it was created or
// adopted, so the chain is set here: when the row is built, when the input
// gets another parent, and when it is shown. The last one counts: a move of
// an ancestor into another window rejoins the input's subtree input first,
// and inside a window whose only other stops are the input's own, Qt keeps
// the ring as it is (it is the same ring).
void order_focus(py::object self) {
    py::object layout = row_layout(self);
    if (layout.is_none()) return;
    std::vector<py::object> elements;
    const long long count = vk::whole_number(layout.attr("count"_n)());
    for (long long i = 0; i < count; ++i) {
        py::object widget = layout.attr("itemAt"_n)(i).attr("widget"_n)();
        if (!widget.is_none()) elements.push_back(widget);
    }
    if (elements.empty()) return;

    // Each hosted widget's stops are the widget and its descendants in the
    // order they were made. The focus chain itself is not walked: PySide 6.8
    // ties the wrapper of what nextInFocusChain or previousInFocusChain
    // returns to the widget asked, so a chip deleted later would take the
    // wrapper of its neighbour in the chain (a caller's scroll bar) with it.
    py::object find_children = G("QObject").attr("findChildren"_n);
    py::object focus_policy = G("QWidget").attr("focusPolicy"_n);
    py::object widget_class = G("QWidget");
    const long long tab_focus = vk::whole_number(G("Qt").attr("FocusPolicy"_n).attr("TabFocus"_n));
    auto takes_tab = [&](py::handle w) { return (vk::whole_number(focus_policy(w)) & tab_focus) != 0; };
    std::vector<std::vector<py::object>> stops(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (takes_tab(elements[i])) stops[i].push_back(elements[i]);
        for (auto child : find_children(elements[i], widget_class)) {
            if (takes_tab(child)) stops[i].push_back(py::reinterpret_borrow<py::object>(child));
        }
    }
    py::object set_tab_order = G("QWidget").attr("setTabOrder"_n);
    py::object before = py::none();
    for (const auto& element_stops : stops) {
        for (const auto& stop : element_stops) {
            if (!before.is_none()) set_tab_order(before, stop);
            before = stop;
        }
    }
    if (!before.is_none()) set_tab_order(before, self);
}

// `_onChange` is read at each change, so a callback replaced later is the one called.
void report_text(py::object self) {
    py::object on_change = self.attr("_onChange"_n);
    on_change(self.attr("toPlainText"_n)());
}

// Qt delivers `destroyed` to no slot of the dying input itself, so the
// clean-up is a free function holding what it needs: the theme connection,
// which it undoes, and the input, weakly, whose `_onDestroy` it calls while
// Python still has it.
py::object teardown(py::object self, py::object theme_connection) {
    vk::FunctionSpec spec;
    spec.name = "_on_input_destroyed";
    spec.params = {arg("obj", py::none())};
    py::weakref input(self);
    spec.impl = [input, theme_connection](vk::Call&) -> py::object {
        G("QObject").attr("disconnect"_n)(theme_connection);
        py::object alive = input();
        if (!alive.is_none()) call_method(alive, "_onDestroy");
        return py::none();
    };
    return vk::make_function(std::move(spec));
}

void init_ui(py::object self) {
    py::object theme = G("useTheme")();
    vk::set_member(self, "theme"_n, theme);
    // One line of tags: Tab moves on rather than typing a tab.
    G("QPlainTextEdit").attr("setTabChangesFocus"_n)(self, true);
    py::object children = self.attr("_children"_n);
    if (vk::is_instance(children, vk::builtin("list"))) {
        lay_out_row(self, children);
        order_focus(self);
        fit_row(self);
    }
    if (truthy(self.attr("_onChange"_n))) self.attr("textChanged"_n).attr("connect"_n)(vk::weak_slot(self, report_text));
    // A plain callable rather than the bound method: the binding dispatches a
    // signal to a method of a Qt object through the object's meta-object,
    // several times slower, and a theme change reaches every input at once.
    // The callable holds the input weakly; the teardown below undoes it.
    py::object theme_connection = theme.attr("signal"_n).attr("changed"_n).attr("connect"_n)(
        vk::weak_slot(self, [](py::object input) { call_method(input, theme_path().on_theme_changed); }));
    vk::set_member(self, "_themeConnection"_n, theme_connection);
    call_method(self, "_set_stylesheet");
    self.attr("destroyed"_n).attr("connect"_n)(teardown(self, theme_connection));
}

void on_destroy(py::object self, py::object) {
    py::object task = py::getattr(self, "_setupStyleSheet"_n, py::none());
    if (!truthy(task) || truthy(task.attr("done"_n)())) return;
    task.attr("cancel"_n)();
}

// ---------------------------------------------------------------- events

// Every handler ends in Qt's own, which is also what runs when a step
// before it fails.
void qt_handler(py::object self, py::object event, const char* handler) {
    G("QPlainTextEdit").attr(vk::name(handler))(self, event);
}

// The shared hook first, then Qt's own handler.
void hooked(py::object self, py::object event, const char* handler) {
    G("PyWidgetBase").attr(vk::name(handler))(self, event);
    qt_handler(self, event, handler);
}

void focus_in(py::object self, py::object event) {
    self.attr("setPlaceholderText"_n)(py::str(""));
    hooked(self, event, "focusInEvent");
}

void focus_out(py::object self, py::object event) { qt_handler(self, event, "focusOutEvent"); }

struct RowEvents {
    py::object resize, layout_request, show, style_change, font_change, parent_change, direction_change;
};

const RowEvents& row_events() {
    static const RowEvents* names = [] {
        py::object type = G("QEvent").attr("Type"_n);
        return new RowEvents{type.attr("Resize"_n),      type.attr("LayoutRequest"_n), type.attr("Show"_n),
                             type.attr("StyleChange"_n), type.attr("FontChange"_n),    type.attr("ParentChange"_n),
                             type.attr("LayoutDirectionChange"_n)};
    }();
    return *names;
}

// Qt's own handling first (its layout pass spreads the row); then the row
// is put back to its natural size, or the focus chain back in row order.
py::object on_event(py::object self, py::object event) {
    py::object handled = G("QPlainTextEdit").attr("event"_n)(self, event);
    const RowEvents& e = row_events();
    py::object type = event.attr("type"_n)();
    try {
        if (type.is(e.resize) || type.is(e.layout_request) || type.is(e.show) || type.is(e.style_change) ||
            type.is(e.font_change) || type.is(e.direction_change)) {
            fit_row(self);
        }
        if (type.is(e.show) || type.is(e.parent_change)) order_focus(self);
    } catch (py::error_already_set& error) {
        error.restore();
        vk::report_error();
    }
    return handled;
}

// ---------------------------------------------------------------- style

py::handle application() {
    // Not one of the names the module's loading binds.
    static const py::handle application =
        py::object(py::module_::import("qtpy.QtCore").attr("QCoreApplication"_n)).release();
    return application;
}

py::object layout_request() { return G("QEvent").attr("Type"_n).attr("LayoutRequest"_n); }

// A new sheet restyles the row's widgets too, and each of them lays itself
// out again and then asks the input to: the input's own request, made as the
// sheet was set, would lay the row out once before them and once after. It
// is moved behind theirs, so the input lays its row out once.
void lay_out_row_after_its_widgets(py::handle self) {
    vk::set_member(self, "_rowAwaitsRestyle"_n, py::bool_(false));
    if (row_layout(self).is_none()) return;
    application().attr("removePostedEvents"_n)(self, layout_request());
    application().attr("postEvent"_n)(self, G("QEvent")(layout_request()));
}

// The row's widgets follow a theme change at once, the input one turn later,
// and the input's restyle lays the row out again: the layout the widgets
// ask of the input in between waits for it. Whatever ends the wait without
// a restyle (a restyle that fails, no loop to run it) still lays the row out,
// and so does showing an input that was hidden meanwhile.
void hold_row_for_restyle(py::handle self) {
    if (row_layout(self).is_none()) return;
    application().attr("removePostedEvents"_n)(self, layout_request());
    vk::set_member(self, "_rowAwaitsRestyle"_n, py::bool_(true));
}

bool row_awaits_restyle(py::handle self) {
    return truthy(py::getattr(self, "_rowAwaitsRestyle"_n, py::bool_(false)));
}

void release_row(py::handle self) {
    if (row_awaits_restyle(self)) lay_out_row_after_its_widgets(self);
}

py::object get_stylesheet(vk::Call& c) {
    vk::require_exact_type(c[1], "_variant", "str", false);
    vk::require_exact_type(c[2], "_size", "str", false);
    vk::require_exact_type(c[3], "_theme_mode", "str", false);
    py::object theme = G("useTheme")();
    py::object components = theme.attr("components"_n);
    py::object root = components[py::str("PyPlainTextEdit")].attr("get"_n)("styles").attr("get"_n)("root");
    const std::string declarations = vk::declarations(root, G("get_qss_style"));
    const std::string focus_color = vk::utf8(py::str(theme.attr("palette"_n).attr("primary"_n).attr("main"_n)));
    return vk::text(harvinet::input_rule(vk::utf8(c[1]), declarations, focus_color));
}

void set_stylesheet(py::object self, py::object) {
    py::object mode = G("useTheme")().attr("palette"_n).attr("mode"_n);
    py::object variant = self.attr("_variant"_n);
    // The rule's property selector must see the variant when the sheet is parsed.
    self.attr("setProperty"_n)("variant", variant);
    py::object rule = self.attr("_get_stylesheet"_n)(variant, self.attr("_size"_n), mode);
    const std::string name = vk::utf8(self.attr("objectName"_n)());
    std::string sheet = harvinet::with_object_name(vk::utf8(rule), name);
    // Scoped like the rule, so the override weighs as much and, coming later, wins.
    const std::string selector = harvinet::input_selector(name, vk::utf8(variant));
    py::object sx = self.attr("_sx"_n);
    try {
        sheet += vk::sx_text(sx, selector, G("get_qss_style"), false);
    } catch (py::error_already_set& error) {
        // A callable's own error is the caller's to see; a map that cannot be written is a bad option.
        if (!py::isinstance<py::dict>(sx)) throw;
        vk::invalid_value(kWhere, "sx", "a map whose entries can be written as style text", sx, error);
    }
    const bool restyled = vk::set_style_sheet(self, sheet);
    // A hidden input lays its row out when it is shown.
    if (!truthy(G("QWidget").attr("isVisible"_n)(self))) return;
    if (restyled || row_awaits_restyle(self)) lay_out_row_after_its_widgets(self);
}

// ---------------------------------------------------------------- deferred restyle

// One zero-delay timer per theme change. It holds the input weakly and
// skips an input that has gone: an input deleted before the timer fires is
// freed, with its row.
void schedule_restyle(py::object self) {
    vk::defer(G(theme_path().timer), self, [](py::object input) { call_method(input, theme_path().schedule); });
}

// A hidden input is marked stale and restyles when it is next shown.
void on_theme_changed(py::object self) {
    if (!truthy(call_method(self, theme_path().is_visible))) {
        py::setattr(self, theme_path().restyle_on_show, py::bool_(true));
        return;
    }
    schedule_restyle(self);
    hold_row_for_restyle(self);
}

void show_event(py::object self, py::object event) {
    if (truthy(py::getattr(self, "_restyleOnShow"_n, py::bool_(false)))) {
        vk::set_member(self, "_restyleOnShow"_n, py::bool_(false));
        schedule_restyle(self);
    }
    qt_handler(self, event, "showEvent");
}

void schedule_set_style_sheet(py::object self) {
    py::object task = vk::start_task(self, call_method(self, "_lazy_set_stylesheet"), "the theme change is not shown");
    if (task) vk::set_member(self, "_setupStyleSheet"_n, task);
    else release_row(self);
}

// The task holds the input weakly and skips it once it is gone: a task that
// a later theme change displaced is never cancelled.
py::object lazy_set_stylesheet(py::object self) {
    py::weakref input(self);
    return vk::make_coroutine("_lazy_set_stylesheet", "Harvinet._lazy_set_stylesheet", [input](py::object) {
        py::object target = input();
        if (target.is_none() || !vk::is_alive(target)) return vk::finished();
        try {
            call_method(target, "_set_stylesheet");
        } catch (...) {
            try {
                release_row(target);
            } catch (py::error_already_set&) {
                // The restyle's own error is the one to report.
            }
            throw;
        }
        return vk::finished();
    });
}

// ---------------------------------------------------------------- the class

// What an event handler falls back on when it fails: Qt's own handler.
vk::Impl qt_default(const char* handler) {
    return vk::make_impl([handler](py::object self, py::object event) { qt_handler(self, event, handler); });
}

void define_harvinet(vk::Module& m) {
    vk::ClassBuilder cls(m, "Harvinet", {G("QPlainTextEdit"), G("PyWidgetBase")}, kClassDoc, __FILE__);
    cls.def("__init__",
            {arg("parent", py::none()),
             arg("label", py::none()).annotated("Optional[Union[str, State, Callable]]"),
             arg("onChange", py::none()).annotated("Optional[Callable]"),
             arg("children", py::none()).annotated("Optional[list]"),
             arg("sx", py::none()).annotated("Optional[Union[Dict, Callable, str]]"),
             arg("variant", "outlined").annotated("str"),
             arg("defautLine", 5).annotated("int"),
             arg("size", "medium").annotated("str"),
             vk::varkw("kwargs")},
            "", construct);
    cls.def("_init_ui", {}, "Build the row of hosted widgets, connect the callbacks and style the input.", init_ui);
    cls.def("_onDestroy", {arg("obj", py::none())}, "Cancel a restyle that has not run yet.", on_destroy);

    cls.def_override("enterEvent", {arg("event")}, "",
                     [](py::object self, py::object e) { hooked(self, e, "enterEvent"); }, qt_default("enterEvent"));
    cls.def_override("leaveEvent", {arg("event")}, "",
                     [](py::object self, py::object e) { hooked(self, e, "leaveEvent"); }, qt_default("leaveEvent"));
    cls.def_override("mousePressEvent", {arg("event")}, "",
                     [](py::object self, py::object e) { hooked(self, e, "mousePressEvent"); },
                     qt_default("mousePressEvent"));
    cls.def_override("mouseReleaseEvent", {arg("event")}, "",
                     [](py::object self, py::object e) { hooked(self, e, "mouseReleaseEvent"); },
                     qt_default("mouseReleaseEvent"));
    cls.def_override("focusInEvent", {arg("event")}, "Clear the placeholder for good, then focus.", focus_in,
                     qt_default("focusInEvent"));
    cls.def_override("focusOutEvent", {arg("event")}, "", focus_out, qt_default("focusOutEvent"));
    cls.def_override("showEvent", {arg("event")}, "Restyle an input that missed a theme change while hidden.",
                     show_event, qt_default("showEvent"));
    cls.def_override("event", {arg("event")}, "Keep the row at its natural size beside the text, in focus order.",
                     on_event, [](vk::Call& c) { return G("QPlainTextEdit").attr("event"_n)(c[0], c[1]); });
    cls.def_override("minimumSizeHint", {}, "Room for the whole row and a few characters beside it.",
                     minimum_size_hint, [](vk::Call& c) { return G("QPlainTextEdit").attr("minimumSizeHint"_n)(c[0]); });
    cls.def_override("sizeHint", {}, "At least the minimum size hint.", size_hint,
                     [](vk::Call& c) { return G("QPlainTextEdit").attr("sizeHint"_n)(c[0]); });

    cls.def("_onThemeChanged", {}, "Restyle one event-loop turn later, or on the next show when hidden.",
            on_theme_changed);
    cls.def("_scheduleSetStyleSheet", {}, "Start the restyle task.", schedule_set_style_sheet);
    cls.def("_lazy_set_stylesheet", {}, "Coroutine that restyles the input.", lazy_set_stylesheet);
    cls.def_cached_classmethod("_get_stylesheet", {arg("_variant"), arg("_size"), arg("_theme_mode")},
                               "The input's rule for a variant, size and theme mode, with a placeholder for its id.",
                               get_stylesheet, 128);
    cls.def("_set_stylesheet", {arg("component_styled", py::none())}, "Style the input from the theme and sx.",
            set_stylesheet);
    cls.finish();
}

}  // namespace

VELKIN_MODULE(harvinet, m) {
    m.import_module("asyncio");
    m.import_names("functools", {"lru_cache"});
    m.import_module("uuid");
    m.import_names("typing", {"Optional", "Callable", "Any", "Dict", "Union"});
    m.import_names("qtpy.QtWidgets", {"QPlainTextEdit", "QHBoxLayout", "QWidget"});
    m.import_names("qtpy.QtCore", {"QObject", "QTimer", "QEvent", "QRect", "QSize", "Qt"});
    m.import_names("velkin.material.styles.create_theme.components.get_qss_styles", {"get_qss_style"});
    m.import_names("velkin.utils.translator", {"getTranslatedText"});
    m.import_names(".py_input_base", {"PyInputBase"});
    m.import_names("..widget_base", {"PyWidgetBase"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("velkin.i18n.use_translation", {"i18n"});
    G.bind(m);
    define_harvinet(m);
}
