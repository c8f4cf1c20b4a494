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

#include <map>
#include <string>
#include <utility>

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

// `declarations(entry, get_qss_style)` for a theme entry the theme hands
// out, written once for as long as the theme hands out that very entry (the
// one asked about last, per module): a restyle on every widget of a family
// then writes them once per theme. An entry a caller passes to a restyle is
// a map that may change in place: give `given` and it is written every time.
std::string entry_declarations(py::handle entry, py::handle get_qss_style, bool given = false);

// What a widget whose text is kept still needs: nothing; a repaint, for a
// widget that paints colours of its own from the theme; or a refresh
// (`refresh_style_sheet`), for a widget that paints from its palette what its
// text leaves to the palette.
enum class WhenKept { nothing, repaint, refresh };

// `widget.setStyleSheet(text)` unless `widget.styleSheet()` equals `text`;
// then, with `WhenKept::repaint`, `widget.update()`, and with
// `WhenKept::refresh`, `refresh_style_sheet(widget)`. A widget that holds
// another, non-empty text is polished (`ensurePolished()`) before it takes
// the new one, so that one never shown yet is not shown with the old. The
// calls go through the widget's attributes, so a subclass's own methods are
// the ones called.
// Returns whether the text was set.
bool set_style_sheet(py::handle widget, py::handle text, WhenKept kept = WhenKept::nothing);
bool set_style_sheet(py::handle widget, const std::string& text, WhenKept kept = WhenKept::nothing);

// Qt's style-sheet style fixes, when it polishes a widget's text, the palette
// the widget inherits (copied into a palette of its own) and the sides its
// box is laid out on (a left padding goes right in a right-to-left widget).
// A new application palette, or a new layout direction, then reaches neither
// the widget nor the children that take its palette until its text is
// polished again. This polishes the text `widget` holds again when the
// application palette or the widget's direction has changed since its text
// was last polished (by `set_style_sheet` with `WhenKept::refresh`, or here):
// for a new palette alone through the widget's style (`unpolish`, then
// `polish`), else by Qt's own setter with the same text, which also reads
// the text again. Returns whether it did. Widgets whose text leaves nothing
// they paint to the palette, and that lay nothing out on one side, need none.
bool refresh_style_sheet(py::handle widget);

// What a restyle works out from one theme entry (a component's style map, a
// style callable), kept for as long as the theme hands out that very entry.
// The theme builds its entries afresh on a mode change, so the first widget
// of a key to restyle after one works its value out and the others reuse it;
// an entry a caller puts into the theme is a new object, seen at once. The
// cache holds the entry it was filled from, so no other object can take its
// identity. Meant for a function-local static that is never destroyed.
template <class Key, class Value>
class EntryCache {
public:
    // The value kept for `key` from `entry`, or null. An entry other than the
    // one held drops every value kept.
    const Value* find(py::handle entry, const Key& key) {
        if (!entry.is(entry_)) {
            values_.clear();
            entry_ = py::reinterpret_borrow<py::object>(entry);
        }
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }
    // Keeps `value` for `key` while `entry` is the one held (working the
    // value out may have run caller code that restyled from another entry).
    void keep(py::handle entry, Key key, Value value) {
        if (entry.is(entry_)) values_.insert_or_assign(std::move(key), std::move(value));
    }

private:
    py::object entry_;
    std::map<Key, Value> values_;
};

}  // namespace vk
