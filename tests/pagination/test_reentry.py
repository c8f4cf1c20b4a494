"""Navigation that calls back into the bar ends in RecursionError and the process lives on: from a
slot the error is reported as any slot error is, from onChange it reaches the caller."""

import pytest

PROGRAM = r"""
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.pagination.ostrikel import Pagination
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
w = Pagination(count=10)
how = sys.argv[1]
if how == "slot":
    w.pageChanged.connect(w.go_to_page)
elif how == "lambda":
    w.pageChanged.connect(lambda page: w.go_to_page(page))
else:
    w._set_onChange(lambda _, page: w.go_to_page(page))
try:
    w.go_to_page(2)
    outcome = "returned"
except RecursionError:
    outcome = "raised RecursionError"
w._set_onChange(None)
if how != "onChange":
    w.pageChanged.disconnect()
w.go_to_page(3)
print(outcome, sorted(set(reported)), w._current_page)
"""


@pytest.mark.parametrize("how, outcome", [
    ("slot", "returned ['RecursionError']"),
    ("lambda", "returned ['RecursionError']"),
    ("onChange", "raised RecursionError []"),
])
@pytest.mark.parametrize("stack_mb", [8, 1])
def test_navigation_that_reenters(run_program, how, outcome, stack_mb):
    assert run_program(PROGRAM, how, stack_mb=stack_mb).strip() == f"{outcome} 3"
