"""The cached style rule, the sx override and the variant selector."""
import pytest

from velkin.material.select.harvinet import Harvinet
from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style

PLACEHOLDER = "_________object_name_______"


def declarations():
    return get_qss_style(useTheme().components["PyPlainTextEdit"]["styles"]["root"])


def rule(name, variant="outlined", body=None):
    body = declarations() if body is None else body
    return (f'{selector(name, variant)} {{\n    {body}\n}}\n'
            f'{selector(name, variant)}:focus {{\n    border-color: {useTheme().palette.primary.main};\n}}\n')


def selector(name, variant="outlined"):
    return f'#{name}[variant="{variant}"]'


def test_style_sheet_is_the_rule_then_sx(make_input):
    w = make_input()
    assert w.styleSheet() == rule(w.objectName())
    w = make_input(variant="filled", sx={"color": "red"})
    sel = selector(w.objectName(), "filled")
    assert w.styleSheet() == rule(w.objectName(), "filled") + get_qss_style({"color": "red"}, class_name=sel)
    assert w.property("variant") == "filled"


@pytest.mark.parametrize(
    "sx, text",
    [
        (None, ""),
        ({}, ""),
        ("", ""),
        ("#x { color: red; }", "#x { color: red; }"),
        (lambda: "#y { color: blue; }", "#y { color: blue; }"),
        (lambda: "", ""),
        (lambda: [{"color": "red"}], ""),
        (lambda: None, ""),
        (lambda: {"color": "red"}, "MAP"),
    ],
)
def test_sx_forms(make_input, sx, text):
    w = make_input(sx=sx)
    if text == "MAP":
        text = get_qss_style({"color": "red"}, class_name=selector(w.objectName()))
    assert w.styleSheet() == rule(w.objectName()) + text


def test_cached_text_keeps_the_placeholder(fresh_cache, qapp):
    text = Harvinet._get_stylesheet("outlined", "medium", "light")
    assert text == rule(PLACEHOLDER)
    assert Harvinet._get_stylesheet("outlined", "small", "light") == text


def test_one_rule_build_for_many_inputs(make_input, qss_calls):
    inputs = [make_input(variant="filled", size="small") for _ in range(5)]
    assert len(qss_calls) == 1
    names = {w.objectName() for w in inputs}
    assert len(names) == 5 and all(w.styleSheet() == rule(w.objectName(), "filled") for w in inputs)
    make_input(variant="filled", size="large")
    assert len(qss_calls) == 2


def test_key_is_class_variant_size_and_mode(make_input, qss_calls):
    class Sub(Harvinet):
        pass

    w = make_input()
    sub = Sub()
    w2 = make_input()
    assert len(qss_calls) == 2  # Harvinet and Sub each build once
    info = Harvinet._get_stylesheet.cache_info()
    assert (info.currsize, info.maxsize) == (2, 128)
    assert Sub._get_stylesheet.cache_info() == info  # one cache, shared with subclasses
    sub.deleteLater()
    del w, w2


def test_mode_switch_back_reuses_the_earlier_rule(make_input, qss_calls, settle):
    w = make_input()
    w.show()
    for mode in ("dark", "light", "dark"):
        useTheme().set_mode(mode)
        settle()
    assert len(qss_calls) == 2
    assert w.styleSheet() == rule(w.objectName())


def test_same_mode_keeps_the_cached_rule_but_calls_sx_again(make_input, qss_calls, settle, monkeypatch):
    colours = iter(["#a { color: red; }", "#b { color: blue; }"])
    w = make_input(sx=lambda: next(colours))
    w.show()
    before = w.styleSheet()
    monkeypatch.setitem(useTheme().components, "PyPlainTextEdit", {"styles": {"root": {"color": "green"}}})
    useTheme().signal.changed.emit()
    settle()
    assert w.styleSheet() == before.replace("#a { color: red; }", "#b { color: blue; }")


def test_equal_str_subclass_hits_and_type_errors_follow_a_miss(fresh_cache, qapp):
    class Text(str):
        pass

    text = Harvinet._get_stylesheet("outlined", "medium", "light")
    assert Harvinet._get_stylesheet(Text("outlined"), "medium", Text("light")) == text
    for args, name in [((Text("x"), "m", "light"), "_variant"), (("x", 1, "light"), "_size"),
                       (("x", "m", None), "_theme_mode"), ((None, 1, None), "_variant")]:
        with pytest.raises(TypeError, match=f"^Argument '{name}' has incorrect type"):
            Harvinet._get_stylesheet(*args)
    with pytest.raises(TypeError, match="unhashable type"):
        Harvinet._get_stylesheet(None, "m", [])
    assert Harvinet._get_stylesheet.cache_info().currsize == 1


def test_errors_are_not_cached(make_input, qss_calls, monkeypatch):
    monkeypatch.delitem(useTheme().components, "PyPlainTextEdit")
    with pytest.raises(KeyError, match="PyPlainTextEdit"):
        make_input()
    monkeypatch.undo()
    Harvinet._get_stylesheet.cache_clear()
    w = make_input()
    assert w.styleSheet() == rule(w.objectName())


@pytest.mark.parametrize(
    "entry, error",
    [
        ({}, AttributeError),
        ({"styles": None}, AttributeError),
    ],
)
def test_broken_theme_entries_fail_construction(qapp, fresh_cache, monkeypatch, entry, error):
    monkeypatch.setitem(useTheme().components, "PyPlainTextEdit", entry)
    with pytest.raises(error):
        Harvinet()


