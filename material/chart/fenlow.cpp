// Fenlow: named series of numbers drawn as grouped bars, or as percentage
// bars stacked to 100 % in each category. Each set takes a palette colour no
// earlier set of the chart has taken, among those that read on the paper of
// either mode, of a hue apart from those taken while such colours remain; a
// theme change recolours the chart's
// texts and background, never the bars. Entries of the data that cannot be
// drawn are written to standard output, one line each, and never raise.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "velkin/core.h"

#include "chart_common.h"
#include "bar_data.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(Bar chart of named series over a row of categories.

Arguments:
    dir (str, default "ltr"): accepted, not used.
    type (str, default "line"): "barPercent" stacks each category's bars to
        100 %; any other text (the default "line" included) draws grouped
        bars.
    series (list of dicts or None): each {"name": str, "data": [numbers]}
        becomes one bar set, one value per category.
    width, height (str, int or None): stored, not used.
    options (dict or None): "categories" (list of str), or
        {"xaxis": {"categories": [...]}}, labels the bottom axis; other
        keys are ignored.
    key (str or None): accepted, not used.
    title (str, State or callable, or None): the chart's title; a State shows
        its value, a callable its result.

Each bar set takes a colour drawn at random from the theme palette's shades
that read at 3:1 or better on the paper of both modes, one no earlier set of
the chart has taken; while some of those lie 30 degrees of hue or more from
every colour taken, the draw keeps to them, so the first sets (four in the
default theme: a red or orange, a green, a blue and a purple) differ in hue.
Bars keep their colours when the mode changes. In the
default theme that leaves 8 colours for a chart built in light mode (primary
main, secondary light, success main, warning main and dark, error main and
light, info main) and 7 in dark mode (primary darker, secondary dark, success
dark, warning darker, error main and dark, info dark). Further sets take
those colours again, in that order.

Assistive technology meets a chart named by its title and described, in the
current language, by its kind, series and categories; it takes no focus.

Further positional and named arguments are passed to QWidget (`parent=`, Qt
properties by name). An argument of another type, a title that is not a
text, State or callable, and category labels that are not a list of texts
are refused with a TypeError naming them. Entries of `series` that cannot be
drawn are reported on standard output, one line each, and skipped.)";

// ---------------------------------------------------------------- construction

const char* const kModule = "velkin.material.chart.fenlow";

// The category labels the option map may hold, checked where the chart would
// hand them to Qt.
void check_options(py::handle options) {
    if (options.is_none()) return;
    py::dict map = py::reinterpret_borrow<py::dict>(options);
    chart::check_labels(kModule, "options[\"categories\"]", map.attr("get"_n)("categories"_n));
    py::object xaxis = map.attr("get"_n)("xaxis"_n);
    if (xaxis.is_none()) return;
    if (!py::isinstance<py::dict>(xaxis)) vk::invalid_type(kModule, "options[\"xaxis\"]", "dict | None", xaxis);
    chart::check_labels(kModule, "options[\"xaxis\"][\"categories\"]", xaxis.attr("get"_n)("categories"_n));
}

// The arguments' types first, then what the chart could not show. Problems
// in the series data are not refused: they are reported while building.
void check_arguments(const vk::Call& c) {
    vk::require_exact_type(c[1], "dir", "str", false);
    vk::require_exact_type(c[2], "type", "str", false);
    vk::require_exact_type(c[3], "series", "list", true);
    vk::require_exact_type(c[6], "options", "dict", true);
    vk::require_exact_type(c[7], "key", "str", true);
    chart::check_title(kModule, c[8], G("State"));
    check_options(c[6]);
}

void construct(vk::Call& c) {
    check_arguments(c);
    py::object self = c[0];
    c.super_call("__init__"_n, c.varargs(), c.varkw());
    py::object layout = G("QVBoxLayout")();
    self.attr("setLayout"_n)(layout);
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);
    vk::set_member(self, "_type"_n, c[2]);
    vk::set_member(self, "_series"_n, c[3]);
    vk::set_member(self, "_width"_n, c[4]);
    vk::set_member(self, "_height"_n, c[5]);
    vk::set_member(self, "_options"_n, c[6]);
    vk::set_member(self, "_title"_n, c[8]);
    call_method(self, "_init_bar_chart");
    // Qt drops this connection with the widget, so it never reaches a deleted chart.
    G("useTheme")().attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("_set_stylesheet"_n));
    call_method(self, "_set_stylesheet");
    G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
}

