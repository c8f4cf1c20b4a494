"""The package runs on PySide6 only: it picks PySide6 for qtpy when nothing has picked a binding yet, and refuses to
load, with one ImportError, when another binding has been picked."""
import fcntl
import os
import shutil
import subprocess
import sys
import sysconfig
import urllib.request

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Installed for these tests alone, in a venv of their own: never a dependency of the package.
PYQT6 = "PyQt6==6.12.1"
INDEX = "https://pypi.org/simple/pyqt6/"


def run(python, program, **env):
    environ = {k: v for k, v in os.environ.items() if k != "QT_API"}
    environ.update(QT_QPA_PLATFORM="offscreen", **env)
    return subprocess.run([python, "-c", program], env=environ, capture_output=True, text=True, timeout=120)


def refused(done):
    """The one ImportError of a refused load."""
    assert done.returncode != 0
    last = done.stderr.strip().splitlines()[-1]
    assert last.startswith("ImportError: ") and "PySide6" in last and "QT_API=pyside6" in last, done.stderr
    assert "During handling" not in done.stderr and "direct cause" not in done.stderr, done.stderr  # one error
    return last


def test_a_binding_named_by_qt_api_is_refused_before_qtpy_loads():
    program = ("import sys\ntry:\n    import velkin.material.pagination.ostrikel\nexcept ImportError:\n"
               "    print(sorted(m for m in sys.modules if m.split('.')[0] in ('velkin', 'qtpy', 'PySide6')))\n"
               "    raise\n")
    done = run(sys.executable, program, QT_API="pyqt6")
    assert "QT_API=pyqt6" in refused(done)
    assert done.stdout.strip() == "[]"  # nothing of the package, qtpy or Qt was left loaded


def pypi_reachable():
    try:
        with urllib.request.urlopen(INDEX, timeout=15):
            return True
    except OSError:
        return False


beside_pyqt6 = pytest.mark.skipif(
    os.environ.get("VELKIN_SANITIZED") == "1",
    reason="the choice of binding is made in Python before any module loads; the rest of the sanitized suite runs "
           "the modules")


@pytest.fixture(scope="module")
def pyqt6_python():
    """A Python that sees this environment's packages (the package, PySide6, qtpy) and PyQt6 beside them, made once
    per environment under build/ and reused."""
    venv = os.path.join(ROOT, "build", f"pyqt6-{os.path.basename(sys.prefix)}")
    python = os.path.join(venv, "bin", "python")
    ready = os.path.join(venv, "ready")
    os.makedirs(os.path.dirname(venv), exist_ok=True)
    with open(venv + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            with open(ready) as f:
                if f.read() == PYQT6:
                    return python
        except FileNotFoundError:
            pass
        if not pypi_reachable():
            pytest.skip(f"PyPI ({INDEX}) is unreachable, so {PYQT6} cannot be installed for this test")
        shutil.rmtree(venv, ignore_errors=True)
        subprocess.run([sys.executable, "-m", "venv", "--without-pip", venv], check=True, timeout=120)
        site = subprocess.run([python, "-c", "import sysconfig; print(sysconfig.get_path('purelib'))"],
                              check=True, capture_output=True, text=True).stdout.strip()
        with open(os.path.join(site, "velkin_test_env.pth"), "w") as f:
            f.write(f"import site; site.addsitedir({sysconfig.get_path('purelib')!r})\n")
        done = subprocess.run([sys.executable, "-m", "pip", "install", "-q", "--target", site, PYQT6],
                              capture_output=True, text=True, timeout=900)
        assert done.returncode == 0, done.stdout[-3000:] + done.stderr[-3000:]
        with open(ready, "w") as f:
            f.write(PYQT6)
    return python


@beside_pyqt6
def test_with_pyqt6_installed_the_package_picks_pyside6(pyqt6_python):
    # The slider example, which aborted the process when qtpy took PyQt6; the package comes first, before qtpy
    # has picked a binding.
    program = """
import sys
from velkin.material.widgets.slider import Slider
import qtpy
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QApplication

app = QApplication([])
slider = Slider(Qt.Orientation.Horizontal)
slider.setRange(0, 100)
slider.setValue(40)
slider.show()
app.processEvents()
print(qtpy.API, "PyQt6" in sys.modules)
"""
    done = run(pyqt6_python, program)
    assert done.returncode == 0 and done.stdout.split() == ["pyside6", "False"], done.stderr[-3000:]


@beside_pyqt6
def test_qtpy_already_on_pyqt6_is_refused(pyqt6_python):
    done = run(pyqt6_python, "import qtpy\nprint(qtpy.API, flush=True)\nimport velkin.material.chip")
    assert done.stdout.split() == ["pyqt6"]  # what qtpy picks on its own, with both bindings there
    assert "qtpy already uses PyQt6" in refused(done)
