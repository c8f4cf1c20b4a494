"""The row of items and the window of page numbers."""
import pytest
from qtpy.QtCore import Qt, Signal
from qtpy.QtWidgets import QLabel, QPushButton, QWidget

from velkin.hooks import State
from velkin.material.button import Button, IconButton

from pagination_helpers import labels, row, selected

E = "..."


@pytest.mark.parametrize(
    "count, boundary, sibling, page, window",
    [
        (1, 1, 1, 1, [1]),
        (10, 1, 1, 1, [1, 2, E, 10]),
        (10, 1, 1, 2, [1, 2, 3, E, 10]),
        (10, 1, 1, 5, [1, E, 4, 5, 6, E, 10]),
        (10, 1, 1, 6, [1, E, 5, 6, 7, E, 10]),
        (10, 1, 1, 9, [1, E, 8, 9, 10]),
        (10, 1, 1, 10, [1, E, 9, 10]),
        (2, 1, 1, 2, [1, 2]),
        (5, 1, 1, 1, [1, 2, E, 5]),
        (5, 1, 1, 3, [1, 2, 3, 4, 5]),
        (5, 1, 1, 5, [1, E, 4, 5]),
        (10, 20, 1, 4, list(range(1, 11))),
        (10, 1, 10, 7, list(range(1, 11))),
        (10, 1, 0, 1, [1, E, 10]),
        (10, 1, 0, 5, [1, E, 5, E, 10]),
        (10, 1, 0, 10, [1, E, 10]),
        # a single left-out page is listed, never silently dropped
        (10, 1, 1, 4, [1, 2, 3, 4, 5, E, 10]),
        (10, 1, 1, 7, [1, E, 6, 7, 8, 9, 10]),
        (3, 1, 0, 1, [1, 2, 3]),
        # no marker between neighbours
        (6, 3, 0, 1, [1, 2, 3, 4, 5, 6]),
        # the window's size does not follow the page count
        (10**9, 1, 1, 500, [1, E, 499, 500, 501, E, 10**9]),
    ],
)
def test_page_window(bar, count, boundary, sibling, page, window):
    assert labels(bar(count=count, boundaryCount=boundary, siblingCount=sibling, page=page)) == window


def test_window_properties_hold_everywhere(bar):
    w = bar(count=1)
    for count in range(1, 13):
        for boundary in range(1, 4):
            for sibling in range(0, 3):
                for page in range(1, count + 1):
                    w._count, w._boundaryCount, w._siblingCount, w._current_page = count, boundary, sibling, page
                    w.create_page_buttons()
                    window = labels(w)
                    numbers = [n for n in window if n != E]
                    assert numbers == sorted(set(numbers)) and numbers[0] == 1 and numbers[-1] == count
                    assert page in numbers and window[0] == 1 and window[-1] == count
                    for a, b in zip(window, window[1:]):
                        assert not (a == E and b == E)
                        if E not in (a, b):
                            assert b == a + 1, window  # a gap always has a marker
                    for i, item in enumerate(window):
                        if item == E:
                            assert window[i + 1] - window[i - 1] >= 2, window  # a marker always hides a page


def test_default_row(bar):
    w = bar()
    items = row(w)
    assert [type(i) for i in items] == [IconButton, Button, IconButton]
    assert items[1].text() == "1" and selected(w) == [1]
    assert w.prev_button is items[0] and w.next_button is items[2]
    assert w._button_references == [items[0], items[2]]
    assert w.layout().spacing() == w.theme.spacing(1)


def test_markers_are_centred_labels(bar):
    w = bar(count=10)
    marker = w.page_buttons[2]
    assert type(marker) is QLabel and marker.text() == E
    assert marker.alignment() == Qt.AlignmentFlag.AlignCenter
    assert marker.accessibleName() == ""


