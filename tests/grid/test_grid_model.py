"""The grid's table model, its column delegate and the coroutine that places a built widget."""
import asyncio

import pytest
from qtpy.QtCore import QModelIndex, Qt
from qtpy.QtGui import QStandardItemModel
from qtpy.QtWidgets import QLabel, QStyledItemDelegate, QTableView

from velkin.hooks import State
from velkin.material.grid.marquen import Marquen, MarquenModel, StyledItem, WidgetSetter


@pytest.fixture
def model(qapp):
    return MarquenModel(None, [["a", "b"], ["c"]])


def test_rows_and_columns_with_a_short_last_row(model):
    assert (model.rowCount(), model.columnCount()) == (2, 2)
    assert (model.rowCount(QModelIndex()), model.columnCount(QModelIndex())) == (2, 2)
    assert model.index(1, 1).isValid()
    assert model.data(model.index(0, 1)) == "b"
    assert model.data(model.index(1, 0), Qt.ItemDataRole.EditRole) == "c"
    assert model.data(model.index(1, 1), Qt.ItemDataRole.DisplayRole) is None


@pytest.mark.parametrize("role", [Qt.ItemDataRole.DecorationRole, Qt.ItemDataRole.ToolTipRole,
                                  Qt.ItemDataRole.SizeHintRole, Qt.ItemDataRole.UserRole])
def test_other_roles_and_invalid_indexes_give_none(model, role):
    assert model.data(model.index(0, 0), role) is None
    assert model.data(QModelIndex()) is None


def test_reads_the_very_list_it_was_given_and_answers_zero_columns_without_rows(qapp):
    rows = [[1]]
    m = MarquenModel(parent=None, data=rows)
    assert m._data is rows
    rows.append([2])
    assert m.rowCount() == 2
    empty = MarquenModel(None, [])
    assert (empty.rowCount(), empty.columnCount()) == (0, 0)
    rows.append(3)  # a row that is not a list, given after the model was made
    assert m.data(m.index(2, 0)) is None  # a failed lookup is None, nothing raised


def test_model_takes_exactly_parent_and_data(qapp):
    with pytest.raises(TypeError):
        MarquenModel(None)
    with pytest.raises(TypeError):
        MarquenModel(None, [], 3)


def test_delegate_stores_its_rows_and_paints_as_the_base(qtbot):
    rows = [["x"]]
    delegate = StyledItem(model=rows)
    assert isinstance(delegate, QStyledItemDelegate) and delegate._model is rows and delegate.parent() is None
    view = QTableView()
    qtbot.addWidget(view)
    view.setModel(MarquenModel(view, rows))
    view.setItemDelegate(StyledItem(view, rows))
    view.grab()  # paints through the delegate without error


@pytest.fixture
def table(qtbot):
    view = QTableView()
    qtbot.addWidget(view)
    model = QStandardItemModel(2, 2, view)
    view.setModel(model)
    return view


def test_run_makes_a_coroutine_that_does_nothing_until_the_loop_runs_it(table, settle):
    coro = WidgetSetter().run(table, table.model().index(0, 0), QLabel("a"))
    assert asyncio.iscoroutine(coro)
    assert table.indexWidget(table.model().index(0, 0)) is None
    asyncio.ensure_future(coro)
    settle()
    assert table.indexWidget(table.model().index(0, 0)).text() == "a"


def test_the_first_placed_widget_wins(table, settle):
    setter = WidgetSetter()
    index = table.model().index(1, 1)
    first, second = QLabel("first"), QLabel("second")
    asyncio.ensure_future(setter.run(table, index, first))
    asyncio.ensure_future(setter.run(marquen=table, index=index, widget=second))
    settle()
    assert table.indexWidget(index) is first
    asyncio.ensure_future(setter.run(table, index, QLabel("third")))
    settle()
    assert table.indexWidget(index) is first


def test_run_needs_all_three_arguments(qapp):
    with pytest.raises(TypeError):
        WidgetSetter().run(None, None)
    with pytest.raises(TypeError):
        WidgetSetter(1)


def test_a_failing_model_or_view_is_reported_and_qt_goes_on(qtbot, settle):
    # Qt asks these from C++: the errors are reported, the model looks empty, the view still lays out.
    class FailingGrid(Marquen):
        fail = False

        def _setup_table_for_visible_indexes(self):
            if self.fail:
                raise ValueError("population failed")
            super()._setup_table_for_visible_indexes()

    view = QTableView()
    qtbot.addWidget(view)
    grid = FailingGrid(State([QLabel] * 4), columnCount=2)
    qtbot.addWidget(grid)
    grid.fail = True
    with qtbot.capture_exceptions() as caught:
        broken = MarquenModel(view, [])
        broken._data = 5  # a row list that has no length
        view.setModel(broken)
        view.resize(200, 100)
        view.show()
        grid.resize(300, 200)
        grid.show()
        settle()
        view.grab()
        grid.grab()
        assert view.model().rowCount() == 0
        view.setModel(None)
    assert {str(value) for _, value, _ in caught} >= {"object of type 'int' has no len()", "population failed"}
    assert grid.viewport().width() > 250
