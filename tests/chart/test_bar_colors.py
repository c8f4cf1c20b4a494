"""Each bar set takes a palette colour no earlier set has taken."""
import random
from types import SimpleNamespace

import pytest

from velkin.material.styles import useTheme

from chart_helpers import name, sets

GROUPS = ["primary", "secondary", "success", "warning", "error", "info"]
SHADES = ["main", "dark", "darker", "light", "lighter"]


def series(n, data=None):
    return [{"name": f"S{i}", "data": [i] if data is None else data} for i in range(n)]


def palette_colours(palette):
    out = []
    for group in GROUPS:
        for shade in SHADES:
            colour = getattr(getattr(palette, group), shade)
            if colour not in out:
                out.append(colour)
    return out


def expected_draws(seed, n, palette):
    """Group first, then shade, drawn again while the colour is taken."""
    rng = random.Random(seed)
    taken = []
    for _ in range(n):
        while True:
            colour = getattr(getattr(palette, rng.choice(GROUPS)), rng.choice(SHADES))
            if colour not in taken:
                break
        taken.append(colour)
    return taken


@pytest.mark.parametrize("seed", [0, 1, 42])
def test_seeded_colours_are_reproducible(bars, seed):
    random.seed(seed)
    w = bars(series=series(8))
    assert w.colors == expected_draws(seed, 8, useTheme().palette)
    assert [s.brush().color().name() for s in sets(w)] == [name(c) for c in w.colors]
    assert [s.pen().color().name() for s in sets(w)] == [name(c) for c in w.colors]


def test_sets_never_share_a_colour_until_all_are_taken(bars):
    w = bars(series=series(30))
    assert len(set(w.colors)) == 30 and set(w.colors) == set(palette_colours(useTheme().palette))


def test_once_all_are_taken_colours_repeat_in_palette_order(bars):
    w = bars(series=series(40))
    order = palette_colours(useTheme().palette)
    assert w.colors[30:] == order[:10]


def test_a_dropped_set_keeps_its_colour(bars):
    random.seed(3)
    w = bars(series=[{"name": "B", "data": (1,)}, {"name": "C", "data": [1]}])
    assert w.colors == expected_draws(3, 2, useTheme().palette)
    assert sets(w)[0].brush().color().name() == name(w.colors[1])


def test_shades_sharing_a_value_count_once(bars, monkeypatch):
    # A palette of three distinct colours: the fourth set repeats the first of them.
    shared = SimpleNamespace(main="#111111", dark="#111111", darker="#222222", light="#222222", lighter="#111111")
    palette = SimpleNamespace(**{g: shared for g in GROUPS[:-1]},
                              info=SimpleNamespace(main="#333333", dark="#333333", darker="#333333",
                                                   light="#333333", lighter="#333333"))
    theme = useTheme()
    palette.text, palette.background = theme.palette.text, theme.palette.background
    monkeypatch.setattr(theme, "palette", palette)
    w = bars(series=series(5))
    assert sorted(w.colors[:3]) == ["#111111", "#222222", "#333333"]
    assert w.colors[3:] == ["#111111", "#222222"]


def test_get_unique_color_only_looks(bars):
    w = bars(series=series(2))
    colours = list(w.colors)
    colour = w._get_unique_color()
    assert colour not in colours and w.colors == colours


def test_unhashable_colours_compare_by_value(bars, monkeypatch):
    # QColor values cannot go in a set; equal ones still count as one colour.
    from qtpy.QtGui import QColor

    names = ["#aa0000", "#00aa00", "#0000aa", "#aaaa00", "#00aaaa"]
    theme = useTheme()
    palette = SimpleNamespace(text=theme.palette.text, background=theme.palette.background)
    for group in GROUPS:
        setattr(palette, group, SimpleNamespace(**{s: QColor(n) for s, n in zip(SHADES, names)}))
    monkeypatch.setattr(theme, "palette", palette)
    w = bars(series=series(7))
    assert sorted(c.name() for c in w.colors[:5]) == sorted(names)
    assert [c.name() for c in w.colors[5:]] == names[:2]
