"""Every Python example in README.md runs to its end without an error."""
import os
import re
import subprocess
import sys

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Runs one example offscreen. Its app.exec() returns once the event loop has
# had time to show the window and run what was deferred; an error reported
# while Qt runs (in a slot or a virtual) fails the run like an uncaught one.
HARNESS = r"""
import os, sys
os.environ["QT_QPA_PLATFORM"] = "offscreen"
from qtpy.QtCore import QTimer
from qtpy.QtWidgets import QApplication

errors = []
sys.excepthook = lambda *info: (errors.append(info), sys.__excepthook__(*info))
real_exec = QApplication.exec

def exec_briefly(*_):
    QTimer.singleShot(300, QApplication.quit)
    return real_exec()

QApplication.exec = exec_briefly
exec(compile(sys.argv[1], "README example", "exec"), {"__name__": "__main__"})
sys.exit(1 if errors else 0)
"""


def examples():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    found = []
    for match in re.finditer(r"^```python\n(.*?)^```", text, re.S | re.M):
        line = text.count("\n", 0, match.start()) + 1
        found.append(pytest.param(match.group(1), id=f"line-{line}"))
    return found


FAMILIES = ("pagination", "avatar", "tostrel", "tabs", "chip", "breadcrumbs", "dialog", "hook_form", "widgets.slider",
            "grid", "stacked", "chart", "select")


def test_every_widget_family_has_an_example():
    sources = "".join(param.values[0] for param in examples())
    assert [f for f in FAMILIES if f"from velkin.material.{f} import" not in sources] == []


@pytest.fixture(scope="module")
def started(tmp_path_factory):
    """Every example's run, all started at once so that they take the time of one."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", PYTHONWARNINGS="error::DeprecationWarning")
    runs = {}
    # Outside the checkout, as a user of the wheel runs them.
    cwd = tmp_path_factory.mktemp("readme")
    for param in examples():
        source = param.values[0]
        runs[source] = subprocess.Popen([sys.executable, "-c", HARNESS, source], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=cwd, env=env, text=True)
    yield runs
    for run in runs.values():
        if run.poll() is None:
            run.kill()
            run.wait()


@pytest.mark.parametrize("source", examples())
def test_example_runs(started, source):
    _, stderr = started[source].communicate(timeout=120)
    assert started[source].returncode == 0 and "Traceback" not in stderr, stderr[-3000:]
