"""Dialog parts benchmarks: ratios measured side by side in one run.

1. Constructing an action row of two buttons (Dovrin), and a dialog header
   (Belmast), against Python twins that build the same widgets, style texts
   and names and follow the theme and the language alike, without the
   widgets' own prop checks (target <= 1.0). The row's twin still connects
   `destroyed` to its clean-up slot, which the row no longer does, since Qt
   drops every connection it makes with the row.
2. A theme mode change over 300 shown rows of two Buttons in a scroll area
   against its limit: the same texts set directly where they differ, the rows
   repainted, the same settle (target <= 1.25).
3. The same mode change against 300 Python rows holding the same Buttons,
   each restyled from the theme as the row restyles (target <= 1.2).

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import time
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Qt  # noqa: E402
from qtpy.QtWidgets import (QApplication, QFrame, QHBoxLayout, QPushButton, QSizePolicy, QSpacerItem,  # noqa: E402
                            QWidget)

from velkin import host_loop  # noqa: E402
from velkin.i18n.use_translation import i18n, translate  # noqa: E402
from velkin.material.button import Button, IconButton  # noqa: E402
from velkin.material.dialog import Belmast, Dovrin  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.typography import Typography  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402

from harness import (construct_vs_twin, mode_change_vs_limit, release, report, shown_in_scroll_area,  # noqa: E402
                     side_by_side)


def buttons():
    return [QPushButton("Cancel"), QPushButton("OK")]


class PythonRow(QWidget):
    """The widget class a Python version would define: its restyle and clean-up are methods."""

    def _get_sx(self):
        return None

    def _get_classes(self):
        return None

    def _set_stylesheet(self, component_styled=None):
        # What the row does on each theme change: fetch the theme, build the
        # text from its components again and set it. The classes text is a
        # rule of its own after the row's rule, as the row writes it.
        self.theme = useTheme()
        components = component_styled or self.theme.components
        root = get_qss_style(components.get("Dovrin", {}).get("styles", {}).get("root", {}))
        name = self.objectName()
        sx, classes = self._get_sx(), self._get_classes()
        override = get_qss_style(sx, f"#{name}") if sx else ""
        classes_text = get_qss_style(classes, f"#{name}") if classes else ""
        self.setStyleSheet(f"\n{' ' * 12}#{name} {{\n{' ' * 16}padding: 8px;\n{' ' * 16}{root}\n{' ' * 12}}}\n"
                           f"{' ' * 12}{classes_text}\n{' ' * 12}{override}\n{' ' * 8}")

    def _on_destroyed(self):
        pass


def python_row(children=None):
    row = PythonRow()
    row.setObjectName(str(uuid.uuid4()))
    children = buttons() if children is None else children
    for b in children:
        b.setSizePolicy(QSizePolicy.Maximum, QSizePolicy.Maximum)
    row.setLayout(QHBoxLayout())
    row.layout().setAlignment(Qt.AlignRight)
    row.layout().setSpacing(8)
    row.layout().setContentsMargins(8, 8, 8, 8)
    for b in children:
        row.layout().addWidget(b)
    row._set_stylesheet()
    row.theme.signal.changed.connect(row._set_stylesheet)
    row.destroyed.connect(row._on_destroyed)
    return row


class PythonHeader(QFrame):
    """A dialog header written in Python: a title, a gap and a close button named in the current language."""

    def __init__(self, parent=None, title="Information"):
        super().__init__(parent)
        layout = QHBoxLayout()
        self.setLayout(layout)
        layout.addWidget(Typography(text=title, variant="h3"))
        layout.addItem(QSpacerItem(448, 20, QSizePolicy.Expanding, QSizePolicy.Minimum))
        self._close_button = IconButton(onClick=self.window().hide, icon=":/round/resource_velkin/round/close.svg",
                                        variant="soft")
        layout.addWidget(self._close_button)
        self.retranslateUi()
        i18n.langChanged.connect(self.retranslateUi)

    def retranslateUi(self):
        name = translate("Close")
        self._close_button.setAccessibleName(name)
        self._close_button.setToolTip(name)


def action_buttons():
    return [Button(text="Cancel", variant="text"), Button(text="OK")]


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    ok = construct_vs_twin("construct Dovrin (two buttons) / Python twin", lambda: Dovrin(children=buttons()),
                           python_row)
    ok &= construct_vs_twin("construct Belmast / Python twin", lambda: Belmast(title="Details"),
                            lambda: PythonHeader(title="Details"))

    host_loop.install(app)
    theme = useTheme()
    rows = [Dovrin(children=action_buttons()) for _ in range(300)]
    area = shown_in_scroll_area(rows, host_loop.settle)
    ok &= report("mode change, 300 shown rows of two Buttons / limit",
                 *mode_change_vs_limit(theme, area, rows, 15, host_loop.settle), target=1.25)

    # The Python rows hold the same Buttons, shown alike. Only the side being
    # timed follows the theme: before each timing the other side's slots are
    # disconnected and this side's are connected and brought to the current
    # mode, untimed, in the order the rows connected them when built.
    theirs = [python_row(action_buttons()) for _ in range(300)]
    their_area = shown_in_scroll_area(theirs, host_loop.settle)
    slots = {id(side): [slot for row in side for slot in
                        [button._apply_style for button in row.findChildren(Button)] + [row._set_stylesheet]]
             for side in (rows, theirs)}
    following = [rows, theirs]
    changed = theme.signal.changed

    def mode_change(side):
        def run():
            for other in [s for s in following if s is not side]:
                for slot in slots[id(other)]:
                    changed.disconnect(slot)
                following.remove(other)
            if side not in following:
                for slot in slots[id(side)]:
                    changed.connect(slot)
                    slot()
                following.append(side)
            host_loop.settle()
            start = time.perf_counter()
            theme.toggle_mode()
            host_loop.settle()
            return time.perf_counter() - start

        return run

    ok &= report("mode change, 300 shown rows of two Buttons / Python rows",
                 *side_by_side(mode_change(rows), mode_change(theirs), rounds=15, alternate=True, self_timed=True),
                 target=1.2)
    for side in (rows, theirs):  # both follow again, as their clean-up expects
        if side not in following:
            for slot in slots[id(side)]:
                changed.connect(slot)
    release([area, their_area])
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
