"""Colour helpers."""

import random

__all__ = ["FLAT_UI_COLORS", "alpha", "get_random_flat_ui_color"]

# Text avatars draw their text in white on these, so the palette's lightest
# colours (sunflower, clouds, silver) are left out.
FLAT_UI_COLORS = (
    "#1ABC9C", "#16A085", "#2ECC71", "#27AE60", "#3498DB",
    "#2980B9", "#9B59B6", "#8E44AD", "#34495E", "#2C3E50",
    "#F39C12", "#E67E22", "#D35400", "#E74C3C",
    "#C0392B", "#95A5A6", "#7F8C8D",
)


def get_random_flat_ui_color() -> str:
    """Return one of ``FLAT_UI_COLORS`` at random, as ``"#RRGGBB"``."""
    return random.choice(FLAT_UI_COLORS)


def alpha(color: str, opacity: float) -> str:
    """Return ``color`` ("#RRGGBB" or "#RGB") with ``opacity`` (0 to 1) as ``"rgba(r, g, b, a)"``."""
    text = color.lstrip("#")
    if len(text) == 3:
        text = "".join(c * 2 for c in text)
    r, g, b = (int(text[i:i + 2], 16) for i in (0, 2, 4))
    return f"rgba({r}, {g}, {b}, {max(0.0, min(1.0, float(opacity))):g})"
