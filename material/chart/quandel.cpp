// ChartPolarArea: one list of numbers drawn as a filled area on a polar
// chart, value i at the angle i * 360/n degrees and at a radius equal to the
// value, with labels around the circle and whole-number rings. A theme change
// recolours the background, the title, the axes and the legend, never the
// area.
#include <optional>
#include <string>
#include <vector>

#include "velkin/core.h"

#include "chart_common.h"
#include "polar_geometry.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(Polar-area chart of one list of numbers.

Arguments:
    dir (str, default "ltr"): accepted, not used.
    series (list of numbers, default []): one value per angular position.
    width, height (int, a text such as "240" or "240px", or None): fix the
        widget's size when set (0 and "" fix nothing).
    options (dict or None): "labels" (list of str) around the circle,
        "colors" (list of colours: QColor, Qt.GlobalColor, a colour name or
        an RGB int) for the area; "fill" and other keys are not used.
        Without colours the area takes the first palette colour that reads
        at 3:1 on the paper of both modes (primary main in light mode,
        primary darker in dark mode, in the default theme), and keeps it
        when the mode changes.
    key (str or None): accepted, not used.
    title (str, State or callable, or None): the chart's title; a State shows
        its value, a callable its result.

Assistive technology meets a chart named by its title and described, in the
current language, by its kind, series and categories; it takes no focus.

Further positional and named arguments are passed to QWidget (`parent=`, Qt
properties by name). An argument of another type, a series entry that is not
a number, a size, labels or colours the chart cannot use, and a title that
is not a text, State or callable are refused with an error naming them.)";

// ---------------------------------------------------------------- construction

const char* const kModule = "velkin.material.chart.quandel";

// The largest size Qt gives a widget.
constexpr double kMaxPixels = 16777215;

// The series as numbers; anything else in it is refused by its place.
std::vector<double> numbers_of(py::handle series) {
    std::vector<double> out;
    std::size_t i = 0;
    for (auto item : vk::snapshot(series)) {
        std::optional<double> number = vk::number_value(item);
        if (!number) vk::invalid_type(kModule, ("series[" + std::to_string(i) + "]").c_str(), "int | float", item);
        out.push_back(*number);
        ++i;
    }
    return out;
}

// A fixed size: none, a whole number of pixels, or a text such as "240px";
// none, 0 and an empty text fix nothing.
void check_size(py::handle size, const char* name) {
    const char* expected = "int | str | None";
    if (size.is_none()) return;
    if (py::isinstance<py::bool_>(size) || !(py::isinstance<py::int_>(size) || py::isinstance<py::str>(size))) {
        vk::invalid_type(kModule, name, expected, size);
    }
    std::optional<double> pixels;
    if (py::isinstance<py::int_>(size)) pixels = vk::number_value(size);
    else if (!vk::truthy(size)) return;
    else if (auto parsed = polar::pixels(vk::utf8(size))) pixels = *parsed;
    if (!pixels || *pixels < 0 || *pixels > kMaxPixels) {
        vk::invalid_value(kModule, name, "a size from 0 to 16777215 pixels, as an int or a text such as '240px'",
                               size);
    }
}

// The labels and colours the option map may hold, checked where the chart
// would hand them to Qt. Other keys ("fill" among them) are not used.
void check_options(py::handle options) {
    if (options.is_none()) return;
    py::dict map = py::reinterpret_borrow<py::dict>(options);
    chart::check_labels(kModule, "options[\"labels\"]", map.attr("get"_n)("labels"_n));
    py::object colours = map.attr("get"_n)("colors"_n);
    const char* name = "options[\"colors\"]";
    const std::string expected = std::string("list of colours (") + vk::kColourKinds + ") | None";
    if (colours.is_none()) return;
    if (!py::isinstance<py::list>(colours)) vk::invalid_type(kModule, name, expected, colours);
    for (auto colour : vk::snapshot(colours)) {
        const vk::ColourValue kind = vk::colour_value(colour);
        if (kind == vk::ColourValue::WrongType) vk::invalid_type(kModule, name, expected, colours);
        if (kind == vk::ColourValue::NoColour) vk::invalid_value(kModule, name, expected, colours);
    }
}

