"""For assistive technology: the bar's items in the order they are drawn, also after a page change; the current
page's item a button that is selected, pressed like the others."""
import pytest
from qtpy.QtGui import QAccessible

from velkin.hooks import State

pytestmark = pytest.mark.usefixtures("listening")

NAME = QAccessible.Text.Name


def faces(bar):
    face = QAccessible.queryAccessibleInterface(bar)
    return [face.child(i) for i in range(face.childCount())]


def test_children_follow_the_drawn_order_after_a_page_change(bar, qtbot):
    widget = bar(count=10, showFirstButton=True, showLastButton=True)
    widget.go_to_page(5)
    assert [face.text(NAME) for face in faces(widget)] == [
        "Go to first page", "Go to previous page", "Go to page 1", "...", "Go to page 4", "page 5", "Go to page 6",
        "...", "Go to page 10", "Go to next page", "Go to last page"]
    assert all(face.parent().object() is widget for face in faces(widget))


def test_the_current_item_is_selected_and_every_item_presses(bar, qtbot):
    page = State(2)
    widget = bar(count=4, page=page, onChange=lambda _, p: page.set_value(p))
    numbered = {face.text(NAME): face for face in faces(widget) if face.object().text().isdigit()}
    assert {name: bool(face.state().selected) for name, face in numbered.items()} == {
        "Go to page 1": False, "page 2": True, "Go to page 3": False, "Go to page 4": False}
    face = numbered["Go to page 3"]
    assert face.role() == QAccessible.Role.Button
    assert face.actionInterface().actionNames()[0] == face.pressAction()
    with qtbot.waitSignal(widget.pageChanged, timeout=1000) as changed:
        face.actionInterface().doAction(face.pressAction())
    assert changed.args == [3]
    selected = [face.text(NAME) for face in faces(widget) if face.state().selected]
    assert selected == ["page 3"]


def test_an_item_named_empty_by_the_caller_is_named_by_its_number(bar):
    widget = bar(count=3, getItemAriaLabel=lambda kind, page, selected: "")
    assert [face.text(NAME) for face in faces(widget)][1:4] == ["1", "2", "3"]
