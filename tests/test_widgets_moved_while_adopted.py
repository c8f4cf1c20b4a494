"""Caller widgets that caller code makes hold the widget adopting them after they were checked, while the
adoption goes on (a placed widget's event handler, a callable label, an accessible name, a size hint): the
adoption refuses them as they are placed, with the widget's own ValueError, gives the caller's widgets back
alive and unparented, leaves nothing in the parent it was given, and never leaves Qt looping for ever."""
import faulthandler
import gc
import sys

import pytest
import shiboken6
from qtpy.QtCore import QEvent
from qtpy.QtWidgets import QLabel, QPushButton, QToolButton, QWidget

from velkin.hooks import State
from velkin.material.avatar import Avatar
from velkin.material.breadcrumbs.breadcrumbs import Breadcrumbs
from velkin.material.chip.chip import Chip
from velkin.material.dialog.dovrin import Dovrin
from velkin.material.pagination.ostrikel import Pagination
from velkin.material.select.harvinet import Harvinet
from velkin.material.stacked.stacked import Stacked
from velkin.material.tabs.tab import Tab
from velkin.material.tabs.tabs import Tabs
from velkin.material.tostrel.tostrel import Tostrel


@pytest.fixture(autouse=True)
def watchdog(qapp):
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)  # a hang ends the run rather than stalling it
    yield
    faulthandler.cancel_dump_traceback_later()


def given_back(widgets):
    gc.collect()
    return all(shiboken6.isValid(w) and w.parentWidget() is None for w in widgets)


def holds_the(holder, what="children"):
    return f"^{what} must not include a widget that holds the {holder}$"


def mover(base):
    """A class of widgets that, once placed, put the top-level widget they were placed in under `target`."""

    class Mover(base):
        target = None

        def event(self, event):
            if event.type() == QEvent.Type.ParentChange and self.parentWidget() is not None and self.target:
                target, self.target = self.target, None
                self.window().setParent(target)
            return super().event(event)

    return Mover


@pytest.mark.parametrize("build, base, options, holder", [
    (lambda children: Stacked(children=children), QLabel, {}, "container"),
    (lambda children: Breadcrumbs(children=children), QLabel, {}, "row"),
    (lambda children: Harvinet(children=children), QLabel, {}, "input"),
    (lambda children: Dovrin(children=children), QLabel, {}, "row"),
    (lambda children: Tostrel(children=children), Avatar, {"text": "a"}, "group"),
    (lambda children: Tabs(children=children), Tab, {"label": "a"}, "tabs"),
], ids=["stacked", "breadcrumbs", "harvinet", "dovrin", "tostrel", "tabs"])
def test_a_placed_widget_that_moves_its_new_window_under_a_later_one(build, base, options, holder):
    first, last = mover(base)(**options), base(**options)
    first.target = last
    with pytest.raises(ValueError, match=holds_the(holder)):
        build([first, last])
    assert given_back([first, last])


def test_a_callable_chip_label_that_moves_the_parent_under_the_delete_icon():
    parent, icon = QWidget(), QToolButton()

    def label():
        parent.setParent(icon)
        return "label"

    with pytest.raises(ValueError, match=holds_the("chip", "deleteIcon")):
        Chip(label, deleteIcon=icon, onDelete=print, parent=parent)
    assert parent.children() == [] and given_back([icon])


def test_a_callable_tab_label_that_moves_the_parent_under_a_later_page():
    parent, second = QWidget(), Tab(label="b", key="b")

    def label():
        parent.setParent(second)
        return "a"

    first = Tab(label=label, key="a", children=[QLabel("1")])
    with pytest.raises(ValueError, match=holds_the("tabs")):
        Tabs(children=[first, second], parent=parent)
    assert parent.children() == [] and given_back([first, second])


def test_an_accessible_name_that_moves_the_parent_under_its_rendered_item():
    parent, made = QWidget(), {}

    def render(params):
        made[params["text"]] = QPushButton(params["text"])
        return made[params["text"]]

    def name(item_type, page, selected):
        if item_type == "page" and page == 2:
            parent.setParent(made["2"])
        return ""

    with pytest.raises(ValueError, match=holds_the("bar", "renderItem")):
        Pagination(count=5, renderItem=render, getItemAriaLabel=name, parent=parent)
    assert list(made) == ["1", "2"] and parent.children() == [] and given_back(made.values())


def test_a_size_hint_that_moves_the_parent_under_a_later_avatar():
    parent, last, armed = QWidget(), Avatar(text="c"), []

    class Sizing(Avatar):
        def sizeHint(self):
            if armed and parent.parentWidget() is None:
                parent.setParent(last)
            return super().sizeHint()

    first, second = Sizing(text="a"), Avatar(text="b")
    armed.append(True)
    with pytest.raises(ValueError, match=holds_the("group")):
        Tostrel(children=[first, second, last], parent=parent)
    assert parent.children() == [] and given_back([first, second, last])


def test_the_row_places_what_it_checked_from_one_read_of_its_children_state(qtbot):
    parent, ok = QWidget(), QLabel("ok")
    qtbot.addWidget(parent)

    class Shifting(State):
        """Gives the checked list once, then a widget that holds the row."""

        reads = 0

        @property
        def value(self):
            self.reads += 1
            return [ok] if self.reads == 1 else [parent]

    children = Shifting()
    row = Dovrin(children=children, parent=parent)
    layout = row.layout()
    assert children.reads == 1
    assert [layout.itemAt(i).widget() for i in range(layout.count())] == [ok] and parent.parentWidget() is None
