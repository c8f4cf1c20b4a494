from qtpy.QtWidgets import QLabel


def page(text, name=None):
    label = QLabel(text)
    if name is not None:
        label._name = name
    return label
