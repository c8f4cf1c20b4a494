"""The tab bar that shows the keyboard focus stands in for Qt's own bar, with what Qt's bar would hold."""
import pytest
from qtpy.QtWidgets import QTabWidget

from velkin.material.tabs import Tabs


def own_properties(bar):
    meta = bar.metaObject()
    while meta.className() != "QTabBar":
        meta = meta.superClass()
    return {meta.property(i).name(): meta.property(i).read(bar) for i in range(meta.propertyOffset(), meta.propertyCount())}


@pytest.mark.parametrize("options", [{}, {"documentMode": True}, {"movable": True, "tabsClosable": True},
                                     {"usesScrollButtons": False, "tabBarAutoHide": True}])
def test_bar_holds_what_qts_own_bar_would(tabs, qtbot, options):
    plain = QTabWidget(**options)
    qtbot.addWidget(plain)
    w = tabs(**options)
    assert type(w.tabBar()).__name__ == "_TabBar"
    assert own_properties(w.tabBar()) == own_properties(plain.tabBar())
