"""Turn style maps into Qt style-sheet text.

A style map is a dict of Qt style-sheet property names to values.  Nested
dicts are never written as declarations; with a selector given, a nested dict
whose key looks like selector text becomes a rule of its own:

* keys starting with ``:`` or ``[`` are appended to the selector
  (``":hover"`` -> ``"#sel:hover"``, ``"::tab"`` -> ``"#sel::tab"``);
* keys starting with white space are appended as they are
  (``" QLabel"`` -> ``"#sel QLabel"``);
* keys starting with an upper-case letter or one of ``# . * >`` name a
  descendant (``"QPushButton"`` -> ``"#sel QPushButton"``).

Any other nested dict (``"props"``, ``"slots"``, ...) is data for the widget
and is skipped.  A list of maps renders each map in order.
"""

__all__ = ["get_qss_style"]

# Numbers given for these properties are pixel lengths.
_PIXEL_PROPERTIES = frozenset({
    "width", "height",
    "min-width", "max-width", "min-height", "max-height",
    "border-radius", "padding", "margin",
    "font-size", "spacing", "border-width",
})


def _format_value(prop, value):
    if isinstance(value, (int, float)) and not isinstance(value, bool) and prop in _PIXEL_PROPERTIES:
        return f"{value:g}px"
    return str(value)


# Keys a style map carries as data for its widget (the delete-control size of
# a chip), not as style-sheet properties: Qt would warn about each.
_DATA_KEYS = frozenset({"size"})


def _declarations(style):
    return " ".join(
        f"{prop}: {_format_value(prop, value)};"
        for prop, value in style.items()
        if value is not None and not isinstance(value, dict) and prop not in _DATA_KEYS
    )


def _child_selector(selector, key):
    first = key[:1]
    if first in (":", "[", " ", "\t", "\n"):
        return selector + key
    if first.isupper() or first in ("#", ".", "*", ">"):
        return f"{selector} {key}"
    return None


def _rules(style, selector):
    rules = []
    body = _declarations(style)
    if body:
        rules.append(f"{selector} {{ {body} }}")
    for key, value in style.items():
        if isinstance(value, dict):
            child = _child_selector(selector, key)
            if child is not None:
                rules.extend(_rules(value, child))
    return rules


def get_qss_style(style: object, class_name: str | None = None) -> str:
    """Render ``style`` (a style map or a list of them) as style-sheet text.

    Without ``class_name`` only the declarations are returned, e.g.
    ``"color: red; padding: 4px;"``.  With it every rule is scoped to that
    selector, e.g. ``"#Chip-1 { color: red; }\\n#Chip-1:hover { ... }"``.
    Rules with no declarations are left out.  Anything but a dict or a list
    renders as ``""``.
    """
    if isinstance(style, list):
        parts = (get_qss_style(item, class_name) for item in style)
        return ("\n" if class_name else " ").join(p for p in parts if p)
    if not isinstance(style, dict):
        return ""
    if class_name is None:
        return _declarations(style)
    return "\n".join(_rules(style, class_name))
