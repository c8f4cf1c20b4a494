// A module built only for the layer's own tests: small classes that use each
// piece of the layer the way widget modules do.
#include <cstdio>
#include <stdexcept>

#include "velkin/core.h"

namespace py = pybind11;
using vk::arg;
using namespace vk::literals;

namespace {

// Every define_ function below reads names through G, as in G("QObject"), so each must run only
// after the module body has imported those names and called G.bind(m).
vk::Globals G;

// Probe(QObject): signals, a property, slots, overridable calls, errors.
void define_probe(vk::Module& m) {
    vk::ClassBuilder cls(m, "Probe", {G("QObject")}, "A QObject whose members are written in C++.", __FILE__);
    // PyBaseObject_Type is Python's `object` and PyLong_Type is `int`, so `changed` is a
    // Signal(object) that carries any value and `counted` is a Signal(int), which set_count emits.
    cls.attr("changed", G("Signal")(py::handle(reinterpret_cast<PyObject*>(&PyBaseObject_Type))));
    cls.attr("counted", G("Signal")(py::handle(reinterpret_cast<PyObject*>(&PyLong_Type))));
    py::list things;
    things.append("a");
    things.append("b");
    cls.attr("VALID_THINGS", things);

    // c[0] is the new instance and c[1] is `parent`. Any extra keywords go on to the base __init__
    // through super(). `calls` and `_count` are set on each instance, so every probe starts with
    // its own empty record and a count of 0.
    cls.def("__init__", {arg("parent", py::none()), vk::varkw()}, "", [](vk::Call& c) {
        py::object self = c[0];
        c.super().attr("__init__")(c[1], **c.varkw());
        py::setattr(self, "calls", py::list());
        py::setattr(self, "_count", py::int_(0));
    });
    // no_args and the methods after it append to `calls`, so a test learns which C++ bodies ran,
    // and with what, by reading that list.
    cls.def("no_args", {}, "Records a call without arguments.", [](py::object self) {
        self.attr("calls").attr("append")(py::str("no_args"));
    });
    cls.def("one_arg", {arg("value")}, "Records the value it was given.", [](py::object self, py::object value) {
        self.attr("calls").attr("append")(value);
    });
    cls.def("slot_no_args", {}, "A declared slot.", [](py::object self) {
        self.attr("calls").attr("append")(py::str("slot_no_args"));
    });
    // Slot() with no types is declared directly after slot_no_args, the member it belongs to.
    cls.decorate(G("Slot")());
    cls.def("slot_object", {arg("value")}, "A declared slot taking an object.", [](py::object self, py::object v) {
        self.attr("calls").attr("append")(v);
    });
    // Slot(object): as with `changed`, the built-in `object` type is passed straight from the C
    // API.
    cls.decorate(G("Slot")(py::handle(reinterpret_cast<PyObject*>(&PyBaseObject_Type))));
    // c[1], c[2] and c[3] are count, name and the keyword-only flag. With the defaults 1, "x" and
    // False, signature() gives back (1, "x", the empty extra positionals, False, the empty extra
    // keywords), in that order. The annotations are plain strings.
    cls.def("signature", {arg("count", 1).annotated("Union[State, int]"), arg("name", "x").annotated("str"),
                          vk::varargs(), vk::kwonly("flag", false), vk::varkw()},
            "Returns what it was given.", [](vk::Call& c) {
                return py::make_tuple(c[1], c[2], c.varargs(), c[3], c.varkw());
            });
    cls.def("call", {arg("fn")}, "Returns fn().", [](py::object, py::object fn) { return fn(); });
    // A Python subclass can override hook. run_hook looks `hook` up on the instance, so it returns
    // the override's result instead of "c++".
    cls.def("hook", {}, "Overridable: what `run_hook` reports.", [](py::object) { return py::str("c++"); });
    cls.def("run_hook", {}, "Calls `self.hook()` through the instance.",
            [](py::object self) { return vk::call_method(self, "hook"); });
    cls.def("fail_python", {}, "Raises ValueError.", [](py::object) { vk::value_error("bad value"); });
    cls.def("fail_cpp", {}, "Throws a C++ exception.", [](py::object) -> py::object {
        throw std::runtime_error("c++ failure");
    });
    // The C++ hook takes no parameters besides self, so passing 1, 2 and 3 fails inside the nested
    // call unless a subclass's hook accepts three arguments.
    cls.def("fail_in_hook", {}, "Raises from a nested Python call.",
            [](py::object self) { return vk::call_method(self, "hook", 1, 2, 3); });
    cls.def("check_exact", {arg("value")}, "Accepts exactly a str or None.", [](vk::Call& c) {
        // The final true lets None through along with an exact str. The value is returned
        // unchanged once the check passes.
        vk::require_exact_type(c[1], "value", py::type::of(py::str()), true);
        return c[1];
    });
    cls.def("colour_kinds", {arg("value")}, "What `value` stands for as a colour and as a brush.",
            [](py::object, py::object value) {
                // Colour maps to "colour" and WrongType to "wrong type". Every other ColourValue
                // maps to "no colour".
                auto kind = [](vk::ColourValue k) {
                    return py::str(k == vk::ColourValue::Colour ? "colour" : k == vk::ColourValue::WrongType
                                                                                 ? "wrong type"
                                                                                 : "no colour");
                };
                // The same value is read twice, first as a colour and then as a brush, so one call
                // shows where the two readings differ.
                return py::make_tuple(kind(vk::colour_value(value)), kind(vk::brush_value(value)));
            });
    cls.def("as_brush", {arg("value")}, "The brush a painter takes for `value`.",
            [](py::object, py::object value) { return vk::as_brush(value); });
    cls.def("say", {arg("text")}, "Writes a diagnostic line.", [](py::object, py::object text) {
        // cast<std::string> needs a str, so other values fail before anything is printed.
        vk::print_line(text.cast<std::string>());
    });
    // The count lives in the instance attribute `_count`, which __init__ sets to 0.
    cls.def("get_count", {}, "", [](py::object self) { return py::getattr(self, "_count"); });
    cls.def("set_count", {arg("value")}, "", [](py::object self, py::object value) {
        // The value is stored before `counted` is emitted, so a slot connected to `counted` that
        // calls get_count already sees the new value.
        py::setattr(self, "_count", value);
        self.attr("counted").attr("emit")(value);
    });
    cls.def("watch_later", {}, "A slot that lives as long as the probe, without keeping it alive.",
            [](py::object self) {
                // The callback is given the probe as `target` and records "weak". The slot itself
                // is what watch_later returns.
                return vk::weak_slot(self, [](py::object target) {
                    target.attr("calls").attr("append")(py::str("weak"));
                });
            });
    cls.def("note_later", {}, "Notes \"later\" in `calls` one event-loop turn later, unless the probe has gone.",
            [](py::object self) {
                // The body takes the probe as `target` instead of capturing `self`. That keeps the
                // lambda from holding its own reference to the probe.
                vk::defer(G("QTimer"), self, [](py::object target) {
                    target.attr("calls").attr("append")(py::str("later"));
                });
            });
    cls.def_cached_classmethod("square", {arg("n")}, "A cached class-level computation.",
                               [](py::object cls, py::object n) {
                                   // The body appends n to the class's `computed` list each time
                                   // it actually runs, so a test can tell a computed call from a
                                   // cached one by the length of that list.
                                   cls.attr("computed").attr("append")(n);
                                   return n * n;
                               });
    // `computed` is set after the def but before finish(). The body only reads cls.computed when
    // it is called, so this order is enough.
    cls.attr("computed", py::list());
    cls.def("later", {arg("value")}, "A coroutine that yields once, then returns value * 2.",
            [](py::object, py::object value) {
                // The flag sits in a shared_ptr, so every copy of the step lambda that
                // make_coroutine may hold sees the same state between steps.
                auto yielded = std::make_shared<bool>(false);
                return vk::make_coroutine("later", "Probe.later", [value, yielded](py::object) {
                    // First step: suspend and yield None. Second step: finish with value * 2. For
                    // later(5), the first resume yields None and the second ends with 10.
                    if (!*yielded) {
                        *yielded = true;
                        return vk::suspend(py::none());
                    }
                    return vk::finished(value * py::int_(2));
                });
            });
    cls.finish();
}

// Painter(QWidget): Qt virtuals written in C++. Its paint override fails
// halfway while `fail` is true, with a painter begun and a state saved.
void define_painter(vk::Module& m) {
    vk::ClassBuilder cls(m, "Painter", {G("QWidget")}, "A widget whose event handlers are written in C++.", __FILE__);
    // Both are class attributes. `sizes` is one list mutated through self, so every Painter
    // instance appends to the same list unless an instance sets its own.
    cls.attr("sizes", py::list());
    cls.attr("fail", py::bool_(false));
    cls.def_override("resizeEvent", {arg("event")}, "Records the new size.", [](py::object self, py::object event) {
        // The size is stored as a (width, height) tuple of plain values before the base handler
        // runs.
        py::object size = event.attr("size")();
        self.attr("sizes").attr("append")(py::make_tuple(size.attr("width")(), size.attr("height")()));
        // The base QWidget.resizeEvent still runs after the size is recorded.
        G("QWidget").attr("resizeEvent")(self, event);
    });
    cls.def_override("paintEvent", {arg("event")}, "Paints, or fails halfway while `fail` is set.",
                     [](py::object self, py::object) {
                         // The painter is begun on the widget first and the state is saved on it
                         // next. C++ destroys these locals in reverse order, so on both the normal
                         // and the failing path the saved state is restored before the painter
                         // ends.
                         vk::ActivePainter painter(G("QPainter"), self);
                         vk::SavedPainterState saved(painter.object());
                         painter("fillRect", self.attr("rect")(), G("QColor")("red"));
                         // The failure comes after fillRect, so the widget has already been
                         // painted on when the error leaves the override.
                         if (vk::truthy(self.attr("fail"))) vk::value_error("paint failed");
                     });
    cls.finish();
}

// FocusButton(QPushButton): a control that shows the keyboard focus ring
// over its own painting.
void define_focus_button(vk::Module& m) {
    vk::ClassBuilder cls(m, "FocusButton", {G("QPushButton")}, "A push button with the focus ring.", __FILE__);
    cls.def_override("paintEvent", {arg("event")}, "Paints the button, then the ring.",
                     [](py::object self, py::object event) {
                         // The base button paints first, so the focus ring drawn next lies on top
                         // of it.
                         G("QPushButton").attr("paintEvent")(self, event);
                         // The palette is read from the theme returned by useTheme() on every
                         // paint.
                         vk::paint_focus_ring(self, G("useTheme")().attr("palette"), 4.0);
                     });
    cls.finish();
}

// Metrics(QProxyStyle): an override that returns a value; while `fail` is
// true it fails and the base style's answer stands.
void define_metrics(vk::Module& m) {
    vk::ClassBuilder cls(m, "Metrics", {G("QProxyStyle")}, "", __FILE__);
    cls.attr("fail", py::bool_(false));
    // def_override takes two bodies: the override, and a fallback that asks the base style through
    // super() with the same metric, option and widget (c[1] to c[3]).
    cls.def_override(
        "pixelMetric", {arg("metric"), arg("option", py::none()), arg("widget", py::none())}, "",
        [](vk::Call& c) -> py::object {
            // c[0] is the style instance. While its `fail` is falsy, every metric is answered with
            // 41, whatever is asked.
            if (vk::truthy(c[0].attr("fail"))) vk::value_error("metric failed");
            return py::int_(41);
        },
        [](vk::Call& c) { return c.super().attr("pixelMetric")(c[1], c[2], c[3]); });
    // Both bodies raise, so a test can see what happens when the fallback fails as well.
    cls.def_override("broken", {}, "Always fails, and so does its fallback.",
                     [](py::object) -> py::object { vk::value_error("override failed"); },
                     [](vk::Call&) -> py::object { vk::value_error("fallback failed"); });
    cls.finish();
}

// Counter(QObject) with a Qt Property whose accessors are C++ functions.
void define_counter(vk::Module& m) {
    vk::ClassBuilder cls(m, "Counter", {G("QObject")}, "", __FILE__);
    // cls.function builds plain functions whose first parameter is an explicit self, which is the
    // form Property takes for its getter and setter.
    py::object getter = cls.function("value", {arg("self")}, "", [](py::object self) {
        // Before any set, the getter falls back to 0 because `_value` does not exist yet.
        return py::getattr(self, "_value", py::int_(0));
    });
    py::object setter = cls.function("setValue", {arg("self"), arg("v")}, "", [](py::object self, py::object v) {
        py::setattr(self, "_value", v);
    });
    // Property(int, getter, setter) is built without a notify signal.
    cls.attr("value", G("Property")(py::handle(reinterpret_cast<PyObject*>(&PyLong_Type)), getter, setter));
    cls.finish();
}

// Holder(QObject): one validated prop and one whose setter stores anything.
const vk::PropTable& holder_props() {
    // The table is created on the first call and the pointer is kept in a function-local static,
    // so each later call returns the same table.
    static const auto* table = new vk::PropTable(
        "layer.probe", {
                           {"size", 1LL, "Union[State, int]", {"State", "int"}, {}, nullptr},
                           {"anything", nullptr, "Any", {}, {}, nullptr},
                       });
    return *table;
}

void define_holder(vk::Module& m) {
    vk::ClassBuilder cls(m, "Holder", {G("QObject")}, "", __FILE__);
    // The __init__ parameters come from the table, so the constructor's signature follows the prop
    // entries.
    std::vector<vk::Param> params = holder_props().params();
    cls.def("__init__", std::move(params), "", [](vk::Call& c) {
        // The base __init__ is called with no arguments, so a Holder takes no parent here.
        c.super().attr("__init__")();
        // assign reads the call's arguments from index 1 on, which skips self at c[0].
        holder_props().assign(c[0], c, 1);
    });
    holder_props().define_accessors(cls);
    cls.finish();
}

// HalfBuilt(parent, held, fail): a widget that goes into `parent`, keeps
// `held` as a widget keeps its props, and then fails unless told not to.
void define_half_built(vk::Module& m) {
    vk::ClassBuilder cls(m, "HalfBuilt", {G("QWidget")}, "", __FILE__);
    // `fail` defaults to true, so a bare HalfBuilt() raises.
    cls.def("__init__", {arg("parent", py::none()), arg("held", py::none()), arg("fail", true)}, "",
            [](vk::Call& c) {
                // The widget is placed in `parent` and keeps `held` before the failure, which
                // leaves a parent and a held object behind for a test to inspect after the error.
                c.super().attr("__init__")(c[1]);
                py::setattr(c[0], "held", c[2]);
                if (vk::truthy(c[3])) vk::value_error("a later step failed");
            });
    cls.finish();
}

}  // namespace