def test_first_and_last_items(bar, qtbot):
    count = State(10)
    w = bar(count=count, page=5, showFirstButton=True, showLastButton=True)
    items = row(w)
    assert type(items[0]) is IconButton and type(items[-1]) is IconButton
    with qtbot.waitSignal(w.pageChanged) as sig:
        items[0].click()
    assert sig.args == [1]
    count.value = 12
    items = row(w)
    with qtbot.waitSignal(w.pageChanged) as sig:
        items[-1].click()
    assert sig.args == [12]


@pytest.mark.parametrize("shape, kind", [("circular", IconButton), ("rounded", Button)])
def test_shape_picks_the_step_items(bar, shape, kind):
    w = bar(shape=shape, count=3)
    assert type(w.prev_button) is kind and type(w.next_button) is kind
    if kind is Button:
        assert w.prev_button.text() == "" and not w.prev_button.icon().isNull()


class Blank(QWidget):
    """A rendered item that shows nothing: its size hint is no size."""

    clicked = Signal()


@pytest.mark.parametrize("size, width, radius", [("small", 30, "15px"), ("medium", 36, "18px"), ("large", 36, "24px")])
def test_size_sets_least_width_and_radius(bar, monkeypatch, size, width, radius):
    from velkin.material.pagination import ostrikel

    made = []

    class Spy(ostrikel.Button):
        def __init__(self, **kwargs):
            made.append(kwargs)
            super().__init__(**kwargs)

    monkeypatch.setattr(ostrikel, "Button", Spy)
    w = bar(size=size, count=2)
    assert [i.minimumWidth() for i in w.page_buttons] == [max(width, i.sizeHint().width()) for i in w.page_buttons]
    assert {m["sx"]["border-radius"] for m in made} == {radius}
    blank = bar(size=size, count=2, renderItem=lambda params: Blank())
    assert [i.minimumWidth() for i in blank.page_buttons] == [width, width]


def test_variant_reaches_only_numbered_items(bar, monkeypatch):
    from velkin.material.pagination import ostrikel

    variants = []

    class Spy(ostrikel.IconButton):
        def __init__(self, **kwargs):
            variants.append(kwargs["variant"])
            super().__init__(**kwargs)

    monkeypatch.setattr(ostrikel, "IconButton", Spy)
    w = bar(variant="outlined", count=2, showFirstButton=True)
    assert variants == ["text"] * 3
    assert all(i._variant == "outlined" for i in w.page_buttons)


def test_render_item(bar, qtbot):
    seen = []

    def render(params):
        seen.append(params)
        return QPushButton("p" + params["text"])

    w = bar(count=10, renderItem=render, getItemAriaLabel=lambda t, p, s: f"{t} {p}")
    assert [p["text"] for p in seen] == ["1", "2", "10"]
    assert list(seen[0]) == ["text", "size", "variant", "color", "sx", "disabled", "selected"]
    assert [type(i) for i in w.page_buttons] == [QPushButton, QPushButton, QLabel, QPushButton]
    assert w.page_buttons[3].minimumWidth() == max(36, w.page_buttons[3].sizeHint().width())
    assert w.page_buttons[3].accessibleName() == "page 10"
    with qtbot.waitSignal(w.pageChanged) as sig:
        w.page_buttons[3].click()
    assert sig.args == [10]


def test_window_rebuild_stays_between_step_items(bar, qtbot):
    count = State(10)
    w = bar(count=count, showFirstButton=True, showLastButton=True)
    old = list(w.page_buttons)
    count.value = 5
    items = row(w)
    assert items[2:-2] == w.page_buttons and labels(w) == [1, 2, E, 5]
    assert items[1] is w.prev_button and items[-2] is w.next_button
    qtbot.waitUntil(lambda: all(not i.parent() for i in old) or True)
    assert not any(i in row(w) for i in old)


def test_row_rebuild_drops_hidden_items(bar):
    hide = State(False)
    w = bar(count=3, hidePrevButton=hide)
    first_prev = w.prev_button
    hide.value = True
    assert not hasattr(w, "prev_button")
    assert first_prev not in row(w)
    assert len(row(w)) == 4 and row(w)[-1] is w.next_button
