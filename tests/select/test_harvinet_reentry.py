"""An onChange that changes the text again re-enters the input until Python's recursion limit
stops it; the process lives on and the input keeps working."""

REENTER = r"""
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.select.harvinet import Harvinet
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
seen = []
def on_change(text):
    seen.append(text)
    w.setPlainText(text + "x")
w = Harvinet(onChange=on_change)
w.setPlainText("a")
print(sorted(set(reported)), len(seen) > 50)
w._onChange = lambda text: print(text)
w.setPlainText("done")
"""


def test_a_re_entering_on_change_ends_in_recursion_error(run_program):
    assert run_program(REENTER).splitlines() == ["['RecursionError'] True", "done"]
