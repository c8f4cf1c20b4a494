"""What the bar chart makes of the caller's data, and the lines it writes about it."""
import math

import pytest

from chart_helpers import sets, values

FORMAT = "Error: Invalid data format in self._series[{}].  Expected a dictionary with 'name' and 'data' keys."
LIST = "Error: Invalid data format in self._series[{}]['data']. Expected a list."
NUMBER = "Error: Invalid data type in self._series[{}]['data'][{}]. Expected a number."


def lines(capsys):
    return capsys.readouterr().out.splitlines()


def test_bad_entries_are_reported_in_order_and_skipped(bars, capsys):
    w = bars(series=[5, {"name": "B", "data": (1, 2)}, {"name": "C", "data": [1, "x", 3]}])
    assert lines(capsys) == [FORMAT.format(0), LIST.format(1), NUMBER.format(2, 1)]
    (c,) = sets(w)
    assert c.label() == "C"
    # the rejected value keeps its place, so 3 stays under the third category
    assert values(c) == [1, 0, 3]
    assert len(w.colors) == 2 and w.colors[0] != w.colors[1]


@pytest.mark.parametrize(
    "entry",
    [
        {"data": [1]}, {"name": "A"}, [("name", "A"), ("data", [1])], None, "A",
        {"name": 5, "data": [1]}, {"name": None, "data": [1]},
    ],
)
def test_entries_without_the_expected_form(bars, capsys, entry):
    w = bars(series=[entry, {"name": "ok", "data": [2]}])
    assert lines(capsys) == [FORMAT.format(0)]
    assert [s.label() for s in sets(w)] == ["ok"]
    assert len(w.colors) == 1  # no colour is drawn for an entry of the wrong form


def test_every_bad_value_gets_its_own_line(bars, capsys):
    w = bars(series=[{"name": "A", "data": [None, 2, "3", [4], 5.5, {}]}, {"name": "B", "data": [object()]}])
    assert lines(capsys) == [NUMBER.format(0, 0), NUMBER.format(0, 2), NUMBER.format(0, 3), NUMBER.format(0, 5),
                             NUMBER.format(1, 0)]
    a, b = sets(w)
    assert values(a) == [0, 2, 0, 0, 5.5, 0] and values(b) == [0]


def test_numbers_of_every_kind_are_taken(bars, capsys):
    class Whole(int):
        pass

    w = bars(series=[{"name": "A", "data": [True, False, Whole(7), 2**60, -1.5, 0]}])
    (a,) = sets(w)
    assert lines(capsys) == []
    assert values(a) == [1, 0, 7, float(2**60), -1.5, 0]


def test_numbers_without_a_finite_value_keep_their_place(bars, capsys):
    w = bars(series=[{"name": "A", "data": [1, math.nan, 10**400, -math.inf, 5]}])
    (a,) = sets(w)
    assert lines(capsys) == []
    assert values(a) == [1, 0, 0, 0, 5]


def test_sets_with_nothing_to_draw_still_join(bars, capsys):
    w = bars(series=[{"name": "A", "data": []}, {"name": "B", "data": ["x"]}, {"name": "C", "data": [1], "extra": 1}])
    assert lines(capsys) == [NUMBER.format(1, 0)]
    assert [(s.label(), values(s)) for s in sets(w)] == [("A", []), ("B", [0]), ("C", [1])]


def test_all_entries_bad_gives_a_chart_without_sets(bars, capsys):
    w = bars(series=[1, 2])
    assert lines(capsys) == [FORMAT.format(0), FORMAT.format(1)]
    assert sets(w) == [] and w.colors == [] and w.chart is not None


def test_subclassed_maps_and_lists_are_data(bars, capsys):
    class Entry(dict):
        pass

    class Values(list):
        pass

    w = bars(series=[Entry(name="A", data=Values([4]))])
    (a,) = sets(w)
    assert values(a) == [4] and lines(capsys) == []


def test_the_callers_data_is_left_as_it_was(bars):
    data = [1, "x", math.nan]
    series = [{"name": "A", "data": data}, 7]
    bars(series=series)
    assert data[:2] == [1, "x"] and math.isnan(data[2]) and series[1] == 7


def test_each_set_is_filled_before_it_joins_the_series(bars, monkeypatch):
    from velkin.material.chart import fenlow

    seen = []
    real = fenlow.QBarSeries

    class Series(real):
        def append(self, bar_set):
            seen.append([bar_set.at(i) for i in range(bar_set.count())])
            return super().append(bar_set)

    monkeypatch.setattr(fenlow, "QBarSeries", Series)
    bars(series=[{"name": "A", "data": [1, 2]}, {"name": "B", "data": [3]}])
    assert seen == [[1, 2], [3]]
