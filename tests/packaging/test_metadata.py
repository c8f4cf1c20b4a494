"""The installed package declares every outside module it imports, as version ranges that requirements.txt's pins
fall in."""
import ast
import glob
import importlib.metadata
import importlib.util
import os
import re
import sys

import pytest
import qtpy
from packaging.requirements import Requirement
from packaging.utils import canonicalize_name

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The layer's ways of importing from C++: `m.import_module("x")`, `m.import_names("x", ...)`,
# `m.import_all("x")` and pybind11's `py::module_::import("x")`.
CPP_IMPORT = re.compile(r'\b(?:import_module|import_names|import_all|module_::import)\(\s*"([^"]+)"')


def outside(module):
    top = module.split(".")[0]
    return top != "velkin" and top not in sys.stdlib_module_names


def service_imports():
    found = set()
    for path in glob.glob(os.path.join(ROOT, "services", "velkin", "**", "*.py"), recursive=True):
        with open(path, encoding="utf-8") as f:
            tree = ast.parse(f.read(), path)
        for node in ast.walk(tree):
            if isinstance(node, ast.Import):
                found.update(alias.name for alias in node.names)
            elif isinstance(node, ast.ImportFrom) and node.level == 0:
                found.add(node.module)
    return {name for name in found if outside(name)}


def module_imports():
    found = set()
    sources = glob.glob(os.path.join(ROOT, "material", "*", "*.cpp")) + glob.glob(
        os.path.join(ROOT, "core", "**", "*.[ch]*"), recursive=True)
    for path in sources:
        with open(path, encoding="utf-8") as f:
            found.update(CPP_IMPORT.findall(f.read()))
    return {name for name in found if not name.startswith(".") and outside(name)}


def owners(module):
    """The distributions whose files hold `module` (qtpy's wrappers count as the binding's module they wrap)."""
    top, _, rest = module.partition(".")
    if top == "qtpy" and rest:
        return owners(f"{qtpy.API_NAME}.{rest}") | owners("qtpy")
    spec = importlib.util.find_spec(module)
    assert spec is not None and spec.origin, f"{module} is not installed"
    origin = os.path.realpath(spec.origin)
    names = set()
    for dist_name in importlib.metadata.packages_distributions().get(top, []):
        dist = importlib.metadata.distribution(dist_name)
        if any(os.path.realpath(dist.locate_file(f)) == origin for f in dist.files or ()):
            names.add(canonicalize_name(dist_name))
    assert names, f"no installed distribution holds {module}"
    return names


@pytest.fixture(scope="module")
def declared():
    return {canonicalize_name(r.name): r for r in map(Requirement, importlib.metadata.requires("velkin-material"))}


def test_the_sources_are_scanned():
    # The scans themselves: they see the imports that are known to be there.
    assert {"qasync", "qtpy.QtWidgets"} <= service_imports()
    assert {"qtpy.QtWidgets", "qtpy.QtCharts", "shiboken6"} <= module_imports()


@pytest.mark.parametrize("module", sorted(service_imports() | module_imports()))
def test_every_outside_import_is_a_dependency(declared, module):
    assert owners(module) <= set(declared), f"{module} comes from {owners(module)}; declared: {sorted(declared)}"


def test_dependencies_are_ranges_that_the_pins_satisfy(declared):
    pins = {}
    with open(os.path.join(ROOT, "requirements.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                r = Requirement(line)
                pins[canonicalize_name(r.name)] = next(iter(r.specifier)).version
    for name, r in declared.items():
        operators = {s.operator for s in r.specifier}
        assert ">=" in operators and "<" in operators and not operators & {"==", "==="}, r
        assert name in pins, f"requirements.txt pins no {name}"
        assert r.specifier.contains(pins[name]), f"requirements.txt's {name}=={pins[name]} is outside {r}"


def test_version_and_licence_come_from_the_installed_metadata():
    import velkin

    metadata = importlib.metadata.metadata("velkin-material")
    assert velkin.__version__ == metadata["Version"]
    assert metadata["License-Expression"] == "MIT"
    files = [str(f) for f in importlib.metadata.distribution("velkin-material").files]
    licence = next(f for f in files if f.endswith("licenses/LICENSE"))
    with open(os.path.join(ROOT, "LICENSE"), encoding="utf-8") as f:
        assert importlib.metadata.distribution("velkin-material").locate_file(licence).read_text() == f.read()
