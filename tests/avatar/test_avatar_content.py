"""Avatar content: object name, disc colour, fixed size, and the text shown."""
import uuid

import pytest
from qtpy.QtCore import QSize

import velkin.material.avatar.avatar as avatar_module
from velkin.hooks import State
from velkin.i18n import i18n

from avatar_helpers import DISC


def test_object_name_is_a_fresh_uuid(avatar):
    a, b = avatar(), avatar()
    assert uuid.UUID(a.objectName()).version == 4 and a.objectName() != b.objectName()


@pytest.mark.parametrize("color, key, disc", [
    ("#1E88E5", "default", "#1E88E5"),
    ("primary", "primary", DISC),
    ("", "default", DISC),
    (None, "default", DISC),
    (State("#00FF00"), "default", "#00FF00"),
])
def test_color_gives_style_key_and_disc_colour(avatar, color, key, disc):
    w = avatar(color=color, text="a")
    assert w._color == key and w._text_avatar_color == disc


def test_a_state_colour_key_stays_a_state(avatar):
    state = State("primary")
    w = avatar(color=state, text="a")
    assert w._color is state and w._text_avatar_color == DISC


def test_each_avatar_draws_its_own_colour(avatar, monkeypatch):
    colours = iter(["#111111", "#222222"])
    monkeypatch.setattr(avatar_module, "get_random_flat_ui_color", lambda: next(colours))
    assert [avatar(color="primary")._text_avatar_color for _ in range(2)] == ["#111111", "#222222"]


@pytest.mark.parametrize("size, fixed", [
    (40, (40, 40)),
    (QSize(48, 32), (48, 32)),
    (State(24), (24, 24)),
    ("32", None),  # a text fixes nothing (the style sheet still sizes the button)
])
def test_fixed_size(avatar, size, fixed):
    w = avatar(size=size)
    if fixed:
        assert (w.minimumWidth(), w.minimumHeight(), w.maximumWidth(), w.maximumHeight()) == fixed * 2
    else:
        assert w.maximumWidth() > 10000 or w.minimumWidth() == 0


@pytest.mark.parametrize("props, shown", [
    ({"text": "john"}, "J"),
    ({"text": "john", "customText": True}, "john"),
    ({"text": " john"}, " "),
    ({"text": "ǆemal"}, "ǅ"),  # title case, not upper case
    ({"text": "9lives"}, "9"),
    ({"text": None}, ""),
    ({"text": ""}, ""),
    ({"text": None, "customText": True}, ""),
    ({"text": State("mary")}, "M"),
    ({"text": "mary", "customText": State(True)}, "mary"),
])
def test_shown_text(avatar, props, shown):
    assert avatar(**props).text() == shown


def test_callable_text_follows_the_language(avatar):
    # The text check admits no callable itself, so a callable text comes in a State.
    custom = avatar(text=State(lambda: "Next page"), customText=True)
    initial = avatar(text=State(lambda: "Next page"))
    assert (custom.text(), initial.text()) == ("Next page", "N")
    i18n.set_language("fr")
    assert (custom.text(), initial.text()) == ("Page suivante", "P")


def test_a_new_text_shows_at_the_next_language_change(avatar):
    w = avatar(text="john")
    w._set_text("mary")
    assert w.text() == "J"
    i18n.set_language("vi")
    assert w.text() == "M"


def test_non_text_in_a_state_is_a_python_error():
    from velkin.material.avatar import Avatar

    with pytest.raises(TypeError):
        Avatar(text=State(5))
