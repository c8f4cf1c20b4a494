// Sliders: `Slider`, a QSlider that paints a thin groove with an accent fill
// and carries an animated round `SliderHandle`; `ClickableSlider`, a native
// QSlider whose value jumps to the pressed point; and `HollowHandleStyle`, a
// proxy style that draws a horizontal slider as a flat two-colour groove
// with a ring handle. Colours come from the theme at paint time. Each shows
// the package's focus ring while focus came by keyboard: around the handle
// of the painted slider and of the hollow style, around the whole native
// slider.
#include <cmath>

#include "velkin/core.h"

#include "slider_geometry.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kModule = "velkin.material.widgets.slider";

constexpr int kHandleSide = 22;
// The largest size Qt gives a widget; no pixel setting can use more.
constexpr long long kMaxPixels = 16777215;
// Corner radius of the ring around a whole native slider.
constexpr double kFocusRadius = 4.0;

// A Qt enum member, held for the life of the process: call it only to
// initialise a function-local static, so it is looked up once.
py::handle qt_constant(const char* owner, const char* group, const char* member) {
    return py::object(G(owner).attr(vk::name(group)).attr(vk::name(member))).release();
}

py::handle horizontal() {
    static py::handle value = qt_constant("Qt", "Orientation", "Horizontal");
    return value;
}

py::handle no_slider_action() {
    static py::handle value = qt_constant("QSlider", "SliderAction", "SliderNoAction");
    return value;
}

py::handle orientation_type() {
    static py::handle value = py::object(G("Qt").attr("Orientation"_n)).release();
    return value;
}

bool is_horizontal(py::handle orientation) {
    return py::reinterpret_borrow<py::object>(orientation).equal(horizontal());
}

long long int_call(py::handle self, const char* method) { return vk::whole_number(call_method(self, method)); }

py::object rect_f(const slider::RectF& r) { return G("QRectF")(r.x, r.y, r.width, r.height); }

py::object int_type() { return py::module_::import("builtins").attr("int"_n); }

// ---------------------------------------------------------------- argument checks

void require_parent(py::handle value, const char* expected = "QWidget | None") {
    if (!value.is_none() && !vk::is_instance(value, G("QWidget"))) {
        vk::invalid_type(kModule, "parent", expected, value);
    }
}

// A whole number of pixels from `low` to kMaxPixels; a truth value is no number.
void require_pixels(py::handle value, const std::string& name, long long low) {
    if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value)) {
        vk::invalid_type(kModule, name.c_str(), "int", value);
    }
    const auto number = vk::number_value(value);
    if (*number < static_cast<double>(low) || *number > static_cast<double>(kMaxPixels)) {
        const std::string range = std::to_string(low) + " to " + std::to_string(kMaxPixels);
        vk::invalid_value(kModule, name.c_str(), "an int from " + range, value);
    }
}

void require_colour(vk::ColourValue kind, py::handle value, const std::string& name, const char* expected) {
    if (kind == vk::ColourValue::WrongType) vk::invalid_type(kModule, name.c_str(), expected, value);
    if (kind == vk::ColourValue::NoColour) vk::invalid_value(kModule, name.c_str(), expected, value);
}

// ================================================================ SliderHandle

const char* const kHandleDoc = " Slider handle ";

// The sliders hand Qt's constructors the parent by position: a named
// argument sends the binding through its search of Qt properties.
void construct_handle(vk::Call& c) {
    py::object self = c[0];
    require_parent(c[1]);
    c.super_call("__init__"_n, {c[1]});
    self.attr("setFixedSize"_n)(kHandleSide, kHandleSide);
    vk::set_member(self, "_radius"_n, py::int_(5));
    py::object animation = G("QPropertyAnimation")(self, py::bytes("radius"), self);
    vk::set_member(self, "radiusAni"_n, animation);
    animation.attr("setDuration"_n)(100);
}

py::object radius(py::object self) { return self.attr("_radius"_n); }