// Free functions for the name cache and keyword calls.
void define_helpers(vk::Module& m) {
    vk::FunctionSpec kw;
    kw.name = "call_keywords";
    kw.module = m.object();
    kw.params = {arg("fn")};
    kw.impl = vk::make_impl([](py::object fn) {
        // The keywords are given as b first and then a, with values 2 and 1.
        return vk::call_kw(fn, {{"b"_n, py::int_(2)}, {"a"_n, py::int_(1)}});
    });
    m.object().attr("call_keywords") = vk::make_function(std::move(kw));

    vk::FunctionSpec names;
    names.name = "reused_buffer_names";
    names.module = m.object();
    names.impl = vk::make_impl([](vk::Call&) {
        // One buffer holding two texts in turn must give two names.
        char buffer[8] = "alpha";
        // vk::name hands back a borrowed handle, and reinterpret_borrow takes a reference of its
        // own on it.
        py::object first = py::reinterpret_borrow<py::object>(vk::name(buffer));
        // The same buffer is overwritten with "beta" before the second lookup. snprintf's size
        // bound keeps the text inside the 8 bytes.
        std::snprintf(buffer, sizeof buffer, "beta");
        py::object second = py::reinterpret_borrow<py::object>(vk::name(buffer));
        // A name built from the two parts "_get_" and "beta".
        py::object again = py::reinterpret_borrow<py::object>(vk::name("_get_", "beta"));
        // The fourth element says whether looking up "alpha" from a literal gives the very same
        // object as `first`, which was taken from the buffer.
        return py::make_tuple(first, second, again, py::bool_(vk::name("alpha").ptr() == first.ptr()));
    });
    m.object().attr("reused_buffer_names") = vk::make_function(std::move(names));
}

