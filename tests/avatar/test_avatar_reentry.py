"""A slot that calls back into an avatar ends in RecursionError, reported as any slot error is, and
the process lives on: the theme and language signals reach the avatar's own slots directly."""

import pytest

PROGRAM = r"""
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.avatar import Avatar
from velkin.material.styles import useTheme
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)


def other_language():
    i18n.set_language("fr" if i18n.language == "en" else "en")
    return "Page"


how = sys.argv[1]
if how == "theme":  # restyling changes the theme, which restyles again
    a = Avatar(text="a", sx=lambda: useTheme().toggle_mode() or "")
    useTheme().toggle_mode()
elif how == "language":  # translating the text changes the language, which translates again
    a = Avatar(text=State(other_language), customText=True)
else:  # a click that clicks again
    a = Avatar(text="a", onClick=lambda *_: a.click())
    a.click()
a.grab()
print(sorted(set(reported)))
"""


# A click that clicks again runs through Qt and the binding alone, which need more than a 1 MB
# stack for the interpreter's recursion limit, as a plain QPushButton does.
@pytest.mark.parametrize("how, stack_mb", [("theme", 8), ("theme", 1), ("language", 8), ("language", 1),
                                           ("click", 8)])
def test_a_slot_that_reenters(run_program, how, stack_mb):
    assert run_program(PROGRAM, how, stack_mb=stack_mb).strip() == "['RecursionError']"
