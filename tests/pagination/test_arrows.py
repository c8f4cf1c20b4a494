"""The first, previous, next and last items point the way they go: right to left they are mirrored, also after a
live change of direction, and through later theme changes."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QApplication

from velkin.material.styles import useTheme

RTL, LTR = Qt.LayoutDirection.RightToLeft, Qt.LayoutDirection.LeftToRight
# Each item, and the item that points the other way.
OPPOSITE = {"first": "last", "previous": "next", "next": "previous", "last": "first"}


@pytest.fixture
def directions():
    yield
    QApplication.setLayoutDirection(LTR)


def arrows(bar):
    """The image each arrow item shows, by its type, once the bar is painted."""
    bar.grab()
    by_name = {f"Go to {name} page": name for name in OPPOSITE}
    shown = {}
    for item in bar._button_references:
        image = item.icon().pixmap(20, 20).toImage()
        assert not image.isNull()
        shown[by_name[item.accessibleName()]] = image
    return shown


@pytest.mark.parametrize("shape", ["circular", "rounded"])
@pytest.mark.parametrize("turned", ["built", "live", "live, then a mode change"])
def test_right_to_left_each_arrow_shows_what_the_opposite_shows_left_to_right(bar, directions, shape, turned):
    props = dict(count=9, page=4, shape=shape, showFirstButton=True, showLastButton=True)
    left_to_right = arrows(bar(**props))
    if turned == "built":
        QApplication.setLayoutDirection(RTL)
        right_to_left = bar(**props)
    else:
        right_to_left = bar(**props)
        QApplication.setLayoutDirection(RTL)
        if turned == "live, then a mode change":
            useTheme().toggle_mode()
            useTheme().toggle_mode()
    shown = arrows(right_to_left)
    assert shown.keys() == OPPOSITE.keys()
    for kind, opposite in OPPOSITE.items():
        assert shown[kind] == left_to_right[opposite], kind
    QApplication.setLayoutDirection(LTR)
    assert arrows(right_to_left) == left_to_right


def test_a_bar_in_a_right_to_left_window_points_its_arrows_there(bar, qtbot):
    from qtpy.QtWidgets import QHBoxLayout, QWidget

    left_to_right = arrows(bar(count=5, showFirstButton=True, showLastButton=True))
    window = QWidget()
    qtbot.addWidget(window)
    window.setLayoutDirection(RTL)
    placed = bar(count=5, showFirstButton=True, showLastButton=True)
    QHBoxLayout(window).addWidget(placed)
    assert arrows(placed)["next"] == left_to_right["previous"]