// A module-level function `name` of the probe.
void add_function(vk::Module& m, const char* name, std::vector<vk::Param> params, vk::Impl impl) {
    // Several module-level functions later in this file are defined through this helper instead of
    // spelling out a FunctionSpec each time.
    vk::FunctionSpec spec;
    spec.name = name;
    spec.module = m.object();
    spec.params = std::move(params);
    spec.impl = std::move(impl);
    m.object().attr(name) = vk::make_function(std::move(spec));
}

// Calls `body(item)` for each item of `items`, over a snapshot, so `body`
// may change the list as it goes.
void define_snapshot(vk::Module& m) {
    vk::FunctionSpec spec;
    spec.name = "for_each_snapshot";
    spec.module = m.object();
    spec.params = {arg("items"), arg("body")};
    spec.impl = vk::make_impl([](py::object items, py::object body) {
        py::list seen;
        // `seen` collects body's return values in the order the snapshot lists the items.
        for (auto item : vk::snapshot(items)) seen.append(body(item));
        return seen;
    });
    m.object().attr("for_each_snapshot") = vk::make_function(std::move(spec));
}

// Follower(QObject): a followed prop whose setter body checks and doubles
// plain numbers.
py::object doubled(py::object, py::object value) {
    // None is refused. A State passes through unchanged. Any other value is multiplied by 2 with
    // Python's *, so 3 becomes 6.
    if (value.is_none()) vk::value_error("amount is required");
    return vk::is_instance(value, G("State")) ? value : value * py::int_(2);
}

// The current amount is read through the generated getter `_get_amount` and appended to
// `refreshes`.
void count_refresh(py::object self) { self.attr("refreshes").attr("append")(self.attr("_get_amount")()); }

const vk::PropTable& follower_props() {
    // "amount": default 1, accepted as State, int or None, with count_refresh as its refresh step
    // and doubled as its setter body.
    static const auto* table = new vk::PropTable(
        "layer_probe", {
                           {"amount", 1LL, "Union[State, int]", {"State", "int", "None"}, {}, count_refresh, doubled},
                       });
    return *table;
}

void define_follower(vk::Module& m) {
    vk::ClassBuilder cls(m, "Follower", {G("QObject")}, "", __FILE__);
    std::vector<vk::Param> params = follower_props().params();
    cls.def("__init__", std::move(params), "", [](vk::Call& c) {
        py::object self = c[0];
        c.super().attr("__init__")();
        // `refreshes` must exist before assign, because count_refresh appends to it whenever it
        // runs.
        self.attr("refreshes") = py::list();
        follower_props().assign(self, c, 1);
        // What connect_states returns is kept on the instance, so let_go can pass it to
        // disconnect_connected later.
        self.attr("connected") = follower_props().connect_states(self, G("State"));
    });
    follower_props().define_accessors(cls);
    follower_props().define_handlers(cls);
    cls.def("let_go", {}, "", [](py::object self) {
        vk::PropTable::disconnect_connected(self, self.attr("connected"));
    });
    cls.finish();
}