// The arguments' types first, then what the chart could not show.
void check_arguments(const vk::Call& c) {
    vk::require_exact_type(c[1], "dir", "str", false);
    vk::require_exact_type(c[2], "series", "list", false);
    vk::require_exact_type(c[5], "options", "dict", true);
    vk::require_exact_type(c[6], "key", "str", true);
    numbers_of(c[2]);
    check_size(c[3], "width");
    check_size(c[4], "height");
    check_options(c[5]);
    chart::check_title(kModule, c[7], G("State"));
}

void construct(vk::Call& c) {
    check_arguments(c);
    py::object self = c[0];
    c.super_call("__init__"_n, c.varargs(), c.varkw());
    py::object layout = G("QVBoxLayout")();
    self.attr("setLayout"_n)(layout);
    layout.attr("setContentsMargins"_n)(0, 0, 0, 0);
    vk::set_member(self, "series"_n, c[2]);
    vk::set_member(self, "options"_n, truthy(c[5]) ? c[5] : py::dict());
    vk::set_member(self, "title"_n, c[7]);
    vk::set_member(self, "_height"_n, c[4]);
    vk::set_member(self, "_width"_n, c[3]);
    call_method(self, "_init_polar_area_chart");
    // Never disconnected: Qt drops the connection with the widget, so it never reaches a deleted chart.
    G("useTheme")().attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("_set_stylesheet"_n));
    call_method(self, "_set_stylesheet");
    G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
}

// ---------------------------------------------------------------- the chart

// A size in pixels: a whole number as it is, a text such as "240px" read as
// its number; any other value goes to Qt as it is, which rejects it. A whole
// number Qt cannot hold is refused here, since Qt would report it twice.
py::object size_in_pixels(py::object size, const char* argument) {
    if (py::isinstance<py::int_>(size)) {
        if (!polar::fits_int(*vk::number_value(size))) {
            vk::invalid_value(kModule, argument, "a size Qt can hold", size);
        }
        return size;
    }
    if (!py::isinstance<py::str>(size)) return size;
    std::optional<int> pixels = polar::pixels(vk::utf8(size));
    return pixels ? py::object(py::int_(*pixels)) : size;
}

void init_polar_area_chart(py::object self) {
    vk::set_member(self, "theme"_n, G("useTheme")());
    py::object chart = G("QPolarChart")();
    vk::set_member(self, "chart"_n, chart);
    py::object labels = self.attr("options"_n).attr("get"_n)("labels"_n);
    vk::set_member(self, "labels"_n, labels.is_none() ? py::list() : labels);
    py::object width = self.attr("_width"_n), height = self.attr("_height"_n);
    if (truthy(width)) self.attr("setFixedWidth"_n)(size_in_pixels(width, "width"));
    if (truthy(height)) self.attr("setFixedHeight"_n)(size_in_pixels(height, "height"));

    py::object angular = call_method(self, "_create_angular_axis");
    vk::set_member(self, "angular_axis"_n, angular);
    py::object radial = call_method(self, "_create_radial_axis");
    vk::set_member(self, "radial_axis"_n, radial);
    chart.attr("addAxis"_n)(angular, chart::enum_value(G("QPolarChart"), "PolarOrientation", "PolarOrientationAngular"));
    chart.attr("addAxis"_n)(radial, chart::enum_value(G("QPolarChart"), "PolarOrientation", "PolarOrientationRadial"));
    call_method(self, "_add_data_series");

    py::object title = chart::title_text(self.attr("title"_n), G("State"));
    if (truthy(title)) chart.attr("setTitle"_n)(title);
    py::object legend = chart.attr("legend"_n)();
    legend.attr("setAlignment"_n)(chart::enum_value(G("Qt"), "AlignmentFlag", "AlignBottom"));
    legend.attr("show"_n)();

    py::object view = G("QChartView")(chart);
    view.attr("setRenderHint"_n)(chart::enum_value(G("QPainter"), "RenderHint", "Antialiasing"));
    chart::take_no_focus(view, G("Qt"));
    vk::set_member(self, "chart_view"_n, view);
    self.attr("layout"_n)().attr("addWidget"_n)(view);
}

