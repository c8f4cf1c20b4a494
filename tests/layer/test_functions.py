"""C++-backed functions look and bind like Python functions."""
import functools
import inspect
import traceback

import pytest


def test_signature_from_code_defaults_and_annotations(probe):
    sig = inspect.signature(probe.Probe.signature)
    assert str(sig) == "(self, count: 'Union[State, int]' = 1, name: 'str' = 'x', *args, flag=False, **kwargs)"
    fn = probe.Probe.__dict__["signature"]
    assert fn.__code__.co_varnames == ("self", "count", "name", "flag", "args", "kwargs")
    assert fn.__code__.co_argcount == 3 and fn.__code__.co_kwonlyargcount == 1
    assert fn.__defaults__ == (1, "x") and fn.__kwdefaults__ == {"flag": False}
    assert (fn.__name__, fn.__qualname__, fn.__module__) == ("signature", "Probe.signature", "layer_probe")
    assert fn.__doc__ == "Returns what it was given."


def test_binds_like_a_method(probe, qapp):
    p = probe.Probe()
    bound = p.signature
    assert inspect.ismethod(bound) and bound.__self__ is p
    assert probe.Probe.__dict__["signature"].__get__(None, probe.Probe) is probe.Probe.__dict__["signature"]
    assert p.signature(5, "n", 1, 2, flag=True, z=3) == (5, "n", (1, 2), True, {"z": 3})
    assert p.signature() == (1, "x", (), False, {})
    assert probe.Probe.signature(p, name="y") == (1, "y", (), False, {})


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda p: p.signature(1, count=2), "Probe.signature() got multiple values for argument 'count'"),
        (lambda p: p.one_arg(), "Probe.one_arg() missing 1 required positional argument: 'value'"),
        (lambda p: p.no_args(1), "Probe.no_args() takes 1 positional argument but 2 were given"),
        (lambda p: p.one_arg(1, v=2), "Probe.one_arg() got an unexpected keyword argument 'v'"),
        (lambda p: p.check_exact(3), "Argument 'value' has incorrect type (expected str, got int)"),
    ],
)
def test_binding_errors_use_python_texts(probe, qapp, call, message):
    with pytest.raises(TypeError) as info:
        call(probe.Probe())
    assert str(info.value) == message


def test_errors_name_the_cpp_function_in_the_traceback(probe, qapp):
    p = probe.Probe()
    for method, kind, text in [(p.fail_python, ValueError, "bad value"), (p.fail_cpp, RuntimeError, r"c\+\+ failure")]:
        with pytest.raises(kind, match=text) as info:
            method()
        names = [frame.name for frame in traceback.extract_tb(info.value.__traceback__)]
        assert names[-1] == method.__qualname__


def test_calls_go_through_the_instance(probe, qapp):
    class Sub(probe.Probe):
        def hook(self):
            return "python"

    class Looking(probe.Probe):
        def __getattribute__(self, name):
            if name == "hook":
                return lambda: "looked up"
            return super().__getattribute__(name)

    class Leaving(probe.Probe):
        def hook(self):
            del Leaving.hook  # the class's reference goes while the call runs
            return "left"

    shadowed = probe.Probe()
    shadowed.hook = lambda: "instance"
    assert probe.Probe().run_hook() == "c++"
    assert Sub().run_hook() == "python"
    assert shadowed.run_hook() == "instance"
    assert Looking().run_hook() == "looked up"
    assert Leaving().run_hook() == "left"
    assert Leaving().run_hook() == "c++"


def test_decorators_see_a_function(probe):
    fn = probe.Probe.__dict__["one_arg"]
    fn.marker = 1
    assert fn.__dict__["marker"] == 1

    @functools.wraps(fn)
    def wrapper(*a):
        return fn(*a)

    assert wrapper.__name__ == "one_arg" and wrapper.__wrapped__ is fn


def test_lru_cached_classmethod(probe):
    probe.Probe.square.cache_clear()
    del probe.Probe.computed[:]
    assert probe.Probe.square(3) == 9 and probe.Probe.square(3) == 9
    assert probe.Probe.computed == [3]
    info = probe.Probe.square.cache_info()
    assert (info.hits, info.misses, info.maxsize) == (1, 1, 128)


def test_singledispatchmethod_accepts_cpp_functions(probe, qapp):
    base = probe.Probe.__dict__["one_arg"]
    dispatch = functools.singledispatchmethod(base)
    dispatch.register(int, probe.Probe.__dict__["signature"])

    class D(probe.Probe):
        pick = dispatch

    d = D()
    d.pick("text")
    assert d.calls == ["text"]
    assert d.pick(4) == (4, "x", (), False, {})


