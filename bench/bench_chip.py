"""Chip benchmarks: ratios measured side by side in one run.

1. Constructing 1,000 chips (label, colour, variant, size, key and onDelete)
   against building the same child widgets, connections, names and final
   style sheets directly from Python (target <= 1.2).
2. A theme mode change over 300 shown chips against its limit: the style
   texts of the new mode set directly where they differ, the chips
   repainted (target <= 1.25).

The two are timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import QSize, Qt  # noqa: E402
from qtpy.QtWidgets import QApplication, QFrame, QHBoxLayout, QLabel, QToolButton  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.i18n.use_translation import i18n, translate  # noqa: E402
from velkin.material.chip import Chip  # noqa: E402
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
    """What Chip(...) builds, written out by hand."""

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
        button.installEventFilter(self)
        button.setCursor(Qt.PointingHandCursor)
        layout.addWidget(button)
        button.setObjectName("OviChipDeleteIcon")
        self._btn_delete_icon = button
        self.slot_set_stylesheet()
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
        return False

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


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    # warm both paths (icons, imports)
    release(build_many(Chip)())
    release(build_many(PythonChip)())
    ok = report(f"construct {CHIPS} Chips / Python build",
                *side_by_side(build_many(Chip), build_many(PythonChip), rounds=7, after=release), target=1.2)
    ok &= mode_change()
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