// ---------------------------------------------------------------- the bar sets

py::object as_python_list(const std::vector<double>& values) {
    py::list out(values.size());
    for (std::size_t j = 0; j < values.size(); ++j) out[j] = py::float_(values[j]);
    return std::move(out);
}

// The bar set of entry `i`, filled, or none when the entry cannot be drawn.
// The colour is taken as soon as the set exists, so a set dropped for its
// data still keeps its colour from every later set.
py::object make_bar_set(py::object self, py::handle entry, std::size_t i) {
    const bool is_map = py::isinstance<py::dict>(entry);
    py::dict map = is_map ? py::reinterpret_borrow<py::dict>(entry) : py::dict();
    const bool has_name = is_map && vk::contains(map, "name"_n);
    const bool has_data = is_map && vk::contains(map, "data"_n);
    if (!chart::usable_entry(is_map, has_name, has_data, has_name && py::isinstance<py::str>(map["name"_n]))) {
        vk::print_line(chart::entry_format_line(i));
        return py::none();
    }
    py::object bar_set = G("QBarSet")(map["name"_n]);
    py::object colour = call_method(self, "_get_unique_color");
    self.attr("colors"_n).attr("append"_n)(colour);
    bar_set.attr("setPen"_n)(G("QPen")(G("QColor")(colour)));
    bar_set.attr("setBrush"_n)(G("QBrush")(G("QColor")(colour)));

    py::object data = map["data"_n];
    if (!py::isinstance<py::list>(data)) {
        vk::print_line(chart::data_list_line(i));
        return py::none();
    }
    // The caller's own list goes to Qt when Qt would read every value as checked.
    if (vk::plain_finite_numbers(data)) {
        if (py::len(data) > 0) bar_set.attr("append"_n)(data);
        return bar_set;
    }
    bool plain = false;  // every value exactly an int or a float, which Qt reads as checked
    const chart::BarValues checked = chart::check_values(vk::number_values(data, plain));
    for (std::size_t j : checked.rejected) vk::print_line(chart::data_value_line(i, j));
    // The caller's own list goes to Qt when Qt would read every value as checked.
    if (!checked.values.empty()) {
        bar_set.attr("append"_n)(plain && checked.unchanged ? data : as_python_list(checked.values));
    }
    return bar_set;
}

// ---------------------------------------------------------------- the chart

py::object category_labels(py::object options) {
    if (options.is_none()) return py::none();
    py::object categories = options.attr("get"_n)("categories"_n);
    if (truthy(categories)) return categories;
    py::object xaxis = options.attr("get"_n)("xaxis"_n);
    if (xaxis.is_none()) return py::none();
    return xaxis.attr("get"_n)("categories"_n);
}

void add_axes(py::object self, py::object chart, py::object bar_series) {
    py::object categories = category_labels(self.attr("_options"_n));
    vk::set_member(self, "categories"_n, categories);
    py::object axis_x = G("QBarCategoryAxis")();
    if (truthy(categories)) axis_x.attr("append"_n)(categories);
    vk::set_member(self, "axis_x"_n, axis_x);
    chart.attr("addAxis"_n)(axis_x, chart::enum_value(G("Qt"), "AlignmentFlag", "AlignBottom"));
    bar_series.attr("attachAxis"_n)(axis_x);

    py::object axis_y = G("QValueAxis")();
    vk::set_member(self, "axis_y"_n, axis_y);
    chart.attr("addAxis"_n)(axis_y, chart::enum_value(G("Qt"), "AlignmentFlag", "AlignLeft"));
    bar_series.attr("attachAxis"_n)(axis_y);
}