def test_diagnostic_lines_go_through_sys_stdout(probe, qapp, capsys):
    probe.Probe().say("one line")
    assert capsys.readouterr().out == "one line\n"


def test_names_are_interned_per_text(probe):
    first, second, joined, same = probe.reused_buffer_names()
    assert (first, second, joined) == ("alpha", "beta", "_get_beta")
    assert same  # a literal with the same text finds the same interned string


def test_keyword_calls_keep_their_order(probe):
    assert probe.call_keywords(lambda **kw: list(kw.items())) == [("b", 2), ("a", 1)]
    assert probe.call_keywords.__module__ == "layer_probe"


def test_snapshot_loop_survives_a_body_that_changes_the_list(probe):
    items = [object() for _ in range(4)]
    originals = list(items)

    def body(item):
        # Frees the list's storage and refills it with other objects.
        items.clear()
        items.extend(object() for _ in range(64))
        return item

    assert probe.for_each_snapshot(items, body) == originals
    with pytest.raises(TypeError):
        probe.for_each_snapshot(5, body)


def test_prop_without_accepted_types_stores_anything(probe, qapp):
    from velkin.hooks import State

    h = probe.Holder(2, [1, 2])
    assert (h._get_size(), h._get_anything()) == (2, [1, 2])
    for value in (None, "text", object, State(5)):
        h._set_anything(value)
        assert h._anything is value
    assert h._get_anything() == 5
    assert not hasattr(probe.Holder._set_anything, "__wrapped__")
    assert probe.Holder._set_size.__wrapped__.__name__ == "_set_size"
    with pytest.raises(TypeError):
        h._set_size("big")
    assert h._get_size() == 2


def test_contains_is_the_in_operator(probe):
    class Everything:
        def __contains__(self, item):
            return item != "no"

    assert probe.contains(["a", "b"], "b") and not probe.contains(("a",), "b")
    assert probe.contains({"k": 1}, "k") and probe.contains("abc", "bc")
    assert probe.contains(Everything(), 5) and not probe.contains(Everything(), "no")
    with pytest.raises(TypeError):
        probe.contains(5, 1)
    with pytest.raises(TypeError):
        probe.contains({}, [])  # unhashable


class Unprintable:
    def __repr__(self):
        raise RuntimeError("no repr")


@pytest.mark.parametrize("kind, value, held, error, message", [
    ("type", 3, False, TypeError, "velkin.probe: invalid type for 'onChange': expected Callable | None, got int (3)"),
    ("type", 3, True, TypeError,
     "velkin.probe: invalid type for 'onChange': expected Callable | None, got State holding int (3)"),
    ("type", Unprintable(), False, TypeError,
     "velkin.probe: invalid type for 'onChange': expected Callable | None, got Unprintable (<unprintable>)"),
    ("type", 10**5000, False, TypeError,
     "velkin.probe: invalid type for 'onChange': expected Callable | None, got int (<unprintable>)"),
    ("value", "x" * 300, False, ValueError,
     f"velkin.probe: invalid value for 'onChange': '{'x' * 199}... (expected one of 'a', 'b')"),
    ("value", "\ud800", True, ValueError,
     "velkin.probe: invalid value for 'onChange': State holding '\\ud800' (expected one of 'a', 'b')"),
    ("value", "é" * 300, False, ValueError,
     f"velkin.probe: invalid value for 'onChange': '{'é' * 99}... (expected one of 'a', 'b')"),
], ids=["type", "held", "repr raises", "huge int", "long repr", "surrogate", "long repr of wide characters"])
def test_a_refused_prop_is_named_with_what_was_given(probe, kind, value, held, error, message):
    # Whatever the value's repr does, the refusal itself always comes through, and no other error with it.
    with pytest.raises(error) as info:
        probe.refuse(kind, value, held)
    assert str(info.value) == message
    assert info.value.__context__ is None


def test_a_value_that_failed_when_tried_is_refused_with_the_failure_as_cause(probe):
    class Textless:
        def __str__(self):
            raise RuntimeError("no text")

        def __repr__(self):
            return "Textless()"

    with pytest.raises(ValueError) as info:
        probe.refuse("tried", Textless())
    assert str(info.value) == "velkin.probe: invalid value for 'onChange': Textless() (expected text)"
    assert str(info.value.__cause__) == "no text"
