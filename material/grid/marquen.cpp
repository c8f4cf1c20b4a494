// Responsive grid: a table view that cuts a flat list of cell descriptions
// into rows of a column count chosen by its width, and builds widgets only
// for the cells in view. A built widget is placed in its cell one event-loop
// turn later, by a coroutine that the application's asyncio loop runs.
//
// A cell description is a callable that returns the cell's widget, or a map
// {"component": factory, "renderProps": {...}} whose factory is called with
// the props as named arguments; anything else leaves the cell empty.
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "velkin/core.h"

#include "grid_cells.h"

namespace py = pybind11;
using vk::arg;
using vk::call_method;
using vk::truthy;
using namespace vk::literals;

namespace {

vk::Globals G;

const char* const kModule = "velkin.material.grid";

// A Qt parent: None or a QObject.
void check_parent(py::handle parent) {
    if (!parent.is_none() && !vk::is_instance(parent, G("QObject"))) {
        vk::invalid_type(kModule, "parent", "QObject | None", parent);
    }
}
py::handle this_module;  // kept for the life of the process, to write SCROLL_POS

// A population asked for while one runs (a factory that scrolls the view,
// say) is folded into the running one as a further round.
std::map<PyObject*, bool> populations_running;

// ---------------------------------------------------------------- the model

const char* const kModelDoc = R"(Table model serving rows of cell descriptions.

MarquenModel(parent, data): `parent` is a QObject or None, `data` a list of
rows, each a list of cell descriptions (anything else is refused); the model
reads that very list and returns each description unchanged for the display
and edit roles, except one Qt cannot hold as a value of its own (a whole
number past 64 bits, or a list or map holding one, or holding itself): for
that it answers None.)";

py::object row_count(py::object self) { return py::int_(py::len(self.attr("_data"_n))); }

// With no row there is no first row to measure: no columns.
py::object column_count(py::object self) {
    py::object data = self.attr("_data"_n);
    if (py::len(data) == 0) return py::int_(0);
    return py::int_(py::len(data[py::int_(0)]));
}

// The roles that the model answers, read when the module loads: Qt asks
// for every role of every cell it lays out or paints.
py::handle display_role, edit_role;

// Qt takes what the model answers as one of its own values, converting a
// list or a map item by item: a whole number past 64 bits fails at every
// paint of the cell, and a list or map that holds itself (or nests, or
// repeats its parts, past any use) never ends. For such a description the
// model answers none; its cell stays empty either way.
bool carried_by_qt(py::handle value, int depth, long& budget) {
    constexpr int kDeepest = 64;
    if (--budget < 0) return false;
    if (py::isinstance<py::int_>(value)) {
        try {
            value.cast<long long>();
            return true;
        } catch (py::cast_error&) {
            return false;
        }
    }
    if (py::isinstance<py::list>(value)) {
        if (depth >= kDeepest) return false;
        for (auto item : py::reinterpret_borrow<py::list>(value)) {  // runs no Python code
            if (!carried_by_qt(item, depth + 1, budget)) return false;
        }
    } else if (py::isinstance<py::dict>(value)) {
        if (depth >= kDeepest) return false;
        for (auto item : py::reinterpret_borrow<py::dict>(value)) {  // runs no Python code
            if (!carried_by_qt(item.first, depth + 1, budget) || !carried_by_qt(item.second, depth + 1, budget)) {
                return false;
            }
        }
    }
    return true;
}

bool carried_by_qt(py::handle description) {
    long budget = 100000;
    return carried_by_qt(description, 0, budget);
}

py::object cell_data(py::object self, py::object index, py::object role) {
    if (!truthy(call_method(index, "isValid"_n))) return py::none();
    if (!role.equal(display_role) && !role.equal(edit_role)) return py::none();
    py::object description;
    try {
        description = self.attr("_data"_n)[call_method(index, "row"_n)][call_method(index, "column"_n)];
    } catch (py::error_already_set&) {
        return py::none();  // a position outside the row, a row that is not a list
    }
    return carried_by_qt(description) ? description : py::none();
}

// Qt measures the rows and columns of every model it shows: rows that are
// not lists could never be measured.
void check_rows(py::handle data) {
    if (!py::isinstance<py::list>(data)) vk::invalid_type(kModule, "data", "a list of rows (lists)", data);
    std::size_t at = 0;
    for (auto row : py::reinterpret_borrow<py::list>(data)) {  // runs no Python code until it refuses
        if (!py::isinstance<py::list>(row)) {
            vk::invalid_type(kModule, "data", "a list at row " + std::to_string(at), row);
        }
        ++at;
    }
}

void define_model(vk::Module& m) {
    vk::ClassBuilder cls(m, "MarquenModel", {G("QAbstractTableModel")}, kModelDoc, __FILE__);
    cls.def("__init__", {arg("parent"), arg("data")}, "", [](vk::Call& c) {
        check_parent(c[1]);
        check_rows(c[2]);
        c.super_call("__init__"_n, {c[1]});
        py::setattr(c[0], "_data"_n, c[2]);
    });
    // Qt asks these from C++: a failure is reported and the model looks empty there.
    cls.def_override(
        "rowCount", {arg("n", py::none())}, "Number of rows.",
        [](py::object self, py::object) { return row_count(self); }, [](vk::Call&) { return py::int_(0); });
    cls.def_override(
        "columnCount", {arg("n", py::none())}, "Number of entries in the first row.",
        [](py::object self, py::object) { return column_count(self); }, [](vk::Call&) { return py::int_(0); });
    py::object roles = G("Qt").attr("ItemDataRole"_n);
    display_role = py::object(roles.attr("DisplayRole"_n)).release();
    edit_role = py::object(roles.attr("EditRole"_n)).release();
    cls.def_override("data", {arg("index"), arg("role", display_role)},
                     "The cell description at `index` for the display and edit roles.", cell_data);
    cls.finish();
}

// ---------------------------------------------------------------- the delegate

void define_delegate(vk::Module& m) {
    vk::ClassBuilder cls(m, "StyledItem", {G("QStyledItemDelegate")},
                         "Column delegate of the grid; paints as QStyledItemDelegate does.", __FILE__);
    cls.def("__init__", {arg("parent", py::none()), arg("model", py::none())}, "", [](vk::Call& c) {
        check_parent(c[1]);
        c.super_call("__init__"_n, {c[1]});
        py::setattr(c[0], "_model"_n, c[2]);
    });
    cls.def_override("paint", {arg("painter"), arg("option"), arg("index")}, "Paints the cell.",
                     [](py::object self, py::object painter, py::object option, py::object index) {
                         call_method(G("QStyledItemDelegate"), "paint"_n, self, painter, option, index);
                     });
    cls.finish();
}

