# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Coroutine, Optional
from PySide6.QtCore import QAbstractTableModel, QMetaObject, QModelIndex, QObject, QRunnable, Signal
from PySide6.QtGui import QKeyEvent, QPainter, QResizeEvent, QWheelEvent
from PySide6.QtWidgets import QStyleOptionViewItem, QStyledItemDelegate, QTableView, QWidget
from velkin.hooks import State

SCROLL_POS: int | None

class StyledItem(QStyledItemDelegate):
    """Column delegate of the grid; paints as QStyledItemDelegate does."""
    def __init__(self, parent: Optional[QObject] = None, model: Optional[MarquenModel] = None) -> None: ...
    def paint(self, painter: QPainter, option: QStyleOptionViewItem, index: QModelIndex) -> None:
        """Paints the cell."""
        ...
    staticMetaObject: ClassVar[QMetaObject]


class MarquenModel(QAbstractTableModel):
    """Table model serving rows of cell descriptions.

    MarquenModel(parent, data): `parent` is a QObject or None, `data` a list of
    rows, each a list of cell descriptions (anything else is refused); the model
    reads that very list and returns each description unchanged for the display
    and edit roles, except one Qt cannot hold as a value of its own (a whole
    number past 64 bits, or a list or map holding one, or holding itself): for
    that it answers None.
    """
    def __init__(self, parent: Optional[QObject], data: list[Any]) -> None: ...
    def rowCount(self, n: Optional[QModelIndex] = None) -> int:
        """Number of rows."""
        ...
    def columnCount(self, n: Optional[QModelIndex] = None) -> int:
        """Number of entries in the first row."""
        ...
    def data(self, index: QModelIndex, role: int = ...) -> Any:
        """The cell description at `index` for the display and edit roles."""
        ...
    staticMetaObject: ClassVar[QMetaObject]


class WidgetSetter(QRunnable):
    """Makes the coroutines that put built cell widgets into their cells."""
    def __init__(self) -> None: ...
    def run(self, marquen: Marquen, index: QModelIndex, widget: QWidget) -> Coroutine[Any, Any, None]:
        """A coroutine that places `widget` in the cell at `index` unless the cell shows a widget by then."""
        ...


class Marquen(QTableView):
    """Responsive grid of widgets.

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
        removeIndexWidgetSignal(QModelIndex): a cell that left the view.
    """
    setIndexWidgetSignal: ClassVar[Signal]  # setIndexWidgetSignal(PyObject)
    removeIndexWidgetSignal: ClassVar[Signal]  # removeIndexWidgetSignal(QModelIndex)
    def __init__(
        self,
        model: State[Any],
        columnCount: Optional[int] = None,
        rowHeight: int = 50,
        skeleton: Callable[..., Any] | None = None,
        sm: int = 1,
        md: int = 2,
        lg: int = 3,
        xl: int = 4,
    ) -> None: ...
    def resizeEvent(self, event: QResizeEvent) -> None:
        """Chooses the column count for the new width."""
        ...
    def wheelEvent(self, event: QWheelEvent) -> None:
        """Scrolls, then fills the cells that came into view."""
        ...
    def keyPressEvent(self, event: QKeyEvent) -> None:
        """Passes every key on to the grid's parent."""
        ...
    def scrollContentsBy(self, dx: int, dy: int) -> None:
        """Scrolls, then fills the cells that came into view."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
