#include "velkin/focus.h"

#include <algorithm>
#include <optional>

#include "velkin/colours.h"
#include "velkin/painting.h"
#include "velkin/function.h"

namespace vk {
namespace {

struct QtNames {
    py::object has_focus, window, keyboard_focus_change, painter, antialiasing, color, pen, rectf, no_brush;
    py::object widget, focus_policy, set_focus_policy, is_window, set_tab_order, tab_focus, focus_proxy;
};

// Qt's own members, so that a subclass override of hasFocus or window is not asked.
const QtNames& qt() {
    static const QtNames* names = [] {
        py::module_ widgets = py::module_::import("qtpy.QtWidgets");
        py::module_ gui = py::module_::import("qtpy.QtGui");
        py::module_ core = py::module_::import("qtpy.QtCore");
        py::object widget = widgets.attr("QWidget");
        py::object qt_ns = core.attr("Qt");
        return new QtNames{widget.attr("hasFocus"),
                           widget.attr("window"),
                           qt_ns.attr("WidgetAttribute").attr("WA_KeyboardFocusChange"),
                           gui.attr("QPainter"),
                           gui.attr("QPainter").attr("RenderHint").attr("Antialiasing"),
                           gui.attr("QColor"),
                           gui.attr("QPen"),
                           core.attr("QRectF"),
                           qt_ns.attr("BrushStyle").attr("NoBrush"),
                           widget,
                           widget.attr("focusPolicy"),
                           widget.attr("setFocusPolicy"),
                           widget.attr("isWindow"),
                           widget.attr("setTabOrder"),
                           qt_ns.attr("FocusPolicy").attr("TabFocus"),
                           widget.attr("focusProxy")};
    }();
    return *names;
}

}  // namespace

bool shows_keyboard_focus(py::handle widget) {
    const QtNames& q = qt();
    if (!truthy(q.has_focus(widget))) return false;
    return truthy(q.window(widget).attr("testAttribute")(q.keyboard_focus_change));
}

void draw_focus_ring(py::handle painter, py::handle rect, py::handle band, py::handle line, double radius) {
    const QtNames& q = qt();
    SavedPainterState saved(painter);
    painter.attr("setRenderHint")(q.antialiasing, true);
    painter.attr("setBrush")(q.no_brush);
    py::object area = q.rectf(rect);
    const double half = kFocusRingWidth / 2;
    painter.attr("setPen")(q.pen(q.color(band), kFocusRingWidth));
    painter.attr("drawRoundedRect")(area.attr("adjusted")(half, half, -half, -half), radius, radius);
    const double inner = kFocusRingWidth + 0.5, inner_radius = std::max(0.0, radius - kFocusRingWidth);
    painter.attr("setPen")(q.pen(q.color(line), 1.0));
    painter.attr("drawRoundedRect")(area.attr("adjusted")(inner, inner, -inner, -inner), inner_radius, inner_radius);
}

void draw_focus_ring(py::handle painter, py::handle rect, py::handle palette, double radius) {
    draw_focus_ring(painter, rect, palette.attr("primary").attr("main"), palette.attr("background").attr("paper"),
                    radius);
}

void paint_focus_ring(py::handle widget, py::handle band, py::handle line, double radius) {
    if (!shows_keyboard_focus(widget)) return;
    ActivePainter painter(qt().painter, widget);
    draw_focus_ring(painter.object(), widget.attr("rect")(), band, line, radius);
}

void paint_focus_ring(py::handle widget, py::handle palette, double radius) {
    if (!shows_keyboard_focus(widget)) return;
    ActivePainter painter(qt().painter, widget);
    draw_focus_ring(painter.object(), widget.attr("rect")(), palette, radius);
}

std::pair<py::object, py::object> ring_colours_on(py::handle palette, py::handle fill, py::handle ink) {
    py::object primary = palette.attr("primary").attr("main");
    const std::optional<Rgba> surface = rgba_of(fill), band = rgba_of(primary);
    if (!surface || !band || contrast_ratio(over(*band, *surface), *surface) >= kGraphicsContrast) {
        return {primary, palette.attr("background").attr("paper")};
    }
    return {py::reinterpret_borrow<py::object>(ink), py::reinterpret_borrow<py::object>(fill)};
}

namespace {

// Policies are flags: TabFocus, StrongFocus and WheelFocus hold the Tab bit.
bool takes_tab_focus_policy(const QtNames& q, py::handle policy) {
    return truthy(py::object(policy.attr("value")) & py::object(q.tab_focus.attr("value")));
}

bool takes_tab_focus(const QtNames& q, py::handle widget) {
    if (!is_instance(widget, q.widget)) return false;
    return takes_tab_focus_policy(q, q.focus_policy(widget)) && !truthy(q.is_window(widget));
}

// Qt's setTabOrder does nothing when only widgets without Tab focus lie
// between the two in the chain, which it reads as a cycle. In a window that
// takes no Tab focus itself (a row built before it is placed, say), the
// way round the cycle through the window then passes for a link that is
// not there once the row is placed in another window. While the chain is
// set, the window is made a Tab stop so that the way round stops at it.
class WindowAsTabStop {
public:
    WindowAsTabStop(const QtNames& q, py::handle window)
        : q_(q), window_(py::reinterpret_borrow<py::object>(window)), policy_(q.focus_policy(window)) {
        if (!takes_tab_focus_policy(q, policy_)) q.set_focus_policy(window_, q.tab_focus);
        else window_ = py::object();
    }
    ~WindowAsTabStop() {
        if (!window_) return;
        // Restored whatever happened meanwhile; a failure here must not replace an error on its way out.
        PyObject *type, *value, *trace;
        PyErr_Fetch(&type, &value, &trace);
        try {
            q_.set_focus_policy(window_, policy_);
        } catch (py::error_already_set&) {
        }
        PyErr_Restore(type, value, trace);
    }
    WindowAsTabStop(const WindowAsTabStop&) = delete;
    WindowAsTabStop& operator=(const WindowAsTabStop&) = delete;

private:
    const QtNames& q_;
    py::object window_, policy_;
};

}  // namespace

void chain_tab_order(py::handle widgets) {
    const QtNames& q = qt();
    py::object before, window;
    std::optional<WindowAsTabStop> anchor;
    for (auto widget : snapshot(widgets)) {
        if (!takes_tab_focus(q, widget)) continue;
        py::object own = q.window(widget);
        if (before) {
            if (!own.is(window)) continue;
            q.set_tab_order(before, widget);
        } else {
            window = own;
            anchor.emplace(q, window);
        }
        before = py::reinterpret_borrow<py::object>(widget);
    }
}

py::list tab_stops(py::handle layout) {
    const QtNames& q = qt();
    py::object rows = py::reinterpret_borrow<py::object>(layout);
    py::list stops;
    const auto n = rows.attr("count")().cast<long long>();
    for (long long i = 0; i < n; ++i) {
        py::object item = rows.attr("itemAt")(i).attr("widget")();
        if (!item.is_none() && takes_tab_focus(q, item)) stops.append(item);
    }
    return stops;
}

void chain_after(py::handle container, py::handle stops) {
    const QtNames& q = qt();
    py::list order;
    // The container lends itself as the first stop for as long as the chain
    // is set, as a window does in chain_tab_order.
    std::optional<WindowAsTabStop> lent;
    if (q.focus_proxy(container).is_none() && !truthy(q.is_window(container))) {
        lent.emplace(q, container);
        order.append(container);
    }
    for (auto stop : snapshot(stops)) order.append(stop);
    chain_tab_order(order);
}

}  // namespace vk
