"""Numbers read from Python values without running Python code."""
import enum
import math

import pytest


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
def test_real_number(probe, value, number):
    assert probe.real_number(value) == number


def test_nan_stays_nan(probe):
    assert math.isnan(probe.real_number(math.nan))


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
def test_real_numbers_of_a_list(probe, values, numbers, exact):
    assert probe.real_numbers(values) == (numbers, exact)


def test_real_numbers_takes_lists_only(probe):
    assert probe.real_numbers(type("Values", (list,), {})([4])) == ([4.0], True)
    with pytest.raises(TypeError):
        probe.real_numbers((1, 2))
