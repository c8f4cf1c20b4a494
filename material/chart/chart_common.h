// What the bar chart and the polar-area chart do alike: the title they show,
// the theme colours they may draw with, and the Qt enum values they name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "velkin/core.h"

#include "chart_colours.h"

namespace chart {
namespace py = pybind11;

// A State shows its value and a callable its result; a chart is built once
// and does not follow either later. Any other title is used as it is.
inline py::object title_text(py::object title, py::handle state_class) {
    if (vk::is_instance(title, state_class)) title = title.attr("value");
    else if (py::isinstance<py::function>(title)) title = title();
    else return title;
    return vk::truthy(title) ? py::str(title) : py::object(py::str(""));
}

// The title a chart can show: a text, a State, a callable, or none. A
// callable is called with no argument; a State's value, as it holds it now,
// is shown by its truth value and its text.
inline void check_title(const char* module, py::handle title, py::handle state_class) {
    if (py::isinstance<py::function>(title)) {
        vk::require_arity(module, "title", title, 0);
        return;
    }
    if (vk::is_instance(title, state_class)) {
        py::object held_title = title.attr("value");
        try {
            if (vk::truthy(held_title)) (void)py::str(held_title);
        } catch (py::error_already_set& e) {
            vk::invalid_value(module, "title", "a State holding a value str() can write", title, e);
        }
        return;
    }
    if (title.is_none() || py::isinstance<py::str>(title)) return;
    vk::invalid_type(module, "title", "str | State | Callable | None", title);
}

// A list of labels: none, or a list of texts.
inline void check_labels(const char* module, const std::string& name, py::handle labels) {
    if (labels.is_none()) return;
    bool texts = py::isinstance<py::list>(labels);
    if (texts) {
        for (auto label : vk::snapshot(labels)) texts = texts && py::isinstance<py::str>(label);
    }
    if (!texts) vk::invalid_type(module, name.c_str(), "list of str | None", labels);
}

// `owner.<type>.<value>`, e.g. `Qt.AlignmentFlag.AlignTop`.
inline py::object enum_value(py::handle owner, const char* type, const char* value) {
    return owner.attr(vk::name(type)).attr(vk::name(value));
}

// A chart has nothing to operate: its view takes no focus, neither by Tab,
// where it would be a stop that shows and does nothing, nor by a click.
inline void take_no_focus(py::handle view, py::handle qt) {
    view.attr("setFocusPolicy")(enum_value(qt, "FocusPolicy", "NoFocus"));
}

// ---------------------------------------------------------------- what a screen reader hears

// A chart is a chart to assistive technology, named by the title it shows and
// described, in the current language, by its kind and then each list it shows
// ("Series: Sales, Costs"), an empty list left out. Qt's view inside it says
// nothing (an unnamed filler that could take focus), so the chart has no
// accessible children.
struct ShownList {
    const char* label;  // a text of the translations, with "{items}" where the items go
    py::object items;   // None or a sequence; each item is written with str()
};

inline py::object chart_description(py::handle translate, const char* kind, std::initializer_list<ShownList> lists) {
    py::list parts;
    parts.append(translate(py::str(kind)));
    for (const ShownList& list : lists) {
        if (list.items.is_none() || py::len(list.items) == 0) continue;
        py::list items;
        for (auto item : vk::snapshot(list.items)) items.append(py::str(item));
        parts.append(translate(py::str(list.label)).attr("replace")("{items}", py::str(", ").attr("join")(items)));
    }
    return py::str(". ").attr("join")(parts);
}

// The title `chart` (a QChart, or None before one is built) shows, or None.
inline py::object shown_title(py::handle chart) {
    if (chart.is_none()) return py::none();
    py::object title = chart.attr("title")();
    return vk::truthy(title) ? title : py::none();
}

inline py::object role_chart(py::handle qaccessible) { return qaccessible.attr("Role").attr("Chart"); }

// What a chart gives assistive technology: the chart role, the title it shows
// as its name, what `describe(chart_widget)` writes as its description, and no
// children. `globals` is the module's namespace, read at each question.
inline vk::AccessibleTraits chart_traits(const vk::Globals& globals, std::function<py::object(py::object)> describe) {
    vk::AccessibleTraits traits;
    traits.role = [&globals](py::object) { return role_chart(globals("QAccessible")); };
    traits.text = [&globals, describe = std::move(describe)](py::object self, py::object which) -> py::object {
        using namespace vk::literals;
        py::object text = globals("QAccessible").attr("Text"_n);
        if (which.equal(text.attr("Name"_n))) return shown_title(py::getattr(self, "chart"_n, py::none()));
        if (!which.equal(text.attr("Description"_n))) return py::none();
        return describe(self);
    };
    traits.children = [](py::object) -> py::object { return py::list(); };
    return traits;
}

// What a chart's colours must read on: the paper of the theme's palette now,
// and the paper of each of its modes, since a chart keeps its colours when
// the mode changes.
inline std::vector<Rgba> chart_backgrounds(py::handle theme) {
    std::vector<Rgba> out;
    auto add = [&](py::handle value) {
        if (auto rgba = vk::rgba_of(value)) out.push_back(*rgba);
    };
    add(theme.attr("palette").attr("background").attr("paper"));
    for (auto paper : vk::snapshot(theme.attr("paper_colors"))) add(paper);
    return out;
}

// True when the theme colour `value` reads at 3:1 or better on every one of `backgrounds`.
inline bool readable_colour(py::handle value, const std::vector<Rgba>& backgrounds) {
    std::optional<Rgba> rgba = vk::rgba_of(value);
    return rgba && readable_on_all(*rgba, backgrounds);
}

}  // namespace chart