// ---------------------------------------------------------------- placing a built widget

// Qt's own members, called as the Qt classes define them: what the grid
// checks and what it places must be the tree Qt really has, whatever a
// subclass of the view or of a cell's widget overrides.
struct QtCalls {
    py::handle widget, focus_policy, set_focus_policy, find_children, is_ancestor_of, set_tab_order, parent_widget;
    py::handle viewport, index_widget, set_index_widget, raise, is_right_to_left;
    py::handle no_focus, tab_focus;
};

const QtCalls& qt() {
    static const QtCalls* q = [] {
        py::object widgets = py::module_::import("qtpy.QtWidgets");
        py::object widget = widgets.attr("QWidget"_n), view = widgets.attr("QAbstractItemView"_n);
        py::object policy = G("Qt").attr("FocusPolicy"_n);
        auto keep = [](py::object o) { return o.release(); };
        return new QtCalls{keep(widget),
                           keep(widget.attr("focusPolicy"_n)),
                           keep(widget.attr("setFocusPolicy"_n)),
                           keep(py::module_::import("qtpy.QtCore").attr("QObject"_n).attr("findChildren"_n)),
                           keep(widget.attr("isAncestorOf"_n)),
                           keep(widget.attr("setTabOrder"_n)),
                           keep(widget.attr("parentWidget"_n)),
                           keep(widgets.attr("QAbstractScrollArea"_n).attr("viewport"_n)),
                           keep(view.attr("indexWidget"_n)),
                           keep(view.attr("setIndexWidget"_n)),
                           keep(widget.attr("raise_"_n)),
                           keep(widget.attr("isRightToLeft"_n)),
                           keep(policy.attr("NoFocus"_n)),
                           keep(policy.attr("TabFocus"_n))};
    }();
    return *q;
}


// A cell's position, read from its index once, when first needed.
class Cell {
public:
    explicit Cell(py::handle index) : index_(index) {}
    long long r() { return read(), r_; }
    long long c() { return read(), c_; }
    py::object key() { return read(), py::make_tuple(row_, column_); }

private:
    void read() {
        if (row_) return;
        column_ = call_method(index_, "column"_n);
        row_ = call_method(index_, "row"_n);
        r_ = row_.cast<long long>();
        c_ = column_.cast<long long>();
    }
    py::handle index_;
    py::object row_, column_;  // as the index gives them
    long long r_ = 0, c_ = 0;
};

// `index in indexes`. A population lists the cells in view row by row, so
// a cell in view sits at the position that its row and column give within
// the block from the first entry to the last; any other list is searched.
bool contains_index(py::handle indexes, py::handle index, Cell& cell) {
    py::tuple items = vk::snapshot(indexes);
    const auto count = static_cast<long long>(items.size());
    const py::object index_type = G("QModelIndex");
    if (count > 0 && vk::is_instance(items[0], index_type) && vk::is_instance(items[count - 1], index_type)) {
        Cell first(items[0]), last(items[count - 1]);
        const long long width = last.c() - first.c() + 1;
        if (width > 0 && cell.r() >= first.r() && cell.c() >= first.c() && cell.c() <= last.c()) {
            const long long at = (cell.r() - first.r()) * width + (cell.c() - first.c());
            if (at < count && py::object(items[at]).equal(index)) return true;
        }
    }
    for (auto item : items) {
        if (py::reinterpret_borrow<py::object>(item).equal(index)) return true;
    }
    return false;
}

// A grid places a widget only while the model it was built for is still
// shown and the cell is still in view; other views only need the cell empty.
bool still_wanted(py::object view, py::object index, Cell& cell, py::object built_for) {
    if (built_for.is_none()) return true;
    if (!py::getattr(view, "_marquenModel"_n, py::none()).is(built_for)) return false;
    return contains_index(py::getattr(view, "_last_visible_indexes"_n, py::list()), index, cell);
}

// The cells of the current model whose built widget waits for its placing;
// a population passes them over instead of building them twice.
py::set pending_cells(py::object view) { return view.attr("_pending_cells"_n); }

// The cells of the current model that got their widget while in view and
// have stayed in view since. One of them that shows no widget lost it (the
// widget closed or was deleted): it stays empty until it leaves the view or
// the grid rebuilds, so a card the user dismissed does not come back.
py::set placed_cells(py::object view) { return view.attr("_placed_cells"_n); }

// Item views keep a plain pointer to each index widget and never drop it
// when the widget dies; the next geometry update or reset then touches freed
// memory. Qt's own editors avoid that through this very connection, made
// from C++ to C++ so that it runs while the widget is being destroyed.
void forget_when_destroyed(py::object view, py::object widget) {
    static const py::handle core = py::module_::import("qtpy.QtCore").release();
    static const py::handle signal = core.attr("SIGNAL"_n)("destroyed(QObject*)").release();
    static const py::handle slot = core.attr("SLOT"_n)("editorDestroyed(QObject*)").release();
    call_method(G("QObject"), "connect"_n, widget, signal, view, slot);
}

// ---------------------------------------------------------------- the focus order

// Qt puts a widget that joins a window at the end of the window's focus
// chain: placed cells would be reached by Tab after whatever follows the
// grid, in the order they happened to be placed. So the grid keeps, per cell
// in view, the widgets of the cell's widget that can take focus, in the order
// its own chain gave them when it was placed, and once a population's
// placings are done threads them, cell by cell in reading order, right
// behind its own place in the chain. Tab then goes through the cells in view
// and on out of the grid, and Shift+Tab back.

bool takes_focus(py::handle widget) { return !qt().focus_policy(widget).equal(qt().no_focus); }

// The widgets of `widget` and its descendants that can take focus, the
// widget first, then its descendants in the order they were made. The focus
// chain is never walked: PySide 6.8 ties the wrapper of what
// nextInFocusChain or previousInFocusChain returns to the widget asked, so
// the wrapper of a cell's neighbour in the chain (a scroll bar the caller
// holds) would die with the cell.
py::tuple focus_stops_of(py::handle widget) {
    const QtCalls& q = qt();
    py::list stops;
    if (takes_focus(widget)) stops.append(widget);
    for (auto child : q.find_children(widget, q.widget)) {
        if (takes_focus(child)) stops.append(child);
    }
    return py::tuple(stops);
}

py::dict focus_stops(py::object view) { return view.attr("_focus_stops"_n); }

