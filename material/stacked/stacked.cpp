// Stacked container: a QStackedWidget whose pages are given at construction,
// whose current page can follow an index `State`, and which can make pages
// current by their class and the `_name` they carry.
#include <cmath>

#include "velkin/core.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kClassDoc = R"(Shows one of several pages at a time.

Stacked(id=None, key=None, index=0, stackingMode=None, children=None)

    id (str or None), key: accepted and not used.
    index (int or State): the page shown; a State is followed for the
        container's life (None, and an index that names no page, are
        ignored).
    stackingMode (QStackedLayout.StackingMode or None): how the layout
        stacks its pages.
    children (list of QWidget or None): the pages, in order; every entry
        is checked before any is taken, and a refused construction gives
        the pages back.

show_child(type, name) makes current every descendant of class `type`
whose `_name` equals `name`, in turn; only pages can become current.)";

// ---------------------------------------------------------------- construction

void construct(vk::Call& c) {
    py::object self = c[0];
    vk::require_exact_type(c[1], "id", py::type::of(py::str()), true);
    vk::require_exact_type(c[5], "children", py::type::of(py::list()), true);
    c.super().attr("__init__"_n)();
    py::setattr(self, "_index"_n, c[3]);
    py::setattr(self, "_stackingMode"_n, c[4]);
    py::setattr(self, "_children"_n, c[5]);
    // A step after the pages are adopted can still fail (a stacking mode or
    // an index Qt refuses); the caller's pages must not die with the container.
    vk::HandBack hand_back(self, c[5]);
    call_method(self, "_initUI");
    hand_back.keep();
}

// Every entry is checked before any becomes a page.
void check_pages(py::handle self, const py::tuple& pages) {
    py::object widget = G("QWidget");
    for (auto page : pages) {
        // Qt takes None for "no widget" here and then dereferences it.
        if (page.is_none()) vk::type_error("children entries must be QWidgets, but got None");
        if (!vk::is_instance(page, widget)) {
            vk::type_error("children entries must be QWidgets, but got " +
                           vk::utf8(py::type::handle_of(page).attr("__name__"_n)));
        }
        vk::refuse_holder(page, self, "children", "container");
    }
}

void init_ui(py::object self) {
    self.attr("layout"_n)().attr("setContentsMargins"_n)(0, 0, 0, 0);
    py::object children = self.attr("_children"_n);
    if (py::isinstance<py::list>(children) && py::len(children) > 0) {
        py::tuple pages = vk::snapshot(children);
        check_pages(self, pages);
        // A page's own event handlers run as it is added: each page is
        // checked again as one step with Qt's own addWidget.
        py::object add = G("QStackedWidget").attr("addWidget"_n);
        for (auto page : pages) vk::adopt(page, self, "children", "container", [&] { return add(self, page); });
        self.attr("setCurrentWidget"_n)(pages[0]);
    }
    py::object mode = self.attr("_stackingMode"_n);
    if (truthy(mode)) self.attr("layout"_n)().attr("setStackingMode"_n)(mode);
    call_method(self, "_setDefaultIndex");
    call_method(self, "_connectSignals");
}

// ---------------------------------------------------------------- the index

// Shows the page at `index`. None, and a number that names no page (however
// large: Qt's own int could not hold it), leave the page as it is. Qt cuts a
// fraction toward zero, so the page a fraction names is found the same way.
void show_index(py::object self, py::object index) {
    if (index.is_none()) return;
    if (const auto number = vk::number_value(index)) {
        const double page = std::trunc(*number);
        if (!std::isfinite(page) || page < 0 || page >= vk::real_number(self.attr("count"_n)())) return;
    }
    self.attr("setCurrentIndex"_n)(index);
}

// The index as given, or a State's current value.
void set_default_index(py::object self) {
    show_index(self, vk::current_value(self.attr("_index"_n), G("State")));
}

void connect_signals(py::object self) {
    py::object index = self.attr("_index"_n);
    if (!vk::is_instance(index, G("State"))) return;
    index.attr("valueChanged"_n).attr("connect"_n)(self.attr("_on_index_changed"_n));
}

void on_index_changed(py::object self, py::object value) { show_index(self, value); }

// ---------------------------------------------------------------- pages by name

void show_child(py::object self, py::object type, py::object name) {
    for (auto child : vk::snapshot(self.attr("findChildren"_n)(type))) {
        if (!py::hasattr(child, "_name"_n)) continue;
        if (py::object(child.attr("_name"_n)).equal(name)) self.attr("setCurrentWidget"_n)(child);
    }
}

void define_stacked(vk::Module& m) {
    vk::ClassBuilder cls(m, "Stacked", {G("QStackedWidget")}, kClassDoc, __FILE__);
    cls.def("__init__",
            {arg("id", py::none()).annotated("str"), arg("key", py::none()).annotated("object"),
             arg("index", 0).annotated("Optional[Union[State, int]]"),
             arg("stackingMode", py::none()).annotated("QStackedLayout"),
             arg("children", py::none()).annotated("list[QWidget]")},
            "", construct);
    cls.def("_initUI", {}, "Sets up the margins, the pages, the stacking mode and the index.", init_ui);
    cls.def("_setDefaultIndex", {}, "Shows the page at the given index.", set_default_index);
    cls.def("_connectSignals", {}, "Follows an index State.", connect_signals);
    cls.def("_on_index_changed", {arg("value")}, "Shows the page at a new index.", on_index_changed);
    cls.def("show_child", {arg("type"), arg("name")},
            "Makes current, in turn, every descendant of class `type` whose `_name` equals `name`.", show_child);
    cls.finish();
}

}  // namespace

VELKIN_MODULE(stacked, m) {
    m.import_names("typing", {"Optional", "Union"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("qtpy.QtWidgets", {"QStackedWidget", "QStackedLayout", "QWidget", "QVBoxLayout"});
    G.bind(m);
    define_stacked(m);
}
