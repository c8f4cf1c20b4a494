#include "velkin/accessible.h"

#include <string>
#include <utility>

#include "velkin/alive.h"
#include "velkin/function.h"
#include "velkin/klass.h"
#include "velkin/names.h"
#include "velkin/pyops.h"

namespace vk {
namespace {

using namespace literals;

// Where a class or a widget keeps its traits: a tuple of the five trait
// functions, None where not given.
constexpr const char* kTraits = "_vk_accessible";
using Slot = int;
constexpr Slot kRole = 0, kText = 1, kState = 2, kChildren = 3, kPresses = 4, kSlots = 5;

struct QtNames {
    py::object accessible, widget_class, button_click, name_text, description_text, query, event, state_event,
        state, accessible_name, accessible_description, is_enabled, is_active, single_shot;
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
                           accessible.attr("isActive"),
                           py::module_::import("qtpy.QtCore").attr("QTimer").attr("singleShot")};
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

bool presses(const Subject& s) {
    py::object trait = s.trait(kPresses);
    return !trait.is_none() && truthy(trait(s.widget));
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
            if (s && presses(s) && truthy(qt().is_enabled(s.widget))) {
                names.insert(0, c[0].attr("pressAction"_n)());
            }
            return std::move(names);
        },
        [](Call& c) { return c.super().attr("actionNames"_n)(); });
    cls.def_override(
        "doAction", {arg("name")}, "Press clicks where the traits say so; anything else is Qt's.",
        [](Call& c) -> py::object {
            Subject s = subject_of(c[0]);
            if (s && presses(s) && c[1].equal(c[0].attr("pressAction"_n)())) {
                if (truthy(qt().is_enabled(s.widget))) qt().button_click(s.widget);
                return py::none();
            }
            return c.super().attr("doAction"_n)(c[1]);
        });
}

// What every module's copy of the layer shares, through pybind11's shared
// data: the interface class, and the widgets with traits for which Qt made
// its own interface while no one listened (Qt 6.8 makes one for every widget
// as soon as it says anything; a widget given traits after it was built has
// one too), to be dropped once someone listens.
struct Shared {
    py::object interface_class, flush, probe_class;
    // Weak references to the widgets, each let go as its widget goes. Noted
    // from Qt's call of the factory, at whatever depth: in C alone.
    py::set stale;
    py::object forget;  // the references' callback
    bool flush_due = false;
    int eager = -1;  // whether this Qt makes interfaces while no one listens; -1: not yet known
};
Shared& shared();

void note_stale(Shared& s, py::handle widget) {
    PyObject* ref = PyWeakref_NewRef(widget.ptr(), s.forget.ptr());
    if (!ref) throw py::error_already_set();
    s.stale.add(py::reinterpret_steal<py::object>(ref));
}

// Drops the interfaces Qt made of its own for the widgets in `stale`, so that
// the next question about each reaches the factory.
void drop_own(py::handle widget) {
    const QtNames& q = qt();
    py::object made = q.query(widget);
    if (made.is_none() || is_instance(made, shared().interface_class)) return;
    py::object id = q.accessible.attr("uniqueId"_n)(made);
    made = py::object();  // the wrapper goes before what it wraps
    q.accessible.attr("deleteAccessibleInterface"_n)(id);
}

void flush_stale() {
    Shared& s = shared();
    s.flush_due = false;
    py::tuple refs = snapshot(s.stale);
    PySet_Clear(s.stale.ptr());
    for (auto ref : refs) {
        py::object widget = py::reinterpret_borrow<py::object>(ref)();
        if (!widget.is_none() && is_alive(widget)) drop_own(widget);  // a wrapper may outlive its widget
    }
}

// Answers for a widget that carries traits whose role is not None, while
// someone listens; anything else is left to the next factory and, in the
// end, to Qt. While no one listens it makes nothing (Qt 6.8 asks for every
// widget that says anything, and the binding keeps each interface a Python
// factory made until the application quits) and notes the widget instead.
// The first question once someone listens has those notes dropped, on the
// next event-loop turn: never while Qt is using an interface it may drop.
py::object make_factory() {
    FunctionSpec spec;
    spec.name = "accessible_factory";
    spec.doc = "The interface of a widget that carries accessible traits, else None.";
    spec.params = {arg("key"), arg("object")};
    spec.file = __FILE__;
    spec.is_override = true;
    spec.counts_depth = false;  // asked at whatever depth the program stands; its own work is bounded
    spec.impl = [](Call& c) -> py::object {
        const QtNames& q = qt();
        Shared& s = shared();
        const bool listening = truthy(q.is_active());
        if (listening && !s.flush_due && s.stale.size() > 0) {
            s.flush_due = true;
            q.single_shot(0, s.flush);
        }
        py::object object = c[1];
        if (!is_instance(object, q.widget_class)) return py::none();
        if (is_instance(object, s.probe_class)) {
            if (!listening) s.eager = 1;
            return py::none();
        }
        py::object traits = py::getattr(object, kTraits, py::none());
        if (traits.is_none()) return py::none();
        if (!listening) {
            note_stale(s, object);
            return py::none();
        }
        py::object role = traits[py::int_(kRole)](object);
        if (role.is_none()) return py::none();
        return s.interface_class(object, role);
    };
    return make_function(std::move(spec));
}