// Python numbers read as C++ numbers, returned as Python numbers again.
void define_numbers(vk::Module& m) {
    vk::FunctionSpec whole;
    whole.name = "whole_number";
    whole.module = m.object();
    whole.params = {arg("value")};
    // The result of whole_number is wrapped back into a Python int.
    whole.impl = vk::make_impl([](py::object value) { return py::int_(vk::whole_number(value)); });
    m.object().attr("whole_number") = vk::make_function(std::move(whole));

    vk::FunctionSpec real;
    real.name = "real_number";
    real.module = m.object();
    real.params = {arg("value")};
    // The result of real_number is wrapped back into a Python float.
    real.impl = vk::make_impl([](py::object value) { return py::float_(vk::real_number(value)); });
    m.object().attr("real_number") = vk::make_function(std::move(real));
}

// Tagged(QObject): a prop table with an unwrapped setter whose own check
// refuses None, and a wrapped one whose own step records what reached it.
py::object refuse_none(py::object, py::object value) {
    // None is refused with a ValueError text. Every other value is kept as given.
    if (value.is_none()) vk::value_error("label is required");
    return value;
}
py::object record_value(py::object self, py::object value) {
    // Each value that reaches this step is recorded in `reached` and returned unchanged.
    self.attr("reached").attr("append")(value);
    return value;
}

const vk::PropTable& tagged_props() {
    // "label" has no accepted-type list but has refuse_none as its own check. "count" is State or
    // int, defaults to 0 and has record_value as its step.
    static const auto* table = new vk::PropTable(
        "probe.tagged", {
                            {"label", nullptr, "Optional[str]", {}, {}, nullptr, refuse_none},
                            {"count", 0LL, "Union[State, int]", {"State", "int"}, {}, nullptr, record_value},
                        });
    return *table;
}

void define_tagged(vk::Module& m) {
    vk::ClassBuilder cls(m, "Tagged", {G("QObject")}, "Props with setters of their own.", __FILE__);
    std::vector<vk::Param> params = tagged_props().params();
    cls.def("__init__", std::move(params), "", [](vk::Call& c) {
        py::object self = c[0];
        c.super().attr("__init__")();
        // `reached` is created before assign, because record_value appends to it.
        py::setattr(self, "reached", py::list());
        tagged_props().assign(self, c, 1);
    });
    tagged_props().define_accessors(cls);
    cls.finish();
}

// Checked(QObject): a table that checks the values its States hold.
bool positive(py::handle x) { return !PyLong_Check(x.ptr()) || py::int_(0) < py::reinterpret_borrow<py::object>(x); }

const vk::PropTable& checked_props() {
    static const auto* table = new vk::PropTable(
        "probe.checked",
        {
            {"mode", "a", "Union[State, str]", {"State", "str"}, vk::valid_values("MODES"), nullptr},
            {"amount", 1LL, "Union[State, int]", {"State", "int"}, vk::validator(positive), nullptr},
            {"callback", nullptr, "Optional[Union[State, Callable]]", {"State", "Callable", "None"}, {}, nullptr},
            {"handler", nullptr, "Optional[Union[State, Callable]]", {"State", "Callable", "None"}, {}, nullptr,
             nullptr, true, 2},
        },
        vk::StateValues::Checked);
    return *table;
}

void define_checked(vk::Module& m) {
    vk::ClassBuilder cls(m, "Checked", {G("QObject")}, "Props whose States' values are checked.", __FILE__);
    // MODES is given as a C++ initializer list of texts.
    cls.attr("MODES", vk::list_of({"a", "b"}));
    std::vector<vk::Param> params = checked_props().params();
    cls.def("__init__", std::move(params), "", [](vk::Call& c) {
        c.super().attr("__init__")();
        checked_props().assign(c[0], c, 1);
    });
    checked_props().define_accessors(cls);
    cls.finish();
}

// `from <name> import *` run into the module `target`, as a module body runs it.
void define_star_import(vk::Module& m) {
    vk::FunctionSpec spec;
    spec.name = "star_import_into";
    spec.module = m.object();
    spec.params = {arg("target"), arg("name")};
    spec.impl = vk::make_impl([](py::object target, py::object name) {
        // The name is copied into a std::string first, and c_str() of that temporary stays valid
        // until the end of the statement.
        vk::Module(target).import_all(name.cast<std::string>().c_str());
    });
    m.object().attr("star_import_into") = vk::make_function(std::move(spec));
}

// `number_value(value)`: the double the layer reads from `value`, or None;
// `number_values(list)`: those of a list, and whether all were exact ints or floats.
void define_number_values(vk::Module& m) {
    vk::FunctionSpec spec;
    spec.name = "number_value";
    spec.module = m.object();
    spec.params = {arg("value")};
    spec.impl = vk::make_impl([](py::object value) -> py::object {
        // An empty optional means no number could be read, and the probe reports that as None.
        std::optional<double> number = vk::number_value(value);
        if (!number) return py::none();
        return py::float_(*number);
    });
    m.object().attr("number_value") = vk::make_function(std::move(spec));

    vk::FunctionSpec many;
    many.name = "number_values";
    many.module = m.object();
    many.params = {arg("values")};
    many.impl = vk::make_impl([](py::object values) {
        // number_values writes `exact` through the reference it is given. The starting false is
        // what the probe returns if it is never written.
        bool exact = false;
        py::list out;
        // Each entry turns into a float, or into None where no number was read. The result list
        // therefore has one slot for every entry read.
        for (const auto& number : vk::number_values(values, exact)) out.append(number ? py::object(py::float_(*number)) : py::none());
        return py::make_tuple(out, exact);
    });
    m.object().attr("number_values") = vk::make_function(std::move(many));

    vk::FunctionSpec plain;
    plain.name = "plain_finite_numbers";
    plain.module = m.object();
    plain.params = {arg("values")};
    plain.impl = vk::make_impl([](py::object values) { return py::bool_(vk::plain_finite_numbers(values)); });
    m.object().attr("plain_finite_numbers") = vk::make_function(std::move(plain));

    vk::FunctionSpec in;
    in.name = "contains";
    in.module = m.object();
    in.params = {arg("container"), arg("item")};
    in.impl = vk::make_impl([](py::object container, py::object item) { return vk::contains(container, item); });
    m.object().attr("contains") = vk::make_function(std::move(in));
}

