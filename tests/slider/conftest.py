import pytest
from qtpy.QtCore import Qt

from velkin.material.widgets.slider import ClickableSlider, Slider


@pytest.fixture
def slider(qtbot):
    """A shown Slider of the given size, orientation and range."""

    def make(width=222, height=22, orientation=Qt.Orientation.Horizontal, minimum=0, maximum=100, value=None,
             cls=Slider):
        w = cls(orientation)
        qtbot.addWidget(w)
        w.setRange(minimum, maximum)
        if value is not None:
            w.setValue(value)
        # A fixed size, so the minimum sizes the slider sets cannot stretch it.
        w.setFixedSize(width, height)
        with qtbot.waitExposed(w):
            w.show()
        return w

    return make


@pytest.fixture
def clickable(slider):
    def make(**kw):
        return slider(cls=ClickableSlider, **kw)

    return make