def test_missing_root_gives_an_empty_rule(make_input, fresh_cache, monkeypatch):
    monkeypatch.setitem(useTheme().components, "PyPlainTextEdit", {"styles": {}})
    w = make_input()
    assert w.styleSheet() == rule(w.objectName(), body="")


def test_mode_that_is_not_text(qapp, fresh_cache, monkeypatch):
    monkeypatch.setattr(useTheme().palette, "mode", None)
    with pytest.raises(TypeError, match=r"^Argument '_theme_mode' has incorrect type \(expected str, got NoneType\)$"):
        Harvinet()


def test_lru_drops_the_oldest_key(qapp, qss_calls):
    for i in range(129):
        Harvinet._get_stylesheet(f"v{i}", "m", "light")
    assert Harvinet._get_stylesheet.cache_info().currsize == 128
    Harvinet._get_stylesheet("v128", "m", "light")
    assert len(qss_calls) == 129
    Harvinet._get_stylesheet("v0", "m", "light")
    assert len(qss_calls) == 130


def test_every_placeholder_is_filled_in(make_input):
    class TwoRules(Harvinet):
        @classmethod
        def _get_stylesheet(cls, variant, size, mode):
            return f"#{PLACEHOLDER} {{ color: red; }} #{PLACEHOLDER}:focus {{ color: blue; }}"

    w = TwoRules()
    n = w.objectName()
    assert w.styleSheet() == f"#{n} {{ color: red; }} #{n}:focus {{ color: blue; }}"
    w.deleteLater()


def test_variant_property_is_set_before_the_sheet(make_input, monkeypatch):
    seen = []
    w = make_input(variant="filled")
    monkeypatch.setattr(type(w), "setStyleSheet", lambda self, text: seen.append(self.property("variant")))
    w._variant = "standard"
    w._set_stylesheet()
    assert seen == ["standard"]


def pixel(widget, x, y):
    widget.resize(80, 50)
    return widget.grab().toImage().pixelColor(x, y).name()


@pytest.mark.parametrize("variant", ["outlined", 'a"b', "x]y", "{", "\\", "a\\b", "\\1", "my_variant",
                                     'q"] { color: red; } #z {', "line\nbreak", PLACEHOLDER, "", "ünï"])
def test_any_variant_styles_only_its_own_input(qapp, fresh_cache, monkeypatch, variant):
    monkeypatch.setitem(useTheme().components, "PyPlainTextEdit",
                        {"styles": {"root": {"background-color": "rgb(255, 0, 0)"}}})
    # A rule after the input's own: it must still be read as written.
    own = Harvinet(variant=variant, sx="QPlainTextEdit { border: 5px solid rgb(0, 0, 255); }")
    assert own.property("variant") == variant
    assert (pixel(own, 40, 25), pixel(own, 1, 25)) == ("#ff0000", "#0000ff")
    # The same sheet on an input with another variant: the rule stays out, the later rule applies.
    other = Harvinet(variant=variant + "x")
    other.setObjectName(own.objectName())
    other.setStyleSheet(own.styleSheet())
    assert (pixel(other, 40, 25), pixel(other, 1, 25)) == ("#ffffff", "#0000ff")


def test_sx_map_overrides_the_rule(qapp, fresh_cache, monkeypatch):
    monkeypatch.setitem(useTheme().components, "PyPlainTextEdit",
                        {"styles": {"root": {"border": "5px solid rgb(0, 255, 0)", "background-color": "rgb(255, 0, 0)"}}})
    plain = Harvinet(variant='odd"]')
    overridden = Harvinet(variant='odd"]', sx={"border": "5px solid rgb(0, 0, 255)"})
    assert pixel(plain, 1, 25) == "#00ff00"
    assert (pixel(overridden, 40, 25), pixel(overridden, 1, 25)) == ("#ff0000", "#0000ff")


@pytest.mark.parametrize("variant", ["\x00", "a\x00b", 'a\x00_"\\'])
def test_a_nul_in_the_variant_leaves_the_rest_of_the_sheet_readable(qapp, fresh_cache, monkeypatch, qtlog, variant):
    later = "QPlainTextEdit { border: 5px solid rgb(0, 0, 255); }"
    w = Harvinet(variant=variant, sx=later)
    assert w.property("variant") == variant and w.styleSheet().endswith(later)
    assert pixel(w, 1, 25) == "#0000ff"
    assert not [r.message for r in qtlog.records if "Could not parse" in r.message]


@pytest.mark.parametrize(
    "sx",
    [{"font-family": "a\ud800"}, "QPlainTextEdit { font-family: 'b\udfff'; }", lambda: "#x { font-family: '\ud83d'; }",
     lambda: {"font-family": "\udc00"}],
)
def test_lone_surrogates_pass_every_styling(make_input, settle, qtbot, sx):
    w = make_input(variant="v\ud800", sx=sx)
    w.show()
    assert w._set_stylesheet("\udfff") is None  # component_styled is taken and ignored
    with qtbot.capture_exceptions() as caught:
        for _ in range(2):
            useTheme().toggle_mode()
            settle()
    assert caught == [] and w._setupStyleSheet.exception() is None
    assert w.styleSheet().startswith("#" + w.objectName() + '[variant="v')
