"""Reading a bar back in tests."""
from velkin.material.button import Button


def labels(widget):
    """The page window as the bar shows it: numbers as ints, markers as "..."."""
    return [int(item.text()) if item.text().isdigit() else item.text() for item in widget.page_buttons]


def selected(widget):
    return [int(item.text()) for item in widget.page_buttons if isinstance(item, Button) and item.is_selected()]


def row(widget):
    layout = widget.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]
