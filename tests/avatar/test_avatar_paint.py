"""Avatar painting, checked by the pixels of grab()."""
import os

import pytest
from qtpy.QtCore import QPoint, QSize
from qtpy.QtGui import QImage, QRegion
from qtpy.QtWidgets import QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.avatar import Avatar
from velkin.material.styles import useTheme

from avatar_helpers import close, pixel
from avatar_reference import ReferenceAvatar
from avatar_helpers import DISC

RED, BLUE, GREEN, YELLOW = "#ff0000", "#0000ff", "#00ff00", "#ffff00"


def same_pixels(a, b):
    return a.grab().toImage() == b.grab().toImage()


@pytest.mark.parametrize("case", [
    dict(text="john"),
    dict(text="a much longer text", customText=True),  # wider than the avatar: cut at both sides
    dict(text="x", badge="primary", size=30),
    dict(text="x", badge="error", size=56, mediumBadge=True),  # a colour badge keeps the quarter size
    dict(text="x", variant="square", badge="success"),
    dict(src="IMG", borderWidth=3),
    dict(src="TALL", size=56),
    dict(src="IMG", badge="IMG", mediumBadge=True),
    dict(text="x", badge="IMG", size=32),
    dict(src="missing.png", borderWidth=2),
    dict(text="x", badge="Primary"),  # no colour name: an image path that does not load
    dict(icon="close", badge="warning"),
])
def test_paints_like_the_plain_drawing(avatar, image_file, case):
    images = {"IMG": image_file(200, 100, YELLOW, BLUE), "TALL": image_file(60, 90, RED, GREEN, "top-bottom", "t.png")}
    case = {k: images.get(v, v) if isinstance(v, str) else v for k, v in case.items()}
    w = avatar(**case)
    reference = ReferenceAvatar(w, src=case.get("src"), text=case.get("text"), border=case.get("borderWidth", 0),
                                badge=case.get("badge"), medium=case.get("mediumBadge", False),
                                size=case.get("size", 40))
    assert same_pixels(w, reference)


def test_text_disc_and_white_text(avatar):
    w = avatar(text="W", customText=True)
    assert close(pixel(w, 4, 20), DISC) and close(pixel(w, 20, 4), DISC)
    assert pixel(w, 1, 1) == "none"  # outside the circle
    image = w.grab().toImage()
    assert any(close(image.pixelColor(x, y).name(), "#ffffff", 40) for x in range(12, 28) for y in range(12, 28))


@pytest.mark.parametrize("variant", ["circular", "rounded", "square"])
def test_disc_is_round_whatever_the_variant(avatar, variant):
    w = avatar(text="a", variant=variant)
    assert pixel(w, 1, 1) == "none" and close(pixel(w, 20, 2), DISC)


@pytest.mark.parametrize("size, inside, outside", [(40, (35, 35), (29, 29)), (30, (25, 25), (21, 21)),
                                                   (56, (49, 49), (41, 41))])
def test_colour_badge_in_the_bottom_right_corner(avatar, size, inside, outside):
    w = avatar(text="a", badge="secondary", size=size)
    main = useTheme().palette.secondary.main
    assert close(pixel(w, *inside), main) and close(pixel(w, *outside), DISC)


def test_badge_colour_follows_the_theme(avatar):
    w = avatar(text="a", badge="info")
    useTheme().set_mode("dark")
    assert close(pixel(w, 35, 35), useTheme().palette.info.main)


def test_image_disc_is_anchored_top_left(avatar, image_file):
    wide = avatar(src=image_file(200, 100, YELLOW, BLUE))  # scaled to 80 by 40: the left half shows
    assert close(pixel(wide, 20, 20), YELLOW) and close(pixel(wide, 38, 20), YELLOW)
    tall = avatar(src=image_file(100, 200, RED, GREEN, "top-bottom", "tall.png"))
    assert close(pixel(tall, 20, 20), RED) and close(pixel(tall, 20, 38), RED)
    square = avatar(src=image_file(10, 10, GREEN, BLUE, "left-right", "sq.png"))
    assert close(pixel(square, 8, 20), GREEN) and close(pixel(square, 32, 20), BLUE)


def test_image_wins_over_text(avatar, image_file):
    w = avatar(src=image_file(10, 10, RED, RED), text="abc")
    assert close(pixel(w, 20, 20), RED)


def test_image_badge(avatar, image_file):
    path = image_file(10, 10, GREEN, GREEN)
    small = avatar(text="a", badge=path)
    medium = avatar(text="a", badge=path, mediumBadge=True)
    assert close(pixel(small, 35, 35), GREEN) and close(pixel(small, 28, 20), DISC)
    assert close(pixel(medium, 30, 30), GREEN) and close(pixel(medium, 25, 25), GREEN)


def test_border_outline_of_an_image_disc(avatar, image_file):
    path = image_file(10, 10, RED, RED)
    assert close(pixel(avatar(src=path, borderWidth=4), 20, 0), "#ffffff", 30)
    for border in (0, None):
        assert close(pixel(avatar(src=path, borderWidth=border), 20, 0), RED, 30)
    assert close(pixel(avatar(text="a", borderWidth=4), 20, 0), DISC, 30)  # only an image disc has an outline


