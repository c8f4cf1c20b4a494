"""Default style maps of each widget, built for one palette."""

from ..palette import COLOR_NAMES

__all__ = ["create_components", "filled_text_color"]


def filled_text_color(palette):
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


def _chip_root(palette):
    shape = {"border-radius": 16, "padding": "0px 12px", "font-size": 13}
    on_filled = filled_text_color(palette)
    default_bg = palette.grey._200 if palette.mode == "light" else palette.grey._800
    root = {"default": {"background-color": default_bg, "color": palette.text.primary, **shape}}
    for name in COLOR_NAMES:
        root[name] = {"background-color": getattr(palette, name).main, "color": on_filled, **shape}
    return root


def create_components(palette):
    """Return the ``components`` dict of a theme using ``palette``."""
    text, background = palette.text, palette.background
    return {
        "Pagination": {"styles": {"root": {
            "background-color": "transparent",
            "color": text.primary,
        }}},
        "PyAvatar": {"styles": {"root": _avatar_root(palette)}},
        "PyTabWidget": {"styles": {"root": {
            "background-color": background.paper,
            "color": text.primary,
            "border": f"1px solid {palette.divider}",
        }}},
        "PyTabBar": {"styles": {"root": {
            "background-color": "transparent",
            "color": text.secondary,
            "font-size": 14,
            "font-weight": 500,
        }}},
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