// Threads the focus stops of the cells in view behind the grid. Qt moves a
// widget in the chain only after one that can take focus, so the grid can
// for that one moment.
void order_focus_stops(py::object view) {
    vk::set_member(view, "_focus_order_due"_n, py::bool_(false));
    py::dict by_cell = focus_stops(view);
    if (by_cell.empty()) return;
    std::vector<std::pair<std::pair<long long, long long>, py::object>> cells;
    for (auto item : by_cell) {
        py::tuple key = py::reinterpret_borrow<py::tuple>(item.first);
        cells.push_back({{key[0].cast<long long>(), key[1].cast<long long>()},
                         py::reinterpret_borrow<py::object>(item.second)});
    }
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const QtCalls& q = qt();
    py::object viewport = q.viewport(view);
    py::object policy = q.focus_policy(view);
    q.set_focus_policy(view, q.tab_focus);
    struct Restore {
        py::handle set, view, policy;
        ~Restore() {
            try {
                set(view, policy);
            } catch (...) {
            }
        }
    } restore{q.set_focus_policy, view, policy};
    py::object previous = view;
    for (const auto& cell : cells) {
        for (auto stop : py::reinterpret_borrow<py::tuple>(cell.second)) {
            // A stop that died, no longer takes focus, or left the grid is the caller's business now.
            if (!vk::is_alive(stop) || !takes_focus(stop) || !truthy(q.is_ancestor_of(viewport, stop))) continue;
            q.set_tab_order(previous, stop);
            previous = py::reinterpret_borrow<py::object>(stop);
        }
    }
}

// ---------------------------------------------------------------- the reading order

// Assistive technology reads the viewport's widgets in the order they became
// its children, and a cell that scrolls into view above the others is placed
// after them. So once a population's placings are done the cells' widgets
// are raised in reading order; cells never overlap, so nothing shows it.
void order_reading(py::object view) {
    vk::set_member(view, "_reading_order_due"_n, py::bool_(false));
    std::vector<std::pair<long long, long long>> cells;
    for (auto key : placed_cells(view)) {
        py::tuple cell = py::reinterpret_borrow<py::tuple>(key);
        cells.push_back({cell[0].cast<long long>(), cell[1].cast<long long>()});
    }
    std::sort(cells.begin(), cells.end());
    py::object model = view.attr("_marquenModel"_n);
    py::object viewport = qt().viewport(view);
    for (const auto& cell : cells) {
        py::object widget = qt().index_widget(view, call_method(model, "index"_n, cell.first, cell.second));
        if (!widget.is_none() && qt().parent_widget(widget).is(viewport)) qt().raise(widget);
    }
}

// Once the last placing of a population has run.
void order_focus_when_placed(py::object view) {
    if (!pending_cells(view).empty()) return;
    if (truthy(view.attr("_reading_order_due"_n))) order_reading(view);
    if (truthy(view.attr("_focus_order_due"_n))) order_focus_stops(view);
}

// For assistive technology the grid is what it is for the keyboard: a plain
// container of its cells' widgets. Qt's table interface would list a
// focusable, selectable cell for every position instead, and leave the cells'
// widgets out.
py::object accessible_role(py::object) { return G("QAccessible").attr("Role"_n).attr("Client"_n); }

// A widget already in the view's viewport shows another cell (a factory that
// hands out one widget for several cells), or was released and is about to
// go: moving it would leave the view two entries for one widget. A widget
// that came to hold the view after it was built would loop for ever.
bool cannot_go_in(py::object view, py::object widget) {
    py::object viewport = qt().viewport(view);
    return qt().parent_widget(widget).is(viewport) || vk::holds(widget, viewport);
}

void place_one(py::object view, py::object index, py::object widget, py::object built_for, bool current) {
    Cell cell(index);
    if (current) call_method(pending_cells(view), "discard"_n, cell.key());
    if (!vk::is_alive(widget)) {
        if (current && still_wanted(view, index, cell, built_for)) placed_cells(view).add(cell.key());
        return;
    }
    if (!qt().index_widget(view, index).is_none()) return;  // the widget already there wins
    if (!still_wanted(view, index, cell, built_for)) return;  // dropped; its factory's caller may hold it
    if (cannot_go_in(view, widget)) return;
    qt().set_index_widget(view, index, widget);
    forget_when_destroyed(view, widget);
    if (!current) return;
    placed_cells(view).add(cell.key());
    vk::set_member(view, "_reading_order_due"_n, py::bool_(true));
    py::tuple stops = focus_stops_of(widget);
    if (stops.empty()) return;
    focus_stops(view)[cell.key()] = stops;
    vk::set_member(view, "_focus_order_due"_n, py::bool_(true));
}

void place_widget(py::object view, py::object index, py::object widget, py::object built_for) {
    if (!vk::is_alive(view)) return;
    const bool current = !built_for.is_none() && py::getattr(view, "_marquenModel"_n, py::none()).is(built_for);
    try {
        place_one(view, index, widget, built_for, current);
    } catch (...) {
        // The placing's own error is the one to report.
        try {
            if (current && vk::is_alive(view)) order_focus_when_placed(view);
        } catch (...) {
        }
        throw;
    }
    if (current) order_focus_when_placed(view);
}

void define_widget_setter(vk::Module& m) {
    vk::ClassBuilder cls(m, "WidgetSetter", {G("QRunnable")},
                         "Makes the coroutines that put built cell widgets into their cells.", __FILE__);
    cls.def("__init__", {}, "", [](vk::Call& c) { c.super_call("__init__"_n, {}); });
    cls.def("run", {arg("marquen"), arg("index"), arg("widget")},
            "A coroutine that places `widget` in the cell at `index` unless the cell shows a widget by then.",
            [](py::object, py::object marquen, py::object index, py::object widget) {
                py::object built_for = py::getattr(marquen, "_marquenModel"_n, py::none());
                return vk::make_coroutine("run", "WidgetSetter.run", [=](py::object) {
                    place_widget(marquen, index, widget, built_for);
                    return vk::finished();
                });
            });
    cls.finish();
}

// ---------------------------------------------------------------- the view: declaration

const char* const kViewDoc = R"(Responsive grid of widgets.

Marquen(model, columnCount=None, rowHeight=50, skeleton=None, sm=1, md=2, lg=3, xl=4)

    model (State): its value is the flat list of cell descriptions; the grid
        rebuilds whenever it changes. A description is a callable returning
        the cell's widget (or None), or {"component": factory,
        "renderProps": {...}}. A description of any other kind leaves its
        cell empty, with no report.
    columnCount (int or None): a fixed column count; None or 0 lets the
        width decide: sm below 600 pixels, md below 960, lg below 1280, xl
        from 1280.
    rowHeight (int): height in pixels of every row that holds a handled
        cell, 1 to 1048575.
    skeleton (callable or None): kept for callers; not used.
    sm, md, lg, xl (int): column counts, 1 or more.

