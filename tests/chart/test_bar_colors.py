"""Each bar set takes a palette colour no earlier set has taken, among those that read on the paper of both modes."""
import colorsys
import random
from types import SimpleNamespace

import pytest
from qtpy.QtCharts import QChart
from qtpy.QtGui import QColor

from velkin.material.styles import useTheme

from chart_helpers import contrast_ratio, name, sets

GROUPS = ["primary", "secondary", "success", "warning", "error", "info"]
SHADES = ["main", "dark", "darker", "light", "lighter"]

# The colours a chart may take in the default theme, by the mode it is built in.
READABLE = {
    "light": {("primary", "main"), ("secondary", "light"), ("success", "main"), ("warning", "main"),
              ("warning", "dark"), ("error", "main"), ("error", "light"), ("info", "main")},
    "dark": {("primary", "darker"), ("secondary", "dark"), ("success", "dark"), ("warning", "darker"),
             ("error", "main"), ("error", "dark"), ("info", "dark")},
}


def series(n, data=None):
    return [{"name": f"S{i}", "data": [i + 1] if data is None else data} for i in range(n)]


def readable(colour):
    return all(contrast_ratio(QColor(colour), QColor(paper)) >= 3 for paper in useTheme().paper_colors)


def allowed_colours(palette):
    """The colours a set may take, in palette order without repeats: the readable ones, or all when none is."""
    every = []
    for group in GROUPS:
        for shade in SHADES:
            colour = getattr(getattr(palette, group), shade)
            if colour not in every:
                every.append(colour)
    return [c for c in every if readable(c)] or every


def hue(colour):
    """The hue in degrees, or None for a grey."""
    c = QColor(colour)
    h, s, _ = colorsys.rgb_to_hsv(c.redF(), c.greenF(), c.blueF())
    return h * 360 if s else None


def hues_apart(a, b):
    ha, hb = hue(a), hue(b)
    if ha is None or hb is None:
        return (ha is None) != (hb is None)
    return min(abs(ha - hb), 360 - abs(ha - hb)) >= 30


