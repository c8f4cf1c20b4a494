"""Avatar style sheet: the shape property, the icon-only look and the style text."""
import pytest
from qtpy.QtCore import QSize
from qtpy.QtWidgets import QPushButton

from velkin.hooks import State
from velkin.material.avatar import Avatar
from velkin.material.py_iconify import PyIconify
from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style


def theme_style(size=40, color="default"):
    return useTheme().components["PyAvatar"]["styles"]["root"]({"size": size})[color]


def expected(w, size=40, color="default", icon=False, sx=""):
    style = theme_style(size, color)
    props = style["props"]
    n = w.objectName()
    has_icon = get_qss_style(props["hasIcon"]) if icon else ""
    rule = "\n            }}\n            #{n}{sel} {{\n                {body}"
    return (
        f"\n            #{n} {{\n                {get_qss_style(style)}\n                {has_icon}"
        + rule.format(n=n, sel="[variant=circular]", body=get_qss_style(props["circularVariant"]))
        + rule.format(n=n, sel="[variant=rounded]", body=get_qss_style(props["roundedVariant"]))
        + rule.format(n=n, sel="[variant=square]", body=get_qss_style(props["squareVariant"]))
        + f"\n            }}\n                \n            {sx}\n            \n        "
    )


def test_default_text(avatar):
    w = avatar(text="a")
    assert w.property("variant") == "circular" and w.icon().isNull()
    assert w.styleSheet() == expected(w)
    # The root rule's second body line holds only its indentation.
    assert "\n                \n            }\n" in w.styleSheet()


@pytest.mark.parametrize("variant, shape", [
    ("circular", "circular"), ("rounded", "rounded"), ("square", "square"), (State("rounded"), "rounded"),
])
def test_variant_property(avatar, variant, shape):
    assert avatar(variant=variant).property("variant") == shape


def test_other_variant_values_select_square(avatar):
    w = avatar(variant=State("oval"))  # a State's value is not checked against the list
    assert w.property("variant") == "square"


@pytest.mark.parametrize("size, side", [(24, 12), (32, 16), (40, 20), (56, 28), (30, 15), (QSize(48, 32), 24),
                                        ("56", 28)])
def test_icon_only_look(avatar, size, side):
    icon = PyIconify("close")
    w = avatar(icon=icon, size=size)
    whole = size.width() if isinstance(size, QSize) else int(size)
    assert not w.icon().isNull() and w.iconSize() == QSize(side, side)
    assert w.styleSheet() == expected(w, size=whole, icon=True)


RESOURCE = ":/round/resource_velkin/round/close.svg"


@pytest.mark.parametrize("wrap", [str, State])
def test_icon_text_names_an_icon_key_a_file_or_a_resource(avatar, image_file, tmp_path, monkeypatch, wrap):
    red = image_file(40, 40, "#ff0000", "#ff0000", name="red.png")
    monkeypatch.chdir(tmp_path)
    for icon, colour in [("close", None), (RESOURCE, None), (red, "#ff0000"), ("red.png", "#ff0000")]:
        w = avatar(icon=wrap(icon))
        shown = w.icon().pixmap(20, 20).toImage()
        assert not shown.isNull() and w.iconSize() == QSize(20, 20), icon
        assert w.styleSheet() == expected(w, icon=True)
        if colour:
            assert shown.pixelColor(10, 10).name() == colour
        else:
            assert shown.pixelColor(10, 10).alpha() > 0  # the cross's middle
    # Neither a file nor a resource: the text is an icon key, so a folder or a missing file is an unknown key,
    # refused by name.
    for icon in ("no-such-icon", str(tmp_path), "missing.png", ":/none.png"):
        with pytest.raises(ValueError, match=r"^velkin.material.avatar: invalid value for 'icon': "):
            avatar(icon=wrap(icon))


@pytest.mark.parametrize("props", [{"text": "a"}, {"src": "missing.png"}])
def test_icon_with_content_is_not_icon_only(avatar, props):
    w = avatar(icon=PyIconify("close"), **props)
    assert w.icon().isNull() and w.styleSheet() == expected(w)


