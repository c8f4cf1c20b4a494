"""A theme or language change made on a worker thread reaches the widgets as one made on the GUI thread does, and
only ever on the GUI thread; made between two applications, it leaves the theme's signal and the translator on the
next application's thread, so that application's widgets and plain slots follow later changes."""
import json

FROM_ANOTHER_THREAD = r"""
import gc
import json
import sys
import threading

from qtpy.QtGui import QGuiApplication
from qtpy.QtWidgets import QApplication, QLabel, QWidget

reported = []
sys.excepthook = lambda kind, value, tb: reported.append(f"{kind.__name__}: {value}")
threading.excepthook = lambda args: reported.append(f"{args.exc_type.__name__} on a worker: {args.exc_value}")

from velkin import gallery, host_loop
from velkin.i18n import i18n
from velkin.material.avatar import Avatar
from velkin.material.styles import useTheme
from velkin.material.tabs import Tab, Tabs


def on_gui_thread():
    return threading.current_thread() is threading.main_thread()


# What is done on another thread than the GUI thread: the application palette set, a widget's event handled.
off_gui = set()
set_palette = QGuiApplication.setPalette


def recorded_set_palette(*args):
    if not on_gui_thread():
        off_gui.add("setPalette")
    return set_palette(*args)


QGuiApplication.setPalette = recorded_set_palette


def watched(cls):
    class Watched(cls):
        def event(self, event):
            if not on_gui_thread():
                off_gui.add(f"{cls.__name__} {event.type()}")
            return super().event(event)
    return Watched


def in_worker(*steps):
    worker = threading.Thread(target=lambda: [step() for step in steps])
    worker.start()
    worker.join()


def one_application():
    app = QApplication.instance() or QApplication([])
    host_loop.install(app)
    theme = useTheme()
    heard = []
    # As the README connects them: plain callables, called on the GUI thread.
    theme.signal.changed.connect(lambda: heard.append(("theme", on_gui_thread())))
    i18n.langChanged.connect(lambda: heard.append(("language", on_gui_thread())))
    window = watched(gallery.Gallery)()
    avatar = watched(Avatar)(icon="close")
    tabs = Tabs(children=[Tab(label="Next page", key="next", children=[QLabel("...")])])
    window.resize(1280, 800)
    window.show()
    host_loop.settle()

    def look():
        return ([section.grab().toImage() for section in window.sections],
                (avatar.styleSheet(), tabs.tabText(0), QGuiApplication.palette().window().color().name()))

    start = look()
    theme.toggle_mode()
    i18n.set_language("fr")
    host_loop.settle()
    on_gui = look()
    theme.toggle_mode()
    i18n.set_language("en")
    host_loop.settle()
    in_worker(theme.toggle_mode, lambda: i18n.set_language("fr"))
    host_loop.settle()
    from_worker = look()
    out = {"changed": [a != b for a, b in zip(start[1], on_gui[1])],
           "differ from a change on the GUI thread": [type(s).__module__ for s, a, b in
                                                       zip(window.sections, on_gui[0], from_worker[0]) if a != b],
           "state": from_worker[1] == on_gui[1], "heard": heard}
    in_worker(theme.toggle_mode, lambda: i18n.set_language("en"))
    host_loop.settle()
    window.close()
    for widget in (window, avatar, tabs):
        widget.deleteLater()
    host_loop.settle()
    return out


first = one_application()
app = QApplication.instance()
app.shutdown()
del app
gc.collect()
# The first use of the theme's signal and the translator after the application has gone is on a worker thread.
in_worker(useTheme().toggle_mode, lambda: i18n.set_language("vi"))
in_worker(useTheme().toggle_mode, lambda: i18n.set_language("en"))
second = one_application()
print(json.dumps({"first": first, "second": second, "off the GUI thread": sorted(off_gui), "reported": reported}))
"""


def test_a_change_from_a_worker_thread_is_made_on_the_gui_thread_in_either_application(run_program):
    done = json.loads(run_program(FROM_ANOTHER_THREAD).splitlines()[-1])
    heard_on_gui = [["theme", True], ["language", True]] * 4
    expected = {"changed": [True, True, True], "differ from a change on the GUI thread": [], "state": True,
                "heard": heard_on_gui}
    assert done["first"] == expected
    assert done["second"] == expected
    assert done["off the GUI thread"] == []
    assert done["reported"] == []


def test_an_object_made_on_a_worker_lives_on_the_gui_thread_and_work_sent_from_there_runs_there(qapp, qtbot):
    import threading

    from qtpy.QtCore import QObject

    from velkin.common.lasting import Lasting, on_app_thread

    def on_gui_thread():
        return threading.current_thread() is threading.main_thread()

    held = Lasting(QObject)
    made, ran = [], []

    def worker():
        made.append(held.get())
        for step in ("first", "second"):
            on_app_thread(lambda step=step: ran.append((step, on_gui_thread())))
        made.append(list(ran))  # nothing has run yet: it waits for the GUI thread

    thread = threading.Thread(target=worker)
    thread.start()
    thread.join()
    assert made[0].thread() is qapp.thread() and made[1] == []
    qtbot.waitUntil(lambda: len(ran) == 2)
    assert ran == [("first", True), ("second", True)]
    on_app_thread(lambda: ran.append(("now", on_gui_thread())))  # on the GUI thread: at once
    assert ran[-1] == ("now", True)
