#include "velkin/accessible.h"

#include <string>
#include <utility>

#include "velkin/function.h"
#include "velkin/klass.h"
#include "velkin/names.h"

namespace vk {
namespace {

using namespace literals;

// Where a class or a widget keeps its traits: a tuple of the four trait
// functions (None where not given) and whether Press clicks.
constexpr const char* kTraits = "_vk_accessible";
using Slot = int;
constexpr Slot kRole = 0, kText = 1, kState = 2, kChildren = 3, kPresses = 4, kSlots = 5;

struct QtNames {
    py::object accessible, widget_class, button_click, name_text, description_text, query, event, state_event,
        state, accessible_name, accessible_description, is_enabled, is_active;
};

const QtNames& qt() {
    static const QtNames* names = [] {
        py::module_ gui = py::module_::import("qtpy.QtGui");
        py::module_ widgets = py::module_::import("qtpy.QtWidgets");
        py::object accessible = gui.attr("QAccessible");
        py::object widget = widgets.attr("QWidget");
        py::object text = accessible.attr("Text");
        return new QtNames{accessible,
                           widget,
                           widgets.attr("QAbstractButton").attr("click"),
                           text.attr("Name"),
                           text.attr("Description"),
                           accessible.attr("queryAccessibleInterface"),
                           gui.attr("QAccessibleEvent"),
                           gui.attr("QAccessibleStateChangeEvent"),
                           accessible.attr("State"),
                           widget.attr("accessibleName"),
                           widget.attr("accessibleDescription"),
                           widget.attr("isEnabled"),
                           accessible.attr("isActive")};
    }();
    return *names;
}

// The interface's widget and its traits; no widget (gone) or no traits
// leaves `traits` null, and Qt's default answers.
struct Subject {
    py::object widget, traits;
    explicit operator bool() const { return bool(traits); }
    py::object trait(Slot slot) const { return traits ? py::object(traits[py::int_(slot)]) : py::none(); }
};

Subject subject_of(py::handle interface) {
    Subject s;
    py::object widget = interface.attr("widget"_n)();
    if (widget.is_none()) return s;
    py::object traits = py::getattr(widget, kTraits, py::none());
    if (traits.is_none()) return s;
    s.widget = widget;
    s.traits = traits;
    return s;
}

// The widgets the children trait gives, or none when the widget has no such trait.
py::object listed_children(const Subject& s) {
    py::object children = s.trait(kChildren);
    if (children.is_none()) return py::none();
    return snapshot(children(s.widget));
}

void define_members(ClassBuilder& cls) {
    cls.def("__init__", {arg("widget"), arg("role")}, "", [](Call& c) { c.super().attr("__init__"_n)(c[1], c[2]); });
    cls.def_override(
        "role", {}, "The traits' role, else Qt's.",
        [](Call& c) -> py::object {
            Subject s = subject_of(c[0]);
            py::object role = s ? s.trait(kRole)(s.widget) : py::none();
            return role.is_none() ? c.super().attr("role"_n)() : role;
        },
        [](Call& c) { return c.super().attr("role"_n)(); });
    cls.def_override(
        "text", {arg("which")}, "A name or description the program set, else the traits', else Qt's.",
        [](Call& c) -> py::object {
            py::object which = c[1];
            Subject s = subject_of(c[0]);
            py::object text = s.trait(kText);
            const QtNames& q = qt();
            const bool name = which.equal(q.name_text), description = which.equal(q.description_text);
            if (!text.is_none() && (name || description)) {
                py::object own = (name ? q.accessible_name : q.accessible_description)(s.widget);
                if (!truthy(own)) {
                    py::object given = text(s.widget, which);
                    if (!given.is_none()) return given;
                }
            }
            return c.super().attr("text"_n)(which);
        },
        [](Call& c) { return c.super().attr("text"_n)(c[1]); });
    cls.def_override(
        "state", {}, "Qt's state, as the traits change it.",
        [](Call& c) -> py::object {
            py::object state = c.super().attr("state"_n)();
            Subject s = subject_of(c[0]);
            py::object change = s.trait(kState);
            if (!change.is_none()) change(s.widget, state);
            return state;
        },
        [](Call& c) { return c.super().attr("state"_n)(); });
    cls.def_override(
        "childCount", {}, "How many children the traits list, else Qt's count.",
        [](Call& c) -> py::object {
            py::object listed = listed_children(subject_of(c[0]));
            return listed.is_none() ? c.super().attr("childCount"_n)() : py::int_(py::len(listed));
        },
        [](Call& c) { return c.super().attr("childCount"_n)(); });
    cls.def_override(
        "child", {arg("index")}, "The interface of the traits' child at `index`, else Qt's.",
        [](Call& c) -> py::object {
            py::object listed = listed_children(subject_of(c[0]));
            if (listed.is_none()) return c.super().attr("child"_n)(c[1]);
            const auto at = c[1].cast<long long>();
            if (at < 0 || at >= static_cast<long long>(py::len(listed))) return py::none();
            return qt().query(listed[py::int_(at)]);
        },
        [](Call& c) { return c.super().attr("child"_n)(c[1]); });
    cls.def_override(
        "indexOfChild", {arg("child")}, "Where `child` stands among the traits' children (-1: not one), else Qt's.",
        [](Call& c) -> py::object {
            py::object listed = listed_children(subject_of(c[0]));
            if (listed.is_none()) return c.super().attr("indexOfChild"_n)(c[1]);
            if (c[1].is_none()) return py::int_(-1);
            py::object object = c[1].attr("object"_n)();
            long long at = 0;
            for (auto widget : listed) {
                if (widget.is(object)) return py::int_(at);
                ++at;
            }
            return py::int_(-1);
        },
        [](Call& c) { return c.super().attr("indexOfChild"_n)(c[1]); });
    cls.def_override(
        "actionNames", {}, "Press first where the traits' widget is a button that acts, then Qt's.",
        [](Call& c) -> py::object {
            py::list names(c.super().attr("actionNames"_n)());
            Subject s = subject_of(c[0]);
            if (s && truthy(s.trait(kPresses)) && truthy(qt().is_enabled(s.widget))) {
                names.insert(0, c[0].attr("pressAction"_n)());
            }
            return std::move(names);
        },
        [](Call& c) { return c.super().attr("actionNames"_n)(); });
    cls.def_override(
        "doAction", {arg("name")}, "Press clicks where the traits say so; anything else is Qt's.",
        [](Call& c) -> py::object {
            Subject s = subject_of(c[0]);
            if (s && truthy(s.trait(kPresses)) && c[1].equal(c[0].attr("pressAction"_n)())) {
                if (truthy(qt().is_enabled(s.widget))) qt().button_click(s.widget);
                return py::none();
            }
            return c.super().attr("doAction"_n)(c[1]);
        });
}

// Answers for a widget that carries traits whose role is not None; anything
// else is left to the next factory and, in the end, to Qt.
py::object make_factory(py::object interface_class) {
    FunctionSpec spec;
    spec.name = "accessible_factory";
    spec.doc = "The interface of a widget that carries accessible traits, else None.";
    spec.params = {arg("key"), arg("object")};
    spec.file = __FILE__;
    spec.is_override = true;
    spec.impl = [interface_class](Call& c) -> py::object {
        py::object object = c[1];
        if (!is_instance(object, qt().widget_class)) return py::none();
        py::object traits = py::getattr(object, kTraits, py::none());
        if (traits.is_none()) return py::none();
        py::object role = traits[py::int_(kRole)](object);
        if (role.is_none()) return py::none();
        return interface_class(object, role);
    };
    return make_function(std::move(spec));
}

// Every module's copy of the layer shares the one factory, and the interface
// class it makes, through pybind11's shared data: the factory is installed
// once per process. Gives the interface class.
py::handle interface_class() {
    static const char* const kKey = "velkin.accessible.interface_class";
    if (void* made = py::get_shared_data(kKey)) return static_cast<PyObject*>(made);
    py::object home = py::module_::import("types").attr("ModuleType")("velkin.accessible");
    ClassBuilder cls(py::reinterpret_borrow<py::module_>(home), "AccessibleWidget",
                     {py::module_::import("qtpy.QtWidgets").attr("QAccessibleWidget")},
                     "What a widget with accessible traits tells assistive technology.", __FILE__);
    define_members(cls);
    py::object made = cls.finish();
    qt().accessible.attr("installFactory"_n)(make_factory(made));  // Qt keeps the factory for the life of the process
    return static_cast<PyObject*>(py::set_shared_data(kKey, made.release().ptr()));
}

py::object function_or_none(std::string name, std::vector<Param> params, Impl impl) {
    if (!impl) return py::none();
    FunctionSpec spec;
    spec.name = std::move(name);
    spec.params = std::move(params);
    spec.file = __FILE__;
    spec.impl = std::move(impl);
    return make_function(std::move(spec));
}

}  // namespace

py::object accessible(AccessibleTraits traits) {
    interface_class();
    py::tuple out(kSlots);
    out[kRole] = function_or_none("role", {arg("widget")}, make_impl(std::move(traits.role)));
    out[kText] = traits.text ? function_or_none("text", {arg("widget"), arg("which")}, make_impl(std::move(traits.text)))
                             : py::none();
    out[kState] = traits.state
                      ? function_or_none("state", {arg("widget"), arg("state")}, make_impl(std::move(traits.state)))
                      : py::none();
    out[kChildren] = traits.children ? function_or_none("children", {arg("widget")}, make_impl(std::move(traits.children)))
                                     : py::none();
    out[kPresses] = py::bool_(traits.presses);
    return std::move(out);
}

void give_accessible(py::handle target, py::handle traits) {
    py::setattr(target, kTraits, traits);
    if (PyType_Check(target.ptr())) return;
    // While assistive technology listens, Qt asks for a widget's interface as
    // soon as the widget says anything, which it may have done while it was
    // built: Qt's interface made then is dropped, so that the next question
    // reaches the factory.
    const QtNames& q = qt();
    if (!truthy(q.is_active())) return;
    py::object made = q.query(target);
    if (made.is_none() || is_instance(made, interface_class())) return;
    py::object id = q.accessible.attr("uniqueId"_n)(made);
    made = py::object();  // the wrapper goes before what it wraps
    q.accessible.attr("deleteAccessibleInterface"_n)(id);
}

void accessible_changed(py::handle widget, const char* event) {
    const QtNames& q = qt();
    if (!truthy(q.is_active())) return;
    py::object kind = q.accessible.attr("Event"_n).attr(name(event));
    q.accessible.attr("updateAccessibility"_n)(q.event(widget, kind));
}

void accessible_state_changed(py::handle widget, const char* flag) {
    const QtNames& q = qt();
    if (!truthy(q.is_active())) return;
    py::object changed = q.state();
    py::setattr(changed, name(flag), py::bool_(true));
    q.accessible.attr("updateAccessibility"_n)(q.state_event(widget, changed));
}

}  // namespace vk
