"""Any mix of prop values and types either builds a container or raises a Python error."""
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtWidgets import QLabel, QStackedLayout

from velkin.hooks import State
from velkin.material.stacked.stacked import Stacked

plain = st.one_of(st.none(), st.booleans(), st.integers(-3, 5), st.integers(2**62, 2**70), st.floats(allow_nan=True),
                  st.text(max_size=3), st.tuples(), st.sampled_from(list(QStackedLayout.StackingMode)))
value = st.one_of(plain, plain.map(State))
children = st.one_of(value, st.lists(st.one_of(st.just("page"), plain), max_size=4))


def realise(kids):
    return [QLabel("page") if k == "page" else k for k in kids] if isinstance(kids, list) else kids


@pytest.mark.filterwarnings("ignore:libshiboken. Overflow")  # a huge index is refused with OverflowError
@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.dictionaries(st.sampled_from(["id", "key", "index", "stackingMode"]), value, max_size=4), children,
       st.lists(st.one_of(plain, st.tuples(st.sampled_from([QLabel, object, 3]), plain)), max_size=4))
def test_random_props_never_crash(qtbot, props, kids, moves):
    # Errors a slot raises (a huge index reaching setCurrentIndex, say) are Python errors too.
    with qtbot.capture_exceptions() as raised:
        try:
            s = Stacked(children=realise(kids), **props)
        except Exception:
            return
        qtbot.addWidget(s)
        for move in moves:
            try:
                if isinstance(move, tuple):
                    s.show_child(*move)
                elif isinstance(s._index, State):
                    s._index.value = move
            except Exception:
                pass
    assert all(isinstance(e[1], Exception) for e in raised)