// Each label sits on its own angle rather than centred in the span before it.
py::object create_angular_axis(py::object self) {
    py::object axis = G("QCategoryAxis")();
    py::tuple labels = vk::snapshot(self.attr("labels"_n));
    const std::vector<double> at = polar::angles(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) axis.attr("append"_n)(labels[i], at[i]);
    axis.attr("setLabelsPosition"_n)(chart::enum_value(G("QCategoryAxis"), "AxisLabelsPosition", "AxisLabelsPositionOnValue"));
    axis.attr("setRange"_n)(0, 360);
    axis.attr("setLabelsFont"_n)(G("QFont")("Arial", 10));
    return axis;
}

// The series as numbers, read again: the caller may have changed it since.
std::vector<double> series_values(py::object self) { return numbers_of(self.attr("series"_n)); }

py::object create_radial_axis(py::object self) {
    py::object axis = G("QValueAxis")();
    axis.attr("setTickCount"_n)(5);
    axis.attr("setLabelFormat"_n)("%d");
    const polar::Range range = polar::radial_range(series_values(self));
    axis.attr("setRange"_n)(range.low, range.high);
    return axis;
}

// The theme's colour for an area: the first colour of the palette, in
// palette order, that reads at 3:1 on the paper of every mode, since the area
// keeps its colour when the mode changes; the primary colour when none does.
py::object theme_area_colour(py::object self) {
    py::object theme = self.attr("theme"_n);
    py::object palette = theme.attr("palette"_n);
    const std::vector<chart::Rgba> backgrounds = chart::chart_backgrounds(theme);
    for (const char* group : chart::colour_groups()) {
        py::object shades = palette.attr(vk::name(group));
        for (const char* shade : chart::colour_shades()) {
            py::object colour = shades.attr(vk::name(shade));
            if (chart::readable_colour(colour, backgrounds)) return colour;
        }
    }
    return palette.attr("primary"_n).attr("main"_n);
}

// The colour of an area of `n` values. The list's length is read once: the
// entry is picked by it, and a list that no longer has that entry fails on
// the lookup. An empty list has no entry to cycle through: the area takes the
// theme's colour.
py::object area_colour(py::object self, std::size_t n) {
    py::object colours = self.attr("options"_n).attr("get"_n)("colors"_n);
    const std::size_t k = colours.is_none() ? 0 : py::len(colours);
    if (k == 0) return theme_area_colour(self);
    return colours[py::int_(polar::colour_position(n, k))];
}

void add_data_series(py::object self) {
    py::object area = G("QAreaSeries")();
    // The area series does not take its upper series: the line series is the area's child, so it goes with it.
    py::object line = G("QLineSeries")(area);
    const std::vector<double> values = series_values(self);
    py::object point = G("QPointF");
    py::list points;
    for (const polar::Point& p : polar::outline(values)) points.append(point(p.angle, p.radius));
    if (!values.empty()) line.attr("append"_n)(points);
    area.attr("setUpperSeries"_n)(line);
    // The colour list is read only when there is an area to colour.
    if (!values.empty()) {
        py::object colour = area_colour(self, values.size());
        area.attr("setBrush"_n)(G("QBrush")(G("QColor")(colour)));
        py::object pen = G("QPen")(G("QColor")(colour));
        pen.attr("setWidth"_n)(0);
        area.attr("setPen"_n)(pen);
    }
    py::object chart = self.attr("chart"_n);
    chart.attr("addSeries"_n)(area);
    area.attr("attachAxis"_n)(self.attr("angular_axis"_n));
    area.attr("attachAxis"_n)(self.attr("radial_axis"_n));
}