def test_colour_key_selects_the_theme_entry(avatar):
    w = avatar(color="primary", text="a")
    assert w.styleSheet() == expected(w, color="primary")
    with pytest.raises(ValueError, match=r"^velkin.material.avatar: invalid value for 'color': 'no-such-colour' "
                                         r"\(expected one of 'default', 'primary', .*, or a '#' colour\)$"):
        avatar(color="no-such-colour")


@pytest.mark.parametrize("sx, text", [
    (None, ""),
    ({}, ""),
    ("", ""),
    ("#x { color: red; }", "#x { color: red; }"),
    (lambda: "#y { color: blue; }", "#y { color: blue; }"),
    (lambda: None, ""),
    (lambda: 5, ""),
    (lambda: [{"color": "red"}], ""),  # lists are not style maps here
    ({"color": "red"}, "MAP"),
    (lambda: {"color": "red"}, "MAP"),
    (State({"color": "red"}), "MAP"),
])
def test_sx_forms(avatar, sx, text):
    w = avatar(sx=sx, text="a")
    if text == "MAP":
        text = get_qss_style({"color": "red"}, class_name="#" + w.objectName())
    assert w.styleSheet() == expected(w, sx=text)


def test_theme_change_restyles_from_the_current_members(avatar):
    w = avatar(text="a")
    w._set_variant("square")
    w._set_sx("#z { margin: 1px; }")
    useTheme().set_mode("dark")
    assert w.property("variant") == "square"
    assert w.styleSheet() == expected(w, sx="#z { margin: 1px; }")
    assert w.theme is useTheme()


def test_component_styled_takes_the_place_of_the_theme(avatar):
    w = avatar(text="a")
    root = lambda owner: {"default": {"color": "red", "props": {  # noqa: E731
        "circularVariant": {}, "roundedVariant": {}, "squareVariant": {}, "hasIcon": {}}}}
    w._set_stylesheet({"PyAvatar": {"styles": {"root": root}}})
    assert w.styleSheet().startswith(f"\n            #{w.objectName()} {{\n                color: red;\n")


def test_failed_lookup_keeps_the_sheet(avatar):
    w = avatar(text="a")
    before = w.styleSheet()
    with pytest.raises(KeyError):
        w._set_stylesheet({"Other": {}})
    assert w.styleSheet() == before


HALF = "\ud83d"  # the first half of an emoji, alone


class Seen(Avatar):
    """An avatar that keeps the last texts it handed Qt as its style sheet and its text."""

    def setStyleSheet(self, text):
        self.seen = text
        super().setStyleSheet(text)

    def setText(self, text):
        self.shown = text
        super().setText(text)


@pytest.mark.parametrize("sx, text", [
    (f'#x {{ font-family: "{HALF}"; }}', f'#x {{ font-family: "{HALF}"; }}'),
    ({"font-family": HALF}, "MAP"),
    (lambda: {"font-family": HALF}, "MAP"),
])
def test_lone_surrogates_reach_qt_unchanged_in_every_restyle(qtbot, sx, text):
    w = Seen(sx=sx, text=f"{HALF}{HALF}", customText=True)
    qtbot.addWidget(w)
    if text == "MAP":
        text = get_qss_style({"font-family": HALF}, class_name="#" + w.objectName())
    assert w.seen == expected(w, sx=text) and w.shown == f"{HALF}{HALF}"
    useTheme().set_mode("dark")
    assert w.seen == expected(w, sx=text)
    root = lambda owner: {"default": {"font-family": HALF, "props": {  # noqa: E731
        "circularVariant": {}, "roundedVariant": {}, "squareVariant": {}, "hasIcon": {}}}}
    w._set_stylesheet({"PyAvatar": {"styles": {"root": root}}})
    assert w.seen.startswith(f"\n            #{w.objectName()} {{\n                {get_qss_style(root(0)['default'])}\n")
    assert w.seen.endswith(f"{text}\n            \n        ")
    w.grab()


def toggled_twice():
    theme = useTheme()
    theme.toggle_mode()
    theme.toggle_mode()


