// The keyboard focus indicator that every control of the package shows.
//
// A control shows it while it holds focus that came from the keyboard. Qt
// itself keeps that fact: Tab, Backtab and shortcuts mark the window with
// WA_KeyboardFocusChange and a mouse press clears the mark, so a control
// clicked into shows nothing, as in Qt's own styles.
//
// The ring is drawn inside the control's rect after the control has painted
// itself, so showing it never moves the layout. It is two lines: a band in
// the theme's primary colour along the edge, and a thin line of the theme's
// paper colour inside it, so that it reads against the surroundings and on a
// control filled with the primary colour alike:
//     cls.def_override("paintEvent", {arg("event")}, "", [](py::object self, py::object event) {
//         G("QToolButton").attr("paintEvent")(self, event);
//         vk::paint_focus_ring(self, theme_palette, 4.0);
//     });
#pragma once

#include <utility>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// Width of the primary band, in pixels; the paper line inside it is 1 px.
constexpr double kFocusRingWidth = 2.0;

// True while `widget` has focus and the last focus move in its window came
// from the keyboard.
bool shows_keyboard_focus(py::handle widget);

// Draws the ring along `rect` (a QRect or QRectF) with an active `painter`,
// whatever the focus; `palette` is a theme palette (`theme.palette`), and
// `radius` the corner radius of the control's own shape at its edge.
void draw_focus_ring(py::handle painter, py::handle rect, py::handle palette, double radius);

// Paints the ring on `widget`, along its whole rect, when
// `shows_keyboard_focus(widget)`; does nothing otherwise. Call it after the
// control's own painting has ended.
void paint_focus_ring(py::handle widget, py::handle palette, double radius);

// The same two in colours of the caller's (values QColor reads): `band` along
// the edge, `line` inside it. The theme's primary and paper suit a control
// that stands on the window; one that stands on a fill of another colour (a
// chip's delete button on a filled chip) takes colours that read on that
// fill, which `ring_colours_on` picks.
void draw_focus_ring(py::handle painter, py::handle rect, py::handle band, py::handle line, double radius);
void paint_focus_ring(py::handle widget, py::handle band, py::handle line, double radius);

// The ring's colours for a control that stands on `fill`: the theme's
// primary and paper where primary reads at 3:1 on the fill, else `ink` (the
// fill's own text colour, which reads on it) with a line of the fill.
std::pair<py::object, py::object> ring_colours_on(py::handle palette, py::handle fill, py::handle ink);

// Tab visits `widgets` (a sequence) in the order given, which a row passes
// in the order it shows them: each one that takes Tab focus is put right
// after the one before it in the focus chain of its window, so Tab meets
// them in that order wherever Qt had put them (in the order they became
// children, say). What takes no Tab focus, a window, and a widget of another
// window than the first are passed over. Only Qt's own members are asked, so
// a subclass's overrides are not.
void chain_tab_order(py::handle widgets);

// A row that replaces its widgets after it was built: Qt puts each new one
// at the end of its window's focus chain, wherever the layout places it, so
// Tab would visit them after everything that comes after the row on screen.
// Once they are in place the row chains them back where it stands:
//     vk::chain_after(self, vk::tab_stops(layout));

// The widgets directly in `layout` that take Tab focus (not windows of their
// own), in layout order.
py::list tab_stops(py::handle layout);

// `chain_tab_order` of `stops` (widgets inside `container`), right after
// `container` itself, which comes before all its widgets in its window's
// chain: Tab visits them where the container stands. `container` keeps its
// focus policy. A container that is a window, or has a focus proxy (Qt
// would place after the proxy instead), only has them chained to one
// another.
void chain_after(py::handle container, py::handle stops);

}  // namespace vk