void init_bar_chart(py::object self) {
    vk::set_member(self, "theme"_n, G("useTheme")());
    const bool percent = py::getattr(self, "_type"_n, py::none()).equal(py::str("barPercent"));
    py::object bar_series = G(percent ? "QPercentBarSeries" : "QBarSeries")();
    vk::set_member(self, "_bar_series"_n, bar_series);
    vk::set_member(self, "colors"_n, py::list());

    py::object series = self.attr("_series"_n);
    if (series.is_none() || !truthy(series)) {
        vk::print_line(chart::no_data_line());
        return;
    }
    std::size_t i = 0;
    for (auto entry : vk::snapshot(series)) {
        py::object bar_set = make_bar_set(self, entry, i++);
        if (!bar_set.is_none()) bar_series.attr("append"_n)(bar_set);
    }

    py::object chart = G("QChart")();
    vk::set_member(self, "chart"_n, chart);
    chart.attr("addSeries"_n)(bar_series);
    py::object title = chart::title_text(self.attr("_title"_n), G("State"));
    if (truthy(title)) chart.attr("setTitle"_n)(title);
    chart.attr("setAnimationOptions"_n)(chart::enum_value(G("QChart"), "AnimationOption", "SeriesAnimations"));
    add_axes(self, chart, bar_series);
    py::object legend = chart.attr("legend"_n)();
    legend.attr("setVisible"_n)(true);
    legend.attr("setAlignment"_n)(chart::enum_value(G("Qt"), "AlignmentFlag", "AlignTop"));

    py::object view = G("QChartView")(chart);
    view.attr("setRenderHint"_n)(chart::enum_value(G("QPainter"), "RenderHint", "Antialiasing"));
    chart::take_no_focus(view, G("Qt"));
    py::object expanding = chart::enum_value(G("QSizePolicy"), "Policy", "Expanding");
    view.attr("setSizePolicy"_n)(expanding, expanding);
    vk::set_member(self, "_chart_view"_n, view);
    self.attr("layout"_n)().attr("addWidget"_n)(view);
}

// ---------------------------------------------------------------- colours

// Every colour of the palette, in palette order (group by group, shade by
// shade), repeats included.
std::vector<py::object> palette_colours(py::handle palette) {
    std::vector<py::object> out;
    for (const char* group : chart::colour_groups()) {
        py::object shades = palette.attr(vk::name(group));
        for (const char* shade : chart::colour_shades()) out.push_back(shades.attr(vk::name(shade)));
    }
    return out;
}

// `colours` with repeats left out, in order. Hashable colours (texts, as
// themes give them) are told apart by a set; others pair by pair.
std::vector<py::object> distinct(const std::vector<py::object>& colours) {
    std::vector<py::object> out;
    try {
        py::set seen;
        for (const auto& colour : colours) {
            if (vk::contains(seen, colour)) continue;
            seen.add(colour);
            out.push_back(colour);
        }
        return out;
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_TypeError)) throw;
    }
    out.clear();
    for (const auto& colour : colours) {
        bool seen = false;
        for (const auto& known : out) {
            if (known.equal(colour)) {
                seen = true;
                break;
            }
        }
        if (!seen) out.push_back(colour);
    }
    return out;
}

// The colours a bar set may take: those of the palette that read at 3:1 on
// the paper of every mode, so that a bar stays visible when the mode changes
// under it. A palette with no such colour gives all of its colours.
struct ColourChoices {
    std::vector<py::object> palette;  // every colour, in palette order
    std::vector<bool> allowed;        // per entry of `palette`
    std::vector<py::object> order;    // the allowed colours without repeats, in palette order
};

bool is_text(py::handle value) {
    static const py::handle text_type = py::type::of(py::str()).release();
    return py::type::handle_of(value).is(text_type);
}

// Whether two lists of palette colours are the same texts, entry by entry;
// any other value than a text is never taken for the same.
bool same_texts(const std::vector<py::object>& a, const std::vector<py::object>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (!is_text(a[k]) || !is_text(b[k]) || !a[k].equal(b[k])) return false;
    }
    return true;
}

bool same_backgrounds(const std::vector<chart::Rgba>& a, const std::vector<chart::Rgba>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const chart::Rgba& x, const chart::Rgba& y) {
        return x.red == y.red && x.green == y.green && x.blue == y.blue && x.alpha == y.alpha;
    });
}

ColourChoices choices_for(std::vector<py::object> colours, const std::vector<chart::Rgba>& backgrounds) {
    ColourChoices out;
    out.palette = std::move(colours);
    bool any = false;
    for (const auto& colour : out.palette) {
        out.allowed.push_back(chart::readable_colour(colour, backgrounds));
        any = any || out.allowed.back();
    }
    if (!any) out.allowed.assign(out.palette.size(), true);
    std::vector<py::object> allowed;
    for (std::size_t k = 0; k < out.palette.size(); ++k) {
        if (out.allowed[k]) allowed.push_back(out.palette[k]);
    }
    out.order = distinct(allowed);
    return out;
}

