"""pytest-qt's waits on a window or a signal are context managers: called as a plain statement, `qtbot.waitExposed(w)`
returns at once and waits for nothing, so the test goes on before Qt has shown the window. No test calls one so."""
import ast
import pathlib

import pytest

TESTS = pathlib.Path(__file__).parent
WAITS = {"waitExposed", "waitActive", "waitSignal", "waitSignals", "assertNotEmitted"}


def bare_waits(source, name="<test>"):
    """(line, wait) of each wait called as a statement of its own, its result dropped."""
    return [(node.lineno, node.value.func.attr) for node in ast.walk(ast.parse(source, name))
            if isinstance(node, ast.Expr) and isinstance(node.value, ast.Call)
            and isinstance(node.value.func, ast.Attribute) and node.value.func.attr in WAITS]


@pytest.mark.parametrize("source, found", [
    ("qtbot.waitExposed(window)", [(1, "waitExposed")]),
    ("def f(bot):\n    bot.waitActive(w)", [(2, "waitActive")]),
    ("with qtbot.waitExposed(window):\n    window.show()", []),
    ("with qtbot.capture_exceptions(), qtbot.waitExposed(w):\n    w.show()", []),
    ("blocker = qtbot.waitSignal(s)\nblocker.wait()", []),
    ("assert QTest.qWaitForWindowExposed(window)", []),
])
def test_the_scan_tells_a_bare_wait_from_one_that_waits(source, found):
    assert bare_waits(source) == found


def test_no_test_calls_a_wait_bare():
    found = [f"{path.relative_to(TESTS)}:{line}: {wait}" for path in sorted(TESTS.rglob("*.py"))
             for line, wait in bare_waits(path.read_text(encoding="utf-8"), str(path))]
    assert not found, "call these in a `with` block (`with qtbot.waitExposed(w): w.show()`):\n" + "\n".join(found)
