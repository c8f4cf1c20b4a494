"""Each widget module exports only its init function and links no Qt library; each package exports its classes."""
import glob
import importlib
import os
import shutil
import subprocess

import pytest

import velkin.material

MODULES = sorted(glob.glob(os.path.join(os.path.dirname(velkin.material.__file__), "*", "*.so")))


def test_modules_are_installed():
    assert any(os.path.basename(m).startswith("ostrikel.") for m in MODULES)


@pytest.mark.skipif(not shutil.which("nm") or not shutil.which("ldd"), reason="needs binutils")
@pytest.mark.parametrize("path", MODULES, ids=os.path.basename)
def test_single_export_and_no_qt_link(path):
    name = os.path.basename(path).split(".")[0]
    symbols = subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True, text=True, check=True).stdout
    exported = [line.split()[-1] for line in symbols.splitlines() if line.split()[1] not in ("w", "v")]
    assert exported == [f"PyInit_{name}"]
    assert "Qt" not in subprocess.run(["ldd", path], capture_output=True, text=True, check=True).stdout


PACKAGE_EXPORTS = {
    "pagination": ["Pagination"], "avatar": ["Avatar"], "tostrel": ["Tostrel"], "tabs": ["Tabs", "Tab"],
    "chip": ["Chip"], "breadcrumbs": ["Breadcrumbs"], "dialog": ["Dovrin", "Belmast"],
    "hook_form": ["Sorvik", "Pemrick", "RHFMultiCheckbox", "CalvetAvatar", "CalvetBox", "Calvet"],
    "widgets": ["Slider", "SliderHandle", "ClickableSlider", "HollowHandleStyle"],
    "grid": ["Marquen", "MarquenModel", "StyledItem", "WidgetSetter"], "stacked": ["Stacked"],
    "chart": ["Fenlow", "ChartPolarArea"], "select": ["Harvinet"],
}


@pytest.mark.parametrize("package", sorted(PACKAGE_EXPORTS))
def test_each_package_exports_its_classes(qapp, package):
    module = importlib.import_module(f"velkin.material.{package}")
    for name in PACKAGE_EXPORTS[package]:
        assert isinstance(getattr(module, name), type), name
