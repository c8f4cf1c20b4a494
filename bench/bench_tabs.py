"""Tabs benchmarks: theme and language changes, measured side by side in one run.

1. How often the theme part of the style sheet is built while 200 Tabs are
   made and the theme switches light -> dark -> light (counted through the
   calls of get_qss_style; target: once per mode, so 2 builds).
2. A theme change that restyles 200 Tabs against the same change restyling
   200 Python twins: QTabWidgets holding the same pages that restyle as Tabs
   do, from a text cached per mode (target <= 1.2).
3. A theme mode change over 300 shown Tabs against its limit: the style
   texts of the new mode set directly where they differ, the Tabs repainted
   (target <= 1.25).
4. A language change over 1,000 shown Tabs (3 translated tab labels each)
   and 1,000 shown avatars (translated text) against its limit: the texts,
   names and tooltips of the new language set directly where they differ
   (target <= 1.25).
5. Constructing Tabs with three pages against a Python twin made to do the
   visible work Tabs does (target <= 1.0): it shows the keyboard focus on the
   current tab, as Tabs does, and has the same object name, minimum width,
   translated and named tabs, pointing cursor, first page built, style text
   and connections; it runs none of our prop checks. Tabs keeps the bar Qt
   built and draws the ring through one event filter shared by every bar;
   the twin replaces the bar with a subclass that paints the ring, as plain
   Python code would, and names its bar as Qt names its own, so that both
   show the same widgets. Its slots do what Tabs' do, as a user would see: a page
   that becomes current builds itself (it used to stay empty), and a language
   change translates the tab texts and names again (they used to stay as
   built). Neither runs while a widget is built, so the timing is the same.
   100 a round, once the twin is seen to show what Tabs shows.

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Qt  # noqa: E402
from qtpy.QtGui import QPainter  # noqa: E402
from qtpy.QtWidgets import QApplication, QLabel, QStyle, QTabBar, QTabWidget  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.hooks import State  # noqa: E402
from velkin.i18n.use_translation import i18n, translate  # noqa: E402
from velkin.material.avatar import Avatar  # noqa: E402
from velkin.material.focus_ring import draw_focus_ring, shows_keyboard_focus  # noqa: E402
from velkin.material.py_iconify import PyIconify  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.theme import ThemeSignal  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402
from velkin.material.tabs import Tab, Tabs  # noqa: E402
from velkin.material.tabs import tabs as tabs_module  # noqa: E402

from harness import (  # noqa: E402
    construct_vs_twin, language_change_vs_limit, mode_change_vs_limit, release, report, shown_in_scroll_area,
    side_by_side)

COUNT = 200
SHOWN = 300
SPOKEN = 1000  # Tabs, and as many avatars, in the language line
RULES = 10  # declarations made per build of the theme part


def pages():
    return [Tab(label=label, key=label, children=[QLabel(label)]) for label in ("Home", "Files", "Settings")]


class PythonTabBar(QTabBar):
    """The tab bar a Python version would install: the ring on the current tab while focus came by keyboard."""

    def initStyleOption(self, option, index):
        super().initStyleOption(option, index)
        option.state &= ~QStyle.StateFlag.State_HasFocus

    def paintEvent(self, event):
        super().paintEvent(event)
        index = self.currentIndex()
        if index < 0 or not shows_keyboard_focus(self):
            return
        painter = QPainter(self)
        try:
            draw_focus_ring(painter, self.tabRect(index), useTheme().palette, 4.0)
        finally:
            painter.end()


class PythonTabs(QTabWidget):
    """A QTabWidget holding the same pages, the first one built, that shows and names them as Tabs do,
    and restyles as Tabs do: the theme part from a text cached per mode, then the `sx` part (none here)."""

    texts = {}

    def __init__(self, changed):
        super().__init__()
        bar = PythonTabBar(self)
        bar.setDrawBase(False)  # as Qt's own bar of a tab widget
        bar.setObjectName("qt_tabwidget_tabbar")
        self.setTabBar(bar)
        self.setObjectName(str(uuid.uuid4()))
        self.setAttribute(Qt.WidgetAttribute.WA_StyledBackground, True)
        self.setMinimumWidth(1)
        for page in pages():
            text = i18n.translate(page._label)
            bar.setAccessibleTabName(self.addTab(page, text), text)
        bar.setCursor(Qt.CursorShape.PointingHandCursor)
        self.currentChanged.connect(self.on_tab_changed)
        self.currentWidget()._init_ui()
        self._sx = None
        self._update_stylesheet()
        changed.connect(self._update_stylesheet)
        self.destroyed.connect(self._on_destroyed)
        i18n.langChanged.connect(self.retranslateUi)

    def on_tab_changed(self, index):
        page = self.widget(index)
        if page is not None:
            page._init_ui()

    def _on_destroyed(self):
        pass

    def retranslateUi(self):
        bar = self.tabBar()
        for index in range(self.count()):
            text = i18n.translate(self.widget(index)._label)
            if bar.tabText(index) != text:
                bar.setTabText(index, text)
            bar.setAccessibleTabName(index, text)

    def _update_stylesheet(self):
        mode = useTheme().palette.mode
        if mode not in self.texts:
            self.texts[mode] = Tabs._get_stylesheet(mode)
        self.setStyleSheet(self.texts[mode] + (self._sx or ""))


def counted_builds():
    calls = []

    def counting(style, class_name=None):
        calls.append(class_name)
        return get_qss_style(style, class_name=class_name)

    tabs_module.get_qss_style = counting
    Tabs._get_stylesheet.cache_clear()
    theme = useTheme()
    theme.set_mode("light")
    made = [Tabs(children=pages()) for _ in range(COUNT)]
    builds = [len(calls) // RULES]
    for mode in ("dark", "light"):
        before = len(calls)
        theme.set_mode(mode)
        builds.append((len(calls) - before) // RULES)
    tabs_module.get_qss_style = get_qss_style
    return made, builds


def mode_change():
    host_loop.install()
    theme = useTheme()
    theme.set_mode("light")
    tabs = [Tabs(children=pages()) for _ in range(SHOWN)]
    area = shown_in_scroll_area(tabs, host_loop.settle)
    ok = report(f"mode change over {SHOWN} shown Tabs / its limit",
                *mode_change_vs_limit(theme, area, tabs, 15, host_loop.settle), target=1.25)
    release(area)
    return ok


def tab_label(n):
    return lambda: translate("Tab {number}").replace("{number}", str(n))


def shown_texts(widget):
    """What a language change may change on a Tabs or an avatar: texts, names and tooltips."""
    if isinstance(widget, Tabs):
        bar = widget.tabBar()
        return [(bar.tabText(i), bar.accessibleTabName(i), bar.tabToolTip(i)) for i in range(bar.count())]
    return [(widget.text(), widget.accessibleName(), widget.toolTip())]


def set_texts(widget, texts):
    if isinstance(widget, Tabs):
        bar = widget.tabBar()
        for i, (text, name, tip) in enumerate(texts):
            if bar.tabText(i) != text:
                bar.setTabText(i, text)
            if bar.accessibleTabName(i) != name:
                bar.setAccessibleTabName(i, name)
            if bar.tabToolTip(i) != tip:
                bar.setTabToolTip(i, tip)
        return
    (text, name, tip), = texts
    if widget.text() != text:
        widget.setText(text)
    if widget.accessibleName() != name:
        widget.setAccessibleName(name)
    if widget.toolTip() != tip:
        widget.setToolTip(tip)


def language_change():
    host_loop.install()
    i18n.set_language("en")
    widgets = []
    for i in range(SPOKEN):
        widgets.append(Tabs(children=[Tab(label=tab_label(3 * i + n), key=n, children=[QLabel("page")])
                                      for n in range(3)]))
        widgets.append(Avatar(text=State(lambda: translate("Avatar")), customText=True))
    area = shown_in_scroll_area(widgets, host_loop.settle)
    ok = report(f"language change over {SPOKEN:,} shown Tabs and {SPOKEN:,} avatars / its limit",
                *language_change_vs_limit(i18n, ("en", "vi"), widgets, shown_texts, set_texts, 15,
                                          host_loop.settle), target=1.25)
    release(area)
    return ok


def construction():
    theme = useTheme()
    theme.set_mode("light")
    ours = lambda: Tabs(children=pages())  # noqa: E731
    twin = lambda: PythonTabs(theme.signal.changed)  # noqa: E731
    return construct_vs_twin("construct Tabs (3 pages) / Python twin", ours, twin)


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    PyIconify(key="check")  # icons and fonts loaded before anything is timed
    ok = construction()
    ours, builds = counted_builds()
    built_once = builds == [1, 1, 0]
    ok &= built_once
    print(f"theme part builds for {COUNT} Tabs, light / dark / light again: "
          f"{builds[0]} / {builds[1]} / {builds[2]}  (target 1 / 1 / 0)  {'ok' if built_once else 'OVER TARGET'}")

    theme = useTheme()
    twin_signal = ThemeSignal()
    plain = [PythonTabs(twin_signal.changed) for _ in range(COUNT)]

    def restyle_twins():
        # The same theme change (the application palette included), heard by the twins only.
        theme.signal.blockSignals(True)
        try:
            theme.toggle_mode()
        finally:
            theme.signal.blockSignals(False)
        twin_signal.changed.emit()

    for _ in range(4):
        theme.toggle_mode()
        restyle_twins()
    ok &= report(f"theme change on {COUNT} Tabs / on {COUNT} Python twins",
                 *side_by_side(theme.toggle_mode, restyle_twins, rounds=30, alternate=True), target=1.2)
    if theme.mode != "light":
        theme.toggle_mode()
    release(ours)
    release(plain)
    ok &= mode_change()
    ok &= language_change()
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
