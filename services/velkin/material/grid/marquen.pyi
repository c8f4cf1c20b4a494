# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Coroutine, Optional
from PySide6.QtCore import QAbstractTableModel, QMetaObject, QModelIndex, QObject, QRunnable, Signal
from PySide6.QtGui import QPainter, QResizeEvent, QWheelEvent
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

    MarquenModel(parent, data): `data` is a list of rows, each a list of cell
    descriptions; the model reads that very list and returns each description
    unchanged for the display and edit roles.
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
            the cell's widget, or {"component": factory, "renderProps": {...}}.
        columnCount: a fixed column count; otherwise the width decides:
            sm below 600 pixels, md below 960, lg below 1280, xl from 1280.
        rowHeight (int): height of every row that holds a handled cell.
        skeleton (callable): kept for callers; not used.

    Only the cells in view are built; each widget is placed one event-loop turn
    later, by a task of the asyncio event loop that Qt runs
    (velkin.host_loop.install(app)); without that loop the grid says so once
    and stays empty. A cell that cannot be built prints "Error in
    _set_index_widget: " and the error's text; the positions that a short last
    row leaves free stay empty without a line. A cell whose widget closes or is
    deleted stays empty while it stays in view, and is built again once it
    comes back into view or the grid rebuilds.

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
    def scrollContentsBy(self, dx: int, dy: int) -> None:
        """Scrolls, then fills the cells that came into view."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
