"""Any mix of prop values and types either builds a bar or raises a Python error; whatever the
caller's widgets, slots and States then do, nothing worse than a Python error follows."""
import gc

import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtWidgets import QPushButton, QVBoxLayout

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination

from pagination_helpers import labels

plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 40), st.floats(allow_nan=True),
    st.text(max_size=6), st.sampled_from(["circular", "rounded", "small", "large", "outlined", "text", "primary"]),
    st.sampled_from(["\udc80", "a\ud83d", '#x { font-family: "\ud83d"; }']),  # halves of an emoji
    st.lists(st.integers(), max_size=2), st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just({"font-family": "\udc80"}), st.just(lambda *a: None), st.just(print),
    st.just("caller"),  # stands for a renderItem that hands the bar the caller's widgets
)
big = st.one_of(st.integers(2**31 - 2, 2**31 + 1), st.integers(2**62, 2**70))  # about and past pageChanged's int
value = st.one_of(plain, big, plain.map(State), big.map(State))
names = ["boundaryCount", "classes", "color", "count", "defaultPage", "disabled", "getItemAriaLabel", "hideNextButton",
         "hidePrevButton", "onChange", "page", "renderItem", "shape", "showFirstButton", "showLastButton",
         "siblingCount", "size", "sx", "variant"]
moves = st.lists(st.sampled_from(["next", "prev", "go", "reenter", "restate", "paint", "theme"]), max_size=4)


class Caller:
    """A window holding a bar beside another one, and a renderItem that makes the caller's buttons
    (or, when `holds`, gives the window itself for page 2)."""

    def __init__(self, qtbot, holds):
        self.window = QPushButton("window")
        qtbot.addWidget(self.window)
        self.layout = QVBoxLayout(self.window)
        self.layout.addWidget(Pagination(count=3))
        self.holds, self.made = holds, []

    def render(self, params):
        if self.holds and params["text"] == "2":
            return self.window
        self.made.append(QPushButton(params["text"]))
        return self.made[-1]

    def given_back(self):
        gc.collect()
        return self.window.parentWidget() is None and all(
            shiboken6.isValid(w) and w.parentWidget() is None for w in self.made)


def plain_error(error):
    """An error that says what went wrong in Python's terms: never a text that failed to cross into
    C++, never a failed cast."""
    return not isinstance(error, UnicodeError) and "Unable to cast" not in str(error)


@settings(max_examples=150, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.dictionaries(st.sampled_from(names), value, max_size=6), moves, st.booleans(), plain)
def test_random_props_never_crash(qtbot, props, steps, holds, later):
    # A count or page past what pageChanged(int) carries is refused, and so is a huge window, before
    # either is built. An error reported from inside Qt (a slot that re-enters, a State that now holds
    # what the bar cannot use) is a Python error too, so it is captured rather than failing the run.
    caller = Caller(qtbot, holds)
    props = {k: caller.render if v == "caller" else v for k, v in props.items()}
    with qtbot.capture_exceptions() as caught:
        try:
            w = Pagination(parent=caller.window, **props)
        except Exception as error:
            assert plain_error(error) and caller.given_back()
            return
        caller.layout.addWidget(w)
        for step in steps:
            try:
                if step == "reenter":
                    w.pageChanged.connect(w.go_to_page)
                    w.go_to_page(1)
                    w.pageChanged.disconnect(w.go_to_page)
                elif step == "restate":
                    for state in [v for v in props.values() if isinstance(v, State)]:
                        state.value = later
                elif step == "paint":
                    caller.window.grab()
                elif step == "theme":
                    w.theme.toggle_mode()
                else:
                    {"next": w.next_page, "prev": w.prev_page, "go": lambda: w.go_to_page(2)}[step]()
                labels(w)
            except Exception as error:
                assert plain_error(error)
        assert caller.window.parentWidget() is None
    assert all(plain_error(error) for _, error, _ in caught)
