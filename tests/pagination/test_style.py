"""The bar's style sheet."""
import pytest

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination
from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style


def expected(w, root="", classes="", variant="", sx=""):
    n = w.objectName()
    classes_rule = f"{classes}\n            " if classes else ""
    return (
        f"\n            #{n} {{\n                {root}\n                \n                {variant}"
        f"\n            }}\n            {classes_rule}#{n}:disabled {{\n                opacity: 0.5;\n            }}"
        f"\n            {sx}\n        "
    )


def theme_root():
    return get_qss_style(useTheme().components["Pagination"]["styles"]["root"])


def test_default_text(bar):
    w = bar()
    assert w.styleSheet() == expected(w, root=theme_root())


def test_outlined_adds_a_border_line(bar):
    w = bar(variant="outlined")
    assert w.styleSheet() == expected(w, root=theme_root(), variant="border: 1px solid rgba(0, 0, 0, 0.23);")


def test_classes_and_sx_are_scoped_to_the_bar(bar):
    w = bar(classes={"margin": "2px"}, sx={"padding": "4px"})
    sel = "#" + w.objectName()
    assert w.styleSheet() == expected(
        w, root=theme_root(), classes=get_qss_style({"margin": "2px"}, class_name=sel),
        sx=get_qss_style({"padding": "4px"}, class_name=sel),
    )


@pytest.mark.parametrize(
    "sx, text",
    [
        ("", ""),
        ("#x { color: red; }", "#x { color: red; }"),
        (lambda: "#y { color: blue; }", "#y { color: blue; }"),
        (lambda: None, ""),
        (lambda: 5, ""),
        ([{"color": "red"}], "LIST"),
        (lambda: [{"color": "red"}], "LIST"),
        (lambda: {"color": "red"}, "MAP"),
    ],
)
def test_sx_forms(bar, sx, text):
    w = bar(sx=sx)
    sel = "#" + w.objectName()
    text = {"LIST": get_qss_style([{"color": "red"}], class_name=sel),
            "MAP": get_qss_style({"color": "red"}, class_name=sel)}.get(text, text)
    assert w.styleSheet() == expected(w, root=theme_root(), sx=text)


def test_theme_without_a_pagination_entry(bar, monkeypatch):
    w = bar()
    monkeypatch.delitem(useTheme().components, "Pagination")
    w._set_stylesheet()
    assert w.styleSheet() == expected(w, root="")


def test_component_map_given_directly(bar):
    w = bar()
    w._set_stylesheet({"Pagination": {"styles": {"root": {"color": "red"}}}})
    assert w.styleSheet() == expected(w, root=get_qss_style({"color": "red"}))
    w._set_stylesheet({})
    assert w.styleSheet() == expected(w, root=theme_root())


def test_theme_change_restyles(bar):
    w = bar()
    light = w.styleSheet()
    useTheme().set_mode("dark")
    assert w.styleSheet() == expected(w, root=theme_root()) != light
    assert w.theme is useTheme()


def test_state_props_restyle_when_they_change(bar):
    variant, sx = State("text"), State(None)
    w = bar(variant=variant, sx=sx)
    variant.value = "outlined"
    assert "border: 1px solid" in w.styleSheet()
    sx.value = "#z { color: green; }"
    assert w.styleSheet().endswith("#z { color: green; }\n        ")


def test_failing_sx_keeps_the_old_sheet(bar):
    calls = State(lambda: "#a {}")
    w = bar(sx=calls)
    before = w.styleSheet()

    def broken():
        raise RuntimeError("sx failed")

    with pytest.raises(RuntimeError):
        w._set_sx(broken)
        w._set_stylesheet()
    assert w.styleSheet() == before


def test_classes_keep_the_outline_and_set_their_colour(bar, qtbot, capfd):
    w = bar(count=3, variant="outlined", classes={"background-color": "rgb(200, 0, 0)"})
    with qtbot.waitExposed(w):
        w.show()
    image = w.grab().toImage()
    mid = w.height() // 2
    edge, inside = image.pixelColor(0, mid), image.pixelColor(2, mid)
    assert inside.getRgb()[:3] == (200, 0, 0)  # the classes' colour
    assert 130 < edge.red() < 180 and edge.green() == edge.blue() == 0  # the outline over it
    assert "Could not parse" not in capfd.readouterr().err


HALF = "\ud83d"  # the first half of an emoji, alone


class Seen(Pagination):
    """A bar that keeps the last text it handed Qt as its style sheet."""

    def setStyleSheet(self, text):
        self.seen = text
        super().setStyleSheet(text)


@pytest.mark.parametrize("sx, classes, pieces", [
    (f'#x {{ font-family: "{HALF}"; }}', None, lambda sel: dict(sx=f'#x {{ font-family: "{HALF}"; }}')),
    ({"font-family": HALF}, None, lambda sel: dict(sx=get_qss_style({"font-family": HALF}, class_name=sel))),
    (lambda: [{"font-family": HALF}], None, lambda sel: dict(sx=get_qss_style([{"font-family": HALF}], class_name=sel))),
    (None, {"font-family": HALF}, lambda sel: dict(classes=get_qss_style({"font-family": HALF}, class_name=sel))),
])
def test_lone_surrogates_reach_qt_unchanged_in_every_restyle(qtbot, sx, classes, pieces):
    sx = State(sx)
    w = Seen(sx=sx, classes=classes)
    qtbot.addWidget(w)
    made = pieces("#" + w.objectName())
    assert w.seen == expected(w, root=theme_root(), **made)
    useTheme().set_mode("dark")
    assert w.seen == expected(w, root=theme_root(), **made)
    w.seen = None
    sx.valueChanged.emit(sx.value)
    assert w.seen == expected(w, root=theme_root(), **made)
    w._set_stylesheet({"Pagination": {"styles": {"root": {"font-family": HALF}}}})
    assert w.seen == expected(w, root=get_qss_style({"font-family": HALF}), **made)
