"""Python numbers read by C++: with Python's rules and error kinds, or without running Python code."""
import enum
import math

import pytest


class Indexable:
    def __index__(self):
        return 7


@pytest.mark.parametrize("value, expected", [(5, 5), (True, 1), (-(2**63), -(2**63)), (Indexable(), 7)])
def test_whole_number_accepts_what_index_accepts(probe, value, expected):
    assert probe.whole_number(value) == expected


@pytest.mark.parametrize("value, error", [(None, TypeError), (2.5, TypeError), ("3", TypeError), (2**63, OverflowError)])
def test_whole_number_rejects_with_python_errors(probe, value, error):
    with pytest.raises(error):
        probe.whole_number(value)


@pytest.mark.parametrize("value, expected", [(2.5, 2.5), (3, 3.0), (False, 0.0), (Indexable(), 7.0)])
def test_real_number_accepts_ints_and_floats(probe, value, expected):
    assert probe.real_number(value) == expected


@pytest.mark.parametrize("value, error", [("3", TypeError), (None, TypeError), (10**400, OverflowError)])
def test_real_number_rejects_with_python_errors(probe, value, error):
    with pytest.raises(error):
        probe.real_number(value)



class Whole(int):
    def __float__(self):  # never consulted
        raise AssertionError("ran Python code")


class Level(enum.IntEnum):
    HIGH = 3


@pytest.mark.parametrize(
    "value, number",
    [
        (0, 0.0), (-7, -7.0), (2.5, 2.5), (True, 1.0), (False, 0.0), (Whole(4), 4.0), (Level.HIGH, 3.0),
        (2**70, float(2**70)), (10**400, math.inf), (-(10**400), -math.inf), (math.inf, math.inf),
        ("1", None), (None, None), ([1], None), (1j, None), (b"1", None),
    ],
)
def test_number_value(probe, value, number):
    assert probe.number_value(value) == number


def test_nan_stays_nan(probe):
    assert math.isnan(probe.number_value(math.nan))


@pytest.mark.parametrize(
    "values, numbers, exact",
    [
        ([], [], True),
        ([1, 2.5, 2**70], [1.0, 2.5, float(2**70)], True),
        ([1, True], [1.0, 1.0], False),
        ([Whole(2), 3.0], [2.0, 3.0], False),
        (["x", None, 10**400], [None, None, math.inf], False),
    ],
)
def test_number_values_of_a_list(probe, values, numbers, exact):
    assert probe.number_values(values) == (numbers, exact)


def test_number_values_takes_lists_only(probe):
    assert probe.number_values(type("Values", (list,), {})([4])) == ([4.0], True)
    with pytest.raises(TypeError):
        probe.number_values((1, 2))


@pytest.mark.parametrize(
    "values, plain",
    [
        ([], True),
        ([1, 2.5, -0.0, 2**70], True),
        ([1.0, math.inf], False),
        ([math.nan], False),
        ([10**400], False),
        ([1, True], False),
        ([Whole(2)], False),
        ([1.0, "2"], False),
    ],
)
def test_plain_finite_numbers(probe, values, plain):
    assert probe.plain_finite_numbers(values) is plain
    assert probe.plain_finite_numbers(type("Values", (list,), {})(values)) is plain
