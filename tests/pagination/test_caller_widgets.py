"""Items the caller's renderItem hands the bar: one that holds the bar is refused (Qt would loop
for ever placing it), and a construction that fails gives every item already placed back to the
caller, alive and without a parent."""
import faulthandler
import gc
import sys

import pytest
import shiboken6
from qtpy.QtWidgets import QFrame, QHBoxLayout, QPushButton, QWidget

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination

from pagination_helpers import labels


@pytest.fixture
def watchdog():
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)
    yield
    faulthandler.cancel_dump_traceback_later()


def rendering(holder=None, at=None):
    """A renderItem that makes a button per page, or gives `holder` for page `at`; keeps what it made."""
    made = []

    def render(params):
        if params["text"] == at:
            return holder
        made.append(QPushButton(params["text"]))
        return made[-1]

    return render, made


def given_back(widgets):
    gc.collect()
    return all(shiboken6.isValid(w) and w.parentWidget() is None for w in widgets)


@pytest.mark.parametrize("nested", [False, True])
def test_an_item_that_holds_the_bar_is_refused_at_construction(qtbot, watchdog, nested):
    outer = QPushButton("outer")
    qtbot.addWidget(outer)
    parent = QWidget(outer) if nested else outer
    render, made = rendering(outer, at="2")
    with pytest.raises(ValueError, match="^renderItem must not include a widget that holds the bar$"):
        Pagination(count=3, renderItem=render, parent=parent)
    assert outer.parentWidget() is None
    assert len(made) == 1 and given_back(made)


def test_an_item_that_holds_the_bar_is_refused_at_a_rebuild(qtbot, watchdog):
    outer = QPushButton("outer")
    qtbot.addWidget(outer)
    plain, _ = rendering()
    items = State(plain)
    w = Pagination(count=3, renderItem=items, parent=outer)
    with qtbot.capture_exceptions() as caught:
        items.value = rendering(outer, at="1")[0]
    assert [(kind, str(value)) for kind, value, _ in caught] == [
        (ValueError, "renderItem must not include a widget that holds the bar")]
    assert outer.parentWidget() is None and w.parentWidget() is outer


def fail_on_page_3(kind, page, is_selected):
    if page == 3:
        raise ZeroDivisionError("no name for page 3")
    return ""


def failing_sx():
    raise ZeroDivisionError("no style")


class FailingLate(Pagination):
    """Fails at a step after the whole row is built."""

    def _connect_signals(self):
        raise ZeroDivisionError("no connections")


@pytest.mark.parametrize("cls, props", [
    (FailingLate, {}),                                # after the whole row is built
    (Pagination, dict(getItemAriaLabel=fail_on_page_3)),  # halfway through the page items
], ids=["late", "label"])
def test_a_failed_construction_gives_the_rendered_items_back(qtbot, cls, props):
    render, made = rendering()
    with pytest.raises(ZeroDivisionError):
        cls(count=3, renderItem=render, **props)
    assert len(made) == 3 and given_back(made)


def test_the_first_style_sheet_comes_before_any_item(qtbot):
    render, made = rendering()
    with pytest.raises(ZeroDivisionError):
        Pagination(count=3, renderItem=render, sx=failing_sx)
    assert made == []


def test_a_construction_that_goes_through_keeps_the_rendered_items(bar):
    render, made = rendering()
    w = bar(count=3, renderItem=render)
    gc.collect()
    assert labels(w) == [1, 2, 3] and all(item.parentWidget() is w for item in made)


def test_items_go_in_the_bars_own_layout_whatever_layout_answers(qtbot, watchdog):
    # The check is made against the bar, so the items must be placed in the bar's own layout: were they placed where
    # an overridden layout() points (here inside a caller's widget), a widget that holds that place would loop Qt.
    elsewhere = QPushButton("elsewhere")
    qtbot.addWidget(elsewhere)
    decoy = QHBoxLayout(elsewhere)

    class Elsewhere(Pagination):
        def layout(self):
            return decoy

    render, made = rendering()
    w = Elsewhere(count=10, renderItem=render, showFirstButton=True)
    qtbot.addWidget(w)
    w.go_to_page(5)  # the page items again
    w._init_ui()  # the whole row again
    own = QFrame.layout(w)
    assert decoy.count() == 0 and own.count() == len(w.page_buttons) + 3
    assert all(own.indexOf(item) >= 0 for item in w.page_buttons) and labels(w) == [1, "...", 4, 5, 6, "...", 10]