// `fn(**mapping)` and `operator.index` clipped.
void define_pyops(vk::Module& m) {
    // Each probe wraps one vk helper and converts the C++ result back into a Python object where
    // the helper does not already return one.
    add_function(m, "call_name", {arg("fn")}, vk::make_impl([](py::object fn) { return vk::call_name(fn); }));
    add_function(m, "call_unpacked", {arg("fn"), arg("mapping")},
        vk::make_impl([](py::object fn, py::object mapping) { return vk::call_unpacked(fn, mapping); }));
    add_function(m, "index_clamped", {arg("value")},
        vk::make_impl([](py::object value) { return py::int_(vk::index_clamped(value)); }));
    add_function(m, "text_round_trip", {arg("value")},
        vk::make_impl([](py::object value) { return vk::text(vk::utf8(value)); }));
    add_function(m, "utf8_length", {arg("value")},
        vk::make_impl([](py::object value) { return py::int_(vk::utf8(value).size()); }));
    add_function(m, "differs", {arg("a"), arg("b")},
        vk::make_impl([](py::object a, py::object b) { return py::bool_(vk::differs(a, b)); }));
    add_function(m, "set_member", {arg("obj"), arg("name"), arg("value")},
                 vk::make_impl([](py::object obj, py::object name, py::object value) {
                     vk::set_member(obj, name, value);
                 }));
    add_function(m, "unpack", {arg("iterable"), arg("n")},
        vk::make_impl([](py::object iterable, py::object n) { return vk::unpack(iterable, vk::index_clamped(n)); }));
}

// Props(QObject): a prop table with wrapped and plain setters, a setter that
// keeps something else than it is given, and a prop without a getter; and a
// typed read-back check.
py::object count_of_items(py::object self, py::object value) {
    // A total that is given explicitly is kept. For None it is counted from `items`: with items
    // [1, 2, 3] the total becomes 3, and with items None or empty it becomes 0.
    if (!value.is_none()) return value;
    py::object items = vk::prop(self, "items");
    return py::int_(vk::truthy(items) ? py::len(items) : 0);
}

const vk::PropTable& probe_props() {
    // "slots" uses map_or_new_empty and "total" uses count_of_items as their setter bodies.
    // "hidden" accepts only int and defaults to 0.
    static const auto* table = new vk::PropTable(
        "velkin.probe",
        {
            {"items", nullptr, "Optional[Union[State, List]]", {}, {}},
            {"mode", "a", "Union[State, str]", {"State", "str"}, vk::valid_values("VALID_MODES")},
            {"slots", nullptr, "Optional[Dict]", {"State", "Dict", "None"}, {}, nullptr, vk::map_or_new_empty},
            {"total", nullptr, "Optional[int]", {"State", "int", "None"}, {}, nullptr, count_of_items},
            {"hidden", 0LL, "int", {"int"}, {}, nullptr, nullptr, false},
        });
    return *table;
}

void define_props(vk::Module& m) {
    vk::ClassBuilder cls(m, "Props", {G("QObject")}, "", __FILE__);
    py::list modes;
    modes.append("a");
    modes.append("b");
    // VALID_MODES is the list that the "mode" entry's valid_values refers to by name.
    cls.attr("VALID_MODES", modes);
    std::vector<vk::Param> params = probe_props().params();
    cls.def("__init__", std::move(params), "", [](vk::Call& c) {
        c.super().attr("__init__")();
        probe_props().assign(c[0], c, 1);
    });
    probe_props().define_accessors(cls);
    cls.def("read_back", {arg("value"), arg("none_ok", false)}, "Passes a str (or None) back, else raises.",
            [](py::object, py::object value, py::object none_ok) {
                // The third argument is true only when none_ok is truthy, which decides whether
                // None is let through next to an exact str.
                vk::require_exact_result(value, py::type::of(py::str()), vk::truthy(none_ok));
                return value;
            });
    cls.finish();
}

