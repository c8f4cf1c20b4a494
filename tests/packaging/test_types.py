"""What type checkers make of the installed package: every public name has a known type; the README's examples and a
typed application pass mypy's strict mode and basedpyright's standard mode; calls the widgets refuse are refused."""
import json
import os
import re
import shutil
import subprocess
import sys

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HERE = os.path.dirname(os.path.abspath(__file__))
CONFIG = os.path.join(ROOT, "pyproject.toml")
# One cache per environment: .venv and tools/oldest's .venv-oldest hold different Qt stubs.
CACHE = os.path.join(ROOT, "build", "mypy", os.path.basename(sys.prefix))

# The checks read stubs and Python sources only, which a sanitized build of the modules does not change.
pytestmark = pytest.mark.skipif(os.environ.get("VELKIN_SANITIZED") == "1",
                                reason="reads only stubs and Python sources, the same under the sanitizers")

# Calls each checker must refuse, one a line, marked; every other line must pass.
REFUSED = """\
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QLabel, QStackedLayout, QWidget
from velkin.hooks import State
from velkin.material import Button, Chip, Pagination, PyIconify, Slider, Sorvik, Stacked, Tab, Tabs

parent = QWidget()
calls = [Slider(), Slider(parent), Slider(parent=parent), Slider(Qt.Orientation.Horizontal),
         Slider(Qt.Orientation.Horizontal, parent), Slider(Qt.Orientation.Horizontal, parent=parent)]
Slider(orientation=Qt.Orientation.Horizontal)  # refused
Chip(label="a", variant="solid")  # refused
Pagination(shape="square")  # refused
Stacked(stackingMode=QStackedLayout())  # refused
Stacked(children=(QLabel("a"),))  # refused
Chip(label="a", icon=PyIconify("check"))  # refused
Sorvik("age", value=36)  # refused
Tabs(children=[QLabel("a page, not a Tab")])  # refused
Tab(label="a", iconPosition="left")  # refused
Button(text="a", variant="filled")  # refused
State(1).set_value("one")  # refused
"""


def checker(*args, cwd):
    """Runs a checker of this environment, finding the installed package through this interpreter."""
    env = dict(os.environ, PATH=os.path.dirname(sys.executable) + os.pathsep + os.environ.get("PATH", ""))
    return subprocess.run(args, cwd=cwd, env=env, capture_output=True, text=True, timeout=600)


def basedpyright(*args, cwd):
    return checker(shutil.which("basedpyright", path=os.path.dirname(sys.executable)), "--outputjson",
                   "--pythonpath", sys.executable, *args, cwd=cwd)


@pytest.fixture(scope="module")
def sources(tmp_path_factory):
    """A folder of programs to check: each README example, the typed application and the refused calls."""
    folder = tmp_path_factory.mktemp("typed")
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        text = f.read()
    for match in re.finditer(r"^```python\n(.*?)^```", text, re.S | re.M):
        line = text.count("\n", 0, match.start()) + 1
        (folder / f"readme_line_{line}.py").write_text(match.group(1))
    shutil.copy(os.path.join(HERE, "typed_app.py"), folder)
    (folder / "refused.py").write_text(REFUSED)
    (folder / "pyrightconfig.json").write_text(json.dumps({"typeCheckingMode": "standard"}))
    return folder


def refused_lines():
    return {i + 1 for i, line in enumerate(REFUSED.splitlines()) if line.endswith("# refused")}


def test_every_public_name_has_a_known_type(tmp_path):
    done = basedpyright("--verifytypes", "velkin", "--ignoreexternal", cwd=tmp_path)
    report = json.loads(done.stdout)["typeCompleteness"]
    unknown = [f"{s['name']}: {'; '.join(d['message'] for d in s['diagnostics'])}" for s in report["symbols"]
               if s["isExported"] and not s["isTypeKnown"]]
    assert report["completenessScore"] == 1, "\n".join(unknown[:60])
    assert report["exportedSymbolCounts"]["withKnownType"] > 500  # the whole package was seen


def test_mypy_strict_passes_the_examples_and_refuses_the_refused(sources):
    done = checker(sys.executable, "-m", "mypy", "--strict", "--config-file", CONFIG, "--cache-dir", CACHE,
                   "--no-error-summary", ".", cwd=sources)
    errors = [line for line in done.stdout.splitlines() if ": error:" in line]
    assert not done.stderr, done.stderr[-3000:]
    assert [e for e in errors if not e.startswith("refused.py:")] == []
    assert {int(e.split(":")[1]) for e in errors if e.startswith("refused.py:")} == refused_lines(), errors


def test_basedpyright_passes_the_examples_and_refuses_the_refused(sources):
    done = basedpyright(".", cwd=sources)
    errors = [(os.path.basename(d["file"]), d["range"]["start"]["line"] + 1, d["message"])
              for d in json.loads(done.stdout)["generalDiagnostics"] if d["severity"] == "error"]
    assert [e for e in errors if e[0] != "refused.py"] == []
    assert {line for name, line, _ in errors if name == "refused.py"} == refused_lines(), errors


def test_the_typed_application_runs(sources):
    done = subprocess.run([sys.executable, "typed_app.py"], cwd=sources, capture_output=True, text=True, timeout=120,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    assert done.returncode == 0 and "Traceback" not in done.stderr, done.stderr[-3000:]


def test_the_buttons_literals_are_the_choices_they_check():
    from typing import get_args

    from velkin.material.button import _style

    assert set(get_args(_style.Size)) == set(_style.SIZES)
    assert set(get_args(_style.Variant)) == set(_style.VARIANTS)
