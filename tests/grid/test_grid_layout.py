"""Column counts by width, cutting into rows, row heights and the fixed style sheet."""
import pytest
from qtpy.QtWidgets import QHeaderView, QTableView

import velkin.material.grid.marquen as marquen_module
from velkin.hooks import State
from velkin.material.grid.marquen import Marquen, MarquenModel, StyledItem, WidgetSetter

from grid_helpers import shown


def row_lengths(view):
    return [len(row) for row in view.model_data]


@pytest.mark.parametrize("width, columns, rows", [
    (599, 1, [1] * 10),
    (600, 2, [2] * 5),
    (959, 2, [2] * 5),
    (960, 3, [3, 3, 3, 1]),
    (1279, 3, [3, 3, 3, 1]),
    (1280, 4, [4, 4, 2]),
])
def test_breakpoints(grid, cells, settle, width, columns, rows):
    view = grid(cells.list(10), size=(width, 300))
    settle()
    assert view.width() == width
    assert view.columnsToShow == columns and view.model().columnCount() == columns
    assert row_lengths(view) == rows


@pytest.mark.parametrize("width", [300, 700, 1000, 1500])
def test_a_fixed_column_count_holds_at_every_width(grid, cells, settle, width):
    view = grid(cells.list(10), size=(width, 300), columnCount=3)
    settle()
    assert view.model().columnCount() == 3 and row_lengths(view) == [3, 3, 3, 1]


def test_custom_breakpoints(grid, cells, settle):
    view = grid(cells.list(12), size=(1000, 300), sm=2, md=3, lg=6, xl=12)
    settle()
    assert row_lengths(view) == [6, 6]


def test_construction_state(grid, cells):
    state = State(cells.list(3))
    view = grid(state, rowHeight=30, skeleton=print)
    assert isinstance(view, QTableView)
    assert (view._rowHeight, view._columnCount, view._skeleton) == (30, None, print)
    assert (view.sm, view.md, view.lg, view.xl) == (1, 2, 3, 4)
    assert view.columnsToShow == 1  # starts at sm before any resize
    assert view._model is state and isinstance(view.worker, WidgetSetter)
    assert isinstance(view._marquenModel, MarquenModel) and view.model() is view._marquenModel
    assert view._marquenModel._data is view.model_data
    assert view.itemDelegateForColumn(0)._model is view.model_data
    assert not view.verticalHeader().isVisible() and not view.horizontalHeader().isVisible()
    assert not view.dragEnabled() and not view.acceptDrops()
    assert view.horizontalHeader().sectionResizeMode(0) == QHeaderView.Stretch


def test_scroll_pos_holds_the_last_scroll_value_populated(grid, cells, settle):
    view = grid(cells.list(300), size=(500, 300))
    settle()
    view.verticalScrollBar().setValue(7)
    settle()
    assert marquen_module.SCROLL_POS == 7


def test_constructor_arguments(grid, cells, qapp):
    view = Marquen(State([]), 2, 40, None, 1, 2, 3, 4)
    assert (view._columnCount, view._rowHeight, view.columnsToShow) == (2, 40, 2)
    view.deleteLater()
    with pytest.raises(TypeError):
        Marquen()
    with pytest.raises(TypeError):
        Marquen(State([]), parent=None)


def test_seven_cells_at_four_columns_leave_the_free_position_empty_without_a_line(grid, cells, settle, capsys):
    def broken():
        raise ValueError("no card today")

    view = grid(cells.list(6) + [broken], size=(400, 400), columnCount=4)
    settle()
    assert row_lengths(view) == [4, 3] and view.model().columnCount() == 4
    assert set(capsys.readouterr().out.splitlines()) == {"Error in _set_index_widget: no card today"}
    assert (1, 3) not in shown(view) and (1, 2) not in shown(view) and len(shown(view)) == 6
    view._setup_table_for_visible_indexes()  # the failing cell's one line, and none for the free position
    assert capsys.readouterr().out == "Error in _set_index_widget: no card today\n"
    assert view.rowHeight(1) == 50


def test_a_huge_column_count_sets_delegates_only_for_real_columns(grid, cells, settle):
    view = grid(cells.list(10), size=(800, 300), columnCount=10**8)
    settle()
    assert row_lengths(view) == [10]
    assert view.itemDelegateForColumn(9) is not None
    assert not isinstance(view.itemDelegateForColumn(10), StyledItem)
    assert len(view._column_delegates) == 10
    assert len(shown(view)) == 10


@pytest.mark.parametrize("count", [0, -3])
def test_a_count_that_no_row_reaches_keeps_one_row(grid, cells, count):
    # Refused as a prop; a count set on the view afterwards still cuts no rows.
    view = grid(cells.list(5))
    view.columnsToShow = count
    view._set_model_data(view._model)
    assert row_lengths(view) == [5] and view._column_delegates == []


def test_an_empty_list_gives_no_rows_no_columns_and_no_line(grid, settle, capsys):
    state = State([])
    view = grid(state, size=(700, 300))
    settle()
    assert (view.model().rowCount(), view.model().columnCount()) == (0, 0)
    assert view.model_data == [] and view._last_visible_indexes == []
    view.resize(1300, 300)
    settle()
    assert capsys.readouterr().out == ""


@pytest.mark.parametrize("value", [None, 5, "abc", ("a", "b"), {"component": print}])
def test_a_state_value_that_is_not_a_list_is_refused_and_leaves_the_grid_as_it_was(qtbot, grid, cells, settle,
                                                                                    value):
    state = State(cells.list(4))
    view = grid(state, size=(700, 300))
    settle()
    model, rows = view.model(), view.model_data
    with qtbot.capture_exceptions() as raised:
        state.value = value
        view.resize(1300, 300)  # rebuilds from the same value, silently
        settle()
    assert [(type(e), str(e)) for _, e, _ in raised] == [
        (TypeError, "velkin.material.grid: invalid type for 'model': expected State holding a list of cell "
                    f"descriptions, got State holding {type(value).__name__} ({value!r})")]
    assert view.model() is model and view.model_data is rows and len(shown(view)) == 4


def test_rows_with_handled_cells_get_row_height(grid, cells, settle):
    view = grid(cells.list(200), size=(500, 300))
    default = view.verticalHeader().defaultSectionSize()
    settle()
    handled = {i.row() for i in view._last_visible_indexes}
    assert handled and all(view.rowHeight(r) == 50 for r in handled)
    assert view.rowHeight(199) == default
    tall = grid(cells.list(20), size=(500, 300), rowHeight=80)
    settle()
    assert tall.rowHeight(0) == 80


def test_fixed_style_sheet(grid):
    sheet = grid([]).styleSheet()
    for rule in ["QTableView {", "padding: 0px;", "border: none;", "gridline-color: transparent;",
                 "color: transparent;", "QTableView::item:selected {", "QTableView::section:vertical {",
                 "border: 1px solid transparent !important;", "QTableView .QScrollBar:horizontal {"]:
        assert rule in sheet
    order = ["QTableView {", "QTableView::item {", "QTableView::item:selected {", "QTableView::section {",
             "QTableView::horizontalHeader {", "QTableView::section:horizontal {", "QTableView::section:vertical {",
             "QTableView .QScrollBar:horizontal {"]
    assert [sheet.index(s) for s in order] == sorted(sheet.index(s) for s in order)