void set_radius(py::object self, py::object value) {
    // The animation writes whole numbers; anything else would fail every paint.
    if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value)) {
        vk::invalid_type(kModule, "radius", "int", value);
    }
    const auto r = vk::number_value(value);
    if (*r < 0 || *r > 2147483647.0) vk::invalid_value(kModule, "radius", "an int from 0 to 2147483647", value);
    vk::set_member(self, "_radius"_n, value);
    self.attr("update"_n)();
}

// Each new animation starts from the radius shown now, mid-flight included.
void start_animation(py::object self, py::object target) {
    py::object animation = self.attr("radiusAni"_n);
    animation.attr("stop"_n)();
    animation.attr("setStartValue"_n)(self.attr("radius"_n));
    animation.attr("setEndValue"_n)(target);
    animation.attr("start"_n)();
}

void handle_pressed(py::object self, py::object) {
    call_method(self, "_startAni", 4);
    self.attr("pressed"_n).attr("emit"_n)();
}

void handle_released(py::object self, py::object) {
    call_method(self, "_startAni", 6);
    self.attr("released"_n).attr("emit"_n)();
}

py::object antialiasing() { return G("QPainter").attr("RenderHint"_n).attr("Antialiasing"_n); }

py::object theme_palette() { return G("useTheme")().attr("palette"_n); }

// The slider carrying a handle: the handle never takes focus itself, it
// shows the focus of the slider it belongs to.
py::object owning_widget(py::handle handle) { return G("QWidget").attr("parentWidget"_n)(handle); }

void paint_handle(py::object self, py::object) {
    vk::ActivePainter painter(G("QPainter"), self, antialiasing());
    const bool dark = vk::truthy(G("isDarkTheme")());
    py::object color = G("QColor");
    painter("setPen", dark ? color(0, 0, 0, 90) : color(0, 0, 0, 25));
    painter("setBrush", dark ? color(69, 69, 69) : G("Qt").attr("GlobalColor"_n).attr("white"_n));
    painter("drawEllipse", self.attr("rect"_n)().attr("adjusted"_n)(1, 1, -1, -1));
    painter("setBrush", G("themeColor")());
    const double r = vk::real_number(self.attr("radius"_n));
    painter("drawEllipse", rect_f(slider::dot_rect(kHandleSide / 2.0, r)));
    py::object owner = owning_widget(self);
    if (!owner.is_none() && vk::shows_keyboard_focus(owner)) {
        vk::draw_focus_ring(painter.object(), self.attr("rect"_n)(), theme_palette(), kHandleSide / 2.0);
    }
}

void define_slider_handle(vk::Module& m) {
    vk::ClassBuilder cls(m, "SliderHandle", {G("QWidget")}, kHandleDoc, __FILE__);
    cls.attr("pressed", G("Signal")());
    cls.attr("released", G("Signal")());
    cls.def("__init__", {arg("parent").annotated("QSlider")}, "", construct_handle);
    py::object getter = cls.function("radius", {arg("self")}, "", radius);
    py::object setter = cls.function("radius", {arg("self"), arg("r")}, "", set_radius);
    cls.attr("radius", G("Property")(int_type(), getter, setter));
    // The handle's own handlers never hand an event on to the base class, so
    // a failed one leaves the event where it stands, as a finished one does.
    cls.def_override("enterEvent", {arg("e")}, "",
                     [](py::object self, py::object) { call_method(self, "_startAni", 6); });
    cls.def_override("leaveEvent", {arg("e")}, "",
                     [](py::object self, py::object) { call_method(self, "_startAni", 5); });
    cls.def_override("mousePressEvent", {arg("e")}, "", handle_pressed);
    cls.def_override("mouseReleaseEvent", {arg("e")}, "", handle_released);
    cls.def("_startAni", {arg("radius")}, "", start_animation);
    cls.def_override("paintEvent", {arg("e")}, "", paint_handle);
    cls.finish();
}

