/*
 * Classifies Python values as Qt colours or brushes and converts them, using Qt classes looked up
 * once through qtpy. colour_value sorts a value into a valid colour, an accepted type that names
 * no colour, or a wrong type. brush_value also accepts the brush-like kinds before falling back to
 * colour_value. rgba_of turns a value into its four components, and as_brush builds a QBrush from
 * any accepted value.
 */
#include "velkin/colours.h"

#include <optional>

#include "velkin/function.h"
#include "velkin/numbers.h"

namespace vk {
namespace {

struct QtKinds {
    py::object color, global_color, brush, gradient, pixmap, image, brush_style;
};

// Allocated once and never freed, so the held Python objects are never released by a static
// destructor at exit.
const QtKinds& qt() {
    static const QtKinds* kinds = [] {
        py::module_ gui = py::module_::import("qtpy.QtGui");
        py::object qt_ns = py::module_::import("qtpy.QtCore").attr("Qt");
        return new QtKinds{gui.attr("QColor"),    qt_ns.attr("GlobalColor"), gui.attr("QBrush"),
                           gui.attr("QGradient"), gui.attr("QPixmap"),       gui.attr("QImage"),
                           qt_ns.attr("BrushStyle")};
    }();
    return *kinds;
}

}  // namespace

ColourValue colour_value(py::handle value) {
    const QtKinds& q = qt();
    if (is_instance(value, q.color)) {
        return truthy(value.attr("isValid")()) ? ColourValue::Colour : ColourValue::NoColour;
    }
    if (is_instance(value, q.global_color)) return ColourValue::Colour;
    // Checked before int because Python's bool is a subclass of int, so True would otherwise pass
    // as the colour number 1.
    if (py::isinstance<py::bool_>(value)) return ColourValue::WrongType;
    if (py::isinstance<py::int_>(value)) {
        const std::optional<double> number = number_value(value);
        // An integer is a colour only if it fits an unsigned 32-bit value, 0 through 4294967295.
        // For example, -1 or 2**32 give NoColour, and so does a missing number_value.
        return number && *number >= 0 && *number <= 4294967295.0 ? ColourValue::Colour : ColourValue::NoColour;
    }
    if (py::isinstance<py::str>(value)) {
        // Colour names are plain ASCII; anything else (a lone surrogate too) names no colour.
        if (!truthy(value.attr("isascii")())) return ColourValue::NoColour;
        return truthy(q.color.attr("isValidColorName")(value)) ? ColourValue::Colour : ColourValue::NoColour;
    }
    return ColourValue::WrongType;
}

ColourValue brush_value(py::handle value) {
    const QtKinds& q = qt();
    for (const py::object* kind : {&q.brush, &q.gradient, &q.pixmap, &q.image, &q.brush_style}) {
        if (is_instance(value, *kind)) return ColourValue::Colour;
    }
    return colour_value(value);
}

std::optional<Rgba> rgba_of(py::handle value) {
    if (py::isinstance<py::str>(value)) {
        // A string that parse_hex_rgb reads is answered directly; any other string falls through
        // to QColor's own parsing.
        if (auto rgba = parse_hex_rgb(utf8(value))) return rgba;
    }
    py::object colour = qt().color(value);
    if (!truthy(colour.attr("isValid")())) return std::nullopt;
    py::tuple rgba = colour.attr("getRgb")();
    // getRgb gives red, green, blue and alpha in that order.
    auto part = [&](std::size_t i) { return static_cast<int>(whole_number(rgba[i])); };
    return Rgba{part(0), part(1), part(2), part(3)};
}

py::object as_brush(py::handle value) {
    const QtKinds& q = qt();
    // An existing QBrush is returned as the same object, not wrapped again.
    if (is_instance(value, q.brush)) return py::reinterpret_borrow<py::object>(value);
    for (const py::object* kind : {&q.gradient, &q.pixmap, &q.image, &q.brush_style}) {
        if (is_instance(value, *kind)) return q.brush(value);
    }
    return q.brush(q.color(value));
}

}  // namespace vk
