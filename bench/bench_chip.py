"""Chip benchmarks: ratios measured side by side in one run.

1. Constructing 1,000 chips (label, colour, variant, size, key and onDelete)
   against their Python twins building the same child widgets, connections,
   names and final style sheets, and watching the delete button for the
   focus ring and the Enter key as the chip does; the twins run none of our
   prop checks (target <= 1.0).
2. A theme mode change over 300 shown chips against its limit: the style
   texts of the new mode set directly where they differ, the chips
   repainted (target <= 1.25).
3. Painting 300 chips against painting their Python twins, at scale 1 and
   at scale 2: each column rendered whole into an image of that device pixel
   ratio; the twins watch their delete buttons to show the focus ring as the
   chips do, and both columns give the very same pixels (target <= 1.0).

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import QEvent, QSize, Qt  # noqa: E402
from qtpy.QtGui import QImage  # noqa: E402
from qtpy.QtWidgets import QApplication, QFrame, QHBoxLayout, QLabel, QToolButton, QVBoxLayout, QWidget  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.i18n.use_translation import i18n, translate  # noqa: E402
from velkin.material.chip import Chip  # noqa: E402
from velkin.material.focus_ring import paint_focus_ring, shows_keyboard_focus  # noqa: E402
from velkin.material.py_iconify import PyIconify  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402
from velkin.velkin_assets import VELKIN_ASSETS  # noqa: E402

from harness import mode_change_vs_limit, release, report, shown_in_scroll_area, side_by_side  # noqa: E402

CHIPS = 1000
SHOWN = 300
COLORS = ["default", "primary", "secondary", "error", "info", "success", "warning"]


def on_delete(key):
    pass


def chip_props(i):
    return dict(label=f"Chip {i}", color=COLORS[i % len(COLORS)], variant="outlined" if i % 2 else "filled",
                size="small" if i % 3 == 0 else "medium", key=i, onDelete=on_delete)


class PythonChip(QFrame):
    """What Chip(...) builds and does, written out by hand."""

    def __init__(self, label, color, variant, size, key, onDelete):
        super().__init__()
        self.setObjectName(f"PyChip_{uuid.uuid4()}")
        self.theme = useTheme()
        self._label, self._color, self._variant, self._size, self._key = label, color, variant, size, key
        self._onDelete = onDelete
        self.setObjectName("PyChip")
        layout = QHBoxLayout()
        self.setLayout(layout)
        layout.setContentsMargins(0, 0, 0, 0)
        self._lbl_content = QLabel(label)
        self._lbl_content.setObjectName("OviChipTextContent")
        layout.addWidget(self._lbl_content)
        button = QToolButton()
        button.clicked.connect(lambda checked=False, key=key: self._onDelete(key))
        button.setCursor(Qt.CursorShape.PointingHandCursor)
        layout.addWidget(button)
        button.setObjectName("OviChipDeleteIcon")
        self._btn_delete_icon = button
        self.slot_set_stylesheet()
        button.installEventFilter(self)
        self.theme = useTheme()
        self.theme.signal.changed.connect(self.slot_set_stylesheet)
        self.retranslateUi()
        i18n.langChanged.connect(self.retranslateUi)
        self.destroyed.connect(self._on_destroyed)

    def _on_destroyed(self):
        pass

    def retranslateUi(self):
        name = translate("Delete {label}").replace("{label}", self._lbl_content.text()).rstrip(" ")
        self._btn_delete_icon.setAccessibleName(name)
        self._btn_delete_icon.setToolTip(name)

    def eventFilter(self, watched, event):
        # The focus ring over the delete button's own painting, and Enter clicks it, as the chip does.
        if watched is not self._btn_delete_icon:
            return False
        if event.type() == QEvent.Type.Paint:
            if not shows_keyboard_focus(watched):
                return False
            QToolButton.paintEvent(watched, event)
            paint_focus_ring(watched, self.theme.palette, self._ring_radius(watched))
            return True
        if event.type() == QEvent.Type.KeyPress and event.key() in (Qt.Key.Key_Return, Qt.Key.Key_Enter):
            if not event.isAutoRepeat():
                watched.click()
            return True
        return False

    def _ring_radius(self, button):
        radius = useTheme().components["PyChip"]["styles"]["root"][self._color]["deleteIcon"].get("border-radius", 0)
        radius = float(str(radius).removesuffix("px") or 0)
        return min(radius, min(button.width(), button.height()) / 2)

    def slot_set_stylesheet(self, value=None):
        theme = useTheme()
        root = theme.components["PyChip"]["styles"]["root"][self._color]
        v, s = f"{self._variant}Variant", f"{self._size}Size"
        variant = root["props"][v]
        delete = root["deleteIcon"]
        name = self.objectName()
        self.setStyleSheet(
            f"\n                #{name} {{\n                    {get_qss_style(root)}\n                    "
            f"{get_qss_style(variant)}\n                    {get_qss_style(root['props'][s])}\n                }}"
            f"\n\n                #{name}::hover {{\n                    {get_qss_style(variant['slots']['hover'])}"
            f"\n                }}\n\n                \n            ")
        self._lbl_content.setStyleSheet(
            f"\n                #OviChipTextContent {{\n                    color: {variant['color']};"
            f"\n                    {get_qss_style(root['textContent'])}\n                }}\n            ")
        color = variant["background-color"] if self._variant == "filled" else variant["classes"]["icon"]["color"]
        button = self._btn_delete_icon
        button.setIcon(PyIconify(key=VELKIN_ASSETS.ICONS.CLOSE, color=color))
        button.setStyleSheet(
            f"\n                #OviChipDeleteIcon {{\n                    {get_qss_style(delete)}\n                    "
            f"{get_qss_style(delete['props'][v])}\n                }}\n                #OviChipDeleteIcon:hover {{"
            f"\n                    {get_qss_style(delete['props'][v]['hover'])}\n                }}\n            ")
        n = int(delete["size"] * 2 / 3)
        button.setIconSize(QSize(n, n))
        button.setFixedSize(delete["size"], delete["size"])


def build_many(make):
    def run():
        return [make(**chip_props(i)) for i in range(CHIPS)]

    return run


def mode_change():
    host_loop.install()
    theme = useTheme()
    theme.set_mode("light")
    chips = [Chip(**chip_props(i)) for i in range(SHOWN)]
    area = shown_in_scroll_area(chips, host_loop.settle)
    ok = report(f"mode change over {SHOWN} shown Chips / its limit",
                *mode_change_vs_limit(theme, area, chips, 15, host_loop.settle), target=1.25)
    release(area)
    return ok


def column_of(chips):
    column = QWidget()
    layout = QVBoxLayout(column)
    for chip in chips:
        layout.addWidget(chip)
    return column

def painting(column, scale):
    size = column.size() * scale

    def run():
        image = QImage(size, QImage.Format.Format_ARGB32_Premultiplied)
        image.setDevicePixelRatio(scale)
        image.fill(0)
        column.render(image)
        return image

    return run


def paint():
    theme = useTheme()
    theme.set_mode("light")
    chips, twins = [], []
    for i in range(SHOWN):  # made in turn, so that neither side's widgets lie better in memory
        chips.append(Chip(**chip_props(i)))
        twins.append(PythonChip(**chip_props(i)))
    # One window holds both columns, so both paint in the same (active or inactive) colours.
    window = QWidget()
    row = QHBoxLayout(window)
    ours, theirs = column_of(chips), column_of(twins)
    row.addWidget(ours)
    row.addWidget(theirs)
    window.show()
    QApplication.processEvents()
    ok = True
    for scale in (1, 2):
        a, b = painting(ours, scale), painting(theirs, scale)
        same = a() == b()
        ok &= same
        ok &= report(f"paint {SHOWN} Chips at scale {scale} / Python twins ({'same' if same else 'DIFFERENT'} pixels)",
                     *side_by_side(a, b, rounds=25, alternate=True), target=1.0)
    release(window)
    return ok


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    # warm both paths (icons, imports)
    release(build_many(Chip)())
    release(build_many(PythonChip)())
    ok = report(f"construct Chip ({CHIPS:,} per round) / Python twins",
                *side_by_side(build_many(Chip), build_many(PythonChip), rounds=9, after=release, alternate=True),
                target=1.0)
    ok &= mode_change()
    ok &= paint()
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