// ---------------------------------------------------------------- style

void set_stylesheet(py::object self) {
    py::object palette = G("useTheme")().attr("palette"_n);
    py::object chart = self.attr("chart"_n);
    py::object colour = G("QColor"), brush = G("QBrush");
    chart.attr("setBackgroundBrush"_n)(brush(colour(palette.attr("background"_n).attr("paper"_n))));
    chart.attr("setTitleBrush"_n)(brush(colour(palette.attr("text"_n).attr("primary"_n))));
    py::object text = colour(palette.attr("text"_n).attr("secondary"_n));
    py::object divider = colour(palette.attr("divider"_n));
    for (auto axis : vk::snapshot(chart.attr("axes"_n)())) {
        axis.attr("setLabelsBrush"_n)(brush(text));
        axis.attr("setLinePenColor"_n)(text);
        axis.attr("setGridLineColor"_n)(divider);
    }
    chart.attr("legend"_n)().attr("setLabelColor"_n)(text);
}

// ---------------------------------------------------------------- what a screen reader hears

py::object heard_description(py::object self) {
    return chart::chart_description(G("translate"), "Polar area chart",
                                    {{"Values: {items}", py::getattr(self, "series"_n, py::none())},
                                     {"Categories: {items}", py::getattr(self, "labels"_n, py::none())}});
}

void define_chart_polar_area(vk::Module& m) {
    vk::ClassBuilder cls(m, "ChartPolarArea", {G("QWidget")}, kClassDoc, __FILE__);
    cls.def("__init__",
            {arg("dir", "ltr").annotated("str"), arg("series", py::list()).annotated("List[int]"),
             arg("width", py::none()).annotated("Optional[Union[str, int]]"),
             arg("height", py::none()).annotated("Optional[Union[str, int]]"),
             arg("options", py::none()).annotated("Optional[Dict]"), arg("key", py::none()).annotated("str"),
             arg("title", py::none()).annotated("Optional[Union[State, str, Callable]]"), vk::varargs(), vk::varkw()},
            "", construct);
    cls.def("_init_polar_area_chart", {}, "Build the chart, its axes, series, title, legend and view.",
            init_polar_area_chart);
    cls.def("_create_angular_axis", {}, "Return a new angular axis labelled from `labels`.", create_angular_axis);
    cls.def("_create_radial_axis", {}, "Return a new radial axis scaled to `series`.", create_radial_axis);
    cls.def("_add_data_series", {}, "Build the filled area and add it to the chart.", add_data_series);
    cls.def("_set_stylesheet", {}, "Apply the theme's colours to the chart.", set_stylesheet);
    cls.def("retranslateUi", {}, "Tell assistive technology that the description changed language.",
            [](py::object self) { vk::accessible_changed(self, "DescriptionChanged"); });
    // A declared slot: the binding connects to it without making a slot of its own for every widget.
    cls.decorate(G("Slot")());
    py::object made = cls.finish();
    static const py::handle traits = vk::accessible(chart::chart_traits(G, heard_description)).release();
    vk::give_accessible(made, traits);
}

}  // namespace

VELKIN_MODULE(quandel, m) {
    m.import_names("typing", {"Callable", "Optional", "Union", "List", "Dict"});
    m.import_module("math");
    m.import_names("qtpy.QtCore", {"Qt", "QPointF", "Slot"});
    m.import_names("qtpy.QtWidgets", {"QWidget", "QVBoxLayout"});
    m.import_names("qtpy.QtCharts", {"QChart", "QChartView", "QLineSeries", "QValueAxis", "QCategoryAxis",
                                     "QPolarChart", "QAreaSeries", "QBarSet", "QBarSeries", "QBarCategoryAxis"});
    m.import_names("qtpy.QtGui", {"QPainter", "QColor", "QBrush", "QPen", "QFont", "QAccessible"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("velkin.i18n.use_translation", {"translate", "i18n"});
    G.bind(m);
    define_chart_polar_area(m);
}
