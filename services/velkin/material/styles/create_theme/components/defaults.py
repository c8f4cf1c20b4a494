"""Default style maps of each widget, built for one palette."""

from typing import Any

from velkin.material.system.color_manipulator import alpha

from ..palette import COLOR_NAMES, Palette

__all__ = ["create_components", "filled_text_color"]


def filled_text_color(palette: Palette) -> str:
    """Text colour that reads well on a palette's ``main`` colours."""
    return "#FFFFFF" if palette.mode == "light" else "#121212"


def _avatar_root(palette):
    default_bg = palette.grey._400 if palette.mode == "light" else palette.grey._600

    # The avatar paints its own disc under the button, so the button itself
    # stays transparent; only an icon avatar, which has no disc, gets the
    # colour as its background.
    def root(params):
        size = int(params["size"])
        colors = {"default": default_bg}
        colors.update((name, getattr(palette, name).main) for name in COLOR_NAMES)
        styles = {}
        for name, background in colors.items():
            styles[name] = {
                "background-color": "transparent",
                "border": "none",
                "padding": 0,
                # The same white as the text the avatar paints on its disc.
                "color": "#FFFFFF",
                "min-width": size, "max-width": size,
                "min-height": size, "max-height": size,
                "font-size": round(size * 0.4),
                "props": {
                    "circularVariant": {"border-radius": size // 2},
                    "roundedVariant": {"border-radius": max(2, round(size * 0.15))},
                    "squareVariant": {"border-radius": 0},
                    "hasIcon": {"background-color": background},
                },
            }
        return styles

    return root


def _chip_colour_set(main, on_main, hover, soft_text, icon, delete_disc):
    """One colour's chip styles: the chip, its variants and sizes, label and delete control.

    The filled delete control is a disc in ``delete_disc`` whose cross is
    drawn in the chip's own background colour.
    """
    return {
        "border-width": 1,
        "border-style": "solid",
        "font-size": 13,
        "props": {
            "filledVariant": {
                "background-color": main, "color": on_main, "border-color": main,
                "classes": {"icon": {"color": on_main}},
                "slots": {"hover": {"background-color": hover}},
            },
            "outlinedVariant": {
                "background-color": "transparent", "color": soft_text, "border-color": main,
                "classes": {"icon": {"color": icon}},
                "slots": {"hover": {"background-color": alpha(main, 0.12)}},
            },
            "softVariant": {
                "background-color": alpha(main, 0.16), "color": soft_text, "border-color": "transparent",
                "classes": {"icon": {"color": icon}},
                "slots": {"hover": {"background-color": alpha(main, 0.28)}},
            },
            "smallSize": {"min-height": 22, "max-height": 22, "border-radius": 12, "padding": "0px 3px"},
            "mediumSize": {"min-height": 30, "max-height": 30, "border-radius": 16, "padding": "0px 5px"},
        },
        "textContent": {"background-color": "transparent", "padding": "0px 4px", "font-size": 13},
        "deleteIcon": {
            "size": 18,
            "border": "none",
            "border-radius": 9,
            "padding": 0,
            "props": {
                "filledVariant": {
                    "background-color": alpha(delete_disc, 0.7),
                    "hover": {"background-color": delete_disc},
                },
                "outlinedVariant": {
                    "background-color": "transparent",
                    "hover": {"background-color": alpha(icon, 0.16)},
                },
                "softVariant": {
                    "background-color": "transparent",
                    "hover": {"background-color": alpha(icon, 0.2)},
                },
            },
        },
    }


def _chip_root(palette):
    """Chip styles keyed by colour name: "default" plus each palette colour."""
    light = palette.mode == "light"
    on_filled = filled_text_color(palette)
    grey = palette.grey
    root = {"default": _chip_colour_set(
        main=grey._300 if light else grey._700,
        on_main=palette.text.primary,
        hover=grey._400 if light else grey._600,
        soft_text=palette.text.primary,
        icon=grey._700 if light else grey._400,
        delete_disc=grey._600 if light else grey._400,
    )}
    for name in COLOR_NAMES:
        group = getattr(palette, name)
        root[name] = _chip_colour_set(
            main=group.main,
            on_main=on_filled,
            hover=group.dark,
            soft_text=group.dark if light else group.light,
            icon=group.main,
            delete_disc=on_filled,
        )
    return root


def _tab_widget_parts(palette):
    return {
        "pane": {"border": "none", "border-top": f"1px solid {palette.divider}",
                 "background-color": palette.background.paper},
        "label": {"color": palette.text.primary, "background-color": "transparent",
                  "slots": {"hover": {"color": palette.text.primary}}},
    }


def _tab_style(palette):
    return {
        "background-color": "transparent",
        "color": palette.text.secondary,
        "border": "none",
        "border-bottom": "2px solid transparent",
        "padding": "8px 16px",
        "min-width": 48,
        "slots": {
            "selected": {"color": palette.primary.main, "border-bottom": f"2px solid {palette.primary.main}"},
            "notSelected": {"color": palette.text.secondary},
        },
        "props": {
            "hasIcon": {"padding": "8px 12px"},
            "hasIconAndLabel": {"min-height": 52, "padding": "4px 12px"},
        },
    }


def create_components(palette: Palette) -> dict[str, Any]:
    """Return the ``components`` dict of a theme using ``palette``."""
    text, background = palette.text, palette.background
    return {
        "Pagination": {"styles": {"root": {
            "background-color": "transparent",
            "color": text.primary,
        }}},
        "PyAvatar": {"styles": {"root": _avatar_root(palette)}},
        "PyTabWidget": {"styles": {
            "root": {
                "background-color": background.paper,
                "color": text.primary,
                "border": f"1px solid {palette.divider}",
            },
            **_tab_widget_parts(palette),
        }},
        "PyTabBar": {"styles": {
            "root": {
                "background-color": "transparent",
                "color": text.secondary,
                "font-size": 14,
                "font-weight": 500,
            },
            "tab": _tab_style(palette),
        }},
        "PyChip": {"styles": {"root": _chip_root(palette)}},
        "PyBreadcrumbs": {"styles": {"root": {
            "background-color": "transparent",
            "color": text.secondary,
            "font-size": 14,
        }}},
        "Dovrin": {"styles": {"root": {
            "background-color": background.paper,
            "color": text.primary,
        }}},
        "PyPlainTextEdit": {"styles": {"root": {
            "background-color": background.paper,
            "color": text.primary,
            "border": f"1px solid {palette.divider}",
            "border-radius": 4,
            "padding": 8,
            "selection-background-color": palette.primary.main,
            "selection-color": filled_text_color(palette),
        }}},
    }
