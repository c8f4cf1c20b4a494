"""Text through C++ and back: every str survives, lone surrogates and NULs included."""
import pytest


@pytest.mark.parametrize("value", ["", "plain", "ünï😀", "a\0b", "\ud800", "x\udfffy\ud83d"])
def test_every_str_comes_back_unchanged(probe, value):
    assert probe.text_round_trip(value) == value
    assert probe.utf8_length(value) == len(value.encode("utf-8", "surrogatepass"))


@pytest.mark.parametrize("value", [None, b"bytes", 3])
def test_only_str_is_text(probe, value):
    with pytest.raises(TypeError, match="expected str"):
        probe.utf8_length(value)
