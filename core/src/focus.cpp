#include "velkin/focus.h"

#include <algorithm>
#include <optional>

#include "velkin/painting.h"
#include "velkin/function.h"

namespace vk {
namespace {

struct QtNames {
    py::object has_focus, window, keyboard_focus_change, painter, antialiasing, color, pen, rectf, no_brush;
    py::object focus_policy, no_focus, tab_focus, is_window, focus_proxy, set_tab_order;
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
                           widget.attr("focusPolicy"),
                           qt_ns.attr("FocusPolicy").attr("NoFocus"),
                           qt_ns.attr("FocusPolicy").attr("TabFocus"),
                           widget.attr("isWindow"),
                           widget.attr("focusProxy"),
                           widget.attr("setTabOrder")};
    }();
    return *names;
}

}  // namespace

bool shows_keyboard_focus(py::handle widget) {
    const QtNames& q = qt();
    if (!truthy(q.has_focus(widget))) return false;
    return truthy(q.window(widget).attr("testAttribute")(q.keyboard_focus_change));
}

void draw_focus_ring(py::handle painter, py::handle rect, py::handle palette, double radius) {
    const QtNames& q = qt();
    SavedPainterState saved(painter);
    painter.attr("setRenderHint")(q.antialiasing, true);
    painter.attr("setBrush")(q.no_brush);
    py::object area = q.rectf(rect);
    const double half = kFocusRingWidth / 2;
    painter.attr("setPen")(q.pen(q.color(palette.attr("primary").attr("main")), kFocusRingWidth));
    painter.attr("drawRoundedRect")(area.attr("adjusted")(half, half, -half, -half), radius, radius);
    const double inner = kFocusRingWidth + 0.5, inner_radius = std::max(0.0, radius - kFocusRingWidth);
    painter.attr("setPen")(q.pen(q.color(palette.attr("background").attr("paper")), 1.0));
    painter.attr("drawRoundedRect")(area.attr("adjusted")(inner, inner, -inner, -inner), inner_radius, inner_radius);
}

void paint_focus_ring(py::handle widget, py::handle palette, double radius) {
    if (!shows_keyboard_focus(widget)) return;
    ActivePainter painter(qt().painter, widget);
    draw_focus_ring(painter.object(), widget.attr("rect")(), palette, radius);
}

namespace {

bool takes_focus(py::handle widget) { return !py::object(qt().focus_policy(widget)).equal(qt().no_focus); }

// Gives `widget` a focus policy for as long as it lives, if it has none:
// Qt's setTabOrder takes only widgets that take focus.
class LentFocusPolicy {
public:
    explicit LentFocusPolicy(py::handle widget) : widget_(py::reinterpret_borrow<py::object>(widget)) {
        if (takes_focus(widget_)) return;
        policy_ = qt().focus_policy(widget_);
        widget_.attr("setFocusPolicy")(qt().tab_focus);
    }
    ~LentFocusPolicy() {
        if (!policy_) return;
        try {
            widget_.attr("setFocusPolicy")(policy_);
        } catch (py::error_already_set& e) {
            e.discard_as_unraisable(__func__);
        }
    }
    LentFocusPolicy(const LentFocusPolicy&) = delete;
    LentFocusPolicy& operator=(const LentFocusPolicy&) = delete;

private:
    py::object widget_, policy_;
};

}  // namespace

py::list tab_stops(py::handle layout) {
    const QtNames& q = qt();
    py::list stops;
    const auto n = py::reinterpret_borrow<py::object>(layout).attr("count")().cast<long long>();
    for (long long i = 0; i < n; ++i) {
        py::object item = py::reinterpret_borrow<py::object>(layout).attr("itemAt")(i).attr("widget")();
        if (item.is_none() || !takes_focus(item) || truthy(q.is_window(item))) continue;
        stops.append(item);
    }
    return stops;
}

// The container itself stands in the chain where its widgets belong, before
// all of them, so it is the anchor. Qt places a widget after a container
// with a focus proxy by the proxy instead; such a container only has its
// widgets chained to one another.
void chain_after(py::handle container, py::handle stops) {
    py::tuple order = snapshot(stops);
    if (order.empty()) return;
    const QtNames& q = qt();
    py::object before = py::none();
    std::optional<LentFocusPolicy> lent;
    if (q.focus_proxy(container).is_none()) {
        lent.emplace(container);
        before = py::reinterpret_borrow<py::object>(container);
    }
    for (auto stop : order) {
        if (!before.is_none()) q.set_tab_order(before, stop);
        before = py::reinterpret_borrow<py::object>(stop);
    }
}

}  // namespace vk