A prop that can never lay out a grid is refused when the grid is built: a
TypeError or ValueError naming the prop, what is accepted and what was
given. A later value of the State that is not a list is refused the same
way as it arrives, and the grid stays as it was.

Only the cells in view are built; each widget is placed one event-loop turn
later, by a task of the asyncio event loop that Qt runs
(velkin.host_loop.install(app)); without that loop the grid says so once
and stays empty. A cell that cannot be built, or whose factory returns
something other than a widget or None, prints "Error in
_set_index_widget: " and the error's text; the positions that a short last
row leaves free stay empty without a line. A cell whose widget closes or is
deleted stays empty while it stays in view, and is built again once it
comes back into view or the grid rebuilds.

Keyboard: the grid is never a Tab stop itself and marks no cell as current
or selected. Tab and Shift+Tab go through the widgets of the cells in view
in reading order (row by row, left to right) and then on out of the grid;
keys that a cell's widget does not use go on to the grid's parent.
Assistive technology meets the grid as a plain container of the widgets of
the cells in view, read in the same order, and no table cells.

Signals:
    setIndexWidgetSignal(object): the model indexes of the cells in view.
    removeIndexWidgetSignal(QModelIndex): a cell that left the view.)";

const char* const kStyleSheet =
    "QTableView { padding: 0px; border: none; gridline-color: transparent; color: transparent; }\n"
    "QTableView::item { padding-left: 0px; padding-right: 0px; }\n"
    "QTableView::item:selected { background-color: transparent; color: transparent; }\n"
    "QTableView::section { background-color: transparent; text-align: left; }\n"
    "QTableView::horizontalHeader { background-color: transparent; }\n"
    "QTableView::section:horizontal { background-color: transparent; padding: 0px; "
    "border: 1px solid transparent !important; border-bottom: 1px solid transparent !important; }\n"
    "QTableView::section:vertical { border: 1px solid transparent; }\n"
    "QTableView .QScrollBar:horizontal { border: none; background: transparent; border-radius: 0px; }\n";

// ---------------------------------------------------------------- construction

// The grid lays its cards out and nothing more: the widgets in its cells take
// the focus and draw themselves, while the view is never a Tab stop of its
// own, marks no cell as current or selected, and scrolls only when asked.
void be_a_layout_container(py::object self) {
    self.attr("setFocusPolicy"_n)(G("Qt").attr("FocusPolicy"_n).attr("NoFocus"_n));
    self.attr("setTabKeyNavigation"_n)(false);
    self.attr("setSelectionMode"_n)(G("QTableView").attr("SelectionMode"_n).attr("NoSelection"_n));
    self.attr("setAutoScroll"_n)(false);
}

// ---------------------------------------------------------------- props that can never work

// Qt leaves a row as it is when asked for a height past what its header
// allows, which by default is this.
constexpr Py_ssize_t kTallestRow = 1048575;

[[noreturn]] void refuse_cell_list(py::handle cells) {
    vk::invalid_type(kModule, "model", "State holding a list of cell descriptions", cells, true);
}

// A whole number (anything Python takes as an index), clamped to Py_ssize_t;
// a value whose __index__ fails is none.
Py_ssize_t whole(const char* prop, py::handle value, const char* expected) {
    try {
        return vk::index_clamped(value);
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_Exception)) throw;
    }
    vk::invalid_type(kModule, prop, expected, value);
}

void check_columns(const char* prop, py::handle value) {
    if (whole(prop, value, "int") < 1) vk::invalid_value(kModule, prop, "a whole number of columns from 1 up", value);
}

// Refuses, in parameter order, what can never lay out a grid; a cell
// description of any kind is left to the cell it lands in.
void check_props(const vk::Call& c) {
    if (!vk::is_instance(c[1], G("State"))) vk::invalid_type(kModule, "model", "State", c[1]);
    py::object cells = c[1].attr("value"_n);
    if (!py::isinstance<py::list>(cells)) refuse_cell_list(cells);
    if (!c[2].is_none() && whole("columnCount", c[2], "int | None") < 0) {
        vk::invalid_value(kModule, "columnCount", "None or 0 (the width decides), or a whole number of columns from 1 up",
                          c[2]);
    }
    const Py_ssize_t height = whole("rowHeight", c[3], "int");
    if (height < 1 || height > kTallestRow) {
        vk::invalid_value(kModule, "rowHeight", "a whole number of pixels from 1 to 1048575", c[3]);
    }
    if (!c[4].is_none() && !vk::is_instance(c[4], G("Callable"))) {
        vk::invalid_type(kModule, "skeleton", "Callable | None", c[4]);
    }
    const char* const breakpoints[] = {"sm", "md", "lg", "xl"};
    for (int i = 0; i < 4; ++i) check_columns(breakpoints[i], c[5 + i]);
}

void construct(vk::Call& c) {
    py::object self = c[0];
    check_props(c);
    c.super_call("__init__"_n, {});
    vk::set_member(self, "_rowHeight"_n, c[3]);
    vk::set_member(self, "_columnCount"_n, c[2]);
    vk::set_member(self, "_skeleton"_n, c[4]);
    vk::set_member(self, "sm"_n, c[5]);
    vk::set_member(self, "md"_n, c[6]);
    vk::set_member(self, "lg"_n, c[7]);
    vk::set_member(self, "xl"_n, c[8]);
    vk::set_member(self, "model_data"_n, py::list());
    vk::set_member(self, "_last_visible_indexes"_n, py::list());
    vk::set_member(self, "_scroll_value"_n, py::none());  // this view's last populated scroll value
    vk::set_member(self, "_focus_stops"_n, py::dict());
    vk::set_member(self, "_focus_order_due"_n, py::bool_(false));
    vk::set_member(self, "_reading_order_due"_n, py::bool_(false));
    vk::set_member(self, "columnsToShow"_n, truthy(c[2]) ? c[2] : c[5]);
    vk::set_member(self, "_model"_n, c[1]);
    vk::set_member(self, "worker"_n, G("WidgetSetter")());

    self.attr("verticalHeader"_n)().attr("hide"_n)();
    self.attr("horizontalHeader"_n)().attr("hide"_n)();
    self.attr("setDragEnabled"_n)(false);
    self.attr("setAcceptDrops"_n)(false);
    be_a_layout_container(self);
    self.attr("_model"_n).attr("valueChanged"_n).attr("connect"_n)(self.attr("_set_model_data"_n));
    call_method(self, "_set_stylesheet");
    // The text never changes, but a new application palette reaches the view
    // only when its text is polished again.
    G("useTheme")().attr("signal"_n).attr("changed"_n).attr("connect"_n)(self.attr("_set_stylesheet"_n));
    self.attr("setIndexWidgetSignal"_n).attr("connect"_n)(self.attr("_set_index_widget"_n));
    self.attr("removeIndexWidgetSignal"_n).attr("connect"_n)(self.attr("_remove_index_widget"_n));
    call_method(self, "_setup_model");
}

