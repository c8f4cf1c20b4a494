// The widgets' common style-text rules, and how a widget takes its text.
//
// `sx` is a caller's style override and `classes` extra declarations, both
// placed after a widget's own rules; both go through the package's
// `get_qss_style` scoped to the widget's id selector.
//
// A restyle hands its text to `set_style_sheet`, which leaves a widget alone
// when it already holds that very text: setting an equal text shows nothing
// new, yet Qt polishes the widget and everything below it again. The text is
// compared with the widget's own `styleSheet()`, never with a remembered
// one, so a text set behind the widget's back is seen.
#pragma once

#include <string>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

// A false value adds nothing; a map (and a list, where `lists_too`) goes
// through `get_qss_style(value, class_name=selector)`; a callable is called
// once and its map or list result treated the same, its text result used as
// it is, anything else ignored; a non-empty text is used as it is; anything
// else adds nothing.
std::string sx_text(py::handle value, const std::string& selector, py::handle get_qss_style, bool lists_too);

// A true value goes, whatever its type, through
// `get_qss_style(value, class_name=selector)`; a false one adds nothing.
std::string classes_text(py::handle value, const std::string& selector, py::handle get_qss_style);

// `get_qss_style(value)`: declarations to place inside a rule.
std::string declarations(py::handle style, py::handle get_qss_style);

// What a widget whose text is kept still needs: nothing, or a repaint, for a
// widget that paints colours of its own from the theme.
enum class WhenKept { nothing, repaint };

// `widget.setStyleSheet(text)` unless `widget.styleSheet()` equals `text`;
// then, with `WhenKept::repaint`, `widget.update()`. Both calls go through
// the widget's attributes, so a subclass's own methods are the ones called.
// Returns whether the text was set.
bool set_style_sheet(py::handle widget, py::handle text, WhenKept kept = WhenKept::nothing);
bool set_style_sheet(py::handle widget, const std::string& text, WhenKept kept = WhenKept::nothing);

}  // namespace vk
