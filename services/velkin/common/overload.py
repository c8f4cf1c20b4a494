"""Methods that pick their body by the type of their first argument."""

import functools
import inspect
import types
import weakref
from collections.abc import Callable
from typing import TYPE_CHECKING, Any, Generic, TypeVar, overload

if TYPE_CHECKING:
    from functools import _SingleDispatchCallable

__all__ = ["singledispatchmethod"]

T = TypeVar("T")


class singledispatchmethod(Generic[T]):
    """Like ``functools.singledispatchmethod``, usable as ``__init__`` too.

    The decorated function is the default; ``register`` adds a variant for a
    type, given as an argument or read from the first annotated parameter
    (texts are resolved in the function's module). A call without
    arguments, or whose first argument has no variant, runs the default.
    Works with any function that binds as a descriptor, and also when
    called through the class with the instance passed explicitly.

    The method the class hands out is one function whose doc lists every
    form and whose signature admits each of them, so ``help`` and
    ``inspect.signature`` describe the calls that work.
    """

    def __init__(self, func: Callable[..., T]) -> None:
        self.func: Callable[..., T] = func
        self.dispatcher: _SingleDispatchCallable[T] = functools.singledispatch(func)
        functools.update_wrapper(self, func)
        # The variant picked for each type of first argument met, under the type's id with a weak reference
        # to it: a constructor dispatches on every call, and the dispatcher's own cache is a weak mapping
        # written in Python. Cleared when a variant is added, and when it grows past a few dozen types.
        # Each variant is kept as something to call with the instance first (see `_caller`).
        self._picked: dict[int, tuple[weakref.ref[type], Callable[..., T]]] = {}
        picked = self._picked
        default = _caller(func)

        def dispatch(instance, /, *args, **kwargs):
            if args:
                kind = type(args[0])
                entry = picked.get(id(kind))
                if entry is None or entry[0]() is not kind:
                    entry = self._remember(kind)
                call = entry[1]
            else:
                call = default
            # An empty `**kwargs` would make the call build a mapping the callee then takes apart.
            return call(instance, *args, **kwargs) if kwargs else call(instance, *args)

        for name in ("__module__", "__name__", "__qualname__"):
            setattr(dispatch, name, getattr(func, name))
        self._dispatch = dispatch
        self._describe()

    @overload
    def register(self, cls: type[Any] | types.UnionType,
                 method: None = None) -> Callable[[Callable[..., T]], Callable[..., T]]: ...

    @overload
    def register(self, cls: Callable[..., T], method: None = None) -> Callable[..., T]: ...

    @overload
    def register(self, cls: type[Any] | types.UnionType, method: Callable[..., T]) -> Callable[..., T]: ...

    def register(self, cls: Any, method: Callable[..., T] | None = None) -> Any:
        """Adds a variant for a type (named, or read from the first annotated parameter); as ``register(type)``,
        a decorator that adds the function it decorates."""
        if method is None and isinstance(cls, (type, types.UnionType)):
            return lambda f: self.register(cls, f)
        registered = self.dispatcher.register(cls, func=method)
        self._picked.clear()
        self._describe()
        return registered

    def _remember(self, kind):
        if len(self._picked) >= 64:
            self._picked.clear()
        entry = self._picked[id(kind)] = (weakref.ref(kind), _caller(self.dispatcher.dispatch(kind)))
        return entry

    def __get__(self, obj: object, cls: type | None = None) -> Callable[..., T]:
        if obj is None:
            return self._dispatch
        return types.MethodType(self._dispatch, obj)

    def _variants(self):
        """The default, then each registered function with the types it is picked for."""
        found = {}
        for kind, func in self.dispatcher.registry.items():
            if func is not self.func:
                found.setdefault(func, []).append(kind)
        return [(self.func, [])] + list(found.items())

    def _describe(self):
        variants = self._variants()
        forms = [_form(func) for func, _ in variants]
        self._dispatch.__signature__ = _merged(forms)
        owner, _, name = self.func.__qualname__.rpartition(".")
        shown = owner if name == "__init__" and owner else self.func.__name__
        lines = []
        for form, (_, kinds) in zip(forms, variants):
            lines.append(f"{shown}{_without_instance(form)}")
            if kinds:
                lines.append("    for a first argument of type " + " or ".join(_type_name(k) for k in kinds))
        own = inspect.cleandoc(self.func.__doc__ or "")
        self._dispatch.__doc__ = ((own + "\n\n") if own else "") + (
            "One of these forms, chosen by the type of the first argument:\n\n" + "\n".join(lines))


# Py_TPFLAGS_METHOD_DESCRIPTOR: the type's objects bind to an instance as a plain function does, so calling
# one with the instance first is the same as calling what it binds to.
_METHOD_DESCRIPTOR = 1 << 17


def _caller(func):
    """`func` as something called with the instance first: itself when it binds as a function does, else a
    function that binds it to the instance for each call."""
    if type(func).__flags__ & _METHOD_DESCRIPTOR:
        return func

    def bound(instance, /, *args, **kwargs):
        return func.__get__(instance, type(instance))(*args, **kwargs)

    return bound


def _form(func):
    try:
        return inspect.signature(func)
    except (TypeError, ValueError):
        return _anything()


def _anything():
    P = inspect.Parameter
    return inspect.Signature([P("self", P.POSITIONAL_ONLY), P("args", P.VAR_POSITIONAL), P("kwargs", P.VAR_KEYWORD)])


def _without_instance(form):
    return form.replace(parameters=list(form.parameters.values())[1:])


def _type_name(kind):
    return getattr(kind, "__qualname__", None) or repr(kind)


def _merged(forms):
    """One signature that every form's calls bind to: the instance, the argument that picks the form, then the
    forms' other parameters. Forms whose leading parameters differ in name share that argument by position only."""
    P = inspect.Parameter
    bodies = [list(form.parameters.values())[1:] for form in forms]
    heads = [b[0] for b in bodies if b]
    if not forms[0].parameters or not heads or len(heads) < len(bodies) and bodies[0] or any(
            p.kind not in (P.POSITIONAL_ONLY, P.POSITIONAL_OR_KEYWORD) for p in heads):
        return _anything()
    names = list(dict.fromkeys(p.name for p in heads))
    # The merged argument is as wide as its widest form: unannotated when any form leaves it so.
    texts = [] if any(p.annotation is P.empty for p in heads) else list(dict.fromkeys(
        p.annotation if isinstance(p.annotation, str) else inspect.formatannotation(p.annotation) for p in heads))
    lead = P("_or_".join(names), P.POSITIONAL_ONLY if len(names) > 1 else heads[0].kind,
             default=bodies[0][0].default if bodies[0] else None, annotation=" | ".join(texts) or P.empty)
    rest = {}
    # With no argument at all the default form runs, so its leading parameter
    # may also come by name.
    for p in [p for b in bodies for p in b[1:]] + bodies[0][:1]:
        if p.kind is not P.POSITIONAL_ONLY and p.name != lead.name:
            rest.setdefault(p.name, p)
    instance = list(forms[0].parameters.values())[0].replace(kind=P.POSITIONAL_ONLY)
    try:
        # Kept in each form's order, by kind: a form's **kwargs after every named parameter of the others.
        return inspect.Signature([instance, lead, *sorted(rest.values(), key=lambda p: p.kind)])
    except ValueError:  # the forms' parameters cannot stand in one order
        return _anything()