// ---------------------------------------------------------------- cutting into rows

void release_later(py::handle qobject) {
    if (!qobject.is_none() && vk::is_alive(qobject)) qobject.attr("deleteLater"_n)();
}

py::list split_data_by_breakpoint(py::object self) {
    py::object value = self.attr("_model"_n).attr("value"_n);
    if (!py::isinstance<py::list>(value)) refuse_cell_list(value);
    py::tuple cells = vk::snapshot(value);
    const Py_ssize_t columns = vk::index_clamped(self.attr("columnsToShow"_n));

    py::list rows;
    std::size_t at = 0;
    for (std::size_t length : grid::row_lengths(cells.size(), columns)) {
        py::list row(length);
        for (std::size_t i = 0; i < length; ++i) row[i] = cells[at++];
        rows.append(row);
    }

    // A delegate per column the rows really have; the previous ones go.
    const long long model_columns = rows.empty() ? 0 : static_cast<long long>(py::len(rows[0]));
    const long long in_use = grid::columns_in_use(columns, model_columns);
    py::list previous = py::getattr(self, "_column_delegates"_n, py::list());
    py::list delegates;
    for (long long column = 0; column < in_use; ++column) {
        py::object delegate = G("StyledItem")(self, rows);
        self.attr("setItemDelegateForColumn"_n)(column, delegate);
        delegates.append(delegate);
    }
    for (auto column = static_cast<long long>(py::len(previous)); column > in_use; --column) {
        self.attr("setItemDelegateForColumn"_n)(column - 1, py::none());
    }
    for (auto delegate : vk::snapshot(previous)) release_later(delegate);
    vk::set_member(self, "_column_delegates"_n, delegates);

    vk::set_member(self, "model_data"_n, rows);
    return rows;
}

void set_all_column_stretch_mode(py::object self) {
    py::object model = self.attr("model"_n)();
    const long long model_columns = model.is_none() ? 0 : call_method(model, "columnCount").cast<long long>();
    const long long in_use = grid::columns_in_use(vk::index_clamped(self.attr("columnsToShow"_n)), model_columns);
    py::object header = self.attr("horizontalHeader"_n)();
    py::object stretch = G("QHeaderView").attr("ResizeMode"_n).attr("Stretch"_n);
    for (long long column = 0; column < in_use; ++column) header.attr("setSectionResizeMode"_n)(column, stretch);
}

// ---------------------------------------------------------------- rebuilding

void rebuild(py::object self, const char* population) {
    py::object rows = call_method(self, "_split_data_by_breakpoint");
    py::object previous = py::getattr(self, "_marquenModel"_n, py::none());
    py::object model = G("MarquenModel")(self, rows);
    vk::set_member(self, "_marquenModel"_n, model);
    vk::set_member(self, "_pending_cells"_n, py::set());
    vk::set_member(self, "_placed_cells"_n, py::set());
    vk::set_member(self, "_focus_stops"_n, py::dict());
    vk::set_member(self, "_focus_order_due"_n, py::bool_(false));
    vk::set_member(self, "_reading_order_due"_n, py::bool_(false));
    self.attr("setModel"_n)(model);
    release_later(previous);  // its indexes may still be compared, never read
    call_method(self, "_set_all_column_stretch_mode");
    call_method(self, population);
    self.attr("viewport"_n)().attr("update"_n)();
}

// Later rebuilds have no caller to raise to: a value that cannot be cut
// into rows leaves the grid as it is.
bool can_cut(py::object self) {
    if (!py::isinstance<py::list>(self.attr("_model"_n).attr("value"_n))) return false;
    try {
        vk::index_clamped(self.attr("columnsToShow"_n));
        return true;
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_Exception)) throw;
        return false;
    }
}

// A new value that can never be a grid is refused as it arrives; a rebuild
// the grid starts itself (a resize hands over the State) keeps it as it is.
void set_model_data(py::object self, py::object data) {
    py::object state = self.attr("_model"_n);
    if (!data.is(state)) {
        py::object cells = state.attr("value"_n);
        if (!py::isinstance<py::list>(cells)) refuse_cell_list(cells);
    }
    if (can_cut(self)) rebuild(self, "_setup_table_for_visible_indexes");
}

py::object columns_for_width(py::object self, long long width) {
    switch (grid::width_class(width)) {
        case grid::WidthClass::Sm: return self.attr("sm"_n);
        case grid::WidthClass::Md: return self.attr("md"_n);
        case grid::WidthClass::Lg: return self.attr("lg"_n);
        default: return self.attr("xl"_n);
    }
}

// Same column count: the rows stay, and so do the widgets in them. True when
// the count changed.
bool follow_width(py::object self) {
    py::object columns = columns_for_width(self, self.attr("width"_n)().cast<long long>());
    if (truthy(self.attr("_columnCount"_n))) columns = self.attr("_columnCount"_n);
    const bool same = columns.equal(self.attr("columnsToShow"_n)) && py::hasattr(self, "_marquenModel"_n);
    vk::set_member(self, "columnsToShow"_n, columns);
    if (!same) call_method(self, "_set_model_data", self.attr("_model"_n));
    return !same;
}

void resize_event(py::object self, py::object event) {
    follow_width(self);
    G("QTableView").attr("resizeEvent"_n)(self, event);
    // The columns take their new widths in the base handling; only then
    // does the view know which cells it shows.
    call_method(self, "_setup_table_for_visible_indexes");
    // A factory that resized the view while Qt was still delivering the
    // resize that shows it sends no event of its own: Qt drops it.
    constexpr int kMaxPasses = 8;
    for (int pass = 0; pass < kMaxPasses && follow_width(self); ++pass) {
    }
}

// ---------------------------------------------------------------- scrolling

void wheel_event(py::object self, py::object event) {
    call_method(G("QTableView"), "wheelEvent"_n, self, event);
    call_method(self, "_thread_setup_table_for_visible_indexes"_n);
}