// Functions that reach the layer's rarer paths.
void define_edges(vk::Module& m) {
    // A fresh function `relay(fn)` that returns fn(), to rename at will.
    add_function(m, "new_relay", {}, vk::make_impl([m = m.object()](vk::Call&) {
            // A new function object is built on each call, so renaming one relay does not touch
            // another.
            vk::FunctionSpec spec;
            spec.name = "relay";
            // m was captured by value as a Python object, so the module stays referenced as long
            // as this factory lives.
            spec.module = m;
            spec.params = {arg("fn")};
            spec.impl = vk::make_impl([](py::object fn) { return fn(); });
            return vk::make_function(std::move(spec));
        }));
    // A fresh function `defaulted(value=<default_value>)` that returns value.
    add_function(m, "with_default", {arg("default_value")}, vk::make_impl([m = m.object()](py::object value) {
            vk::FunctionSpec spec;
            spec.name = "defaulted";
            spec.module = m;
            // The given value becomes the default of `value`, so defaulted() returns it unchanged.
            spec.params = {arg("value", value)};
            spec.impl = vk::make_impl([](py::object v) { return v; });
            return vk::make_function(std::move(spec));
        }));
    // A function whose parameter list is rejected: a required one after a default.
    add_function(m, "reject_parameters", {arg("default_value")}, vk::make_impl([](py::object value) {
            vk::FunctionSpec spec;
            // No module is set here, unlike the other specs, and `b` has no default although `a`
            // has one.
            spec.name = "rejected";
            spec.params = {arg("a", value), arg("b")};
            spec.impl = vk::make_impl([](vk::Call&) {});
            return vk::make_function(std::move(spec));
        }));
    // A class made by ClassBuilder from the given bases, bound in this module as `name`.
    add_function(m, "make_class", {arg("name"), arg("bases")}, vk::make_impl([m = m.object()](py::object name, py::object bases) {
            std::vector<py::object> list;
            // The bases are copied out of a snapshot into a vector because ClassBuilder takes its
            // bases as a std::vector.
            for (auto base : vk::snapshot(bases)) list.push_back(py::reinterpret_borrow<py::object>(base));
            vk::ClassBuilder cls(py::reinterpret_borrow<py::module_>(m), name.cast<std::string>(), list, "", __FILE__);
            // finish() returns the class, and that class is what make_class hands back.
            return cls.finish();
        }));
    // `from <module> import <name>` as a module body runs it.
    add_function(m, "import_name", {arg("module"), arg("name")}, vk::make_impl([m = m.object()](py::object module, py::object name) {
            // Both texts are kept in named locals so the c_str() pointers stay valid for the whole
            // import_names call.
            const std::string from = module.cast<std::string>(), what = name.cast<std::string>();
            vk::Module(m).import_names(from.c_str(), {what.c_str()});
        }));
    add_function(m, "is_layer_function", {arg("value")}, vk::make_impl([](py::object value) { return py::bool_(vk::is_function(value)); }));
    add_function(m, "check_type", {arg("value"), arg("expected")}, vk::make_impl([](py::object value, py::object expected) {
            // Here false is passed as the last argument, where the other probes pass true.
            vk::require_exact_type(value, "value", expected, false);
        }));
    // Refuses `value` for the prop "onChange" as a wrong type or value (`held`: a State's value).
    add_function(m, "refuse", {arg("kind"), arg("value"), arg("held", false)},
                 vk::make_impl([](py::object kind, py::object value, py::object held) {
            // `held` decides whether the refusal speaks of a State's value instead of the value
            // itself.
            const bool in_state = vk::truthy(held);
            if (kind.equal(py::str("type"))) vk::invalid_type("velkin.probe", "onChange", "Callable | None", value, in_state);
            if (kind.equal(py::str("tried"))) {
                try {
                    // Under "tried", str(value) is attempted. If it raises, the error is handed to
                    // invalid_value. If it succeeds, control goes on to the last refusal.
                    py::str text(value);
                    (void)text;
                } catch (py::error_already_set& e) {
                    vk::invalid_value("velkin.probe", "onChange", "text", value, e);
                }
            }
            // Kinds other than "type" and "tried" go straight to this refusal with "one of 'a',
            // 'b'" as the expected text.
            vk::invalid_value("velkin.probe", "onChange", "one of 'a', 'b'", value, in_state);
        }));
    // Names of literals, each taken twice, from two places in the code.
    add_function(m, "literal_names", {}, vk::make_impl([](vk::Call&) {
            py::list names;
            // The loop runs each of the two literal sites twice, and a fifth lookup comes from a
            // third site. That gives five names in all.
            for (int i = 0; i < 2; ++i) {
                names.append("alpha_literal"_n);
                names.append("beta_literal"_n);
            }
            names.append("alpha_literal"_n);
            return names;
        }));
    // Names of a literal and of its own tail, alternately: the linker may
    // lay the shorter one inside the longer, one address apart.
    add_function(m, "tail_literal_names", {}, vk::make_impl([](vk::Call&) {
            py::list names;
            // Each of the three rounds appends the three literals in the same order, so the list
            // has nine entries.
            for (int i = 0; i < 3; ++i) {
                names.append("_tail_shared_literal"_n);
                names.append("tail_shared_literal"_n);
                names.append("ail_shared_literal"_n);
            }
            return names;
        }));
    // A name borrowed from a buffer that is then reused with another text.
    add_function(m, "name_after_buffer_reuse", {}, vk::make_impl([](vk::Call&) {
            // The static counter makes each call use texts that no earlier call has used.
            static int round = 0;
            ++round;
            char buffer[48];
            std::snprintf(buffer, sizeof buffer, "first_name_of_round_%d", round);
            // `first` is only borrowed, and the same buffer is rewritten and looked up again
            // before `first` is returned with a reference of its own.
            py::handle first = vk::name(buffer);  // borrowed, as callers hold it
            std::snprintf(buffer, sizeof buffer, "second_name_of_round_%d", round);
            vk::name(buffer);
            return py::reinterpret_borrow<py::object>(first);
        }));
    // Starts `coroutine` as a task for `owner`, or says why not.
    add_function(m, "start_task", {arg("owner"), arg("coroutine")}, vk::make_impl([](py::object owner, py::object coroutine) {
            py::object task = vk::start_task(owner, coroutine, "probe work is not done");
            // A null task from start_task is turned into None for the caller.
            return task ? task : py::none();
        }));
    // Drives `coroutine` with `sent` until it ends: (what it yielded, its result).
    add_function(m, "drive", {arg("coroutine"), arg("sent")}, vk::make_impl([](py::object coroutine, py::object sent) {
            py::list yielded;
            // The first resume sends None, because Python refuses any other value for a coroutine
            // that has just started. Only later steps send `sent`.
            vk::Step step = vk::resume(coroutine, py::none());
            // Each yielded value is collected until a step reports done. The final step's value is
            // the coroutine's result.
            for (; !step.done; step = vk::resume(coroutine, sent)) yielded.append(step.value);
            return py::make_tuple(yielded, step.value);
        }));
    // A coroutine that holds `value` while it runs, yields once and returns None.
    add_function(m, "hold", {arg("value")}, vk::make_impl([](py::object value) {
            auto yielded = std::make_shared<bool>(false);
            // `value` is captured in the step lambda, so it stays alive while the coroutine
            // exists, even though the coroutine never uses it.
            return vk::make_coroutine("hold", "hold", [value, yielded](py::object) {
                // The second step finishes without a value, so the coroutine's result is None.
                if (*yielded) return vk::finished();
                *yielded = true;
                return vk::suspend(py::none());
            });
        }));
}

// `is_alive(obj)`: whether a Qt object's C++ side still exists.
void define_alive(vk::Module& m) {
    vk::FunctionSpec spec;
    spec.name = "is_alive";
    spec.module = m.object();
    spec.params = {arg("obj")};
    spec.impl = vk::make_impl([](py::object obj) { return py::bool_(vk::is_alive(obj)); });
    m.object().attr("is_alive") = vk::make_function(std::move(spec));

    vk::FunctionSpec global;
    global.name = "module_global";
    global.module = m.object();
    global.params = {arg("name")};
    // The Python name is passed to G as a handle, so a test can look up any name the module has
    // bound.
    global.impl = vk::make_impl([](py::object name) { return G(py::handle(name)); });
    m.object().attr("module_global") = vk::make_function(std::move(global));
}

