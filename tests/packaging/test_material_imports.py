"""`velkin.material` hands out every class its widget packages export, loading a module only when its name is used."""
import importlib
import json
import pkgutil
import subprocess
import sys

import pytest

import velkin.material

# The widget packages' own exports; `styles` and the helper packages hold services, not classes to build.
SERVICE_PACKAGES = {"styles", "utils", "system"}


def exported_classes():
    found = {}
    for info in pkgutil.iter_modules(velkin.material.__path__):
        if info.ispkg and info.name not in SERVICE_PACKAGES:
            package = importlib.import_module(f"velkin.material.{info.name}")
            for name in package.__all__:
                if isinstance(getattr(package, name), type):
                    found[name] = getattr(package, name)
    return found


def test_every_exported_class_is_handed_out_as_itself():
    classes = exported_classes()
    assert sorted(velkin.material.__all__) == sorted(classes)
    assert {name: getattr(velkin.material, name) for name in classes} == classes
    assert set(classes) <= set(dir(velkin.material))
    with pytest.raises(AttributeError, match="has no attribute 'Chipp'"):
        velkin.material.Chipp


LOADS = """
import json, sys
import velkin.material
before = sorted(m for m in sys.modules if m.startswith("velkin.material."))
from velkin.material import Chip
print(json.dumps([before, sorted(m for m in sys.modules if m.startswith("velkin.material.")), Chip.__module__]))
"""


def test_importing_the_package_loads_no_module_and_a_name_loads_only_its_own():
    done = subprocess.run([sys.executable, "-c", LOADS], capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    before, after, home = json.loads(done.stdout)
    assert before == [] and home == "velkin.material.chip.chip"
    widget_modules = {name for name in after if name.count(".") == 3 and name.split(".")[2] not in SERVICE_PACKAGES
                      and importlib.util.find_spec(name).origin.endswith(".so")}
    assert widget_modules == {"velkin.material.chip.chip"}
