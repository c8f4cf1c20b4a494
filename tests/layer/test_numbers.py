"""Python numbers read by C++ keep Python's rules and error kinds."""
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