// The choices are worked out from the palette's colour texts and the papers
// alone, and a chart asks for them once per series: the last ones are kept
// with what they were worked out from.
ColourChoices colour_choices(py::handle theme, py::handle palette) {
    struct Kept {
        std::vector<py::object> colours;
        std::vector<chart::Rgba> backgrounds;
        ColourChoices choices;
    };
    // Never destroyed: it would outlive the interpreter at exit.
    static Kept* kept = nullptr;
    std::vector<py::object> colours = palette_colours(palette);
    std::vector<chart::Rgba> backgrounds = chart::chart_backgrounds(theme);
    if (kept && same_texts(kept->colours, colours) && same_backgrounds(kept->backgrounds, backgrounds)) {
        return kept->choices;
    }
    ColourChoices choices = choices_for(colours, backgrounds);
    if (!kept) kept = new Kept();
    *kept = Kept{std::move(colours), std::move(backgrounds), choices};
    return choices;
}

// The colour to repeat once `colors` holds every allowed colour, or none
// while some allowed colour is still free. The first colours a chart takes
// are as a rule all the allowed ones, so `colors` is read only until each has
// been seen: a chart of many series does not search its whole list again for
// every further one.
std::optional<py::object> repeat_when_all_taken(const std::vector<py::object>& order, py::handle colors) {
    const std::size_t taken_count = static_cast<std::size_t>(py::len(colors));
    // Fewer taken than there are allowed colours: some must be free.
    if (taken_count < order.size()) return std::nullopt;
    std::vector<bool> seen(order.size(), false);
    std::size_t missing = order.size();
    for (auto taken : py::reinterpret_borrow<py::object>(colors)) {
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (seen[k] || !order[k].equal(taken)) continue;
            seen[k] = true;
            --missing;
        }
        if (missing == 0) return order[chart::repeated_colour(taken_count, order.size())];
    }
    return std::nullopt;
}

// Per palette entry: whether it is allowed, free, and of a hue apart from
// that of every colour taken so far (a taken value QColor cannot read is
// passed over).
std::vector<bool> apart_from_taken(const ColourChoices& choices, py::handle colors) {
    std::vector<chart::Rgba> taken;
    for (auto colour : vk::snapshot(colors)) {
        if (auto rgba = vk::rgba_of(colour)) taken.push_back(*rgba);
    }
    std::vector<bool> out(choices.palette.size(), false);
    for (std::size_t k = 0; k < choices.palette.size(); ++k) {
        if (!choices.allowed[k] || vk::contains(colors, choices.palette[k])) continue;
        const std::optional<chart::Rgba> rgba = vk::rgba_of(choices.palette[k]);
        if (!rgba) continue;
        out[k] = std::all_of(taken.begin(), taken.end(),
                             [&](const chart::Rgba& other) { return chart::hues_apart(*rgba, other); });
    }
    return out;
}

// The names as a tuple, made once and kept for the life of the process.
py::handle palette_names(const std::vector<const char*>& names) {
    py::tuple out(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) out[k] = py::reinterpret_borrow<py::object>(vk::name(names[k]));
    return out.release();
}

// Where `name`, one of the items of `names`, stands among them.
std::size_t position(py::handle names, py::handle name) {
    py::tuple items = py::reinterpret_borrow<py::tuple>(names);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].ptr() == name.ptr()) return k;
    }
    throw py::value_error("the random choice gave a name it was not offered");
}

py::object get_unique_color(py::object self) {
    py::object theme = self.attr("theme"_n);
    const ColourChoices choices = colour_choices(theme, theme.attr("palette"_n));
    py::object colors = self.attr("colors"_n);
    if (auto repeat = repeat_when_all_taken(choices.order, colors)) return *repeat;
    static const py::handle groups = palette_names(chart::colour_groups());
    static const py::handle shades = palette_names(chart::colour_shades());
    const std::size_t per_group = chart::colour_shades().size();
    py::object random = G("random");
    // While a free colour of a hue apart from every taken one remains, the
    // draw keeps to those, so that series read apart; then to any free one.
    const std::vector<bool> apart = apart_from_taken(choices, colors);
    const bool any_apart = std::find(apart.begin(), apart.end(), true) != apart.end();
    // Some allowed colour is free, so the draw ends.
    for (;;) {
        py::object group = call_method(random, "choice", groups);
        py::object shade = call_method(random, "choice", shades);
        const std::size_t k = position(groups, group) * per_group + position(shades, shade);
        if (any_apart ? apart[k] : choices.allowed[k] && !vk::contains(colors, choices.palette[k])) {
            return choices.palette[k];
        }
    }
}