// ================================================================ Slider

const char* const kSliderDoc = R"( A painted slider with an animated round handle; it can be clicked

    Constructors
    ------------
    * Slider(`parent`: QWidget = None)
    * Slider(`orientation`: Qt.Orientation, `parent`: QWidget = None)
    )";

struct Track {
    bool horizontal;
    long long length;  // along the track
    long long handle_width;
    bool mirrored;  // the minimum at the right end, as QSlider draws a horizontal slider upside down
};

// The painted track keeps its minimum at the top when vertical.
bool mirrored(py::handle self, bool horizontal) {
    if (!horizontal) return false;
    py::object slider = G("QSlider");
    return slider::upside_down(true, vk::truthy(slider.attr("isRightToLeft"_n)(self)),
                               vk::truthy(slider.attr("invertedAppearance"_n)(self)));
}

Track track_of(py::handle self, bool horizontal) {
    return {horizontal, int_call(self, horizontal ? "width" : "height"), int_call(self.attr("handle"_n), "width"),
            mirrored(self, horizontal)};
}

// The groove's length along the track: what the handle travels.
long long groove_of(py::handle self) {
    const bool horizontal = is_horizontal(call_method(self, "orientation"));
    return slider::groove_length(int_call(self, horizontal ? "width" : "height"),
                                 int_call(self.attr("handle"_n), "width"));
}

struct Range {
    long long minimum, maximum, value;
};

Range range_of(py::handle self) {
    return {int_call(self, "minimum"), int_call(self, "maximum"), int_call(self, "value")};
}

void construct_default(vk::Call& c) {
    require_parent(c[1], "QWidget | None (or a Qt.Orientation as the first argument)");
    c.super_call("__init__"_n, {c[1]});
    call_method(c[0], "_postInit");
}

void construct_oriented(vk::Call& c) {
    require_parent(c[2]);
    c.super_call("__init__"_n, {c[1], c[2]});
    call_method(c[0], "_postInit");
}

void post_init(py::object self) {
    vk::set_member(self, "handle"_n, G("SliderHandle")(self));
    call_method(self, "setOrientation", call_method(self, "orientation"));
    py::object handle = self.attr("handle"_n);
    handle.attr("pressed"_n).attr("connect"_n)(self.attr("sliderPressed"_n));
    handle.attr("released"_n).attr("connect"_n)(self.attr("sliderReleased"_n));
    py::object place = self.attr("_adjustHandlePos"_n);
    self.attr("valueChanged"_n).attr("connect"_n)(place);
    // A new range moves the fill, so the handle must follow it too.
    self.attr("rangeChanged"_n).attr("connect"_n)(place);
}

void set_orientation(py::object self, py::object orientation) {
    G("QSlider").attr("setOrientation"_n)(self, orientation);
    if (is_horizontal(orientation)) self.attr("setMinimumHeight"_n)(kHandleSide);
    else self.attr("setMinimumWidth"_n)(kHandleSide);
    // The track now runs the other way; the handle goes with it.
    call_method(self, "_adjustHandlePos");
}

py::object groove_length(py::object self) { return py::int_(groove_of(self)); }

void adjust_handle_pos(py::object self) {
    const Range r = range_of(self);
    const long long groove = vk::whole_number(self.attr("grooveLength"_n));
    const long long delta = slider::handle_offset(r.value, r.minimum, r.maximum, groove);
    py::object handle = self.attr("handle"_n);
    const bool horizontal = is_horizontal(call_method(self, "orientation"));
    if (horizontal) handle.attr("move"_n)(mirrored(self, true) ? groove - delta : delta, 0);
    else handle.attr("move"_n)(0, delta);
}