// Qt scrolls the contents for every move of a scroll bar (a wheel, a drag,
// the keyboard, a call), so the cells that came into view are filled here,
// once the rows have moved. Watching the scroll bars' own signals instead
// would make some bindings keep the wrappers of those Qt-made children.
void scroll_contents_by(py::object self, py::object dx, py::object dy) {
    call_method(G("QTableView"), "scrollContentsBy"_n, self, dx, dy);
    if (truthy(dy)) call_method(self, "_thread_setup_table_for_visible_indexes"_n);
    if (truthy(dx)) call_method(self, "_setup_table_for_visible_indexes"_n);
}

void scroll_guard(py::object self) {
    py::object value = call_method(call_method(self, "verticalScrollBar"_n), "value"_n);
    if (value.equal(self.attr("_scroll_value"_n))) return;
    vk::set_member(self, "_scroll_value"_n, value);
    vk::set_member(this_module, "SCROLL_POS"_n, value);
    call_method(self, "_setup_table_for_visible_indexes"_n);
}

// ---------------------------------------------------------------- population

// The block of cells in view; the model is asked for its size only where an
// edge of the viewport lies past the cells.
// Right to left the first column stands at the right edge.
grid::CellBlock block_in_view(py::object self, py::object model) {
    py::object rect = call_method(qt().viewport(self), "rect"_n);
    auto at = [&](py::handle method, py::handle edge) {
        return call_method(self, method, call_method(rect, edge)).cast<long long>();
    };
    const bool right_to_left = truthy(qt().is_right_to_left(self));
    const long long top = at("rowAt"_n, "top"_n), bottom = at("rowAt"_n, "bottom"_n);
    const long long leading = at("columnAt"_n, right_to_left ? "right"_n : "left"_n);
    const long long trailing = at("columnAt"_n, right_to_left ? "left"_n : "right"_n);
    const long long rows = bottom == -1 ? call_method(model, "rowCount"_n).cast<long long>() : 0;
    const long long columns = trailing == -1 ? call_method(model, "columnCount"_n).cast<long long>() : 0;
    return grid::cells_in_view(top, bottom, leading, trailing, rows, columns);
}

// The rows coming into view take their height before their cells are built,
// one at a time from the top of the view until it is full. Counted at the
// header's default height, rows that do not stay in view once the ones
// above them are sized would be built and released again; a row that never
// reaches the view keeps the default height. True when a row was sized.
bool size_rows_in_view(py::object self, py::object model) {
    py::object height = self.attr("_rowHeight"_n);
    const Py_ssize_t wanted = vk::index_clamped(height);
    py::object rect = call_method(qt().viewport(self), "rect"_n);
    py::object top = call_method(rect, "top"_n), bottom = call_method(rect, "bottom"_n);
    long long row = call_method(self, "rowAt"_n, top).cast<long long>();
    if (row < 0) return false;
    const long long rows = call_method(model, "rowCount"_n).cast<long long>();
    bool sized = false;
    for (; row < rows; ++row) {
        const long long last = call_method(self, "rowAt"_n, bottom).cast<long long>();
        if (last != -1 && row > last) break;
        if (vk::index_clamped(call_method(self, "rowHeight"_n, row)) != wanted) {
            call_method(self, "setRowHeight"_n, row, height);
            sized = true;
        }
    }
    return sized;
}

py::list indexes_of(py::object model, const grid::CellBlock& block) {
    py::list indexes;
    for (long long row = block.first_row; row <= block.last_row; ++row) {
        for (long long column = block.first_column; column <= block.last_column; ++column) {
            indexes.append(call_method(model, "index"_n, row, column));
        }
    }
    return indexes;
}

// Equal to the index at its own position in `visible`, if any: one
// comparison per index, which never reads the index's model.
bool in_view(py::handle index, Cell& cell, py::list visible, const grid::CellBlock& block) {
    if (!block.contains(cell.r(), cell.c())) return false;
    const long long width = block.last_column - block.first_column + 1;
    const long long position = (cell.r() - block.first_row) * width + (cell.c() - block.first_column);
    return py::object(visible[static_cast<std::size_t>(position)]).equal(py::reinterpret_borrow<py::object>(index));
}

bool key_in(py::handle key, const grid::CellBlock& block) {
    return block.contains(key[py::int_(0)].cast<long long>(), key[py::int_(1)].cast<long long>());
}

// A cell that left the view is built afresh when it comes back, and its
// widget's focus stops go with it.
void forget_cells_out_of(py::object self, const grid::CellBlock& block) {
    py::set placed = placed_cells(self);
    for (auto key : vk::snapshot(placed)) {
        if (!key_in(key, block)) call_method(placed, "discard"_n, key);
    }
    py::dict stops = focus_stops(self);
    if (stops.empty()) return;
    for (auto key : vk::snapshot(stops)) {
        if (!key_in(key, block)) call_method(stops, "pop"_n, key, py::none());
    }
}

// Qt brings the scroll range and the rows' offset up to date on a later turn
// (after new row heights, a new model, a clamped scroll value); rows it then
// moves without a scroll would stay empty, so the view settles them first.
void settle_geometry(py::object self) { call_method(self, "updateGeometries"_n); }

using CellSet = std::set<std::pair<long long, long long>>;

py::handle own_builder;  // the class's `_set_index_widget`

// Whether the view's own build, not overridden, is all that hears of the
// cells in view: given no cell to build, it then runs nothing, and the
// geometry that the round started from still holds.
bool builds_alone(py::object self) {
    static const py::handle signal =
        py::module_::import("qtpy.QtCore").attr("SIGNAL"_n)("setIndexWidgetSignal(PyObject)").release();
    if (!py::getattr(py::type::handle_of(self), "_set_index_widget"_n, py::none()).is(own_builder)) return false;
    return call_method(self, "receivers"_n, signal).cast<long long>() == 1;
}

void emit(py::object self, py::handle signal, py::handle value) {
    call_method(self.attr(signal), "emit"_n, value);
}

// Releases what the population found out of view once it has settled: the
// cells that were in view before it and the cells that an earlier round saw.
// A cell that only an intermediate round missed (its rows had not yet taken
// their height) keeps its widget.
void release_out_of_view(py::object self, py::tuple before, py::object model, const CellSet& seen,
                         py::list visible, const grid::CellBlock& block) {
    CellSet released;
    for (auto index : before) {
        Cell cell(index);
        if (in_view(index, cell, visible, block)) continue;
        emit(self, "removeIndexWidgetSignal"_n, index);
        if (call_method(model, "index"_n, cell.r(), cell.c()).equal(index)) released.insert({cell.r(), cell.c()});
    }
    for (const auto& cell : seen) {
        if (block.contains(cell.first, cell.second) || released.count(cell)) continue;
        emit(self, "removeIndexWidgetSignal"_n, call_method(model, "index"_n, cell.first, cell.second));
    }
}

