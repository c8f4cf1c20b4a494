// Belmast: a dialog's header bar, a title, a gap and a close button that
// hides the dialog. Built once; it reacts to nothing but the close click.
#include "velkin/core.h"

namespace py = pybind11;
using vk::arg;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(A dialog header: a title, a gap and a close button.

Arguments:
    parent (QWidget or None): the dialog; its hide_dialog() is the close button's action.
        Without one (no parent, or a parent without hide_dialog) the close
        button hides the header's own window.
    title (str, State, callable or None, default "Information"): the title
        text; any other value is shown as its text, and one that str() cannot
        write (nor a State's value, when given) is refused with a ValueError
        that names it.
    align (str, default "right"): "left" shows only the close button at the
        left edge; any other text shows the title, the gap and the close
        button at the right.

The close button is named "Close" (its accessible name and its tooltip) in
the current language, and follows language changes; Tab reaches it where
the header stands in the dialog. A parent that is no widget is refused with
a TypeError that names it.)";

const char* const kCloseIcon = ":/round/resource_velkin/round/close.svg";

// What the close button calls: the dialog's own `hide_dialog` (read once, as
// the member itself), or else hiding the window the header sits in.
py::object close_action(py::object self, py::object parent) {
    py::object hide_dialog = py::getattr(parent, "hide_dialog"_n, py::handle());
    if (hide_dialog) return hide_dialog;
    return vk::weak_slot(self, [](py::object header) { header.attr("window"_n)().attr("hide"_n)(); });
}

py::object close_button(py::object self, py::object parent) {
    py::object button = vk::call_kw(G("IconButton"), {{"onClick"_n, close_action(self, parent)},
                                                      {"icon"_n, py::str(kCloseIcon)},
                                                      {"variant"_n, py::str("soft")}});
    vk::set_member(self, "_close_button"_n, button);
    return button;
}

// The close button shows only an icon: its name, also its tooltip, says what
// it does, in the current language. A name someone else gave it stays.
void retranslate_ui(py::object self) {
    py::object button = self.attr("_close_button"_n);
    if (!vk::is_alive(button)) return;
    py::object present = button.attr("accessibleName"_n)();
    py::object given = py::getattr(self, "_close_name"_n, py::none());
    if (truthy(present) && !present.equal(given)) return;
    py::object name = G("translate")(py::str("Close"));
    button.attr("setAccessibleName"_n)(name);
    button.attr("setToolTip"_n)(name);
    vk::set_member(self, "_close_name"_n, name);
}

py::object gap() {
    py::object policy = G("QSizePolicy").attr("Policy"_n);
    return G("QSpacerItem")(448, 20, policy.attr("Expanding"_n), policy.attr("Minimum"_n));
}

void construct(py::object self, py::object parent, py::object title, py::object align) {
    vk::require_exact_type(align, "align", "str", false);
    static py::handle widget = py::object(py::module_::import("qtpy.QtWidgets").attr("QWidget")).release();
    if (!parent.is_none() && !vk::is_instance(parent, widget)) {
        vk::invalid_type("velkin.material.belmast", "parent", "QWidget | None", parent);
    }
    // A callable title is called with no argument to show it; one that cannot be is refused here, by name.
    // (a State's value too, as it holds it now)
    py::object held_or_given = vk::current_value(title, G("State"));
    vk::require_arity("velkin.material.belmast", "title", held_or_given, 0, vk::is_instance(title, G("State")));
    // Any other title is shown as its text: one str() cannot write never shows.
    if (!held_or_given.is_none() && !PyCallable_Check(held_or_given.ptr())) {
        try {
            (void)py::str(held_or_given);
        } catch (py::error_already_set& e) {
            vk::invalid_value("velkin.material.belmast", "title", "a value str() can write", title, e);
        }
    }
    G("QFrame").attr("__init__"_n)(self, parent);
    G("QFrame").attr("setLayout"_n)(self, G("QHBoxLayout")());
    // Each part reaches the header's layout through Qt, whatever a subclass's layout() answers.
    auto layout = [&self]() { return G("QFrame").attr("layout"_n)(self); };
    if (align.equal(py::str("left"))) {
        layout().attr("addWidget"_n)(close_button(self, parent));
        layout().attr("addItem"_n)(gap());
    } else {
        layout().attr("addWidget"_n)(vk::call_kw(G("Typography"), {{"text"_n, title}, {"variant"_n, py::str("h3")}}));
        layout().attr("addItem"_n)(gap());
        layout().attr("addWidget"_n)(close_button(self, parent));
    }
    vk::call_method(self, "retranslateUi");
    G("i18n").attr("langChanged"_n).attr("connect"_n)(self.attr("retranslateUi"_n));
}

void define_belmast(vk::Module& m) {
    vk::ClassBuilder cls(m, "Belmast", {G("QFrame")}, kClassDoc, __FILE__);
    cls.def("__init__",
            {arg("parent", py::none()),
             arg("title", "Information").annotated("Optional[Union[State, str, Callable]]"),
             arg("align", "right").annotated("str")},
            "", construct);
    cls.def("retranslateUi", {}, "Name the close button in the current language.", retranslate_ui);
    cls.finish();
}

}  // namespace

VELKIN_MODULE(belmast, m) {
    m.import_names("typing", {"Callable", "Optional", "Union"});
    m.import_names("qtpy.QtWidgets", {"QHBoxLayout", "QFrame", "QSpacerItem", "QSizePolicy"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("..typography.typography", {"Typography"});
    m.import_names("..button", {"IconButton"});
    m.import_names("velkin.i18n.use_translation", {"i18n", "translate"});
    G.bind(m);
    define_belmast(m);
}