// The factory is installed once per process, by the first copy that asks.
Shared& shared() {
    static const char* const kKey = "velkin.accessible.shared";
    if (void* made = py::get_shared_data(kKey)) return *static_cast<Shared*>(made);
    auto* s = new Shared();  // kept for the life of the process, as Qt keeps the factory
    py::set_shared_data(kKey, s);
    py::object home = py::module_::import("types").attr("ModuleType")("velkin.accessible");
    ClassBuilder cls(py::reinterpret_borrow<py::module_>(home), "AccessibleWidget",
                     {py::module_::import("qtpy.QtWidgets").attr("QAccessibleWidget")},
                     "What a widget with accessible traits tells assistive technology.", __FILE__);
    define_members(cls);
    s->interface_class = cls.finish();
    FunctionSpec flush;
    flush.name = "drop_stale_interfaces";
    flush.file = __FILE__;
    flush.is_override = true;  // run by Qt's timer: reported, never raised
    flush.impl = [](Call&) -> py::object {
        flush_stale();
        return py::none();
    };
    s->flush = make_function(std::move(flush));
    FunctionSpec forget;
    forget.name = "forget_stale_widget";
    forget.params = {arg("reference")};
    forget.file = __FILE__;
    forget.is_override = true;  // run as a widget goes: reported, never raised
    forget.counts_depth = false;
    forget.impl = [](Call& c) -> py::object {
        if (PySet_Discard(shared().stale.ptr(), c[0].ptr()) < 0) throw py::error_already_set();
        return py::none();
    };
    s->forget = make_function(std::move(forget));
    ClassBuilder probe(py::reinterpret_borrow<py::module_>(home), "EagerProbe", {qt().widget_class},
                       "A widget that says something once, to learn whether Qt then makes its interface.",
                       __FILE__);
    s->probe_class = probe.finish();
    qt().accessible.attr("installFactory"_n)(make_factory());
    return *s;
}

// Whether this Qt makes a widget's interface as soon as the widget says
// anything, while no one listens (Qt 6.8 does): learnt once, from a widget
// that says its name.
bool makes_interfaces_unasked(Shared& s) {
    if (s.eager < 0) {
        s.eager = 0;
        py::object probe = s.probe_class();
        probe.attr("setAccessibleName"_n)("probe");
        py::module_::import("shiboken6").attr("delete")(probe);
    }
    return s.eager == 1;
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
    shared();
    py::tuple out(kSlots);
    out[kRole] = function_or_none("role", {arg("widget")}, make_impl(std::move(traits.role)));
    out[kText] = traits.text ? function_or_none("text", {arg("widget"), arg("which")}, make_impl(std::move(traits.text)))
                             : py::none();
    out[kState] = traits.state
                      ? function_or_none("state", {arg("widget"), arg("state")}, make_impl(std::move(traits.state)))
                      : py::none();
    out[kChildren] = traits.children ? function_or_none("children", {arg("widget")}, make_impl(std::move(traits.children)))
                                     : py::none();
    out[kPresses] = traits.presses ? function_or_none("presses", {arg("widget")}, make_impl(std::move(traits.presses)))
                                   : py::none();
    return std::move(out);
}

void give_accessible(py::handle target, py::handle traits) {
    if (PyType_Check(target.ptr())) {
        py::setattr(target, kTraits, traits);
        return;
    }
    set_member(target, name(kTraits), traits);
    // A widget given traits after it was built may already have an
    // interface of Qt's (Qt makes one as soon as it says anything, while
    // someone listens, and Qt 6.8 always): dropped now while someone
    // listens, else once someone does.
    Shared& s = shared();
    if (truthy(qt().is_active())) drop_own(target);
    else if (makes_interfaces_unasked(s)) note_stale(s, target);
}

bool accessible_listening() { return truthy(qt().is_active()); }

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
