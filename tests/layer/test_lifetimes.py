"""The layer's objects under hostile use: renamed mid-call, made from Python,
caught in cycles, handed odd names and odd types. Each is an error or works,
never a crash."""
import asyncio
import gc
import inspect
import sys
import traceback
import types
import weakref

import pytest


class Target:
    """Something weakly referable to hang in a cycle or a default."""


def raise_value_error():
    raise ValueError("from the body")


def caller_frame(info):
    """The traceback entry just outside the failing Python body: the C++ function's own."""
    return traceback.extract_tb(info.value.__traceback__)[-2].name


def test_qualname_replaced_during_a_failing_call(probe, qapp):
    fn = probe.new_relay()
    fn.__qualname__ = "".join(["relay", "_original"])  # a text only the function holds

    def rename_then_fail():
        fn.__qualname__ = "x" * 500
        gc.collect()
        raise ValueError("after renaming")

    with pytest.raises(ValueError, match="after renaming") as info:
        fn(rename_then_fail)
    assert caller_frame(info) == "relay_original"


def test_names_that_cannot_be_encoded(probe):
    fn = probe.new_relay()
    fn.__qualname__ = "\ud800"
    fn.__name__ = "\udfff"
    assert fn(lambda: 5) == 5
    with pytest.raises(ValueError) as info:
        fn(raise_value_error)
    assert caller_frame(info) == "\\ud800"
    with pytest.raises(TypeError, match=r"\\ud800\(\) missing 1 required positional argument: 'fn'"):
        fn()
    with pytest.raises(TypeError, match=r"unexpected keyword argument '\\udc00'"):
        fn(lambda: 1, **{"\udc00": 1})
    assert str(inspect.signature(fn)) == "(fn)"
    assert fn.__code__.co_name == "\udfff" and fn.__code__.co_qualname == "\ud800"
    assert "\ud800" in repr(fn)


def test_types_cannot_be_made_from_python(probe, qapp):
    coro = probe.Probe().later(1)
    for cls in (type(probe.Probe.__dict__["no_args"]), type(probe.new_relay()), type(coro)):
        with pytest.raises(TypeError):
            cls()
        with pytest.raises(TypeError):
            cls.__new__(cls)
    coro.close()


def collected_after(build):
    """True when what `build()` returns, a weakly referable object, is freed once dropped."""
    ref = weakref.ref(build())
    gc.collect()
    return ref() is None


def test_cycles_through_a_function_are_collected(probe):
    def through_module_name():
        fn, t = probe.new_relay(), Target()
        fn.__module__, t.fn = t, fn
        return t

    def through_doc():
        fn, t = probe.new_relay(), Target()
        fn.__doc__, t.fn = t, fn
        return t

    def through_dict():
        fn, t = probe.new_relay(), Target()
        fn.extra, t.fn = t, fn
        return t

    def through_annotations():
        fn, t = probe.new_relay(), Target()
        fn.__annotations__, t.fn = {"fn": t}, fn
        return t

    for build in (through_module_name, through_doc, through_dict, through_annotations):
        assert collected_after(build), build.__name__


def test_cycle_through_a_default_is_collected(probe):
    def build():
        t = Target()
        t.fn = probe.with_default(t)
        return t

    assert collected_after(build)
    fn = probe.with_default(7)
    assert fn() == 7 and fn.__defaults__ == (7,)


def test_rejected_parameter_list_keeps_nothing(probe):
    value = Target()
    ref = weakref.ref(value)
    with pytest.raises(RuntimeError, match="parameter without default follows parameter with default"):
        probe.reject_parameters(value)
    del value
    gc.collect()
    assert ref() is None


def test_coroutines_take_part_in_collection(probe):
    coro = probe.hold(Target())
    assert gc.is_tracked(coro)
    assert type(coro) in gc.get_referents(coro)
    coro.close()


@pytest.mark.parametrize("end", ["run", "close", "throw"])
def test_ended_coroutine_lets_go_of_what_its_body_held(probe, end):
    value = Target()
    ref = weakref.ref(value)
    coro = probe.hold(value)
    del value
    if end == "run":
        asyncio.run(coro)
    elif end == "close":
        coro.close()
    else:
        with pytest.raises(KeyError):
            coro.throw(KeyError("stop"))
    gc.collect()
    assert ref() is None
    with pytest.raises(RuntimeError, match="cannot reuse already awaited coroutine"):
        coro.send(None)


def test_borrowed_name_survives_buffer_reuse(probe):
    for _ in range(3):
        gc.collect()
        name = probe.name_after_buffer_reuse()
        assert name.startswith("first_name_of_round_")


def test_failing_subclass_check_of_a_metaclass_is_raised(probe):
    class MetaMeta(type):
        def __subclasscheck__(cls, sub):
            raise LookupError("subclass check failed")

    class Meta(type, metaclass=MetaMeta):
        pass

    class WithMeta(metaclass=Meta):
        pass

    with pytest.raises(LookupError, match="subclass check failed"):
        probe.make_class("Mixed", (WithMeta, Target))


@pytest.mark.parametrize(
    "value, expected, message",
    [
        (1, types.SimpleNamespace(__name__="\ud800"), "expected \\ud800, got int)"),
        (1, types.SimpleNamespace(__name__=5), "expected 5, got int)"),
    ],
    ids=["surrogate", "number"],
)
def test_type_errors_with_odd_names(probe, value, expected, message):
    with pytest.raises(TypeError) as info:
        probe.check_type(value, expected)
    assert str(info.value).endswith(message)


def test_import_error_from_a_module_whose_name_is_not_text(probe):
    module = types.ModuleType("velkin_odd_module")
    module.__name__ = 5
    sys.modules["velkin_odd_module"] = module
    try:
        with pytest.raises(ImportError, match="cannot import name 'missing' from '5'"):
            probe.import_name("velkin_odd_module", "missing")
    finally:
        del sys.modules["velkin_odd_module"]


def test_diagnostic_line_to_a_stdout_that_replaces_itself(probe, qapp, monkeypatch):
    written = []

    class SwappingOut:
        def __init__(self):
            def write(text):
                sys.stdout = Plain()  # drops the last reference to this stream
                gc.collect()
                written.append(text)

            self.write = write  # a plain function: the call itself does not hold the stream

    class Plain:
        def write(self, text):
            written.append(("plain", text))

    monkeypatch.setattr(sys, "stdout", SwappingOut())
    probe.Probe().say("first")
    probe.Probe().say("second")
    assert written == ["first\n", ("plain", "second\n")]


def test_literal_names_are_the_interned_texts(probe):
    import sys

    names = probe.literal_names()
    assert names == ["alpha_literal", "beta_literal"] * 2 + ["alpha_literal"]
    assert all(name is sys.intern(str(name)) for name in names)


def test_a_literal_and_its_tail_keep_their_own_names(probe):
    import sys

    names = probe.tail_literal_names()
    assert names == ["_tail_shared_literal", "tail_shared_literal", "ail_shared_literal"] * 3
    assert all(name is sys.intern(str(name)) for name in names)