@pytest.mark.parametrize("change, variant, size, color, icon", [
    (lambda w: w._set_variant("rounded"), "rounded", 40, "default", False),
    (lambda w: w._set_size(56), "circular", 56, "default", False),
    (lambda w: w._set_color("primary"), "circular", 40, "primary", False),
    (lambda w: w._set_text(None), "circular", 40, "default", True),  # now icon-only
    (lambda w: w.setObjectName("renamed"), "circular", 40, "default", False),
])
def test_a_theme_change_after_a_prop_change_restyles_from_it(avatar, change, variant, size, color, icon):
    w = avatar(text="a", icon=PyIconify("close"))
    toggled_twice()  # a theme change that sets what the last one set
    change(w)
    useTheme().toggle_mode()
    assert w.property("variant") == variant and w.styleSheet() == expected(w, size=size, color=color, icon=icon)
    assert w.icon().isNull() is not icon


def test_a_theme_change_follows_a_state_and_an_sx_edited_in_place(avatar):
    variant, sx = State("circular"), {"color": "red"}
    w = avatar(text="a", variant=variant, sx=sx)
    toggled_twice()
    variant.set_value("square")
    sx["color"] = "blue"
    useTheme().toggle_mode()
    assert w.property("variant") == "square"
    assert w.styleSheet() == expected(w, sx=get_qss_style({"color": "blue"}, class_name="#" + w.objectName()))


def test_a_theme_change_replaces_a_text_set_behind_the_avatars_back(avatar):
    w = avatar(text="a")
    toggled_twice()
    own = w.styleSheet()
    QPushButton.setStyleSheet(w, "")
    useTheme().toggle_mode()
    assert w.styleSheet() == own


def test_a_theme_change_calls_a_subclass_restyle_and_reports_an_error_in_one_avatar(qtbot, avatar):
    calls = []

    class Own(Avatar):
        def _set_stylesheet(self, component_styled=None):
            calls.append(self)
            if len(calls) == 2:
                raise ValueError("own restyle")

    first = avatar(text="a")
    own = Own(text="b")
    qtbot.addWidget(own)
    last = avatar(text="c")
    for w in (first, last):
        QPushButton.setStyleSheet(w, "")
    with qtbot.captureExceptions() as errors:
        useTheme().toggle_mode()
    assert calls == [own, own] and [str(e[1]) for e in errors] == ["own restyle"]
    assert first.styleSheet() == expected(first) and last.styleSheet() == expected(last)


@pytest.mark.parametrize("how", ["State", "setter"])
def test_an_icon_that_comes_after_mode_changes_shows_at_the_next_one(avatar, how):
    icon = State(None)
    w = avatar(icon=icon) if how == "State" else avatar()
    theme = useTheme()
    theme.toggle_mode()
    theme.toggle_mode()  # the second change reuses what the first worked out
    if how == "State":
        icon.set_value("close")
    else:
        w._set_icon("close")
    theme.toggle_mode()
    assert not w.icon().isNull()
    assert w.styleSheet() == expected(w, icon=True)


class AlwaysPrimary(Avatar):
    def _get_color(self):
        return "primary"


class PrimaryInDark(Avatar):
    def _get_color(self):
        return "primary" if useTheme().mode == "dark" else "default"


def test_a_getter_a_subclass_overrides_keys_what_the_avatars_share(qtbot):
    made = []
    for cls in (AlwaysPrimary, Avatar, AlwaysPrimary):  # the first avatars of their size, and a later one
        made.append(cls(size=37, icon="close"))
        qtbot.addWidget(made[-1])
    assert [w.styleSheet() for w in made] == [expected(w, 37, color, icon=True)
                                              for w, color in zip(made, ["primary", "default", "primary"])]
    useTheme().toggle_mode()
    assert made[1].styleSheet() == expected(made[1], 37, "default", icon=True)


def test_a_theme_change_restyles_by_what_the_colour_getter_says_now(qtbot):
    w = PrimaryInDark(text="a", size=41)
    qtbot.addWidget(w)
    theme = useTheme()
    theme.set_mode("dark")
    theme.set_mode("light")  # the text of this change is kept for the next ones
    theme.set_mode("dark")
    assert w.styleSheet() == expected(w, 41, "primary")