py::object pos_to_value(py::object self, py::object pos) {
    const Range r = range_of(self);
    const double half = static_cast<double>(int_call(self.attr("handle"_n), "width")) / 2;
    const bool horizontal = is_horizontal(call_method(self, "orientation"));
    long long coordinate = int_call(pos, horizontal ? "x" : "y");
    // Measured from the end the minimum is drawn at.
    if (mirrored(self, horizontal)) coordinate = int_call(self, "width") - coordinate;
    const long long groove = vk::whole_number(self.attr("grooveLength"_n));
    const double raw = slider::pointer_value(coordinate, half, groove, r.minimum, r.maximum);
    return py::int_(py::float_(std::trunc(raw)));
}

py::object event_pos(py::handle event) { return event.attr("position"_n)().attr("toPoint"_n)(); }

// Sets the value the pointer stands for, kept within the range first so no
// out-of-range number reaches Qt.
void set_value_from(py::object self, py::object event) {
    py::object value = call_method(self, "_posToValue", event_pos(event));
    py::object low = call_method(self, "minimum"), high = call_method(self, "maximum");
    if (value < low) value = low;
    else if (value > high) value = high;
    self.attr("setValue"_n)(value);
}

void slider_pressed(py::object self, py::object event) {
    set_value_from(self, event);
    self.attr("clicked"_n).attr("emit"_n)(call_method(self, "value"));
}

void slider_moved(py::object self, py::object event) {
    set_value_from(self, event);
    self.attr("sliderMoved"_n).attr("emit"_n)(call_method(self, "value"));
}

void draw_groove(py::object self, py::object painter, bool horizontal) {
    const Track t = track_of(self, horizontal);
    const double r = static_cast<double>(t.handle_width) / 2;
    painter.attr("drawRoundedRect"_n)(rect_f(slider::track_rect(t.horizontal, static_cast<double>(t.length), r)), 2, 2);
    const Range range = range_of(self);
    const auto fill = slider::fill_rect(t.horizontal, static_cast<double>(t.length), r, range.value, range.minimum,
                                        range.maximum, t.mirrored);
    if (!fill) return;
    painter.attr("setBrush"_n)(G("themeColor")());
    painter.attr("drawRoundedRect"_n)(rect_f(*fill), 2, 2);
}

void paint_slider(py::object self, py::object) {
    vk::ActivePainter painter(G("QPainter"), self, antialiasing());
    painter("setPen", G("Qt").attr("PenStyle"_n).attr("NoPen"_n));
    py::object color = G("QColor");
    painter("setBrush", vk::truthy(G("isDarkTheme")()) ? color(255, 255, 255, 115) : color(0, 0, 0, 100));
    const char* draw = is_horizontal(call_method(self, "orientation")) ? "_drawHorizonGroove" : "_drawVerticalGroove";
    call_method(self, draw, painter.object());
}


