"""Selecting by key, tab changes, pointer operations, event hooks, and a widget that is gone."""
import pytest
from qtpy.QtCore import QCoreApplication, QEvent, Qt

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.styles import useTheme
from velkin.material.tabs import Tabs
from velkin.material.widget_base import PyWidgetBase

from tabs_helpers import page


@pytest.fixture
def abc(tabs, log):
    """Tabs over pages a, b, c whose builds and onChange calls go to `log`."""
    w = tabs(children=[page("a", "A"), page("b", "B"), page("c", "C")],
             onChange=lambda key: log.append(("change", key)))
    del log[:]
    return w


@pytest.mark.parametrize("key, found, index", [
    ("b", True, 1),
    ("c", True, 2),
    ("missing", False, 0),
    (None, False, 0),
])
def test_set_current_tab_by_key(abc, log, key, found, index):
    assert abc.set_current_tab_by_key(key) is found
    assert abc.currentIndex() == index
    assert log == ([("init", key), ("change", key)] if index else [])


def test_key_of_the_current_page_changes_nothing(abc, log):
    assert abc.set_current_tab_by_key("a") is True and log == []


@pytest.mark.parametrize("pages, key, index", [
    ([("x", "1"), ("y", "1")], "1", 0),  # the lower index wins
    ([("x", 1), ("y", "1")], "1", 1),  # a text never matches a number
    ([("x", "a"), ("y", None)], None, 1),
])
def test_matching_rules(tabs, pages, key, index):
    w = tabs(children=[page(k, label) for label, k in pages])
    assert w.set_current_tab_by_key(key) and w.currentIndex() == index


def test_page_without_a_key_counts_as_none(tabs):
    keyless = page("b", "B")
    del keyless._key
    w = tabs(children=[page("a", "A"), keyless])
    assert w.set_current_tab_by_key(None) and w.currentWidget() is keyless


def test_no_pages(tabs):
    assert tabs().set_current_tab_by_key("a") is False


def test_every_change_rebuilds_the_new_page(abc, log, qtbot):
    abc.setCurrentIndex(1)
    qtbot.mouseClick(abc.tabBar(), Qt.MouseButton.LeftButton, pos=abc.tabBar().tabRect(0).center())
    abc.set_current_tab_by_key("b")
    assert log == [("init", "b"), ("change", "b"), ("init", "a"), ("change", "a"), ("init", "b"), ("change", "b")]


def test_removing_the_last_tab_reports_nothing(abc, log):
    for _ in range(3):
        abc.removeTab(0)
    assert abc.currentIndex() == -1
    assert ("init", "c") in log and log[-1] == ("change", "c")
    abc.on_tab_changed(-1)
    assert log[-1] == ("change", "c")


def test_pointer_operations(tabs, qtbot):
    empty = tabs()
    empty.tabBar().unsetCursor()
    empty.set_cursor_pointer_to_tabs()
    assert empty.tabBar().cursor().shape() == Qt.CursorShape.ArrowCursor

    w = tabs(children=[page("a", "A"), page("b", "B")])
    w.tabBar().unsetCursor()
    w.set_cursor_pointer_to_tabs()
    assert w.tabBar().cursor().shape() == Qt.CursorShape.PointingHandCursor
    w.disable_pointer_events()
    assert w.cursor().shape() == Qt.CursorShape.BlankCursor
    assert w.tabBar().cursor().shape() == Qt.CursorShape.PointingHandCursor
    w.show()
    qtbot.mouseClick(w.tabBar(), Qt.MouseButton.LeftButton, pos=w.tabBar().tabRect(1).center())
    assert w.currentIndex() == 1


def test_paint_and_resize_call_the_base_hooks_first(tabs, qtbot, monkeypatch):
    seen = []
    monkeypatch.setattr(PyWidgetBase, "paintEvent", lambda self, e: seen.append(("paint", e.type())))
    monkeypatch.setattr(PyWidgetBase, "resizeEvent", lambda self, e: seen.append(("resize", e.type())))
    w = tabs(children=[page("a", "A")])
    w.resize(300, 200)
    with qtbot.waitExposed(w):
        w.show()
    w.grab()
    assert ("resize", QEvent.Type.Resize) in seen and ("paint", QEvent.Type.Paint) in seen


def test_a_failing_hook_is_reported_and_the_tabs_still_paint_and_lay_out(tabs, qtbot, qtlog, monkeypatch):
    w = tabs(children=[page("a", "A"), page("b", "B")])
    w.resize(300, 200)
    painted = w.grab().toImage()  # hidden, so Qt paints (and resizes) only when asked to

    def fail(self, event):
        raise LookupError(event.type().name)

    monkeypatch.setattr(PyWidgetBase, "paintEvent", fail)
    monkeypatch.setattr(PyWidgetBase, "resizeEvent", fail)
    for size in range(10):
        with qtbot.capture_exceptions() as caught:
            image = w.grab().toImage()
        assert {(type(e), str(e)) for _, e, _ in caught} == {(LookupError, "Paint"), (LookupError, "Resize")}
        assert image == painted  # Qt's own painting of the tab widget stands
    with qtbot.capture_exceptions() as caught:
        with qtbot.waitExposed(w):
            w.show()  # the tab widget lays its pages out only while shown
        w.resize(400, 260)
        w.hide()
    assert (LookupError, "Resize") in {(type(e), str(e)) for _, e, _ in caught}
    assert w.currentWidget().width() > 300  # and so does its layout
    assert not [r.message for r in qtlog.records if "Painter" in r.message or "saved" in r.message]


def test_nothing_of_a_destroyed_widget_runs(qtbot, log, icon):
    value = State("a")
    changes = []
    w = Tabs(children=[page("a", "A"), page("b", "B", icon, "top")], value=value, onChange=changes.append)
    del log[:]
    w.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    value.value = "b"
    useTheme().toggle_mode()
    i18n.set_language("fr")
    assert log == [] and changes == []
