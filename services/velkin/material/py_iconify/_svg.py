"""SVG source of the built-in icons (24x24, drawn with ``currentColor``)."""

_TEMPLATE = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
    '<path d="{d}" fill="none" stroke="currentColor" stroke-width="2" '
    'stroke-linecap="round" stroke-linejoin="round"/></svg>'
)

_PATHS = {
    "double-arrow-left": "M12 6 L6 12 L12 18 M18 6 L12 12 L18 18",
    "arrow-left": "M15 6 L9 12 L15 18",
    "arrow-right": "M9 6 L15 12 L9 18",
    "double-arrow-right": "M6 6 L12 12 L6 18 M12 6 L18 12 L12 18",
    "close": "M6 6 L18 18 M18 6 L6 18",
    "check": "M5 12.5 L10 17.5 L19 7",
    "plus": "M12 5 V19 M5 12 H19",
    "minus": "M5 12 H19",
}

SVG_ICONS = {key: _TEMPLATE.format(d=d) for key, d in _PATHS.items()}
