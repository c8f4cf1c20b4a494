"""Every function the layer makes, called with random arguments and keywords
and given random attributes: each outcome is a value or a Python exception,
never a crash."""
import gc
import inspect

from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st


def _raise(*args, **kwargs):
    raise LookupError("from a callback")


CALLABLES = [lambda *a, **k: None, _raise, int, str, len, list, lambda *a, **k: a]
ODD_TEXTS = ["\ud800", "a\udfffb", "", "\x00", "x" * 300, "__name__", "value", "fn", "self"]

scalar = st.one_of(
    st.none(), st.booleans(), st.integers(), st.floats(), st.text(max_size=6), st.sampled_from(ODD_TEXTS),
    st.binary(max_size=3), st.sampled_from(CALLABLES), st.builds(object),
)
value = st.one_of(
    scalar, st.lists(scalar, max_size=3), st.tuples(scalar, scalar),
    st.dictionaries(st.one_of(st.text(max_size=3), st.sampled_from(ODD_TEXTS)), scalar, max_size=3),
)
keyword = st.one_of(st.text(max_size=6), st.sampled_from(ODD_TEXTS))
call_args = st.tuples(st.lists(value, max_size=4), st.dictionaries(keyword, value, max_size=3))

WRITABLE = ["__name__", "__qualname__", "__module__", "__doc__", "__annotations__", "__dict__", "__defaults__",
            "__kwdefaults__", "__code__", "__globals__", "extra"]
SAFE_MODULES = ["json", "velkin_fuzz_missing", "", ".", "..x", "\ud800", "os.path"]


def layer_functions(probe):
    """(name, callable) for every function the probe module and its classes define."""
    instances = {"Probe": probe.Probe(), "Painter": probe.Painter(), "Counter": probe.Counter()}
    found = []
    for name, member in vars(probe).items():
        if probe.is_layer_function(member) and name not in ("make_class", "import_name"):
            found.append((name, member))
    for cls_name, instance in instances.items():
        for name, member in vars(getattr(probe, cls_name)).items():
            if name == "__init__":
                found.append((f"{cls_name}()", getattr(probe, cls_name)))
            elif probe.is_layer_function(member) or isinstance(member, classmethod):
                found.append((f"{cls_name}.{name}", getattr(instance, name)))
    found.append(("Probe.watch_later()", instances["Probe"].watch_later()))
    return found, instances


def outcome(target, /, *args, **kwargs):
    try:
        return target(*args, **kwargs)
    except Exception:
        return None


def exercise_function(fn, data):
    """Renames, re-documents and reads back a function made at run time."""
    for _ in range(data.draw(st.integers(0, 3))):
        outcome(setattr, fn, data.draw(st.sampled_from(WRITABLE)), data.draw(value))
    for attribute in ("__name__", "__qualname__", "__module__", "__doc__", "__code__", "__defaults__",
                      "__kwdefaults__", "__annotations__", "__globals__", "__dict__"):
        outcome(getattr, fn, attribute)
    outcome(repr, fn)
    outcome(inspect.signature, fn)
    args, kwargs = data.draw(call_args)
    outcome(fn, *args, **kwargs)


def exercise_coroutine(coro, data):
    for _ in range(data.draw(st.integers(0, 4))):
        step = data.draw(st.sampled_from(["send", "throw", "close", "next", "await", "attr"]))
        if step == "send":
            outcome(coro.send, data.draw(value))
        elif step == "throw":
            outcome(coro.throw, *data.draw(st.lists(value, min_size=0, max_size=4)))
        elif step == "close":
            outcome(coro.close)
        elif step == "next":
            outcome(next, coro)
        elif step == "await":
            outcome(lambda: next(coro.__await__()))
        else:
            outcome(setattr, coro, data.draw(st.sampled_from(["__name__", "__qualname__", "cr_running", "x"])),
                    data.draw(value))
    for attribute in ("__name__", "__qualname__", "cr_running", "cr_await", "cr_frame"):
        outcome(getattr, coro, attribute)
    outcome(repr, coro)
    outcome(coro.close)


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(data=st.data())
def test_random_use_only_ever_raises(probe, qapp, data):
    functions, instances = layer_functions(probe)
    for _ in range(data.draw(st.integers(1, 6))):
        name, fn = data.draw(st.sampled_from(functions), label="function")
        args, kwargs = data.draw(call_args, label="arguments")
        result = outcome(fn, *args, **kwargs)
        if probe.is_layer_function(result):
            exercise_function(result, data)
        elif type(result).__name__ == "coroutine":
            exercise_coroutine(result, data)
    outcome(probe.make_class, data.draw(st.one_of(st.sampled_from(["FuzzedClass", "\ud800"]), value)),
            data.draw(st.one_of(value, st.tuples(st.sampled_from([object, int, instances["Probe"].__class__])))))
    outcome(probe.import_name, data.draw(st.one_of(st.sampled_from(SAFE_MODULES), value)),
            data.draw(st.one_of(keyword, value)))
    outcome(setattr, instances["Counter"], "value", data.draw(value))
    for instance in instances.values():
        instance.deleteLater()
    gc.collect()