def test_unreadable_images_paint_nothing_and_say_so_once_per_avatar_and_path(avatar, tmp_path, capsys):
    broken = tmp_path / "broken.png"
    broken.write_bytes(b"not an image")
    for src in (str(broken), str(tmp_path / "missing.png"), str(tmp_path), "\udcff.png"):
        w = avatar(src=src, badge=src)
        assert pixel(w, 20, 20) == "none"
        w.grab()
        w._set_src(None)  # the badge's path alone, painted again: said already
        w.grab()
        assert capsys.readouterr().out.splitlines() == [
            f"velkin.material.avatar: cannot read the image {src!r} given as {prop}; the {part} is left empty"
            for prop, part in (("src", "disc"), ("badge", "badge"))]
    other = avatar(src=str(broken))
    other.grab()
    assert capsys.readouterr().out.count(repr(str(broken))) == 1  # each avatar says it once


def test_a_changed_file_shows_at_the_next_repaint(avatar, image_file):
    path = image_file(10, 10, RED, RED)
    w = avatar(src=path)
    assert close(pixel(w, 20, 20), RED)
    image_file(10, 10, BLUE, BLUE)
    stat = os.stat(path)
    os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns + 10**9))
    assert close(pixel(w, 20, 20), BLUE)
    os.remove(path)
    assert pixel(w, 20, 20) == "none"


def test_props_given_as_states_are_painted_with_their_values(avatar, image_file):
    src, badge = State(image_file(10, 10, RED, RED)), State("success")
    w = avatar(src=src, badge=badge, size=State(40))
    assert close(pixel(w, 20, 20), RED) and close(pixel(w, 35, 35), useTheme().palette.success.main)
    src.value = image_file(10, 10, BLUE, BLUE, name="blue.png")
    badge.value = None
    assert close(pixel(w, 20, 20), BLUE) and close(pixel(w, 32, 32), BLUE)


def test_qsize_and_text_sizes_paint(avatar):
    wide = avatar(text="a", size=QSize(48, 32), badge="primary")  # measured from the width, 48
    assert wide.size() == QSize(48, 32) and close(pixel(wide, 4, 16), DISC)
    text = avatar(text="a", size="56", badge="primary")
    assert close(pixel(text, 49, 49), useTheme().palette.primary.main)


def test_paint_sets_a_missing_theme(avatar):
    w = avatar(text="a", badge="primary")
    del w.theme
    w.grab()
    assert w.theme is useTheme()


@pytest.mark.parametrize("variant, corner_filled", [("circular", False), ("rounded", False), ("square", True)])
def test_shape_rule_matches_the_variant_from_the_first_paint(avatar, variant, corner_filled):
    # An icon avatar's background comes from the style sheet alone, shaped by the rule its property selects.
    w = avatar(icon="plus", color="primary", variant=variant)
    # Rendered without grab()'s window background, which fills the whole rectangle.
    image = QImage(w.size(), QImage.Format.Format_ARGB32_Premultiplied)
    image.fill(0)
    w.render(image, QPoint(), QRegion(), QWidget.RenderFlag.DrawChildren)
    assert (image.pixelColor(0, 0).alpha() > 0) == corner_filled
    assert close(image.pixelColor(20, 3).name(), useTheme().palette.primary.main)


def test_a_relative_path_names_the_file_of_the_current_directory(avatar, image_file, tmp_path, monkeypatch):
    # Two files alike in name, size and modification time, in two directories.
    first = image_file(10, 10, RED, RED, name="one.png")
    second = image_file(10, 10, BLUE, BLUE, name="two.png")
    for folder, path in (("a", first), ("b", second)):
        (tmp_path / folder).mkdir()
        os.replace(path, tmp_path / folder / "same.png")
    stat = os.stat(tmp_path / "a" / "same.png")
    os.utime(tmp_path / "b" / "same.png", ns=(stat.st_atime_ns, stat.st_mtime_ns))
    monkeypatch.chdir(tmp_path / "a")
    w = avatar(src="same.png")
    assert close(pixel(w, 20, 20), RED)
    monkeypatch.chdir(tmp_path / "b")
    assert close(pixel(w, 20, 20), BLUE)


@pytest.mark.parametrize("prop, usable, unusable, error", [
    ("size", 40, "not a size", ValueError),
    ("size", 40, 2**70, ValueError),
    ("borderWidth", 2, "wide", TypeError),  # fails with the disc's painter open
])
def test_an_unusable_state_is_reported_at_every_paint_beside_other_avatars(qtbot, qtlog, image_file, prop, usable,
                                                                          unusable, error):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    state = State(usable)
    avatars = [Avatar(text="a"), Avatar(src=image_file(10, 10, RED, RED), **{prop: state}),
               Avatar(text="c", badge="primary")]
    for w in avatars:
        layout.addWidget(w)
    state.value = unusable
    for _ in range(10):
        with qtbot.capture_exceptions() as caught:
            window.grab()
        assert [type(value) for _, value, _ in caught] == [error]
    assert close(pixel(avatars[0], 20, 20), DISC)
    assert close(pixel(avatars[2], 35, 35), useTheme().palette.primary.main)
    warnings = [r.message for r in qtlog.records if "Painter" in r.message or "saved" in r.message]
    assert warnings == []


def test_a_failed_paint_leaves_the_button_as_qt_paints_it(avatar, qtbot):
    size = State(40)
    w = avatar(text="b", customText=True, size=size, color="primary")
    button = QPushButton("b")
    qtbot.addWidget(button)
    button.setObjectName(w.objectName())
    button.setProperty("variant", "circular")
    button.setStyleSheet(w.styleSheet())
    button.setFixedSize(40, 40)
    size.value = "not a size"
    with qtbot.capture_exceptions() as caught:
        assert same_pixels(w, button)
    assert len(caught) == 1