void define_slider(vk::Module& m) {
    vk::ClassBuilder cls(m, "Slider", {G("QSlider")}, kSliderDoc, __FILE__);
    cls.attr("clicked", G("Signal")(int_type()));

    // One constructor per kind of first argument: an orientation picks `_`.
    cls.def("__init__", {arg("parent", py::none()).annotated("QWidget")}, "", construct_default);
    cls.decorate(G("singledispatchmethod"));
    cls.def("_", {arg("orientation").annotated("Qt.Orientation"), arg("parent", py::none()).annotated("QWidget")}, "",
            construct_oriented);
    cls.decorate(cls.member("__init__").attr("register"_n));

    cls.def("_postInit", {}, "", post_init);
    cls.def("setOrientation", {arg("orientation").annotated("Qt.Orientation")}, "", set_orientation);
    py::dict annotations = cls.member("setOrientation").attr("__annotations__"_n);
    annotations["return"] = py::str("None");
    // Like the handle's, these replace the base handlers outright: a failed
    // one hands nothing on to QSlider either.
    cls.def_override("mousePressEvent", {arg("e").annotated("QMouseEvent")}, "", slider_pressed);
    cls.def_override("mouseMoveEvent", {arg("e").annotated("QMouseEvent")}, "", slider_moved);
    cls.def_override("resizeEvent", {arg("e")}, "",
                     [](py::object self, py::object) { call_method(self, "_adjustHandlePos"); });
    // Right to left, or inverted, the track runs the other way, and the handle with it.
    cls.def_override("changeEvent", {arg("e")}, "",
                     [](vk::Call& c) {
                         c.super().attr("changeEvent"_n)(c[1]);
                         if (vk::is_direction_change(c[1])) call_method(c[0], "_adjustHandlePos");
                     },
                     [](vk::Call& c) { return c.super().attr("changeEvent"_n)(c[1]); });
    cls.def("setInvertedAppearance", {arg("inverted").annotated("bool")}, "", [](vk::Call& c) {
        c.super().attr("setInvertedAppearance"_n)(c[1]);
        call_method(c[0], "_adjustHandlePos");
    });
    cls.member("setInvertedAppearance").attr("__annotations__"_n)["return"] = py::str("None");
    cls.def_override("paintEvent", {arg("e")}, "", paint_slider);
    cls.attr("grooveLength", py::module_::import("builtins").attr("property"_n)(
                                 cls.function("grooveLength", {arg("self")}, "", groove_length)));
    cls.def("_adjustHandlePos", {}, "", adjust_handle_pos);
    // A declared slot: the binding connects the value and range signals to it
    // without making a slot of its own for every slider.
    cls.decorate(G("Slot")());
    cls.def("_posToValue", {arg("pos").annotated("QPoint")}, "", pos_to_value);
    cls.def("_drawHorizonGroove", {arg("painter").annotated("QPainter")}, "",
            [](py::object self, py::object painter) { draw_groove(self, painter, true); });
    cls.def("_drawVerticalGroove", {arg("painter").annotated("QPainter")}, "",
            [](py::object self, py::object painter) { draw_groove(self, painter, false); });
    cls.finish();
}

// ================================================================ ClickableSlider

const char* const kClickableDoc = " A slider can be clicked ";

void clickable_pressed(vk::Call& c) {
    py::object self = c[0], event = c[1];
    c.super().attr("mousePressEvent"_n)(event);
    // The base press may have started paging toward the pointer; the jump
    // below replaces that, so it must not go on repeating while held.
    self.attr("setRepeatAction"_n)(no_slider_action());
    py::object pos = event_pos(event);
    const Range r = range_of(self);
    const bool horizontal = is_horizontal(call_method(self, "orientation"));
    py::object slider_class = G("QSlider");
    const bool upside_down =
        slider::upside_down(horizontal, vk::truthy(slider_class.attr("isRightToLeft"_n)(self)),
                            vk::truthy(slider_class.attr("invertedAppearance"_n)(self)));
    const auto raw = slider::jump_value(horizontal, upside_down, int_call(pos, "x"), int_call(pos, "y"),
                                        int_call(self, "width"), int_call(self, "height"), r.minimum, r.maximum);
    if (raw) self.attr("setValue"_n)(slider::clamped(*raw, r.minimum, r.maximum));
    self.attr("clicked"_n).attr("emit"_n)(call_method(self, "value"));
}

void clickable_paint(vk::Call& c) {
    c.super().attr("paintEvent"_n)(c[1]);
    vk::paint_focus_ring(c[0], theme_palette(), kFocusRadius);
}

