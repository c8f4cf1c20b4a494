// What assistive technology learns about a widget where Qt's own interface
// for it would tell something false.
//
// Qt answers a screen reader through an accessible interface per object,
// made only when assistive technology first asks, by factories tried in
// turn for each class name of the object, most derived first. For a widget
// class written here Qt knows no interface of its own, so it takes Qt's
// interface for the nearest Qt base: a picture-only avatar would be a push
// button with a Press action that does nothing, a chart an unnamed filler.
// A module that knows better hands the layer a `vk::AccessibleTraits` once
// (a static), and gives it to its class (every widget of it) or to single
// widgets of a Python class it makes (a separator it builds, an item it
// places), before assistive technology asks about them:
//     static const py::handle traits = vk::accessible(picture_traits()).release();
//     vk::give_accessible(cls, traits);
// A plain Qt widget cannot be given traits: Qt's own factory answers for it.
//
// One factory serves the whole process (the first module that needs it
// installs it); it answers only while assistive technology listens
// (QAccessible.isActive()), only for what carries traits, and only when the
// traits' role is not None, leaving everything else to Qt. Its interface
// is a QAccessibleWidget: whatever the traits leave open is Qt's
// QAccessibleWidget default. It holds its widget through Qt's weak pointer
// alone, so it never keeps the widget alive, and Qt deletes it with the
// widget. Its members are overrides of Qt virtuals: an error in a trait is
// reported, and Qt's default answers instead. Qt may ask while the widget
// is still being built (when it first says anything): a trait reads what the
// widget has by then, and the interface asks the traits again at every
// question.
//
// While no one listens the factory makes nothing: Qt 6.8 makes a widget's
// interface as soon as the widget first says anything, listener or not, and
// the binding keeps every interface a Python factory made until the
// application quits. Qt's own interfaces made meanwhile for widgets with
// traits are dropped at the first question once someone listens (the bus
// usually starts listening after the window is built), so the next question
// about each reaches the factory.
#pragma once

#include <functional>

#include <pybind11/pybind11.h>

namespace vk {
namespace py = pybind11;

struct AccessibleTraits {
    // The role (a QAccessible.Role), or None: the widget keeps Qt's own
    // interface. Asked when assistive technology first asks about it.
    std::function<py::object(py::object widget)> role;
    // Its name (`which` is QAccessible.Text.Name) or description
    // (QAccessible.Text.Description), or None for Qt's. A name or
    // description the program set on the widget always wins.
    std::function<py::object(py::object widget, py::object which)> text = nullptr;
    // Changes Qt's state for it (a QAccessible.State, in place).
    std::function<void(py::object widget, py::object state)> state = nullptr;
    // Its accessible children: widgets, in reading order. Without it, Qt's:
    // its child widgets in the order they became its children.
    std::function<py::object(py::object widget)> children = nullptr;
    // Whether Press clicks it now (a button whose Qt interface this one
    // replaces). Without it, never.
    std::function<bool(py::object widget)> presses = nullptr;
};

// The traits as an object to give; make it once and keep it.
py::object accessible(AccessibleTraits traits);

// Gives `traits` to `target`: a class (every widget of it and of its
// subclasses) or one widget of a Python class. An interface Qt made for the
// widget before (while assistive technology listened) is dropped, so the
// traits take effect.
void give_accessible(py::handle target, py::handle traits);

// Whether assistive technology listens: a change worth telling it about
// may be worked out only then.
bool accessible_listening();

// Tells assistive technology, while one listens, that what `widget` says
// has changed: `event` names a QAccessible.Event ("NameChanged",
// "DescriptionChanged").
void accessible_changed(py::handle widget, const char* event);

// The same for a state: `flag` names a QAccessible.State member ("selected").
void accessible_state_changed(py::handle widget, const char* flag);

}  // namespace vk
