import glob
import importlib
import os
import sys

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


@pytest.fixture(scope="session")
def probe(qapp):
    """The layer's test module, from the newest build folder that has it."""
    found = sorted(glob.glob(os.path.join(ROOT, "build", "*", "probe", "layer_probe*.so")), key=os.path.getmtime)
    if not found:
        pytest.fail("layer_probe was not built; run ./test")
    sys.path.insert(0, os.path.dirname(found[-1]))
    try:
        return importlib.import_module("layer_probe")
    finally:
        sys.path.pop(0)