// QSlider's two constructors, told apart by the first argument, with the
// parent checked first; further named options are Qt properties, set by
// QSlider as on any Qt widget. An orientation given by name is one of them,
// checked here as the first argument is. The choice is made here rather than
// by an overloaded method: the slider is little more than Qt's own, and a
// dispatch through Python would cost a visible share of building one.
void construct_clickable(vk::Call& c) {
    py::object first = c[1], parent = c[2];
    py::dict options = c.varkw();
    if (vk::is_instance(first, orientation_type())) {
        require_parent(parent);
        c.super_call("__init__"_n, {first, parent}, options);
        return;
    }
    // Without an orientation the first argument is the parent.
    if (!first.is_none() && !parent.is_none()) {
        vk::type_error("ClickableSlider.__init__() got multiple values for argument 'parent'");
    }
    if (parent.is_none()) parent = first;
    require_parent(parent, "QWidget | None (or a Qt.Orientation as the first argument)");
    if (options.contains("orientation") &&
        !vk::is_instance(options["orientation"], G("Qt").attr("Orientation"_n))) {
        vk::invalid_type(kModule, "orientation", "Qt.Orientation", options["orientation"]);
    }
    c.super_call("__init__"_n, {parent}, options);
}

void define_clickable_slider(vk::Module& m) {
    vk::ClassBuilder cls(m, "ClickableSlider", {G("QSlider")}, kClickableDoc, __FILE__);
    cls.attr("clicked", G("Signal")(int_type()));
    cls.def("__init__",
            {arg("parent_or_orientation", py::none()).annotated("QWidget | Qt.Orientation"),
             arg("parent", py::none()).annotated("QWidget"), vk::varkw()},
            "ClickableSlider(parent: QWidget = None, **kwargs)\n"
            "ClickableSlider(orientation: Qt.Orientation, parent: QWidget = None, **kwargs)",
            construct_clickable);
    cls.def_override("mousePressEvent", {arg("e").annotated("QMouseEvent")}, "", clickable_pressed);
    cls.def_override("paintEvent", {arg("e")}, "", clickable_paint);
    cls.finish();
}

// ================================================================ HollowHandleStyle

const char* const kStyleDoc = " Hollow handle style ";

py::object setting(py::handle style, const char* key) { return style.attr("config"_n)[vk::name(key)]; }

py::dict default_config() {
    py::object color = G("QColor");
    py::dict config;
    config["groove.height"] = 3;
    config["sub-page.color"] = color(255, 255, 255);
    config["add-page.color"] = color(255, 255, 255, 64);
    config["handle.color"] = color(255, 255, 255);
    config["handle.ring-width"] = 4;
    config["handle.hollow-radius"] = 6;
    config["handle.margin"] = 4;
    return config;
}

// The keys the style reads, each checked as it is given: a value the style
// could not draw with is refused by its key. "handle.size" is always
// derived, and further keys are kept without effect, so any value does.
void check_config(py::handle given) {
    for (auto item : py::reinterpret_borrow<py::dict>(given)) {
        if (!py::isinstance<py::str>(item.first)) continue;
        const std::string key = vk::utf8(item.first);
        const std::string name = "config[\"" + key + "\"]";
        py::handle value = item.second;
        if (key == "groove.height" || key == "handle.ring-width" || key == "handle.hollow-radius" ||
            key == "handle.margin") {
            require_pixels(value, name, 0);
        } else if (key == "sub-page.color" || key == "add-page.color") {
            require_colour(vk::brush_value(value), value, name, vk::kBrushKinds);
        } else if (key == "handle.color") {
            require_colour(vk::colour_value(value), value, name, vk::kColourKinds);
        }
    }
}

void construct_style(vk::Call& c) {
    py::object self = c[0], given = c[1];
    vk::require_exact_type(given, "config", py::type::of(py::dict()), true);
    if (!given.is_none()) check_config(given);
    c.super_call("__init__"_n, {});
    py::dict config = default_config();
    if (vk::truthy(given)) config.attr("update"_n)(given);
    const long long side = slider::hollow_handle_side(vk::whole_number(config["handle.margin"]),
                                                      vk::whole_number(config["handle.ring-width"]),
                                                      vk::whole_number(config["handle.hollow-radius"]));
    config["handle.size"] = G("QSize")(side, side);
    vk::set_member(self, "config"_n, config);
}

py::object complex_control(const char* member) {
    return G("QStyle").attr("ComplexControl"_n).attr(vk::name(member));
}
py::object sub_control(const char* member) {
    return G("QStyle").attr("SubControl"_n).attr(vk::name(member));
}