// `texts_list()` and `mixed_list()` from `vk::list_of`; `current(value)`
// through `vk::current_value`.
void define_values(vk::Module& m) {
    add_function(m, "texts_list", {}, vk::make_impl([](vk::Call&) { return vk::list_of({"small", "medium"}); }));
    // A mixed list is built from Python objects, next to texts_list, which is built from C++
    // strings.
    add_function(m, "mixed_list", {}, vk::make_impl([](vk::Call&) { return vk::list_of({py::str("auto"), py::bool_(true)}); }));
    add_function(m, "current", {arg("value")}, vk::make_impl([](py::object value) { return vk::current_value(value, G("State")); }));
    add_function(m, "check_builtin", {arg("value"), arg("builtin")}, vk::make_impl([](py::object value, py::object builtin) {
            // The builtin type is given by its name as a string, not as a type object, and None is
            // let through.
            vk::require_exact_type(value, "value", builtin.cast<std::string>().c_str(), true);
        }));
    add_function(m, "is_ancestor", {arg("widget"), arg("of")}, vk::make_impl([](py::object widget, py::object of) {
            return py::bool_(vk::is_ancestor(widget, of));
        }));
    add_function(m, "refuse_holder", {arg("widget"), arg("destination")},
        vk::make_impl([](py::object widget, py::object destination) {
            vk::refuse_holder(widget, destination, "children", "probe");
        }));
    // Paints `image` red, ending the painter early when asked; says whether it was still active.
    add_function(m, "paint_image", {arg("image"), arg("end_early")},
        vk::make_impl([](py::object image, py::object end_early) {
            // The painter is begun on an image instead of a widget.
            vk::ActivePainter painter(G("QPainter"), image);
            painter("fillRect", image.attr("rect")(), G("QColor")("red"));
            if (vk::truthy(end_early)) painter.end();
            // isActive is asked after the optional end(). Without end_early it reports the painter
            // still active, and the ActivePainter's destructor runs only after this value is
            // taken.
            return painter("isActive");
        }));
    add_function(m, "require_widget", {arg("entry")},
        vk::make_impl([](py::object entry) { vk::require_widget(entry, "children"); }));
    // Places each widget under `owner` in turn, after the whole list passed
    // the first check; a widget refused as it is placed ends the call, and
    // what was placed goes back to the caller.
    add_function(m, "place_in_turn", {arg("owner"), arg("widgets")},
        vk::make_impl([](py::object owner, py::object widgets) {
            // One snapshot serves all three passes, so changes to `widgets` during the call do not
            // change which widgets are handled.
            py::tuple all = vk::snapshot(widgets);
            // Every widget is checked before any is moved, so a widget refused here leaves all of
            // them where they were.
            for (auto w : all) vk::refuse_holder(w, owner, "children", "probe");
            // The HandBack is created after the checks and before the first move, so only the
            // adopt loop is covered by it.
            vk::HandBack hand_back(owner, all);
            py::object set_parent = G("QWidget").attr("setParent");
            // The setParent callback is what adopt runs to place each widget. The lambda captures
            // by reference, which is enough because adopt is given it during this same statement.
            for (auto w : all) vk::adopt(w, owner, "children", "probe", [&] { return set_parent(w, owner); });
            // keep() is the last step and is reached only when every adopt returned without
            // raising.
            hand_back.keep();
        }));
    // Adopts each widget into `owner` in turn, then fails unless `keep`; a
    // widget that holds the owner is refused before any is adopted.
    add_function(m, "adopt", {arg("owner"), arg("widgets"), arg("keep")},
        vk::make_impl([](py::object owner, py::object widgets, py::object keep) {
            for (auto w : vk::snapshot(widgets)) vk::refuse_holder(w, owner, "children", "probe");
            // Unlike place_in_turn, the HandBack here is given the original `widgets` object, and
            // each loop takes its own snapshot.
            vk::HandBack hand_back(owner, widgets);
            for (auto w : vk::snapshot(widgets)) w.attr("setParent")(owner);
            // When `keep` is falsy, the ValueError is raised after all widgets were moved and
            // before keep(), which leaves the hand-back to the HandBack.
            if (!vk::truthy(keep)) vk::value_error("a later step failed");
            hand_back.keep();
        }));
}

// Text through pybind11's own conversions of std::string, and through the
// layer's error and diagnostic texts.
void define_text_paths(vk::Module& m) {
    add_function(m, "cast_round_trip", {arg("value")},
        vk::make_impl([](py::object value) -> std::string { return value.cast<std::string>(); }));
    add_function(m, "as_argument", {arg("fn"), arg("value")},
        vk::make_impl([](py::object fn, py::object value) { return fn(vk::utf8(value)); }));
    add_function(m, "raise_with", {arg("value")},
        vk::make_impl([](py::object value) { vk::value_error("bad: " + vk::utf8(value)); }));
    add_function(m, "say_text", {arg("value")}, vk::make_impl([](py::object value) { vk::print_line(vk::utf8(value)); }));
}

// chain_in_row(container, layout): Tab through the layout's widgets in layout
// order, where the container stands.
void define_focus_chain(vk::Module& m) {
    add_function(m, "chain_in_row", {arg("container"), arg("layout")},
                 vk::make_impl([](py::object container, py::object layout) {
                     // tab_stops reads the layout's widgets in layout order, and chain_after
                     // places that chain after the container.
                     vk::chain_after(container, vk::tab_stops(layout));
                 }));
}

// counted_override() and uncounted_override(): overrides that return 1, the
// second without counting a frame against the recursion limit.
void define_uncounted(vk::Module& m) {
    // The two functions differ only in counts_depth. Both take no parameters, are marked as
    // overrides and return 1.
    for (bool counted : {true, false}) {
        const char* name = counted ? "counted_override" : "uncounted_override";
        vk::FunctionSpec spec;
        spec.name = name;
        spec.module = m.object();
        spec.is_override = true;
        spec.counts_depth = counted;
        // impl is given a plain lambda that takes vk::Call& instead of going through make_impl.
        spec.impl = [](vk::Call&) -> py::object { return py::int_(1); };
        m.object().attr(name) = vk::make_function(std::move(spec));
    }
}

// ring_colours_on(palette, fill, ink): the focus ring's (band, line) on a fill.
void define_ring_colours(vk::Module& m) {
    add_function(m, "ring_colours_on", {arg("palette"), arg("fill"), arg("ink")},
                 vk::make_impl([](py::object palette, py::object fill, py::object ink) {
                     // ring_colours_on returns the pair as a C++ structured pair, which is
                     // repacked as a Python (band, line) tuple.
                     auto [band, line] = vk::ring_colours_on(palette, fill, ink);
                     return py::make_tuple(band, line);
                 }));
}

void define_tab_order(vk::Module& m) {
    add_function(m, "chain_tab_order", {arg("widgets")},
                 vk::make_impl([](py::object widgets) { vk::chain_tab_order(widgets); }));
}

// set_style_sheet(widget, text, repaint=False, refresh=False): a restyle's
// text, kept when equal; refresh_style_sheet(widget).
void define_style_sheet(vk::Module& m) {
    add_function(m, "set_style_sheet", {arg("widget"), arg("text"), arg("repaint", false), arg("refresh", false)},
                 vk::make_impl([](py::object widget, py::object text, py::object repaint, py::object refresh) {
                     // When both flags are set, refresh wins: repaint=True with refresh=True gives
                     // WhenKept::refresh.
                     auto kept = vk::truthy(repaint) ? vk::WhenKept::repaint : vk::WhenKept::nothing;
                     if (vk::truthy(refresh)) kept = vk::WhenKept::refresh;
                     // set_style_sheet's bool result is passed straight back to the caller.
                     return py::bool_(vk::set_style_sheet(widget, text, kept));
                 }));
    add_function(m, "refresh_style_sheet", {arg("widget")}, vk::make_impl([](py::object widget) {
                     return py::bool_(vk::refresh_style_sheet(widget));
                 }));
    // entry_cached(entry, key, make): make() once per key while `entry` is the one held.
    add_function(m, "entry_cached", {arg("entry"), arg("key"), arg("make")},
                 vk::make_impl([](py::object entry, py::object key, py::object make) {
                     // One cache is created on first use and shared by every call of entry_cached
                     // for the rest of the process.
                     static auto* cache = new vk::EntryCache<std::string, py::object>();
                     // The key is turned into UTF-8 text, so two keys with the same text share an
                     // entry.
                     const std::string k = vk::utf8(key);
                     // On a hit, `make` is not called at all. The kept object is returned as it
                     // is.
                     if (const py::object* kept = cache->find(entry, k)) return *kept;
                     py::object value = make();
                     cache->keep(entry, k, value);
                     return value;
                 }));
    // entry_declarations(entry, get_qss_style, given=False)
    add_function(m, "entry_declarations", {arg("entry"), arg("get_qss_style"), arg("given", false)},
                 vk::make_impl([](py::object entry, py::object get_qss_style, py::object given) {
                     // entry_declarations' result is turned back into Python text with vk::text.
                     return vk::text(vk::entry_declarations(entry, get_qss_style, vk::truthy(given)));
                 }));
}