// Rows that a build makes shorter than before bring further rows into view;
// each further round handles the cells that came into view since. A cell
// that left the view in between counts as new again.
void setup_table_for_visible_indexes(py::object self) {
    auto running = populations_running.find(self.ptr());
    if (running != populations_running.end()) {
        running->second = true;
        return;
    }
    populations_running[self.ptr()] = false;
    struct Done {
        PyObject* view;
        ~Done() { populations_running.erase(view); }
    } done{self.ptr()};

    py::tuple before = vk::snapshot(self.attr("_last_visible_indexes"_n));
    CellSet handled, seen;  // seen: every cell of `model` that a round found in view
    py::object model = py::none();
    py::list visible;
    grid::CellBlock block{0, -1, 0, -1};
    constexpr int kMaxRounds = 100;
    settle_geometry(self);
    for (int round = 0; round < kMaxRounds; ++round) {
        py::object now = call_method(self, "model"_n);
        if (!truthy(now)) return;
        if (!now.is(model)) {
            handled.clear();
            seen.clear();
            model = now;
        }
        if (size_rows_in_view(self, model)) settle_geometry(self);
        block = block_in_view(self, model);
        for (auto it = handled.begin(); it != handled.end();) {
            it = block.contains(it->first, it->second) ? std::next(it) : handled.erase(it);
        }
        visible = indexes_of(model, block);
        py::list fresh;
        if (handled.empty()) {
            fresh = visible;
        } else {
            std::size_t at = 0;  // `visible` lists the block row by row
            for (long long row = block.first_row; row <= block.last_row; ++row) {
                for (long long column = block.first_column; column <= block.last_column; ++column, ++at) {
                    if (!handled.count({row, column})) fresh.append(visible[at]);
                }
            }
        }
        // Recorded before the builds: a factory that runs the event loop lets
        // placings run, and they must find their cells in view.
        vk::set_member(self, "_last_visible_indexes"_n, visible);
        emit(self, "setIndexWidgetSignal"_n, fresh);
        for (long long row = block.first_row; row <= block.last_row; ++row) {
            for (long long column = block.first_column; column <= block.last_column; ++column) {
                handled.insert({row, column});
                seen.insert({row, column});
            }
        }

        // A round that built nothing and ran no caller code left the geometry
        // as the last settling made it (settling again would only ask the
        // model about every cell widget once more).
        if (!fresh.empty() || !builds_alone(self)) settle_geometry(self);
        bool again = std::exchange(populations_running[self.ptr()], false);
        now = call_method(self, "model"_n);
        if (!again && now.is(model) && block_in_view(self, now) == block) break;
    }
    release_out_of_view(self, before, model, seen, visible, block);
    if (model.is(py::object(self.attr("_marquenModel"_n)))) forget_cells_out_of(self, block);
}

// ---------------------------------------------------------------- releasing and building cells

void remove_index_widget(py::object self, py::object index) {
    py::object widget = qt().index_widget(self, index);
    if (widget.is_none()) return;
    call_method(widget, "deleteLater"_n);
    qt().set_index_widget(self, index, py::none());
}

// An index of `model`, the model the view shows now; indexes of released
// models are compared, never asked for their parent or data.
bool of_current_model(py::object model, py::handle index, Cell& cell) {
    if (model.is_none() || !vk::is_alive(model)) return false;
    return call_method(model, "index"_n, cell.r(), cell.c()).equal(index);
}

// The description at a position of the rows; none at a position that a
// short last row leaves without one.
py::object description_at(py::object rows, long long row, long long column) {
    py::object cells = rows[py::int_(row)];
    if (column >= static_cast<long long>(py::len(cells))) return py::none();
    return cells[py::int_(column)];
}

py::object make_cell_widget(py::object description) {
    if (vk::is_instance(description, G("Callable"))) return description();
    if (vk::is_instance(description, G("Dict"))) {
        py::object component = description[py::str("component")];
        py::object render_props = description[py::str("renderProps")];
        return vk::call_unpacked(component, render_props);
    }
    return py::none();
}

// The placings whose timers have fired, in order, wait for one task that
// runs them all on the loop's next turn: the host loop spends a Qt timer
// and an event on every task, which one task per cell would pay again for
// each cell. Never destroyed, since it may hold objects at exit.
struct Placings {
    std::deque<std::pair<py::object, py::object>> waiting;  // (view, placing)
    py::object task;                                        // the task that runs them, while it runs
    unsigned long long generation = 0;                      // which start `task` belongs to
};

Placings& placings() {
    static auto* shared = new Placings;
    return *shared;
}

// A task still to run on the loop that runs tasks now (a task left on a
// loop that has since been replaced would never run).
bool placings_run(const Placings& p) {
    if (!p.task || p.task.is_none() || truthy(call_method(p.task, "done"_n))) return false;
    return call_method(p.task, "get_loop"_n).is(vk::current_loop());
}

// Runs each waiting placing to its end (passing on whatever it awaits).
// A placing that fails ends this task with its error, as it would have ended
// a task of its own, and those after it get a new task.
py::object start_placings(py::object owner) {
    Placings& p = placings();
    const unsigned long long generation = ++p.generation;
    auto current = std::make_shared<py::object>();
    auto run = [current, generation](py::object sent) {
        Placings& p = placings();
        for (;;) {
            if (!*current) {
                if (p.waiting.empty()) {
                    if (p.generation == generation) p.task = py::object();
                    return vk::finished();
                }
                *current = p.waiting.front().second;
                p.waiting.pop_front();
                sent = py::none();
            }
            vk::Step step;
            try {
                step = vk::resume(*current, sent);
            } catch (...) {
                *current = py::object();
                if (!p.waiting.empty()) p.task = start_placings(p.waiting.front().first);
                throw;
            }
            if (!step.done) return step;
            *current = py::object();
        }
    };
    return vk::start_task(owner, vk::make_coroutine("place_cells", "Marquen.place_cells", run),
                          "cell widgets are not placed");
}

// A view deleted before the timer fires is skipped, and freed with the
// widget built for it; the placing itself checks again when the loop runs it.
void schedule_placing(py::object self, py::object index, py::object widget, py::object built_for) {
    vk::defer(G("QTimer"), self, [index, widget, built_for](py::object view) {
        if (!py::getattr(view, "_marquenModel"_n, py::none()).is(built_for)) return;
        py::object placing = call_method(view.attr("worker"_n), "run"_n, view, index, widget);
        Placings& p = placings();
        p.waiting.emplace_back(view, placing);
        if (placings_run(p)) return;
        p.task = start_placings(view);
        if (p.task) return;
        // Without a loop to run it the cell stays empty, free for a later population to build.
        p.waiting.pop_back();
        call_method(placing, "close"_n);
        call_method(pending_cells(view), "discard"_n, Cell(index).key());
    });
}

