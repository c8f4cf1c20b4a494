#include "velkin/focus.h"

#include <algorithm>

#include "velkin/painting.h"
#include "velkin/function.h"

namespace vk {
namespace {

struct QtNames {
    py::object has_focus, window, keyboard_focus_change, painter, antialiasing, color, pen, rectf, no_brush;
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
                           qt_ns.attr("BrushStyle").attr("NoBrush")};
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

}  // namespace vk
