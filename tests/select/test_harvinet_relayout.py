"""A restyle that resizes the row's widgets: the row is fitted again, and laid out once."""
from qtpy.QtCore import QEvent, QObject
from qtpy.QtWidgets import QVBoxLayout, QWidget

from velkin.material.chip import Chip
from velkin.material.select.harvinet import Harvinet
from velkin.material.styles import useTheme


def wide_in_dark():
    return "Chip { min-width: 150px; }" if useTheme().palette.mode == "dark" else ""


class LayoutRequests(QObject):
    def __init__(self, watched):
        super().__init__()
        self.count = 0
        watched.installEventFilter(self)

    def eventFilter(self, watched, event):
        self.count += event.type() == QEvent.Type.LayoutRequest
        return False


def test_a_restyle_that_resizes_the_row_fits_it_as_a_fresh_input_and_lays_it_out_once(qtbot, settle, monkeypatch):
    theme = useTheme()
    theme.set_mode("light")
    windows = []

    def shown_input():
        w = Harvinet(children=[Chip(label="Qt"), Chip(label="C++")], sx=wide_in_dark)
        window = QWidget()
        QVBoxLayout(window).addWidget(w)
        window.resize(600, 60)
        qtbot.addWidget(window)
        windows.append(window)
        window.show()
        settle()
        return w

    def row(w):
        return [c.geometry() for c in w.findChildren(Chip)], w.viewport().geometry()

    try:
        lived = shown_input()
        requests = LayoutRequests(lived)
        restyle = Harvinet._set_stylesheet

        def counted_from_the_restyle_on(self, *args):
            restyle(self, *args)
            requests.count = 0

        monkeypatch.setattr(Harvinet, "_set_stylesheet", counted_from_the_restyle_on)
        theme.set_mode("dark")
        settle()
        assert requests.count == 1
        monkeypatch.undo()
        fresh = shown_input()
        assert row(lived) == row(fresh)
        assert lived.viewport().geometry().left() > max(c.geometry().right() for c in lived.findChildren(Chip))
    finally:
        theme.set_mode("light")
        settle()


def test_the_row_still_follows_its_widgets_after_a_restyle_that_failed(qtbot, settle):
    theme = useTheme()
    theme.set_mode("light")

    def fails_in_dark():
        if useTheme().palette.mode == "dark":
            raise RuntimeError("sx failed")
        return ""

    w = Harvinet(children=[Chip(label="Qt"), Chip(label="C++")], sx=fails_in_dark)
    window = QWidget()
    QVBoxLayout(window).addWidget(w)
    window.resize(600, 60)
    qtbot.addWidget(window)
    window.show()
    settle()
    try:
        theme.set_mode("dark")
        settle()
        assert isinstance(w._setupStyleSheet.exception(), RuntimeError)
        first = w.findChildren(Chip)[0]
        first._lbl_content.setText("A much longer label")
        settle()
        chips = w.findChildren(Chip)
        assert [c.width() for c in chips] == [c.sizeHint().width() for c in chips]
        assert w.viewport().geometry().left() > max(c.geometry().right() for c in chips)
    finally:
        theme.set_mode("light")
        settle()
