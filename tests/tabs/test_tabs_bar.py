"""The tab bar is the one Qt built for the tab widget, holding what the tab widget's options set on it; while it holds
focus that came by keyboard it shows the ring, and the style's own focus frame never shows beside it."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QTabBar, QTabWidget

from velkin.material.tabs import Tab


def own_properties(bar):
    meta = bar.metaObject()
    while meta.className() != "QTabBar":
        meta = meta.superClass()
    return {meta.property(i).name(): meta.property(i).read(bar) for i in range(meta.propertyOffset(), meta.propertyCount())}


@pytest.mark.parametrize("options", [{}, {"documentMode": True}, {"movable": True, "tabsClosable": True},
                                     {"usesScrollButtons": False, "tabBarAutoHide": True}])
def test_bar_is_the_one_qt_built(tabs, qtbot, options):
    plain = QTabWidget(**options)
    qtbot.addWidget(plain)
    w = tabs(**options)
    bar = w.tabBar()
    assert type(bar) is QTabBar and bar.objectName() == plain.tabBar().objectName()
    assert own_properties(bar) == own_properties(plain.tabBar())


@pytest.mark.parametrize("with_icons", [False, True])
def test_keyboard_focus_shows_the_ring_and_no_focus_frame_of_the_style(tabs, qtbot, icon, with_icons):
    pages = [Tab(label=t, key=t, icon=icon if with_icons else None, iconPosition="top") for t in ("one", "two")]
    w = tabs(children=pages)
    w.resize(300, 120)
    with qtbot.waitExposed(w):
        w.show()
    bar = w.tabBar()
    at_rest = bar.grab().toImage()
    w.setAttribute(Qt.WidgetAttribute.WA_KeyboardFocusChange)
    bar.setFocus(Qt.FocusReason.TabFocusReason)
    focused = bar.grab().toImage()
    assert focused != at_rest  # the ring
    # Inside the ring the current tab looks as it does at rest: the style's frame would show around the label.
    inside = bar.tabRect(w.currentIndex()).adjusted(5, 5, -5, -5)
    changed = [(x, y) for x in range(inside.left(), inside.right() + 1) for y in range(inside.top(), inside.bottom() + 1)
               if focused.pixel(x, y) != at_rest.pixel(x, y)]
    assert changed == []


RING_IN_EACH_APPLICATION = r"""
import gc
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QApplication
from velkin.material.tabs import Tab, Tabs


def ring_shows(app):
    w = Tabs(children=[Tab(label=t, key=t) for t in ("one", "two")])
    w.show()
    app.processEvents()
    bar = w.tabBar()
    at_rest = bar.grab().toImage()
    w.setAttribute(Qt.WidgetAttribute.WA_KeyboardFocusChange)
    bar.setFocus(Qt.FocusReason.TabFocusReason)
    shows = bar.grab().toImage() != at_rest
    w.close()
    return shows


app = QApplication([])
first = ring_shows(app)
app.shutdown()
del app
gc.collect()
print(first, ring_shows(QApplication([])))
"""


def test_ring_shows_in_a_second_application(run_program):
    assert run_program(RING_IN_EACH_APPLICATION).split() == ["True", "True"]
