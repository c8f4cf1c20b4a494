"""A Qt virtual written in C++ never raises back into Qt: its error is reported as an error in a
slot is, and Qt's default stands."""
import pytest
from qtpy.QtCore import QtMsgType
from qtpy.QtWidgets import QPushButton, QStyle


@pytest.fixture
def painter_widget(probe, qtbot):
    w = probe.Painter()
    qtbot.addWidget(w)
    w.resize(20, 20)
    yield w
    probe.Painter.fail = False


def test_failing_paint_is_reported_every_time_and_leaves_the_painter_balanced(painter_widget, qtbot, qtlog):
    painter_widget.fail = True
    for _ in range(10):
        with qtbot.capture_exceptions() as caught:
            image = painter_widget.grab().toImage()  # returns: nothing reaches the caller
        assert [(kind, str(value)) for kind, value, _ in caught] == [(ValueError, "paint failed")]
    assert image.width() == 20
    warnings = [r.message for r in qtlog.records if r.type != QtMsgType.QtDebugMsg]
    assert not [m for m in warnings if "saved" in m or "Painter" in m or "QPainter" in m], warnings


def test_report_names_the_cpp_override(painter_widget, qtbot):
    painter_widget.fail = True
    with qtbot.capture_exceptions() as caught:
        painter_widget.grab()
    (_, _, tb), = caught
    names = []
    while tb is not None:
        names.append(tb.tb_frame.f_code.co_name)
        tb = tb.tb_next
    assert "Painter.paintEvent" in names


def test_paint_that_works_paints(painter_widget):
    assert painter_widget.grab().toImage().pixelColor(5, 5).name() == "#ff0000"


def test_value_override_falls_back_to_the_base_class(probe, qtbot):
    style = probe.Metrics()
    button = QPushButton("x")
    qtbot.addWidget(button)
    button.setStyle(style)
    metric = QStyle.PixelMetric.PM_ButtonMargin
    assert style.pixelMetric(metric) == 41
    style.fail = True
    base = style.baseStyle().pixelMetric(metric)
    with qtbot.capture_exceptions() as caught:
        assert style.pixelMetric(metric) == base
        button.sizeHint()  # Qt asks from C++
        style.fail = False
    assert caught and all(str(value) == "metric failed" for _, value, _ in caught)


def test_failing_fallback_is_reported_too_and_gives_none(probe, qtbot):
    style = probe.Metrics()
    with qtbot.capture_exceptions() as caught:
        assert style.broken() is None
    assert [str(value) for _, value, _ in caught] == ["override failed", "fallback failed"]


def test_a_python_caller_s_binding_mistake_still_raises(painter_widget):
    with pytest.raises(TypeError, match="missing 1 required positional argument"):
        painter_widget.paintEvent()


@pytest.mark.parametrize("end_early", [False, True])
def test_a_painter_is_ended_once_at_scope_exit_or_when_asked(probe, qapp, qtlog, end_early):
    from qtpy.QtGui import QImage

    image = QImage(4, 4, QImage.Format.Format_ARGB32)
    assert probe.paint_image(image, end_early) is not end_early
    assert image.pixelColor(1, 1).name() == "#ff0000"
    assert not [r.message for r in qtlog.records if "Painter" in r.message]
