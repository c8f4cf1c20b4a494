"""Rows coming into view take their height before their cells are built, so a population builds only the
cells that stay in view; rows that never reach the view keep the header's default height."""
import pytest

from grid_helpers import cells_in_view, shown
from test_grid_population import wheel


@pytest.mark.parametrize("row_height", [150, 20])  # taller and shorter than the header's default
def test_scrolling_into_rows_never_in_view_builds_only_the_cells_that_stay(grid, cells, settle, row_height):
    view = grid(cells.list(3000), size=(1000, 600), rowHeight=row_height)
    settle()
    default = view.verticalHeader().defaultSectionSize()
    cells.calls.clear()
    for _ in range(12):
        built = len(cells.calls)
        before = set(shown(view))
        wheel(view)
        settle()
        in_view = set(cells_in_view(view))
        assert set(shown(view)) == in_view
        assert len(cells.calls) - built == len(in_view - before)
    assert sorted(cells.calls) == sorted(set(cells.calls))  # no cell built twice on the way down
    sized = {row for row, _ in cells_in_view(view)}
    last = max(sized)
    assert all(view.rowHeight(row) == row_height for row in sized)
    assert view.rowHeight(last + 1) == default
