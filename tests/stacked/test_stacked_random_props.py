"""Any mix of prop values and types either builds a container or raises a Python error; a re-entering
slot, an index State holding anything, a text of any kind or a page that holds the container never
crash or hang the process."""
import gc

import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtWidgets import QHBoxLayout, QLabel, QStackedLayout, QWidget

from velkin.hooks import State
from velkin.material.stacked.stacked import Stacked

from stacked_helpers import page

LONE_SURROGATES = ["\ud800", "a\udfffb"]
plain = st.one_of(st.none(), st.booleans(), st.integers(-3, 5), st.integers(2**62, 2**70), st.floats(allow_nan=True),
                  st.text(max_size=3), st.sampled_from(LONE_SURROGATES), st.tuples(),
                  st.sampled_from(list(QStackedLayout.StackingMode)))
value = st.one_of(plain, plain.map(State))
children = st.one_of(value, st.lists(st.one_of(st.just("page"), plain), max_size=4))


def realise(kids):
    return [QLabel("page") if k == "page" else k for k in kids] if isinstance(kids, list) else kids


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.dictionaries(st.sampled_from(["id", "key", "index", "stackingMode"]), value, max_size=4), children,
       st.lists(st.one_of(plain, st.tuples(st.sampled_from([QLabel, object, 3]), plain)), max_size=4))
def test_random_props_never_crash(qtbot, props, kids, moves):
    # Errors a slot raises (an index State holding a text, say) are Python errors too.
    kids = realise(kids)
    pages = [k for k in kids if isinstance(k, QLabel)] if isinstance(kids, list) else []
    with qtbot.capture_exceptions() as raised:
        try:
            s = Stacked(children=kids, **props)
        except Exception as e:
            assert not isinstance(e, UnicodeError)
            # A refused construction gives the caller's pages back, alive.
            gc.collect()
            assert all(shiboken6.isValid(p) and p.parent() is None for p in pages)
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
    assert all(isinstance(e[1], Exception) and not isinstance(e[1], UnicodeError) for e in raised)


REENTER = r"""
import sys
from qtpy.QtWidgets import QApplication, QLabel
app = QApplication([])
from velkin.hooks import State
from velkin.material.stacked.stacked import Stacked
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
index = State(0)
s = Stacked(index=index, children=[QLabel("a"), QLabel("b")])
def flip(i):
    s._on_index_changed(1 - i)  # every page asks for the other one
s.currentChanged.connect(flip)
index.value = 1
s.currentChanged.disconnect(flip)
index.value = 0
index.value = 1
print(sorted(set(reported)), s.currentIndex())
"""


def test_a_slot_that_re_enters_ends_in_recursion_error(run_program):
    # The container still follows its State afterwards.
    assert run_program(REENTER).split() == ["['RecursionError']", "1"]


HOLDS_ITSELF = r"""
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.stacked.stacked import Stacked
class Pages(Stacked):
    def __init__(self):
        super().__init__(children=[self])
try:
    Pages()
except ValueError as e:
    print(str(e).replace(" ", "_"))
"""


def test_a_page_that_holds_the_container_is_refused(run_program):
    # Qt would reparent the container under itself for ever.
    assert run_program(HOLDS_ITSELF).split() == ["children_must_not_include_a_widget_that_holds_the_container"]


def test_unusable_indexes_leave_the_page_while_painted_beside_other_containers(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QHBoxLayout(window)
    index, other = State(1), State(0)
    shared = [Stacked(index=index, children=[page("a"), page("b")]) for _ in range(2)]
    apart = Stacked(index=other, children=[page("c"), page("d")])
    for s in shared + [apart]:
        layout.addWidget(s)
    with qtbot.waitExposed(window):
        window.show()
    unusable = [2**40, -(2**40), 1e300, float("nan"), "not an index", object(), [1], None]
    for round in range(10):
        bad = unusable[round % len(unusable)]
        with qtbot.capture_exceptions() as caught:
            index.value = bad
            window.grab()
        # A whole number or None that names no page is ignored; anything else is refused by name.
        assert [type(v) for _, v, _ in caught] == ([] if bad is None or isinstance(bad, int) else
                                                   [TypeError] * len(shared))
        assert all("'index'" in str(v) for _, v, _ in caught)
        assert [s.currentIndex() for s in shared + [apart]] == [1, 1, 0]
    other.value = 1
    assert apart.currentIndex() == 1


def test_a_lone_surrogate_is_carried_unchanged(stacked):
    name = "a\ud800b"
    target = page("t", name)
    s = stacked(id="\udfff", children=[page("a", "a"), target, page("b", "\ud800")])
    s.show_child(QLabel, name)
    assert s.currentWidget() is target and target._name == name


class Unprintable:
    def __str__(self):
        raise RuntimeError("no str")

    __repr__ = __str__


odd = st.one_of(st.none(), st.booleans(), st.integers(-3, 5), st.integers(2**62, 2**70), st.floats(allow_nan=True),
                st.text(max_size=3), st.lists(st.integers(-1, 2), max_size=2), st.builds(Unprintable),
                st.sampled_from(list(QStackedLayout.StackingMode)), st.just(QLabel))
any_value = st.one_of(odd, odd.map(State))
PROPS = ["id", "key", "index", "stackingMode", "children"]


@settings(max_examples=150, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.sampled_from(PROPS), any_value)
def test_any_value_is_refused_by_name_or_works(qtbot, prop, given_value):
    from qtpy.QtCore import Qt
    from qtpy.QtTest import QTest

    from velkin.i18n import i18n
    from velkin.material.styles import useTheme

    props = {"children": [QLabel("a"), QLabel("b")], prop: given_value}
    try:
        s = Stacked(**props)
    except (TypeError, ValueError) as e:
        assert f"'{prop}'" in str(e)
        return
    qtbot.addWidget(s)
    with qtbot.capture_exceptions() as raised:
        s.resize(200, 100)
        s.show()
        s.grab()
        useTheme().toggle_mode()
        i18n.set_language("fr")
        QTest.keyClick(s, Qt.Key.Key_Tab)
        s.grab()
    assert not raised
