"""Prop tables: wrapped and plain setters, kept values, props without getters."""
import functools
import inspect

import pytest

from velkin.hooks import State


def test_plain_setter_stores_anything_and_wrapped_one_checks(probe, qapp):
    p = probe.Props(items=5, total=0)
    assert p._items == 5 and not hasattr(probe.Props._set_items, "__wrapped__")
    assert hasattr(probe.Props._set_mode, "__wrapped__")
    with pytest.raises(ValueError):
        p._set_mode("c")
    with pytest.raises(TypeError):
        p._set_mode(3)
    assert p._mode == "a"


def test_setter_keeps_what_stored_gives(probe, qapp):
    a, b = probe.Props(), probe.Props(slots={})
    assert a._slots == {} and b._slots == {} and a._slots is not b._slots
    given = {"x": 1}
    assert probe.Props(slots=given)._slots is given
    assert probe.Props(items=[1, 2, 3])._total == 3
    assert probe.Props(items=State([1]))._total == 1  # counted through the getter
    assert probe.Props(items=[1, 2], total=0)._total == 0
    state = State(9)
    assert probe.Props(total=state)._total is state


def test_prop_without_getter(probe, qapp):
    p = probe.Props(hidden=4)
    assert p._hidden == 4 and not hasattr(p, "_get_hidden") and hasattr(p, "_get_total")


@pytest.mark.parametrize("value, none_ok, error", [
    ("x", False, None), (None, True, None), (None, False, "Expected str, got NoneType"),
    (True, False, "Expected str, got bool"),
])
def test_typed_read_back(probe, qapp, value, none_ok, error):
    p = probe.Props()
    if error is None:
        assert p.read_back(value, none_ok) is value
    else:
        with pytest.raises(TypeError, match=f"^{error}$"):
            p.read_back(value, none_ok)


class NoTruth:
    def __bool__(self):
        raise RuntimeError("no truth value")

    def __repr__(self):
        return "NoTruth"


@pytest.mark.parametrize("props, error, message", [
    ({"mode": State("b"), "amount": State(-5), "callback": State(print)}, None, None),  # no predicate on a State
    ({"callback": State(0)}, None, None),  # falsy where None is admitted: the empty value
    ({"mode": State(3)}, TypeError,
     "probe.checked: invalid type for 'mode': expected State | str, got State holding int (3)"),
    ({"mode": State("z")}, ValueError,
     "probe.checked: invalid value for 'mode': State holding 'z' (expected one of 'a', 'b')"),
    ({"amount": State("2")}, TypeError,
     "probe.checked: invalid type for 'amount': expected State | int, got State holding str ('2')"),
    ({"callback": State(3)}, TypeError,
     "probe.checked: invalid type for 'callback': expected State | Callable | None, got State holding int (3)"),
    ({"amount": -5}, ValueError, "probe.checked: invalid value for 'amount': -5"),  # a plain value as before
    ({"callback": State(NoTruth())}, TypeError,  # never told apart from the empty value
     "probe.checked: invalid type for 'callback': expected State | Callable | None, "
     "got State holding NoTruth (NoTruth)"),
])
def test_a_checked_table_checks_what_its_states_hold(probe, qapp, props, error, message):
    if error is None:
        p = probe.Checked(**props)
        assert all(getattr(p, f"_{name}") is value for name, value in props.items())
        return
    with pytest.raises(error) as info:
        probe.Checked(**props)
    assert str(info.value) == message


@pytest.mark.parametrize("handler, refused", [
    (lambda a, b: None, False), (lambda *a: None, False), (print, False), (None, False), (State(None), False),
    (lambda: None, True), (lambda a, b, c: None, True), (State(lambda a: None), True),
])
def test_a_prop_the_widget_calls_refuses_a_callable_that_cannot_take_its_arguments(probe, qapp, handler, refused):
    if not refused:
        assert probe.Checked(handler=handler)._handler is handler
        return
    with pytest.raises(ValueError) as info:
        probe.Checked(handler=handler)
    held = "State holding " if isinstance(handler, State) else ""
    assert str(info.value).startswith(f"probe.checked: invalid value for 'handler': {held}<function ")
    assert str(info.value).endswith("(expected a callable that takes 2 positional arguments)")


class Holder:
    def two(self, a, b): ...

    def one(self, a): ...


def wrapped(a):
    @functools.wraps(a)
    def wrapper(*args):
        return a(*args)
    return wrapper


def signed(function, text):
    function.__signature__ = inspect.signature(text)
    return function


def keyword_defaults(function, defaults):
    function.__kwdefaults__ = defaults
    return function


SHAPES = [
    lambda a, b: None, lambda a, b=1, c=2: None, lambda a, b, c=3: None, lambda a, b, c: None, lambda a: None,
    lambda a, /, b: None, lambda a, b, *, c: None, lambda a, b, *, c=1: None, lambda *a: None, lambda a, *b: None,
    lambda a, b, c, *d: None, lambda **k: None, lambda a, b, **k: None, lambda a=1, b=2, c=3: None,
    Holder().two, Holder().one, Holder.two, wrapped(lambda: None), wrapped(lambda a, b: None),
    signed(lambda *a: None, lambda a: None), signed(lambda: None, lambda a, b: None),
    # defaults count for the keyword-only parameters they are named for, and for no other
    keyword_defaults(lambda a, b, *, c: None, {"unrelated": 1}), keyword_defaults(lambda a, b, *, c: None, {"c": 1}),
    keyword_defaults(lambda a, b, *, c, d: None, {"c": 1, "e": 2}),
]


@pytest.mark.parametrize("handler", SHAPES, ids=range(len(SHAPES)))
def test_a_callables_arguments_are_judged_as_inspect_judges_them(probe, qapp, handler):
    try:
        inspect.signature(handler).bind(None, None)
        fits = True
    except TypeError:
        fits = False
    if fits:
        probe.Checked(handler=handler)
    else:
        with pytest.raises(ValueError, match="takes 2 positional arguments"):
            probe.Checked(handler=handler)


def test_a_checked_state_is_checked_again_when_the_setter_runs_again(probe, qapp):
    mode = State("a")
    p = probe.Checked(mode=mode)
    mode.value = 3
    with pytest.raises(TypeError, match="'mode'"):
        p._set_mode(p._mode)
    assert p._mode is mode
