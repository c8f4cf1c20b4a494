"""Tracebacks through C++ name each source as the installed package lays it out, never by the folder it was built
in."""
import glob
import os
import traceback

import pytest

import velkin.material

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODULES = sorted(glob.glob(os.path.join(os.path.dirname(velkin.material.__file__), "*", "*.so")))


def test_traceback_names_the_module_source_relative_to_the_package(qapp):
    from velkin.material.hook_form.sorvik import Sorvik

    field = Sorvik("f", type="int")
    with pytest.raises(ValueError) as info:
        field.set_value("abc")
    native = [frame.filename for frame in traceback.extract_tb(info.value.__traceback__)
              if frame.filename.endswith(".cpp")]
    assert native and set(native) == {"velkin/material/hook_form/sorvik.cpp"}


# The debug information of the sanitized build names the build folder, as it should.
@pytest.mark.skipif(bool(os.environ.get("VELKIN_SANITIZED")), reason="debug information names the build folder")
@pytest.mark.parametrize("path", MODULES, ids=os.path.basename)
def test_no_module_holds_the_checkout_path(path):
    with open(path, "rb") as f:
        assert os.fsencode(ROOT) not in f.read()
