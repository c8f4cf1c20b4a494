// Stacked container: a QStackedWidget whose pages are given at construction,
// whose current page can follow an index `State`, and which can make pages
// current by their class and the `_name` they carry.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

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
    index (int, State or None): the page shown. A whole number is shown as
        the container is built and must be 0 or the position of a page
        given. A State, holding a whole number or None, is followed for the
        container's life; None, and a number that names no page, leave the
        page as it is.
    stackingMode (QStackedLayout.StackingMode or None): how the layout
        stacks its pages.
    children (list of QWidget or None): the pages, in order; every entry
        is checked before any is taken, and a refused construction gives
        the pages back.

A prop that can never work is refused when the container is built, with a
TypeError or ValueError that names the prop, what is accepted and what was
given; a later value of the index State that is no whole number or None is
refused the same way as it arrives.

show_child(type, name) makes current every descendant of class `type`
whose `_name` equals `name`, in turn; only pages can become current.)";

// ---------------------------------------------------------------- props that can never work

const char* const kModule = "velkin.material.stacked";
const char* const kIndexHeld = "State holding int | None";

// A whole number as Python takes one (an int, a bool, anything with
// __index__); a float names no page, nor does a value whose __index__ fails.
bool is_whole(py::handle value) {
    try {
        vk::index_clamped(value);
        return true;
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_Exception)) throw;
        return false;
    }
}

// Every entry must be a widget; a widget listed twice is one page.
std::size_t count_pages(py::handle children) {
    if (children.is_none()) return 0;
    py::object widget = G("QWidget"_n);
    py::tuple entries = vk::snapshot(children);
    std::vector<PyObject*> pages;
    pages.reserve(entries.size());
    for (std::size_t at = 0; at < entries.size(); ++at) {
        py::handle entry = entries[at];
        if (entry.is_none() || !vk::is_instance(entry, widget)) {
            vk::invalid_type(kModule, "children", "QWidget at position " + std::to_string(at), entry);
        }
        if (std::find(pages.begin(), pages.end(), entry.ptr()) == pages.end()) pages.push_back(entry.ptr());
    }
    return pages.size();
}

// A plain index is shown once, as the container is built: it must be 0 (the
// first page, or none) or name one of the pages given. A State's value may
// name a page added later, so only its type is checked.
void check_index(py::handle index, std::size_t pages) {
    if (index.is_none()) return;
    if (vk::is_instance(index, G("State"_n))) {
        py::object value = index.attr("value"_n);
        if (!value.is_none() && !is_whole(value)) {
            vk::invalid_type(kModule, "index", kIndexHeld, value, true);
        }
        return;
    }
    if (!is_whole(index)) vk::invalid_type(kModule, "index", "int | State | None", index);
    const Py_ssize_t at = vk::index_clamped(index);
    if (at == 0 || (at > 0 && static_cast<std::size_t>(at) < pages)) return;
    vk::invalid_value(kModule, "index",
                      pages == 0   ? std::string("0: no pages are given")
                      : pages == 1 ? std::string("0, the position of the one page given")
                                   : "0 to " + std::to_string(pages - 1) + ", the positions of the pages given",
                      index);
}

void check_stacking_mode(py::handle mode) {
    if (mode.is_none() || vk::is_instance(mode, G("QStackedLayout").attr("StackingMode"_n))) return;
    vk::invalid_type(kModule, "stackingMode", "QStackedLayout.StackingMode | None", mode);
}

// ---------------------------------------------------------------- construction

void construct(vk::Call& c) {
    py::object self = c[0];
    vk::require_exact_type(c[1], "id", py::type::of(py::str()), true);
    vk::require_exact_type(c[5], "children", py::type::of(py::list()), true);
    check_index(c[3], count_pages(c[5]));
    check_stacking_mode(c[4]);
    c.super_call("__init__"_n, {});
    vk::set_member(self, "_index"_n, c[3]);
    vk::set_member(self, "_stackingMode"_n, c[4]);
    vk::set_member(self, "_children"_n, c[5]);
    // A step after the pages are adopted can still fail (a stacking mode or
    // an index Qt refuses); the caller's pages must not die with the container.
    vk::HandBack hand_back(self, c[5]);
    call_method(self, "_initUI"_n);
    hand_back.keep();
}

// Every entry is checked before any becomes a page (Qt takes None for "no
// widget" and then dereferences it).
void check_pages(py::handle self, const py::tuple& pages) {
    count_pages(pages);
    for (auto page : pages) vk::refuse_holder(page, self, "children", "container");
}

// The container's own stacked layout, as Qt keeps it.
py::object own_layout(py::handle self) { return G("QWidget"_n).attr("layout"_n)(self); }

void init_ui(py::object self) {
    call_method(own_layout(self), "setContentsMargins"_n, 0, 0, 0, 0);
    py::object children = self.attr("_children"_n);
    if (py::isinstance<py::list>(children) && py::len(children) > 0) {
        py::tuple pages = vk::snapshot(children);
        check_pages(self, pages);
        // A page's own event handlers run as it is added: each page is
        // checked again as one step with Qt's own addWidget.
        py::object add = G("QStackedWidget"_n).attr("addWidget"_n);
        for (auto page : pages) vk::adopt(page, self, "children", "container", [&] { return add(self, page); });
        call_method(self, "setCurrentWidget"_n, pages[0]);
    }
    py::object mode = self.attr("_stackingMode"_n);
    if (truthy(mode)) own_layout(self).attr("setStackingMode"_n)(mode);
    call_method(self, "_setDefaultIndex"_n);
    call_method(self, "_connectSignals"_n);
}

// ---------------------------------------------------------------- the index

// Shows the page at `index`. None, and a whole number that names no page
// (however large: Qt's own int could not hold it), leave the page as it is;
// anything else is no index at all. Qt itself ignores a number within its
// int that names no page.
void show_index(py::object self, py::object index) {
    if (index.is_none()) return;
    if (!is_whole(index)) vk::invalid_type(kModule, "index", kIndexHeld, index, true);
    const Py_ssize_t page = vk::index_clamped(index);
    if (page < 0 || page > std::numeric_limits<int>::max()) return;
    call_method(self, "setCurrentIndex"_n, page);
}

// The index as given, or a State's current value.
void set_default_index(py::object self) {
    py::object index = self.attr("_index"_n);
    if (!vk::is_instance(index, G("State"_n))) {
        // Whatever a subclass stored is its own. Adding the pages made the
        // first one current, so 0 would set what Qt already holds.
        if (!index.is_none() && is_whole(index) && vk::index_clamped(index) != 0) show_index(self, index);
        return;
    }
    show_index(self, index.attr("value"_n));
}

void connect_signals(py::object self) {
    py::object index = self.attr("_index"_n);
    if (!vk::is_instance(index, G("State"_n))) return;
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
