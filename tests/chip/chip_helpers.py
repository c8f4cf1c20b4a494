"""Reading a chip back in tests."""


def row(widget):
    layout = widget.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]
