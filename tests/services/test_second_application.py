"""The theme and the translator outlive a QApplication: in a second one every widget family builds, follows
the theme's mode and the language, and the application palette follows the new application."""
import json

SECOND_APPLICATION = r"""
import gc
import json
import sys

from qtpy.QtGui import QColor, QGuiApplication
from qtpy.QtWidgets import QApplication, QLabel

reported = []
sys.excepthook = lambda kind, value, tb: reported.append(f"{kind.__name__}: {value}")

from velkin import host_loop
from velkin.i18n import i18n
from velkin.material.styles import useTheme
from velkin.material.tabs import Tab, Tabs
from velkin import gallery


def window_colour():
    return QGuiApplication.palette().window().color() == QColor(useTheme().palette.background.paper)


def one_application():
    app = QApplication.instance() or QApplication([])
    host_loop.install(app)
    theme = useTheme()
    out = {"coloured": window_colour()}
    window = gallery.Gallery()
    tabs = Tabs(children=[Tab(label="Next page", key="next", children=[QLabel("...")])])
    window.resize(1280, 800)
    window.show()
    host_loop.settle()
    before = [section.grab().toImage() for section in window.sections]
    theme.toggle_mode()
    i18n.set_language("fr")
    host_loop.settle()
    after = [section.grab().toImage() for section in window.sections]
    out["unchanged"] = [type(s).__module__ for s, a, b in zip(window.sections, before, after) if a == b]
    out["mode"], out["tab"], out["followed"] = theme.mode, tabs.tabText(0), window_colour()
    theme.toggle_mode()
    i18n.set_language("en")
    host_loop.settle()
    out["back"] = (theme.mode, tabs.tabText(0), window_colour())
    window.close()
    window.deleteLater()
    tabs.deleteLater()
    host_loop.settle()
    return out


first = one_application()
app = QApplication.instance()
app.shutdown()
del app
gc.collect()
# Switches made before anything of the new application exists take effect once, and report no failure.
theme = useTheme()
theme.toggle_mode()
i18n.set_language("vi")
switched = [theme.mode, i18n.language]
theme.toggle_mode()
i18n.set_language("en")
second = one_application()
print(json.dumps({"first": first, "second": second, "switched": switched, "reported": reported}))
"""


def test_every_family_works_in_a_second_application(run_program):
    done = json.loads(run_program(SECOND_APPLICATION).splitlines()[-1])
    expected = {"coloured": True, "unchanged": [], "mode": "dark", "tab": "Page suivante", "followed": True,
                "back": ["light", "Next page", True]}
    assert done["first"] == expected
    assert done["second"] == expected
    assert done["switched"] == ["dark", "vi"]
    assert done["reported"] == []
