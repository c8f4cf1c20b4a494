"""The type stubs of the compiled modules: current, installed with them, true to them (mypy's stubtest), and enough
for mypy to follow the README's examples."""
import importlib
import importlib.util
import os
import re
import subprocess
import sys

import pytest

import velkin

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONFIG = os.path.join(ROOT, "pyproject.toml")
# One cache per environment: .venv and tools/oldest's .venv-oldest hold different Qt stubs.
CACHE = os.path.join(ROOT, "build", "mypy", os.path.basename(sys.prefix))

_spec = importlib.util.spec_from_file_location("make_stubs", os.path.join(ROOT, "tools", "make_stubs.py"))
make_stubs = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_stubs)

# The checks read stubs and Python sources only, which a sanitized build of the modules does not change.
type_check = pytest.mark.skipif(os.environ.get("VELKIN_SANITIZED") == "1",
                                reason="reads only stubs and Python sources, the same under the sanitizers")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def run(args, cwd):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_API="pyside6")
    return subprocess.run([sys.executable, "-m", *args], cwd=cwd, env=env, capture_output=True, text=True,
                          timeout=600)


def test_stubs_are_current_and_installed_with_the_modules():
    made = make_stubs.stubs()
    assert [os.path.relpath(p, ROOT) for p, text in made.items() if read(p) != text] == [], (
        "out of date: run .venv/bin/python tools/make_stubs.py")
    for name in make_stubs.MODULES:
        module = importlib.import_module(name)
        installed = os.path.join(os.path.dirname(module.__file__), name.rpartition(".")[2] + ".pyi")
        assert read(installed) == made[make_stubs.path_of(name)], installed
    assert os.path.isfile(os.path.join(os.path.dirname(velkin.__file__), "py.typed"))


@type_check
def test_stubs_match_the_modules(tmp_path):
    allowlist = tmp_path / "allowlist.txt"
    allowlist.write_text("\n".join(make_stubs.stubtest_allowlist()) + "\n")
    done = run(["mypy.stubtest", "--mypy-config-file", CONFIG, "--allowlist", str(allowlist), *make_stubs.MODULES],
               cwd=tmp_path)
    assert done.returncode == 0, done.stdout[-6000:] + done.stderr[-3000:]


# Each call a Slider takes, and the one it refuses: the orientation picks its form only by position.
SLIDER_CALLS = """\
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QWidget
from velkin.material.widgets.slider import Slider

parent = QWidget()
calls = [Slider(), Slider(parent), Slider(parent=parent), Slider(Qt.Orientation.Horizontal),
         Slider(Qt.Orientation.Horizontal, parent), Slider(Qt.Orientation.Horizontal, parent=parent)]
Slider(orientation=Qt.Orientation.Horizontal)
"""

# Errors that mean mypy cannot see a name: the README's examples must give none, for any name.
UNSEEN = re.compile(r"\[(import|import-not-found|import-untyped|attr-defined|name-defined)\]$")


@type_check
def test_mypy_follows_the_readme_examples_and_the_slider_forms(tmp_path):
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        text = f.read()
    for match in re.finditer(r"^```python\n(.*?)^```", text, re.S | re.M):
        line = text.count("\n", 0, match.start()) + 1
        (tmp_path / f"readme_line_{line}.py").write_text(match.group(1))
    (tmp_path / "slider_calls.py").write_text(SLIDER_CALLS)
    done = run(["mypy", "--config-file", CONFIG, "--cache-dir", CACHE, "--no-error-summary", "."], cwd=tmp_path)
    errors = [line for line in done.stdout.splitlines() if ": error:" in line]
    assert done.returncode in (0, 1) and not done.stderr, done.stdout[-3000:] + done.stderr[-3000:]
    assert [e for e in errors if e.startswith("readme_") and (UNSEEN.search(e) or "velkin" in e)] == []
    last = SLIDER_CALLS.count("\n")
    assert {e.split(":")[1] for e in errors if e.startswith("slider_calls.py")} == {str(last)}, errors
