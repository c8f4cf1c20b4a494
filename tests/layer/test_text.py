"""Text through C++ and back: every str survives, lone surrogates and NULs included."""
import io
import sys

import pytest


@pytest.mark.parametrize("value", ["", "plain", "ünï😀", "a\0b", "\ud800", "x\udfffy\ud83d"])
def test_every_str_comes_back_unchanged(probe, value):
    assert probe.text_round_trip(value) == value
    assert probe.utf8_length(value) == len(value.encode("utf-8", "surrogatepass"))


@pytest.mark.parametrize("value", [None, b"bytes", 3])
def test_only_str_is_text(probe, value):
    with pytest.raises(TypeError, match="expected str"):
        probe.utf8_length(value)


@pytest.mark.parametrize("value", ["", "plain", "ünï😀", "a\0b", "\ud800", "x\udfffy\ud83d"])
def test_pybind11_s_own_string_conversions_carry_every_str(probe, value):
    assert probe.cast_round_trip(value) == value
    assert probe.as_argument(lambda s: s, value) == value


@pytest.mark.parametrize("value", ["ünï😀", "\udc80"])
def test_error_and_diagnostic_texts_carry_every_str(probe, monkeypatch, value):
    with pytest.raises(ValueError) as raised:
        probe.raise_with(value)
    assert str(raised.value) == "bad: " + value
    out = io.StringIO()  # what the stream makes of the text is the stream's business
    monkeypatch.setattr(sys, "stdout", out)
    probe.say_text(value)
    assert out.getvalue() == value + "\n"
