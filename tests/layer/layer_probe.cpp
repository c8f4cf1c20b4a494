// A module built only for the layer's own tests: small classes that use each
// piece of the layer the way widget modules do.
#include <cstdio>
#include <stdexcept>

#include "velkin/core.h"

namespace py = pybind11;
using vk::arg;
using namespace vk::literals;

namespace {

vk::Globals G;

// Probe(QObject): signals, a property, slots, overridable calls, errors.
void define_probe(vk::Module& m) {
    vk::ClassBuilder cls(m, "Probe", {G("QObject")}, "A QObject whose members are written in C++.", __FILE__);
    cls.attr("changed", G("Signal")(py::handle(reinterpret_cast<PyObject*>(&PyBaseObject_Type))));
    cls.attr("counted", G("Signal")(py::handle(reinterpret_cast<PyObject*>(&PyLong_Type))));
    py::list things;
    things.append("a");
    things.append("b");
    cls.attr("VALID_THINGS", things);

    cls.def("__init__", {arg("parent", py::none()), vk::varkw()}, "", [](vk::Call& c) {
        py::object self = c[0];
        c.super().attr("__init__")(c[1], **c.varkw());
        py::setattr(self, "calls", py::list());
        py::setattr(self, "_count", py::int_(0));
    });
    cls.def("no_args", {}, "Records a call without arguments.", [](py::object self) {
        self.attr("calls").attr("append")(py::str("no_args"));
    });
    cls.def("one_arg", {arg("value")}, "Records the value it was given.", [](py::object self, py::object value) {
        self.attr("calls").attr("append")(value);
    });
    cls.def("slot_no_args", {}, "A declared slot.", [](py::object self) {
        self.attr("calls").attr("append")(py::str("slot_no_args"));
    });
    cls.decorate(G("Slot")());
    cls.def("slot_object", {arg("value")}, "A declared slot taking an object.", [](py::object self, py::object v) {
        self.attr("calls").attr("append")(v);
    });
    cls.decorate(G("Slot")(py::handle(reinterpret_cast<PyObject*>(&PyBaseObject_Type))));
    cls.def("signature", {arg("count", 1).annotated("Union[State, int]"), arg("name", "x").annotated("str"),
                          vk::varargs(), vk::kwonly("flag", false), vk::varkw()},
            "Returns what it was given.", [](vk::Call& c) {
                return py::make_tuple(c[1], c[2], c.varargs(), c[3], c.varkw());
            });
    cls.def("hook", {}, "Overridable: what `run_hook` reports.", [](py::object) { return py::str("c++"); });
    cls.def("run_hook", {}, "Calls `self.hook()` through the instance.",
            [](py::object self) { return vk::call_method(self, "hook"); });
    cls.def("fail_python", {}, "Raises ValueError.", [](py::object) { vk::value_error("bad value"); });
    cls.def("fail_cpp", {}, "Throws a C++ exception.", [](py::object) -> py::object {
        throw std::runtime_error("c++ failure");
    });
    cls.def("fail_in_hook", {}, "Raises from a nested Python call.",
            [](py::object self) { return vk::call_method(self, "hook", 1, 2, 3); });
    cls.def("check_exact", {arg("value")}, "Accepts exactly a str or None.", [](vk::Call& c) {
        vk::require_exact_type(c[1], "value", py::type::of(py::str()), true);
        return c[1];
    });
    cls.def("say", {arg("text")}, "Writes a diagnostic line.", [](py::object, py::object text) {
        vk::print_line(text.cast<std::string>());
    });
    cls.def("get_count", {}, "", [](py::object self) { return py::getattr(self, "_count"); });
    cls.def("set_count", {arg("value")}, "", [](py::object self, py::object value) {
        py::setattr(self, "_count", value);
        self.attr("counted").attr("emit")(value);
    });
    cls.def("watch_later", {}, "A slot that lives as long as the probe, without keeping it alive.",
            [](py::object self) {
                return vk::weak_slot(self, [](py::object target) {
                    target.attr("calls").attr("append")(py::str("weak"));
                });
            });
    cls.def_cached_classmethod("square", {arg("n")}, "A cached class-level computation.",
                               [](py::object cls, py::object n) {
                                   cls.attr("computed").attr("append")(n);
                                   return n * n;
                               });
    cls.attr("computed", py::list());
    cls.def("later", {arg("value")}, "A coroutine that yields once, then returns value * 2.",
            [](py::object, py::object value) {
                auto yielded = std::make_shared<bool>(false);
                return vk::make_coroutine("later", "Probe.later", [value, yielded](py::object) {
                    if (!*yielded) {
                        *yielded = true;
                        return vk::suspend(py::none());
                    }
                    return vk::finished(value * py::int_(2));
                });
            });
    cls.finish();
}

// Painter(QWidget): Qt virtuals written in C++.
void define_painter(vk::Module& m) {
    vk::ClassBuilder cls(m, "Painter", {G("QWidget")}, "A widget whose event handlers are written in C++.", __FILE__);
    cls.attr("sizes", py::list());
    cls.def("resizeEvent", {arg("event")}, "Records the new size.", [](py::object self, py::object event) {
        py::object size = event.attr("size")();
        self.attr("sizes").attr("append")(py::make_tuple(size.attr("width")(), size.attr("height")()));
        G("QWidget").attr("resizeEvent")(self, event);
    });
    cls.def("paintEvent", {arg("event")}, "Fails, to show how errors from Qt virtuals are reported.",
            [](py::object) { vk::value_error("paint failed"); });
    cls.finish();
}

// Counter(QObject) with a Qt Property whose accessors are C++ functions.
void define_counter(vk::Module& m) {
    vk::ClassBuilder cls(m, "Counter", {G("QObject")}, "", __FILE__);
    py::object getter = cls.function("value", {arg("self")}, "", [](py::object self) {
        return py::getattr(self, "_value", py::int_(0));
    });
    py::object setter = cls.function("setValue", {arg("self"), arg("v")}, "", [](py::object self, py::object v) {
        py::setattr(self, "_value", v);
    });
    cls.attr("value", G("Property")(py::handle(reinterpret_cast<PyObject*>(&PyLong_Type)), getter, setter));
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
        return vk::call_kw(fn, {{"b"_n, py::int_(2)}, {"a"_n, py::int_(1)}});
    });
    m.object().attr("call_keywords") = vk::make_function(std::move(kw));

    vk::FunctionSpec names;
    names.name = "reused_buffer_names";
    names.module = m.object();
    names.impl = vk::make_impl([](vk::Call&) {
        // One buffer holding two texts in turn must give two names.
        char buffer[8] = "alpha";
        py::object first = py::reinterpret_borrow<py::object>(vk::name(buffer));
        std::snprintf(buffer, sizeof buffer, "beta");
        py::object second = py::reinterpret_borrow<py::object>(vk::name(buffer));
        py::object again = py::reinterpret_borrow<py::object>(vk::name("_get_", "beta"));
        return py::make_tuple(first, second, again, py::bool_(vk::name("alpha").ptr() == first.ptr()));
    });
    m.object().attr("reused_buffer_names") = vk::make_function(std::move(names));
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
        for (auto item : vk::snapshot(items)) seen.append(body(item));
        return seen;
    });
    m.object().attr("for_each_snapshot") = vk::make_function(std::move(spec));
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
    global.impl = vk::make_impl([](py::object name) { return G(py::handle(name)); });
    m.object().attr("module_global") = vk::make_function(std::move(global));
}

VELKIN_MODULE(layer_probe, m) {
    m.import_names("qtpy.QtCore", {"QObject", "Signal", "Slot", "Property"});
    m.import_names("qtpy.QtWidgets", {"QWidget"});
    G.bind(m);
    define_probe(m);
    define_painter(m);
    define_counter(m);
    define_helpers(m);
    define_snapshot(m);
    define_alive(m);
}