// is_direction_change(event), mirrored_icon(icon, size).
void define_direction(vk::Module& m) {
    add_function(m, "is_direction_change", {arg("event")},
                 vk::make_impl([](py::object event) { return py::bool_(vk::is_direction_change(event)); }));
    add_function(m, "mirrored_icon", {arg("icon"), arg("size")},
                 vk::make_impl([](py::object icon, py::object size) { return vk::mirrored_icon(icon, size); }));
}

// Chained(QObject): members that hand their calls on along the MRO.
void define_chained(vk::Module& m) {
    vk::ClassBuilder cls(m, "Chained", {G("QObject")}, "Hands its calls on to the next class along the MRO.",
                         __FILE__);
    cls.def("__init__", {arg("parent", py::none()), vk::varkw()}, "",
            [](vk::Call& c) { c.super_call("__init__"_n, {c[1]}, c.varkw()); });
    cls.def("greet", {vk::varargs(), vk::varkw()}, "",
            [](vk::Call& c) { return c.super_call("greet"_n, c.varargs(), c.varkw()); });
    cls.finish();
}

// Described(QPushButton): accessible traits read from its own attributes:
// `role_name` (a QAccessible.Role member's name; None: Qt's own interface),
// `said` ({"name": ..., "description": ...}), `picked` (the selected
// state), `listed` (its children) and `fails` (every trait raises); Press
// clicks it. `describe(widget)` gives the same traits to one widget.
vk::AccessibleTraits described_traits() {
    // Every trait except presses calls `failing` first, so a truthy `fails` makes each of them
    // raise before it reads anything else.
    auto failing = [](py::object widget) {
        if (vk::truthy(py::getattr(widget, "fails", py::bool_(false)))) vk::value_error("trait failed");
    };
    vk::AccessibleTraits traits;
    traits.role = [failing](py::object widget) -> py::object {
        failing(widget);
        py::object role = py::getattr(widget, "role_name", py::none());
        // A role name of None stays None. Any other name is looked up as a member of
        // QAccessible.Role, so an unknown name fails there.
        return role.is_none() ? role : G("QAccessible").attr("Role").attr(role);
    };
    traits.text = [failing](py::object widget, py::object which) -> py::object {
        failing(widget);
        py::object said = py::getattr(widget, "said", py::dict());
        // Only the Name text maps to the "name" key. Every other text kind asks for "description".
        const bool name = which.equal(G("QAccessible").attr("Text").attr("Name"));
        // With no `said` attribute, the default is an empty dict, and get returns None.
        return said.attr("get")(name ? "name" : "description");
    };
    traits.state = [failing](py::object widget, py::object state) {
        failing(widget);
        // The state is only ever changed to selected. When `picked` is falsy, it is left as it
        // came.
        if (vk::truthy(py::getattr(widget, "picked", py::bool_(false)))) py::setattr(state, "selected", py::bool_(true));
    };
    traits.children = [failing](py::object widget) -> py::object {
        failing(widget);
        return py::getattr(widget, "listed", py::none());
    };
    // presses does not raise. It returns false when `fails` is truthy and true otherwise.
    traits.presses = [](py::object widget) { return !vk::truthy(py::getattr(widget, "fails", py::bool_(false))); };
    return traits;
}

void define_described(vk::Module& m) {
    // The handle is released into a function-local static, so it stays referenced for the process.
    // Its static storage also lets the captureless `describe` lambda below use it.
    static const py::handle traits = vk::accessible(described_traits()).release();
    vk::ClassBuilder cls(m, "Described", {G("QPushButton")}, "A push button with accessible traits.", __FILE__);
    // The traits are attached to the finished class object, not to a single instance.
    py::object described = cls.finish();
    vk::give_accessible(described, traits);
    py::object plain = G("QPushButton");
    // Plain is a Python subclass of QPushButton built the same way but never given traits, so it
    // can be compared with Described.
    vk::ClassBuilder other(m, "Plain", {plain}, "A push button of a Python class, without traits.", __FILE__);
    other.finish();
    add_function(m, "describe", {arg("widget")},
                 vk::make_impl([](py::object widget) { vk::give_accessible(widget, traits); }));
    add_function(m, "tell_changed", {arg("widget"), arg("event")},
                 vk::make_impl([](py::object widget, py::object event) {
                     // The std::string from utf8 lives until the end of the statement, so c_str()
                     // stays valid for the call.
                     vk::accessible_changed(widget, vk::utf8(event).c_str());
                 }));
    add_function(m, "tell_state_changed", {arg("widget"), arg("flag")},
                 vk::make_impl([](py::object widget, py::object flag) {
                     vk::accessible_state_changed(widget, vk::utf8(flag).c_str());
                 }));
}

VELKIN_MODULE(layer_probe, m) {
    m.import_names("qtpy.QtCore", {"QObject", "Signal", "Slot", "Property", "QTimer"});
    m.import_names("qtpy.QtWidgets", {"QWidget", "QProxyStyle", "QPushButton"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("qtpy.QtGui", {"QPainter", "QColor", "QAccessible"});
    m.import_names("typing", {"Union", "Dict", "List", "Callable"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("velkin.material.utils.validate_params", {"_validate_param"});
    G.bind(m);
    // The define_ calls follow G.bind. Each adds its classes or functions to the module
    // independently of the others.
    define_probe(m);
    define_painter(m);
    define_focus_button(m);
    define_focus_chain(m);
    define_metrics(m);
    define_counter(m);
    define_holder(m);
    define_half_built(m);
    define_helpers(m);
    define_snapshot(m);
    define_follower(m);
    define_numbers(m);
    define_tagged(m);
    define_checked(m);
    define_star_import(m);
    define_number_values(m);
    define_pyops(m);
    define_props(m);
    define_edges(m);
    define_alive(m);
    define_values(m);
    define_text_paths(m);
    define_tab_order(m);
    define_style_sheet(m);
    define_described(m);
    define_ring_colours(m);
    define_uncounted(m);
    define_direction(m);
    define_chained(m);
}
