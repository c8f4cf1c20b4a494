// What a caller's value stands for where Qt takes a colour or a brush.
//
// Qt takes a colour as a QColor, a Qt.GlobalColor, a colour name ("red",
// "#1976d2") or an RGB int, and a brush also as a QBrush, a gradient, a
// pixmap, an image or a brush style. It quietly paints black for a name it
// does not know or a QColor that holds no colour, and the binding raises
// only when the paint comes. A widget that keeps a caller's colour checks it
// with these when it is given, so a colour that can never work is refused
// by name at once:
//     switch (vk::colour_value(value)) {
//         case vk::ColourValue::WrongType: vk::invalid_type(...);
//         case vk::ColourValue::NoColour: vk::invalid_value(...);
//         case vk::ColourValue::Colour: break;
//     }
#pragma once

#include <optional>

#include <pybind11/pybind11.h>

#include "velkin/contrast.h"

namespace vk {
namespace py = pybind11;

enum class ColourValue {
    Colour,     // Qt reads a colour in it
    WrongType,  // not a kind of value Qt reads as a colour (a truth value included)
    NoColour,   // a name Qt does not know, a QColor without a colour, an int past 32 bits
};

ColourValue colour_value(py::handle value);

// The same for a value given where Qt takes a brush.
ColourValue brush_value(py::handle value);

// A QBrush of a value `brush_value` accepts, for painting: not every binding
// version turns a colour name or an RGB int into a brush by itself (PySide
// 6.8's QPainter.setBrush refuses both).
py::object as_brush(py::handle value);

// The colour Qt reads in `value` (a "#RRGGBB" text is read without asking
// Qt), or none where QColor finds no colour; for measuring contrast.
std::optional<Rgba> rgba_of(py::handle value);

// What `colour_value` and `brush_value` accept, for the messages that refuse a value.
inline const char* const kColourKinds = "a QColor, a Qt.GlobalColor, a colour name or an RGB int";
inline const char* const kBrushKinds =
    "a QColor, a Qt.GlobalColor, a colour name, an RGB int, a QBrush, a QGradient, a QPixmap or a QImage";

}  // namespace vk
