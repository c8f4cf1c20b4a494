"""Any mix of prop values and types either builds a bar or raises a Python error."""
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination

from pagination_helpers import labels

plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 40), st.floats(allow_nan=True),
    st.text(max_size=6), st.sampled_from(["circular", "rounded", "small", "large", "outlined", "text", "primary"]),
    st.lists(st.integers(), max_size=2), st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just(lambda *a: None), st.just(print),
)
big = st.integers(2**62, 2**70)
value = st.one_of(plain, big, plain.map(State), big.map(State))
names = ["boundaryCount", "classes", "color", "count", "defaultPage", "disabled", "getItemAriaLabel", "hideNextButton",
         "hidePrevButton", "onChange", "page", "renderItem", "shape", "showFirstButton", "showLastButton",
         "siblingCount", "size", "sx", "variant"]


@settings(max_examples=150, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.dictionaries(st.sampled_from(names), value, max_size=6), st.lists(st.sampled_from(["next", "prev", "go"]), max_size=3))
def test_random_props_never_crash(qtbot, props, moves):
    # A huge page count is fine (past 64 bits an error); a huge window is refused before it is built.
    # An error the binding reports from inside Qt (pageChanged(int) cannot carry a page past 2**31 - 1)
    # is a Python error too, so it is captured rather than failing the run.
    with qtbot.capture_exceptions():
        try:
            w = Pagination(**props)
        except Exception:
            return
        qtbot.addWidget(w)
        try:
            for move in moves:
                {"next": w.next_page, "prev": w.prev_page, "go": lambda: w.go_to_page(2)}[move]()
            labels(w)
        except Exception:
            pass
