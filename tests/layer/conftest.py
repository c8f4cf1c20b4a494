import glob
import importlib
import os
import sys

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


@pytest.fixture(scope="session")
def probe(qapp):
    """The layer's test module: from VELKIN_PROBE_DIR when set (the sanitized run), else from the
    newest normal build folder that has it."""
    if os.environ.get("VELKIN_PROBE_DIR"):
        found = glob.glob(os.path.join(os.environ["VELKIN_PROBE_DIR"], "layer_probe*.so"))
    else:
        builds = glob.glob(os.path.join(ROOT, "build", "*", "probe", "layer_probe*.so"))
        normal = [path for path in builds if os.sep + "sanitize" + os.sep not in path]
        found = sorted(normal, key=os.path.getmtime)
    if not found:
        pytest.fail("layer_probe was not built; run ./test")
    sys.path.insert(0, os.path.dirname(found[-1]))
    try:
        return importlib.import_module("layer_probe")
    finally:
        sys.path.pop(0)