def expected_draws(seed, n, palette):
    """Group first, then shade, drawn again while the colour is unreadable or taken, or, while a free readable
    colour of a hue apart from every taken one remains, while its hue is close to a taken one's."""
    rng = random.Random(seed)
    allowed, taken = allowed_colours(palette), []
    for _ in range(n):
        free = [c for c in allowed if c not in taken]
        apart = [c for c in free if all(hues_apart(c, t) for t in taken)]
        while True:
            colour = getattr(getattr(palette, rng.choice(GROUPS)), rng.choice(SHADES))
            if colour in (apart or free):
                break
        taken.append(colour)
    return taken


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_the_first_sets_differ_in_hue_whatever_the_draw(bars, mode):
    # The default theme's readable shades fall in four families of hue: reds and oranges, green, blue, purple.
    useTheme().set_mode(mode)
    for seed in range(200):
        random.seed(seed)
        colours = bars(series=series(4)).colors
        assert all(hues_apart(a, b) for i, a in enumerate(colours) for b in colours[i + 1:]), (seed, colours)


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_only_shades_readable_on_both_papers_remain(mode):
    useTheme().set_mode(mode)
    palette = useTheme().palette
    assert useTheme().paper_colors == ("#FFFFFF", "#1E1E1E")
    remaining = {(g, s) for g in GROUPS for s in SHADES if readable(getattr(getattr(palette, g), s))}
    assert remaining == READABLE[mode]


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_every_bar_reads_on_the_paper_of_both_modes(bars, mode):
    useTheme().set_mode(mode)
    for seed in range(30):
        random.seed(seed)
        w = bars(series=series(12))
        for bar_set in sets(w):
            for paper in useTheme().paper_colors:
                assert contrast_ratio(bar_set.brush().color(), QColor(paper)) >= 3, (seed, bar_set.label())


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_bars_drawn_keep_reading_after_the_mode_changes(qtbot, bars, mode):
    useTheme().set_mode(mode)
    w = bars(series=series(len(READABLE[mode]), data=[3, 5]), options={"categories": ["a", "b"]})
    w.chart.setAnimationOptions(QChart.AnimationOption.NoAnimation)
    w.resize(640, 360)
    with qtbot.waitExposed(w):
        w.show()
    for _ in range(2):
        image = w.grab().toImage()
        seen = {image.pixel(x, y) for y in range(0, image.height(), 2) for x in range(0, image.width(), 2)}
        paper = QColor(useTheme().palette.background.paper)
        assert image.pixelColor(12, image.height() // 2) == paper
        for colour in w.colors:
            assert QColor(colour).rgb() in seen, colour  # the bar is drawn in its colour
            assert contrast_ratio(QColor(colour), paper) >= 3
        useTheme().toggle_mode()


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("seed", [0, 1, 42])
def test_seeded_colours_are_reproducible(bars, seed, mode):
    useTheme().set_mode(mode)
    random.seed(seed)
    w = bars(series=series(6))
    assert w.colors == expected_draws(seed, 6, useTheme().palette)
    assert [s.brush().color().name() for s in sets(w)] == [name(c) for c in w.colors]
    assert [s.pen().color().name() for s in sets(w)] == [name(c) for c in w.colors]


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_past_the_readable_colours_they_repeat_in_palette_order(bars, mode):
    useTheme().set_mode(mode)
    order = allowed_colours(useTheme().palette)
    w = bars(series=series(40))
    n = len(order)
    assert sorted(w.colors[:n]) == sorted(order)
    assert w.colors[n:] == [order[i % n] for i in range(n, 40)]


def test_a_dropped_set_keeps_its_colour(bars):
    random.seed(3)
    w = bars(series=[{"name": "B", "data": (1,)}, {"name": "C", "data": [1]}])
    assert w.colors == expected_draws(3, 2, useTheme().palette)
    assert sets(w)[0].brush().color().name() == name(w.colors[1])


def patched_palette(monkeypatch, groups):
    theme = useTheme()
    palette = SimpleNamespace(text=theme.palette.text, background=theme.palette.background, **groups)
    monkeypatch.setattr(theme, "palette", palette)


def test_shades_sharing_a_value_count_once(bars, monkeypatch):
    # Three distinct readable colours and an unreadable one: the fourth set repeats the first of them.
    shared = SimpleNamespace(main="#1976D2", dark="#1976D2", darker="#D32F2F", light="#D32F2F", lighter="#FFE0B2")
    info = SimpleNamespace(main="#2E7D32", dark="#2E7D32", darker="#2E7D32", light="#2E7D32", lighter="#2E7D32")
    patched_palette(monkeypatch, {**{g: shared for g in GROUPS[:-1]}, "info": info})
    w = bars(series=series(5))
    assert sorted(w.colors[:3]) == ["#1976D2", "#2E7D32", "#D32F2F"]
    assert w.colors[3:] == ["#1976D2", "#D32F2F"]


def test_a_palette_without_a_readable_colour_draws_from_all_of_it(bars, monkeypatch):
    pale = SimpleNamespace(main="#FFE0B2", dark="#FFE0B2", darker="#111111", light="#111111", lighter="#111111")
    patched_palette(monkeypatch, {g: pale for g in GROUPS})
    w = bars(series=series(3))
    assert sorted(w.colors[:2]) == ["#111111", "#FFE0B2"] and w.colors[2] == "#FFE0B2"


def test_get_unique_color_only_looks(bars):
    w = bars(series=series(2))
    colours = list(w.colors)
    colour = w._get_unique_color()
    assert colour not in colours and w.colors == colours


def test_unhashable_colours_compare_by_value(bars, monkeypatch):
    # QColor values cannot go in a set; equal ones still count as one colour.
    names = ["#1976d2", "#2e7d32", "#d32f2f", "#ed6c02", "#0288d1"]
    patched_palette(monkeypatch, {g: SimpleNamespace(**{s: QColor(n) for s, n in zip(SHADES, names)})
                                  for g in GROUPS})
    w = bars(series=series(7))
    assert sorted(c.name() for c in w.colors[:5]) == sorted(names)
    assert [c.name() for c in w.colors[5:]] == names[:2]


def test_each_chart_draws_from_the_palette_it_is_built_under(bars, monkeypatch):
    # Charts built one after another under other palettes, then the first again: none keeps an earlier choice.
    blues = SimpleNamespace(main="#1565C0", dark="#0D47A1", darker="#0D47A1", light="#1565C0", lighter="#1565C0")
    reds = SimpleNamespace(main="#C62828", dark="#B71C1C", darker="#B71C1C", light="#C62828", lighter="#C62828")
    for groups in (blues, reds, blues):
        patched_palette(monkeypatch, {g: groups for g in GROUPS})
        w = bars(series=series(4))
        assert set(w.colors) == {groups.main, groups.dark}
