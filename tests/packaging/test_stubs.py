"""The type stubs of the compiled modules: current, installed with them, true to them (mypy's stubtest), and their
closed choices exactly what the widgets admit."""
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


def stub_classes():
    return {name: cls for module in make_stubs.MODULES for name, cls in vars(importlib.import_module(module)).items()
            if isinstance(cls, type) and cls.__module__ == module}


@pytest.mark.parametrize("owner, param", sorted(make_stubs.CHOICES))
def test_each_literal_admits_exactly_what_the_widget_admits(qapp, owner, param):
    cls = stub_classes()[owner]
    source = make_stubs.CHOICES[owner, param]
    values = list(getattr(cls, source) if isinstance(source, str) else source)
    args, kwargs = make_stubs.SAMPLES.get(owner, ((), {}))
    for value in values:
        cls(*args, **{**kwargs, param: value}).deleteLater()
    with pytest.raises((TypeError, ValueError)) as refused:
        cls(*args, **{**kwargs, param: "no-such-choice"})
    # The refusal names what is admitted: the stub's values, no more and no fewer.
    listed = re.search(r"expected (?:one of |in \[)(.*?)[)\]]", str(refused.value))
    assert listed, str(refused.value)
    admitted = {text or flag == "True" for text, flag in re.findall(r"'([^']*)'|\b(True|False)\b", listed.group(1))}
    assert admitted == set(values), str(refused.value)
