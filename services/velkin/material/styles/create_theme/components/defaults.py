"""Default style maps of each widget, built for one palette."""

from ..palette import COLOR_NAMES

__all__ = ["create_components", "filled_text_color"]


def filled_text_color(palette):
    """Text colour that reads well on a palette's ``main`` colours."""
    return "#FFFFFF" if palette.mode == "light" else "#121212"


def _avatar_root(palette):
    on_filled = filled_text_color(palette)
    default_bg = palette.grey._400 if palette.mode == "light" else palette.grey._600

    def root(params):
        size = int(params["size"])
        icon = round(size * 0.6)
        colors = {"default": default_bg}
        colors.update((name, getattr(palette, name).main) for name in COLOR_NAMES)
        styles = {}
        for name, background in colors.items():
            styles[name] = {
                "background-color": background,
                "color": on_filled,
                "min-width": size, "max-width": size,
                "min-height": size, "max-height": size,
                "font-size": round(size * 0.4),
                "props": {
                    "circularVariant": {"border-radius": size // 2},
                    "roundedVariant": {"border-radius": max(2, round(size * 0.15))},
                    "squareVariant": {"border-radius": 0},
                    "hasIcon": {"width": icon, "height": icon},
                },
            }
        return styles

    return root


def _chip_root(palette):
    shape = {"border-radius": 16, "padding": "0px 12px", "font-size": 13}
    on_filled = filled_text_color(palette)
    default_bg = palette.grey._200 if palette.mode == "light" else palette.grey._800
    root = {"default": {"background-color": default_bg, "color": palette.text.primary, **shape}}
    for name in COLOR_NAMES:
        root[name] = {"background-color": getattr(palette, name).main, "color": on_filled, **shape}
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


def create_components(palette):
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