// As QSlider draws itself: from the right, right to left or inverted (not
// both); its own mouse handling reads the handle's place the same way.
bool hollow_upside_down(py::handle slider) {
    py::object slider_class = G("QSlider");
    return slider::upside_down(true, vk::truthy(slider_class.attr("isRightToLeft"_n)(slider)),
                               vk::truthy(slider_class.attr("invertedAppearance"_n)(slider)));
}

// A horizontal QSlider is drawn here; everything else by the base style.
bool is_hollow_slider(py::object cc, py::handle widget) {
    return cc.equal(complex_control("CC_Slider")) && vk::is_instance(widget, G("QSlider")) &&
           is_horizontal(call_method(widget, "orientation"));
}

py::object sub_control_rect(vk::Call& c) {
    py::object self = c[0], cc = c[1], opt = c[2], sc = c[3], widget = c[4];
    if (!is_hollow_slider(cc, widget) || sc.equal(sub_control("SC_SliderTickmarks"))) {
        return G("QProxyStyle").attr("subControlRect"_n)(self, cc, opt, sc, widget);
    }
    py::object area = widget.attr("rect"_n)();
    const long long width = int_call(area, "width"), height = int_call(area, "height");
    if (sc.equal(sub_control("SC_SliderGroove"))) {
        const double groove_height = vk::real_number(setting(self, "groove.height"));
        return rect_f(slider::hollow_groove(static_cast<double>(width), static_cast<double>(height), groove_height))
            .attr("toRect"_n)();
    }
    if (sc.equal(sub_control("SC_SliderHandle"))) {
        py::object size = setting(self, "handle.size");
        const Range r = range_of(widget);
        const long long position = vk::whole_number(G("QStyle").attr("sliderPositionFromValue"_n)(
            r.minimum, r.maximum, r.value, width, hollow_upside_down(widget)));
        return rect_f(slider::hollow_handle(position, width, static_cast<double>(int_call(size, "width")),
                                            static_cast<double>(int_call(size, "height"))))
            .attr("toRect"_n)();
    }
    return G("QProxyStyle").attr("subControlRect"_n)(self, cc, opt, sc, widget);
}

