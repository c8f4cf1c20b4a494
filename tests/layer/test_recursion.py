"""A C++-backed call counts like a Python call, so re-entry ends in RecursionError and the process
lives on, also where the stack would run out before the interpreter's limit."""
import os
import sys

import pytest

REENTER = r"""
import sys
sys.path.insert(0, sys.argv[1])
from qtpy.QtWidgets import QApplication
app = QApplication([])
import layer_probe
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
p = layer_probe.Probe()
if sys.argv[2] == "direct":
    p.counted.connect(p.set_count)
else:
    p.counted.connect(lambda v: p.set_count(v))
p.set_count(1)
p.counted.disconnect()
p.set_count(2)
print(sorted(set(reported)), p.get_count())
"""


@pytest.mark.parametrize("connection", ["direct", "lambda"])
@pytest.mark.parametrize("stack_mb", [8, 1])
def test_reentering_slot_ends_in_recursion_error(probe, run_program, connection, stack_mb):
    probe_dir = os.path.dirname(probe.__file__)
    assert run_program(REENTER, probe_dir, connection, stack_mb=stack_mb).strip() == "['RecursionError'] 2"


def test_depth_is_given_back(probe, qapp):
    limit = sys.getrecursionlimit()

    def nest(n):
        return 0 if n == 0 else 1 + probe.Probe().call(lambda: nest(n - 1))

    # Each round takes two frames; far fewer rounds than the limit always work.
    for _ in range(3):
        assert nest(limit // 4) == limit // 4
    with pytest.raises(RecursionError):
        nest(limit)
    assert nest(limit // 4) == limit // 4


def test_an_override_that_counts_no_depth_runs_at_the_recursion_limit(probe, qtbot):
    """Qt asks an accessibility factory about any object, at whatever depth the program stands."""
    def at_the_limit():
        try:
            return at_the_limit()
        except RecursionError:
            return probe.counted_override(), probe.uncounted_override()

    with qtbot.capture_exceptions():
        # The counted one fails there (reported, as far as a report can be made at the limit) and gives None.
        assert at_the_limit() == (None, 1)
