"""The style sheet: the theme part built once per mode and class, then the sx override."""
import pytest

from velkin.hooks import State
from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style
from velkin.material.tabs import Tabs
from velkin.material.tabs import tabs as tabs_module

HEADERS = ["QTabWidget{", "QTabWidget::pane{", "QTabBar {", "QTabBar::tab {", "QTabBar::tab:selected {",
           "QTabBar::tab:!selected {", "QTabBar::tab[hasIcon=true] {", "QTabBar::tab[hasIconAndLabel=true] {",
           "QLabel {", "QLabel::hover {"]


def template(decls):
    i8, i12, i16 = " " * 8, " " * 12, " " * 16
    after = ["\n" + i12, "\n\n" + i12, "\n" + i12, "\n\n" + i12, "\n\n" + i12, "\n\n" + i12, "\n" + i12,
             "\n\n" + i12, "\n\n" + i12, "\n" + i12 + "\n" + i8]
    text = "\n" + i12
    for i, (header, decl) in enumerate(zip(HEADERS, decls)):
        text += header + "\n" + i16 + decl + ("\n\n" if i == 2 else "\n") + i12 + "}" + after[i]
    text += "QTabBar { outline: none; }"
    return text


def theme_decls():
    widget = useTheme().components["PyTabWidget"]["styles"]
    bar = useTheme().components["PyTabBar"]["styles"]
    tab = bar["tab"]
    maps = [widget["root"], widget["pane"], bar["root"], tab, tab["slots"]["selected"], tab["slots"]["notSelected"],
            tab["props"]["hasIcon"], tab["props"]["hasIconAndLabel"], widget["label"],
            widget["label"]["slots"]["hover"]]
    return [get_qss_style(m) for m in maps]


@pytest.fixture(autouse=True)
def fresh_cache():
    Tabs._get_stylesheet.cache_clear()
    yield
    Tabs._get_stylesheet.cache_clear()


@pytest.fixture
def counted(monkeypatch):
    """Counts the calls of get_qss_style made by the tabs module."""
    calls = []

    def counting(style, class_name=None):
        calls.append(class_name)
        return get_qss_style(style, class_name=class_name)

    monkeypatch.setattr(tabs_module, "get_qss_style", counting)
    return calls


def test_theme_part_text(tabs):
    w = tabs()
    assert w.styleSheet() == template(theme_decls())
    assert len(template([""] * 10)) == 680


def test_built_once_per_mode_and_shared(tabs, counted):
    a = tabs()
    b = tabs()
    assert len(counted) == 10 and a.styleSheet() == b.styleSheet()
    useTheme().set_mode("dark")
    assert len(counted) == 20 and a.styleSheet() == template(theme_decls())
    useTheme().set_mode("light")
    assert len(counted) == 20
    info = Tabs._get_stylesheet.cache_info()
    assert (info.currsize, info.misses) == (2, 2)


def test_theme_change_that_keeps_the_mode_reuses_the_text(tabs, monkeypatch):
    w = tabs()
    before = w.styleSheet()
    root = useTheme().components["PyTabWidget"]["styles"]["root"]
    monkeypatch.setitem(root, "color", "#123456")
    useTheme().signal.changed.emit()
    assert w.styleSheet() == before


def test_subclass_gets_entries_of_its_own(tabs, qtbot, counted):
    class Mine(Tabs):
        pass

    tabs()
    mine = Mine()
    qtbot.addWidget(mine)
    assert len(counted) == 20 and Tabs._get_stylesheet.cache_info().currsize == 2


def test_mode_must_be_a_text():
    with pytest.raises(TypeError, match="_theme_mode"):
        Tabs._get_stylesheet(3)


@pytest.mark.parametrize("remove", [
    ("PyTabBar",),
    ("PyTabWidget", "styles"),
    ("PyTabBar", "styles", "tab"),
])
def test_failed_build_caches_nothing_and_keeps_the_sheet(tabs, monkeypatch, remove):
    w = tabs()
    before = w.styleSheet()
    Tabs._get_stylesheet.cache_clear()
    entry = useTheme().components
    for key in remove[:-1]:
        entry = entry[key]
    monkeypatch.delitem(entry, remove[-1])
    with pytest.raises((KeyError, TypeError)):
        w._update_stylesheet()
    assert w.styleSheet() == before and Tabs._get_stylesheet.cache_info().currsize == 0
    with pytest.raises((KeyError, TypeError)):
        tabs()


@pytest.mark.parametrize("sx, kind", [
    ({"padding": "2px"}, "map"),
    (lambda: {"padding": "2px"}, "map"),
    (lambda: "#x { color: red; }", "#x { color: red; }"),
    (lambda: "", ""),
    (lambda: [{"padding": "2px"}], ""),
    ([{"padding": "2px"}], ""),
    ({}, ""),
    ("state", ""),
])
def test_sx_forms(tabs, sx, kind):
    w = tabs(sx=State({"padding": "2px"}) if sx == "state" else sx)
    extra = get_qss_style({"padding": "2px"}, class_name="#" + w.objectName()) if kind == "map" else kind
    assert w.styleSheet() == template(theme_decls()) + extra


def test_callable_sx_follows_each_restyle(tabs):
    w = tabs(sx=lambda: "#x { color: %s; }" % useTheme().palette.primary.main)
    useTheme().set_mode("dark")
    assert w.styleSheet().endswith("#x { color: %s; }" % useTheme().palette.primary.main)


def test_failing_sx_applies_nothing(tabs):
    w = tabs()
    before = w.styleSheet()

    def broken():
        raise RuntimeError("sx failed")

    w._set_sx(broken)
    with pytest.raises(RuntimeError):
        w._set_stylesheet()
    assert w.styleSheet() == before