void draw_complex_control(vk::Call& c) {
    py::object self = c[0], cc = c[1], opt = c[2], painter = c[3], widget = c[4];
    if (!is_hollow_slider(cc, widget)) {
        G("QProxyStyle").attr("drawComplexControl"_n)(self, cc, opt, painter, widget);
        return;
    }
    py::object groove = call_method(self, "subControlRect", cc, opt, sub_control("SC_SliderGroove"), widget);
    py::object handle = call_method(self, "subControlRect", cc, opt, sub_control("SC_SliderHandle"), widget);
    painter.attr("setRenderHints"_n)(antialiasing());
    painter.attr("setPen"_n)(G("Qt").attr("PenStyle"_n).attr("NoPen"_n));

    {
        vk::SavedPainterState saved(painter);
        painter.attr("translate"_n)(groove.attr("topLeft"_n)());
        const auto parts = slider::hollow_groove_parts(
            int_call(groove, "x"), int_call(groove, "width"), int_call(handle, "x"),
            static_cast<double>(int_call(setting(self, "handle.size"), "width")),
            vk::real_number(setting(self, "groove.height")));
        // The sub-page runs from the minimum to the handle, whichever side the minimum is on.
        const bool reversed = hollow_upside_down(widget);
        painter.attr("setBrush"_n)(vk::as_brush(setting(self, reversed ? "add-page.color" : "sub-page.color")));
        painter.attr("drawRect"_n)(rect_f(parts.left));
        painter.attr("setBrush"_n)(vk::as_brush(setting(self, reversed ? "sub-page.color" : "add-page.color")));
        painter.attr("drawRect"_n)(rect_f(parts.right));
    }

    // QRect::center() of an even-sized rectangle lies half a pixel up and
    // left of the true centre; (1, 1) puts the ring where the disc is.
    py::object centre = handle.attr("center"_n)() + G("QPoint")(1, 1);
    const long long ring = vk::whole_number(setting(self, "handle.ring-width"));
    const long long hollow = vk::whole_number(setting(self, "handle.hollow-radius"));
    py::object path = G("QPainterPath")();
    const long long outer = slider::hollow_outer_radius(ring, hollow);
    path.attr("addEllipse"_n)(centre, outer, outer);
    path.attr("addEllipse"_n)(centre, hollow, hollow);

    // A copy: the caller's colour keeps its own alpha.
    py::object color = G("QColor")(setting(self, "handle.color"));
    py::object active = opt.attr("activeSubControls"_n);
    const bool hovered = active.equal(sub_control("SC_SliderHandle"));
    color.attr("setAlpha"_n)(hovered ? 153 : 255);
    painter.attr("setBrush"_n)(color);
    painter.attr("drawPath"_n)(path);

    if (vk::truthy(call_method(widget, "isSliderDown"))) {
        color.attr("setAlpha"_n)(255);
        painter.attr("setBrush"_n)(color);
        painter.attr("drawEllipse"_n)(handle);
    }

    // Qt marks the option for a slider holding focus that came by keyboard.
    py::object state = opt.attr("state"_n);
    py::object flags = G("QStyle").attr("StateFlag"_n);
    if (vk::truthy(state & flags.attr("State_HasFocus"_n)) &&
        vk::truthy(state & flags.attr("State_KeyboardFocusChange"_n))) {
        const double side = static_cast<double>(int_call(handle, "width"));
        vk::draw_focus_ring(painter, handle, theme_palette(), side / 2);
    }
}

void define_hollow_handle_style(vk::Module& m) {
    vk::ClassBuilder cls(m, "HollowHandleStyle", {G("QProxyStyle")}, kStyleDoc, __FILE__);
    cls.def("__init__", {arg("config", py::none()).annotated("dict")}, "", construct_style);
    // A rectangle that cannot be worked out from the configuration is the
    // base style's; a drawing that fails stops where it failed, with the
    // painter's saved state given back.
    cls.def_override("subControlRect",
                     {arg("cc").annotated("QStyle.ComplexControl"), arg("opt").annotated("QStyleOptionSlider"),
                      arg("sc").annotated("QStyle.SubControl"), arg("widget").annotated("QSlider")},
                     "", sub_control_rect,
                     [](vk::Call& c) { return c.super().attr("subControlRect"_n)(c[1], c[2], c[3], c[4]); });
    cls.def_override("drawComplexControl",
                     {arg("cc").annotated("QStyle.ComplexControl"), arg("opt").annotated("QStyleOptionSlider"),
                      arg("painter").annotated("QPainter"), arg("widget").annotated("QSlider")},
                     "", draw_complex_control);
    cls.finish();
}

}  // namespace

VELKIN_MODULE(slider, m) {
    m.import_names("qtpy.QtCore",
                   {"QSize", "Qt", "Signal", "QPoint", "QRectF", "QPropertyAnimation", "Property", "QEasingCurve",
                    "Slot"});
    m.import_names("qtpy.QtGui", {"QColor", "QMouseEvent", "QPainter", "QPainterPath"});
    m.import_names("qtpy.QtWidgets", {"QProxyStyle", "QSlider", "QStyle", "QStyleOptionSlider", "QWidget"});
    m.import_names("velkin.common.style_sheet", {"themeColor", "isDarkTheme"});
    m.import_names("velkin.common.overload", {"singledispatchmethod"});
    m.import_names("velkin.material.styles", {"useTheme"});
    G.bind(m);
    define_slider_handle(m);
    define_slider(m);
    define_clickable_slider(m);
    define_hollow_handle_style(m);
}