// ---------------------------------------------------------------- style

void set_stylesheet(py::object self) {
    if (!py::hasattr(self, "chart"_n)) return;
    py::object chart = self.attr("chart"_n);
    py::object palette = self.attr("theme"_n).attr("palette"_n);
    py::object brush = G("QBrush");
    py::object text = G("QColor")(palette.attr("text"_n).attr("secondary"_n));
    chart.attr("setTitleBrush"_n)(brush(text));
    for (auto axis : vk::snapshot(chart.attr("axes"_n)())) axis.attr("setLabelsBrush"_n)(brush(text));
    chart.attr("legend"_n)().attr("setLabelBrush"_n)(brush(text));
    chart.attr("setBackgroundBrush"_n)(brush(G("QColor")(palette.attr("background"_n).attr("paper"_n))));
    chart.attr("setBackgroundRoundness"_n)(10);
}

// ---------------------------------------------------------------- what a screen reader hears

py::object heard_description(py::object self) {
    const bool percent = py::getattr(self, "_type"_n, py::none()).equal(py::str("barPercent"));
    py::list names;
    py::object series = py::getattr(self, "_bar_series"_n, py::none());
    if (!series.is_none()) {
        for (auto set : vk::snapshot(series.attr("barSets"_n)())) names.append(set.attr("label"_n)());
    }
    return chart::chart_description(G("translate"), percent ? "Percentage bar chart" : "Bar chart",
                                    {{"Series: {items}", names},
                                     {"Categories: {items}", py::getattr(self, "categories"_n, py::none())}});
}

void define_fenlow(vk::Module& m) {
    vk::ClassBuilder cls(m, "Fenlow", {G("QWidget")}, kClassDoc, __FILE__);
    cls.def("__init__",
            {arg("dir", "ltr").annotated("str"), arg("type", "line").annotated("str"),
             arg("series", py::none()).annotated("List[Dict[str, Any]]"),
             arg("width", py::none()).annotated("Optional[Union[str, int]]"),
             arg("height", py::none()).annotated("Optional[Union[str, int]]"),
             arg("options", py::none()).annotated("Optional[Dict[str, Any]]"), arg("key", py::none()).annotated("str"),
             arg("title", py::none()).annotated("Optional[Union[State, str, Callable]]"), vk::varargs(), vk::varkw()},
            "", construct);
    cls.def("_init_bar_chart", {}, "Build the bar series, its sets, the chart, both axes, the legend and the view.",
            init_bar_chart);
    cls.def("_get_unique_color", {},
            "Return a palette colour that reads on either mode's paper and no bar set of this chart has taken yet.",
            get_unique_color);
    cls.def("_set_stylesheet", {}, "Apply the theme's text and background colours to the chart.", set_stylesheet);
    cls.def("retranslateUi", {}, "Tell assistive technology that the description changed language.",
            [](py::object self) { vk::accessible_changed(self, "DescriptionChanged"); });
    // A declared slot: the binding connects to it without making a slot of its own for every widget.
    cls.decorate(G("Slot")());
    py::object made = cls.finish();
    static const py::handle traits = vk::accessible(chart::chart_traits(G, heard_description)).release();
    vk::give_accessible(made, traits);
}

}  // namespace

VELKIN_MODULE(fenlow, m) {
    m.import_names("velkin.hooks", {"State"});
    m.import_names("typing", {"Callable", "Optional", "Union", "List", "Dict", "Any"});
    m.import_module("random");
    m.import_names("qtpy.QtCore", {"QPointF", "Qt", "Slot"});
    m.import_names("qtpy.QtWidgets", {"QWidget", "QVBoxLayout", "QSizePolicy"});
    m.import_names("qtpy.QtCharts", {"QChart", "QChartView", "QLineSeries", "QAreaSeries", "QPercentBarSeries",
                                     "QBarCategoryAxis", "QBarSeries", "QBarSet", "QValueAxis"});
    m.import_names("qtpy.QtGui", {"QGradient", "QPen", "QLinearGradient", "QPainter", "QColor", "QBrush",
                                  "QAccessible"});
    m.import_names("..system.color_manipulator", {"alpha"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.i18n.use_translation", {"translate", "i18n"});
    G.bind(m);
    define_fenlow(m);
}