void report(const std::string& what) { vk::print_line("Error in _set_index_widget: " + what); }

void set_index_widget(py::object self, py::object indexes) {
    std::vector<long long> rows;
    for (auto item : vk::snapshot(indexes)) {
        py::object index = py::reinterpret_borrow<py::object>(item);
        try {
            if (!qt().index_widget(self, index).is_none()) continue;
            Cell cell(index);
            py::object key = cell.key();
            if (pending_cells(self).contains(key) || placed_cells(self).contains(key)) continue;
            py::object built_for = py::getattr(self, "_marquenModel"_n, py::none());
            if (!of_current_model(built_for, index, cell)) continue;
            if (truthy(call_method(call_method(index, "parent"_n), "isValid"_n))) continue;
            if (std::find(rows.begin(), rows.end(), cell.r()) == rows.end()) rows.push_back(cell.r());
            py::object widget = make_cell_widget(description_at(self.attr("model_data"_n), cell.r(), cell.c()));
            // A factory that rebuilt the grid made its widget for a cell that
            // is gone; the cells of the new model are the new population's.
            if (!py::object(self.attr("_marquenModel"_n)).is(built_for)) continue;
            if (!widget.is_none() && vk::is_instance(widget, qt().widget)) {
                vk::refuse_holder(widget, qt().viewport(self), "cells", "grid");
                schedule_placing(self, index, widget, built_for);
                pending_cells(self).add(key);
            } else if (!widget.is_none() && truthy(widget)) {
                vk::invalid_type(kModule, "model", "a QWidget or None from each cell's factory", widget);
            }
            py::object height = self.attr("_rowHeight"_n);
            for (long long recorded : rows) call_method(self, "setRowHeight"_n, recorded, height);
        } catch (py::error_already_set& e) {
            if (!e.matches(PyExc_Exception)) throw;
            report(vk::printable(e.value()));  // never fails: a text Python cannot print is escaped
        } catch (std::exception& e) {
            report(e.what());
        }
    }
}

// ---------------------------------------------------------------- the class

void define_marquen(vk::Module& m) {
    vk::ClassBuilder cls(m, "Marquen", {G("QTableView")}, kViewDoc, __FILE__);
    py::object object_type = py::module_::import("builtins").attr("object");
    cls.attr("setIndexWidgetSignal", G("Signal")(object_type));
    cls.attr("removeIndexWidgetSignal", G("Signal")(G("QModelIndex")));

    cls.def("__init__",
            {arg("model").annotated("State"), arg("columnCount", py::none()), arg("rowHeight", 50),
             arg("skeleton", py::none()).annotated("Callable"), arg("sm", 1), arg("md", 2), arg("lg", 3),
             arg("xl", 4)},
            "", construct);
    cls.def("_setup_model", {}, "The first build.", [](py::object self) {
        rebuild(self, "_thread_setup_table_for_visible_indexes");
    });
    cls.def("_set_model_data", {arg("_data")}, "Rebuilds the grid from the model's current value.", set_model_data);
    cls.def("_split_data_by_breakpoint", {}, "Cuts the cell list into rows and sets the column delegates.",
            split_data_by_breakpoint);
    cls.def("_set_all_column_stretch_mode", {}, "Lets the columns share the width equally.",
            set_all_column_stretch_mode);
    cls.def("_thread_setup_table_for_visible_indexes", {}, "Populates when the scroll value has moved.",
            scroll_guard);
    cls.def("_setup_table_for_visible_indexes", {}, "Releases the cells that left the view, builds those in it.",
            setup_table_for_visible_indexes);
    cls.def("_remove_index_widget", {arg("index")}, "Releases the widget of a cell.", remove_index_widget);
    cls.def("_set_index_widget", {arg("indexes")}, "Builds the widgets of the empty cells among `indexes`.",
            set_index_widget);
    cls.def("_set_stylesheet", {}, "Sets the grid's fixed style sheet.", [](py::object self) {
        // The viewport paints the palette's base, which the text leaves to it.
        vk::set_style_sheet(self, std::string(kStyleSheet), vk::WhenKept::refresh);
    });
    // A failed resize still lays the view out as Qt does; a failed wheel or
    // scroll step may already have scrolled, so nothing is repeated.
    cls.def_override("resizeEvent", {arg("event")}, "Chooses the column count for the new width.", resize_event,
                     [](vk::Call& c) { return G("QTableView").attr("resizeEvent"_n)(c[0], c[1]); });
    cls.def_override("wheelEvent", {arg("event")}, "Scrolls, then fills the cells that came into view.",
                     wheel_event);
    // Keys reach the view only from its cells' widgets, which passed them on;
    // so do the view, to whatever holds the grid (a dialog's Escape, say).
    cls.def_override("keyPressEvent", {arg("event")}, "Passes every key on to the grid's parent.",
                     [](py::object, py::object event) { event.attr("ignore"_n)(); });
    cls.def_override("scrollContentsBy", {arg("dx"), arg("dy")},
                     "Scrolls, then fills the cells that came into view.", scroll_contents_by);
    py::object grid = cls.finish();
    own_builder = py::object(grid.attr("_set_index_widget"_n)).release();
    static const py::handle traits = vk::accessible({accessible_role}).release();
    vk::give_accessible(grid, traits);
}

}  // namespace

VELKIN_MODULE(marquen, m) {
    m.import_names("typing", {"Callable", "Dict"});
    m.import_module("asyncio");
    m.import_names("qtpy.QtCore", {"QAbstractTableModel", "QObject", "Signal", "Property", "QModelIndex", "QTimer",
                                   "QThreadPool", "QRunnable"});
    m.import_names("qtpy.QtGui", {"Qt", "QAccessible"});
    m.import_names("qtpy.QtWidgets", {"QScrollBar", "QStyledItemDelegate", "QPushButton", "QTableView",
                                      "QHBoxLayout", "QMainWindow", "QFrame", "QHeaderView", "QApplication"});
    m.import_names("velkin.hooks", {"State"});
    m.import_names("velkin.material.styles", {"useTheme"});
    m.import_names("..skeleton", {"Skeleton"});
    m.import_names("..box", {"Box"});
    py::setattr(m.object(), "SCROLL_POS", py::none());
    this_module = m.object().inc_ref();
    G.bind(m);
    define_delegate(m);
    define_model(m);
    define_widget_setter(m);
    define_marquen(m);
}
