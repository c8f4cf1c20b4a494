"""The Tab page and the theme value types the tabs module loads."""
import pytest
from qtpy.QtGui import QIcon
from qtpy.QtWidgets import QLabel

from velkin.material.styles.create_theme.create_palette import PaletteColor
from velkin.material.styles.create_theme.theme_reducer import ThemeState
from velkin.material.tabs import Tab


def test_tab_keeps_what_it_was_given(qtbot):
    icon = QIcon()
    tab = Tab(label="Home", icon=icon, iconPosition="end", key=3)
    qtbot.addWidget(tab)
    assert (tab._label, tab._icon, tab._iconPosition, tab._key) == ("Home", icon, "end", 3)
    assert (Tab()._label, Tab()._iconPosition, Tab()._key) == ("", "top", None)


@pytest.mark.parametrize("props, error, match", [
    ({"label": 3}, TypeError, r"invalid type for 'label': expected State \| str \| Callable \| None, got int \(3\)"),
    ({"icon": object()}, TypeError, r"invalid type for 'icon': expected State \| QIcon \| QWidget \| Callable"),
    ({"iconPosition": "left"}, ValueError, r"invalid value for 'iconPosition': 'left' \(expected one of 'top', "),
    ({"icon": "label"}, ValueError, r"invalid value for 'icon': <.*QLabel.*> \(expected a QIcon, or a widget beside"),
    ({"label": "A", "icon": "label", "iconPosition": "start"}, ValueError, r"invalid value for 'icon'"),
    ({"children": [3]}, TypeError, r"invalid type for 'children': expected QWidget \| list of QWidget \| None"),
    ({"parent": False}, TypeError, r"invalid type for 'parent': expected QWidget \| None, got bool \(False\)"),
    ({"label": 10**5000}, TypeError, r"invalid type for 'label': .* got int \(<unprintable>\)"),  # no str()
    ({"iconPosition": ["top"]}, ValueError, r"invalid value for 'iconPosition': \['top'\]"),
])
def test_what_a_tab_could_never_show_is_refused_by_name(qtbot, props, error, match):
    props = {k: QLabel("*") if v == "label" else v for k, v in props.items()}
    with pytest.raises(error, match=r"^velkin.material.tabs.tab: " + match):
        Tab(**props)


def test_init_ui_may_run_many_times(qtbot):
    one, two = QLabel("one"), QLabel("two")
    tab = Tab(children=[one, two])
    qtbot.addWidget(tab)
    for _ in range(3):
        tab._init_ui()
    layout = tab.layout()
    assert [layout.itemAt(i).widget() for i in range(layout.count())] == [one, two]
    single = Tab(children=QLabel("x"))
    qtbot.addWidget(single)
    single._init_ui()
    single._init_ui()
    assert single.layout().count() == 1


def test_theme_value_types():
    assert ThemeState().mode == "light"
    assert PaletteColor("#1", "#2", "#3", "#4", "#5").darker == "#3"
