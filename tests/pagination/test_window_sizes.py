"""Windows around any size of numbers: the same window as unbounded arithmetic,
and a row no longer than a bar can hold."""
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination

from pagination_helpers import labels

E = "..."
LIMIT = 2000


def reference_window(count, boundary, sibling, current):
    """The window by its rules in Python's own integers, one run of pages at a time."""
    out, largest, markers = [], None, 0

    def run(start, end):
        nonlocal largest, markers
        if largest is not None:
            start = max(start, largest + 1)
        if start > end:
            return
        if largest is not None:
            if start - largest == 2 and markers == 0:
                out.append(largest + 1)
            if start - largest == 1:
                markers = 0
        out.extend([E] * markers)
        markers = 0
        out.extend(range(start, end + 1))
        largest = end

    run(1, min(boundary, count))
    sibling_start = max(boundary + 1, current - sibling)
    sibling_end = min(count - boundary, current + sibling)
    markers += sibling_start > boundary + 2
    run(sibling_start, sibling_end)
    markers += sibling_end < count - boundary - 1
    run(max(count - boundary + 1, 1), count)
    return out + [E] * markers


@pytest.mark.parametrize(
    "members, window",
    [
        (dict(_boundaryCount=10**20), list(range(1, 11))),
        (dict(_siblingCount=10**20), list(range(1, 11))),
        # past what the props take (pageChanged carries 32 bits), but the window itself copes
        (dict(_current_page=2**63), [1, E, 10]),
        (dict(_count=2**63 - 1, _current_page=2**62), [1, E, 2**62 - 1, 2**62, 2**62 + 1, E, 2**63 - 1]),
    ],
)
def test_numbers_past_64_bits(bar, members, window):
    w = bar(count=10)
    for name, value in members.items():
        setattr(w, name, value)
    w.create_page_buttons()
    assert labels(w) == window


def test_counts_past_64_bits_are_refused(bar):
    w = bar(count=10)
    w._count = 2**63
    with pytest.raises(OverflowError):
        w.create_page_buttons()


huge = st.integers(2**60, 2**200)


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(
    count=st.integers(1, 40),
    boundary=st.one_of(st.integers(1, 45), huge),
    sibling=st.one_of(st.integers(0, 45), huge),
    current=st.one_of(st.integers(1, 50), huge),
)
def test_window_matches_unbounded_arithmetic(bar, count, boundary, sibling, current):
    w = bar(count=count)
    w._boundaryCount, w._siblingCount, w._current_page = boundary, sibling, current
    w.create_page_buttons()
    assert labels(w) == reference_window(count, boundary, sibling, current)


@pytest.mark.parametrize(
    "props",
    [
        dict(count=2**31 - 1, page=2**30, siblingCount=2**20),
        dict(count=10**6, boundaryCount=LIMIT),
        dict(count=LIMIT + 1, boundaryCount=LIMIT + 1),
    ],
)
def test_windows_longer_than_a_row_are_refused_before_building(bar, props):
    with pytest.raises(ValueError, match=rf"boundaryCount \d+ and siblingCount \d+ give a page window of \d+ items; "
                                         rf"a bar shows at most {LIMIT}"):
        Pagination(**props)


def test_state_values_meet_the_same_bound(bar, qtbot):
    sibling = State(1)
    w = bar(count=2**31 - 1, page=2**20, siblingCount=sibling)
    with qtbot.capture_exceptions() as raised:
        sibling.value = 2**30
    assert [type(e[1]) for e in raised] == [ValueError]
    sibling.value = 2
    assert labels(w) == [1, E, 2**20 - 2, 2**20 - 1, 2**20, 2**20 + 1, 2**20 + 2, E, 2**31 - 1]


def test_window_at_the_bound_is_built(bar, qtbot):
    from qtpy.QtWidgets import QPushButton

    w = bar(count=LIMIT, boundaryCount=LIMIT, renderItem=lambda params: QPushButton(params["text"]))
    assert len(w.page_buttons) == LIMIT
