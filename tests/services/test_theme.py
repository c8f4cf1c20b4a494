import pytest
from qtpy.QtGui import QColor

from velkin.material.styles import Theme, useTheme
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style

GROUPS = ("primary", "secondary", "info", "success", "warning", "error")
SHADES = ("main", "dark", "darker", "light", "lighter")
STATIC_ROOTS = ("Pagination", "PyTabWidget", "PyTabBar", "PyBreadcrumbs", "Dovrin", "PyPlainTextEdit")


def test_use_theme_is_one_shared_theme():
    assert useTheme() is useTheme()
    assert isinstance(useTheme(), Theme)


def test_set_mode_rebuilds_and_emits_changed_once():
    theme = useTheme()
    light_primary = theme.palette.primary.main
    old_components = theme.components
    calls = []

    def on_changed(*args):
        calls.append(args)

    theme.signal.changed.connect(on_changed)
    try:
        theme.set_mode("light")
        assert calls == []
        theme.set_mode("dark")
        assert calls == [()]
        assert theme.palette.mode == "dark"
        assert theme.palette.primary.main != light_primary
        assert theme.components is not old_components
        assert theme.components["Pagination"]["styles"]["root"]["color"] == theme.palette.text.primary
        theme.toggle_mode()
        assert (theme.palette.mode, len(calls)) == ("light", 2)
        with pytest.raises(ValueError, match="sepia"):
            theme.set_mode("sepia")
        assert len(calls) == 2
    finally:
        theme.signal.changed.disconnect(on_changed)


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_palette_colours_are_valid(mode):
    palette = Theme(mode).palette
    colours = [getattr(getattr(palette, g), s) for g in GROUPS for s in SHADES]
    colours += [palette.text.primary, palette.text.secondary, palette.background.paper,
                palette.background.main, palette.divider, palette.grey._500]
    assert all(QColor(c).isValid() for c in colours)
    assert palette.mode == mode


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_components_render_as_style_sheets(mode):
    components = Theme(mode).components
    for name in STATIC_ROOTS:
        assert "color:" in get_qss_style(components[name]["styles"]["root"])
    chip = components["PyChip"]["styles"]["root"]
    assert set(chip) == {"default", *GROUPS}


def test_avatar_styles_follow_size():
    theme = useTheme()
    styles = theme.components["PyAvatar"]["styles"]["root"]({"size": 40})
    assert set(styles) == {"default", *GROUPS}
    primary = styles["primary"]
    assert primary["background-color"] == "transparent"  # the avatar paints its own disc
    assert primary["props"]["hasIcon"]["background-color"] == theme.palette.primary.main
    assert primary["props"]["circularVariant"]["border-radius"] == 20
    assert primary["props"]["squareVariant"]["border-radius"] == 0
    assert set(primary["props"]) == {"circularVariant", "roundedVariant", "squareVariant", "hasIcon"}
    assert "props" not in get_qss_style(primary)


def test_typography_and_spacing():
    theme = useTheme()
    assert theme.typography.caption.to_qss_props() == "font-size: 12px; font-weight: 400;"
    assert [theme.spacing(n) for n in (0, 1, 2.5)] == [0, 8, 20]
