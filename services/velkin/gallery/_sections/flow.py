"""A layout that flows widgets into as many columns as its width holds.

Each widget goes to the shortest column and takes the column's width. A wide
widget (so marked, or too wide for one column) spans every column; it waits
while the next narrow widgets make the columns more even, so that it leaves
as little empty space above it as it can.
"""

from qtpy.QtCore import QPoint, QRect, QSize
from qtpy.QtWidgets import QLayout, QWidgetItem

__all__ = ["ColumnFlow"]


class ColumnFlow(QLayout):
    def __init__(self, parent=None, column_width=560, spacing=(32, 24), max_columns=3):
        super().__init__(parent)
        self.column_width = column_width
        self.max_columns = max_columns
        self.horizontal, self.vertical = spacing
        self._items = []
        self._wide = []
        self._heights = {}

    # QLayout's item list.
    def addItem(self, item):
        self._items.append(item)
        self._wide.append(False)

    def addWidget(self, widget, wide=False):
        self.addChildWidget(widget)
        self.addItem(QWidgetItem(widget))
        self._wide[-1] = wide
        self.invalidate()

    def count(self):
        return len(self._items)

    def itemAt(self, index):
        return self._items[index] if 0 <= index < len(self._items) else None

    def takeAt(self, index):
        if not 0 <= index < len(self._items):
            return None
        del self._wide[index]
        return self._items.pop(index)

    def invalidate(self):
        self._heights.clear()
        super().invalidate()

    # Sizes.
    def hasHeightForWidth(self):
        return True

    def heightForWidth(self, width):
        if width not in self._heights:
            self._heights[width] = self._arrange(QRect(0, 0, width, 0), place=False)
        return self._heights[width]

    def minimumSize(self):
        margins = self.contentsMargins()
        width = max((item.minimumSize().width() for item in self._items), default=0)
        return QSize(width + margins.left() + margins.right(), margins.top() + margins.bottom())

    def sizeHint(self):
        margins = self.contentsMargins()
        columns = min(self.max_columns, max(1, len(self._items)))
        width = columns * self.column_width + (columns - 1) * self.horizontal + margins.left() + margins.right()
        return QSize(width, self.heightForWidth(width))

    def setGeometry(self, rect):
        super().setGeometry(rect)
        self._arrange(rect, place=True)

    # The arrangement.
    def columns_for(self, width):
        """How many columns a content width holds."""
        fit = (width + self.horizontal) // (self.column_width + self.horizontal)
        return max(1, min(self.max_columns, fit))

    @staticmethod
    def _height(item, width):
        if item.hasHeightForWidth():
            return max(item.heightForWidth(width), item.minimumSize().height())
        return max(item.sizeHint().height(), item.minimumSize().height())

    def _arrange(self, rect, place):
        margins = self.contentsMargins()
        area = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom())
        count = self.columns_for(area.width())
        column = (area.width() - (count - 1) * self.horizontal) // count
        tops = [0] * count
        waiting = []

        def put(item, x, y, width):
            height = self._height(item, width)
            if place:
                item.setGeometry(QRect(QPoint(area.x() + x, area.y() + y), QSize(width, height)))
            return y + height + self.vertical

        def put_wide(item):
            top = max(tops)
            tops[:] = [put(item, 0, top, area.width())] * count

        for item, wide in zip(self._items, self._wide):
            if item.isEmpty():
                continue
            if wide or item.minimumSize().width() > column:
                waiting.append(item)
                continue
            shortest = tops.index(min(tops))
            after = tops[:]
            after[shortest] += self._height(item, column) + self.vertical
            if waiting and max(after) - min(after) >= max(tops) - min(tops):
                # This one would not even the columns out: the wide ones go first.
                for wide_item in waiting:
                    put_wide(wide_item)
                waiting.clear()
                shortest = 0
            tops[shortest] = put(item, shortest * (column + self.horizontal), tops[shortest], column)
        for item in waiting:
            put_wide(item)
        return max(tops) - self.vertical + margins.top() + margins.bottom() if any(tops) else \
            margins.top() + margins.bottom()
