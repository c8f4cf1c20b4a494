"""The gallery renders both themes offscreen, and fits a 1280x800 window with vertical scrolling only."""
import os
import subprocess
import sys

import pytest
from qtpy.QtCore import QPoint, QRect
from qtpy.QtGui import QImage
from qtpy.QtWidgets import QLabel, QWidget



@pytest.fixture(scope="module")
def gallery_module():
    import velkin.gallery

    return velkin.gallery


@pytest.fixture
def window(gallery_module, settle):
    gallery = gallery_module.Gallery()
    gallery.resize(1280, 800)
    gallery.show()
    settle()
    yield gallery
    gallery.close()
    gallery.deleteLater()
    settle()


def test_screenshot_mode_writes_both_themes(gallery_module, qapp, tmp_path, capsys):
    assert gallery_module.main(["--screenshot", str(tmp_path)]) == 0
    for mode in ("light", "dark"):
        image = QImage(str(tmp_path / f"gallery-{mode}.png"))
        assert not image.isNull() and image.width() > 400
    assert "gallery-dark.png" in capsys.readouterr().out


def test_the_installed_package_runs_the_gallery_and_shows_its_sample_images(tmp_path):
    import velkin.gallery

    # From outside the checkout, as a user of the wheel runs it.
    done = subprocess.run([sys.executable, "-m", "velkin.gallery", "--thumbnails", str(tmp_path)], cwd=tmp_path,
                          capture_output=True, text=True, timeout=120,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    assert done.returncode == 0, done.stderr[-3000:]
    assert sorted(p.name for p in tmp_path.iterdir()) == ["gallery-dark.png", "gallery-light.png"]
    for name in ("portrait-1.png", "portrait-2.png"):
        assert not QImage(os.path.join(velkin.gallery.IMAGES, name)).isNull()


def in_content(window, widget):
    return QRect(widget.mapTo(window.content, QPoint(0, 0)), widget.size())


def test_every_section_fits_the_width_of_the_window(window):
    assert window.scroll_area.horizontalScrollBar().maximum() == 0
    width = window.scroll_area.viewport().width()
    for section in window.sections:
        for widget in [section, *section.findChildren(QWidget)]:
            if widget.isVisibleTo(window):
                place = in_content(window, widget)
                assert 0 <= place.left() and place.right() < width, (type(section).__module__, widget, place)


def test_sections_stand_beside_each_other(window):
    boxes = [in_content(window, section.parentWidget()) for section in window.sections]
    full = window.content.width()
    for box in boxes:
        if box.width() > full // 2:
            continue  # a section across the whole width
        # The sections in the other columns cover at least half of this one's height.
        beside = sorted((o.top(), o.bottom()) for o in boxes
                        if o.right() < box.left() or o.left() > box.right())
        covered, reach = 0, box.top()
        for top, bottom in beside:
            top, bottom = max(top, reach), min(bottom, box.bottom())
            if bottom > top:
                covered += bottom - top
                reach = bottom
        assert covered >= box.height() // 2, box


def test_captions_sit_next_to_their_multi_value_inputs(window):
    from velkin.material.select import Harvinet

    section = next(s for s in window.sections if type(s).__module__.endswith("multi_input"))
    grid = section.layout()
    captions = [grid.itemAtPosition(row, 0).widget() for row in range(grid.rowCount() - 1)]
    widest = max(c.sizeHint().width() for c in captions)
    for row, caption in enumerate(captions):
        field = grid.itemAtPosition(row, 1).widget()
        assert isinstance(caption, QLabel) and isinstance(field, Harvinet)
        assert field.x() - caption.x() <= widest + 2 * grid.horizontalSpacing()


def test_the_polar_chart_fills_its_place(window):
    from qtpy.QtCharts import QChartView

    from velkin.material.chart import ChartPolarArea

    chart = window.findChild(ChartPolarArea)
    plot = chart.findChild(QChartView).chart().plotArea()
    assert min(plot.width(), plot.height()) >= 0.5 * min(chart.width(), chart.height())


def test_the_top_bar_takes_the_dark_theme(window, settle, contrast, ink_contrast):
    from collections import Counter

    from qtpy.QtGui import QColor

    from velkin.material.styles import useTheme

    useTheme().set_mode("dark")
    settle()
    paper = QColor(useTheme().palette.background.paper)
    image = window.grab().toImage()
    corner = window.mode.mapTo(window, QPoint(0, 0))
    assert image.pixelColor(corner.x() - 8, corner.y() + 2) == paper
    for control in (window.mode, window.language):
        area = image.copy(QRect(control.mapTo(window, QPoint(0, 0)), control.size()))
        face = Counter(area.pixel(x, y) for y in range(area.height()) for x in range(area.width())).most_common(1)
        assert contrast(QColor.fromRgb(face[0][0]), paper) < 1.5  # a dark face on the dark window
        assert ink_contrast(window, control) >= 4.5


def test_the_gallerys_image_avatars_name_files_the_package_ships(window):
    from velkin.material.avatar import Avatar

    sources = {a._get_src() for a in window.findChildren(Avatar)} - {None}
    assert sources and all(os.path.isfile(src) for src in sources), sources
