"""Argument checks for widget property setters.

Setters run many times per widget construction, so every ``typing`` look-up
happens once when the setter is decorated; the per-call check is a single
``isinstance`` against a tuple plus a few flag tests.
"""

import collections.abc
import functools
import types
import typing

from velkin.hooks import State

__all__ = ["_validate_param"]

_UNION_ORIGINS = (typing.Union, types.UnionType)


def _members(signature):
    if typing.get_origin(signature) in _UNION_ORIGINS:
        return typing.get_args(signature)
    return (signature,)


def _compile(signature):
    """Return ``(classes, admits_none, admits_callable, admits_any, label)``."""
    classes = []
    names = []
    admits_none = admits_callable = admits_any = False
    for member in _members(signature):
        origin = typing.get_origin(member) or member
        if member is type(None) or member is None:
            admits_none = True
            names.append("None")
        elif member is object or member is typing.Any:
            admits_any = True
            names.append("object")
        elif origin is collections.abc.Callable:
            admits_callable = True
            names.append("Callable")
        elif isinstance(origin, type):
            classes.append(origin)
            names.append(origin.__name__)
        else:
            raise TypeError(f"unsupported member {member!r} in {signature!r}")
    return tuple(classes), admits_none, admits_callable, admits_any, " | ".join(names)


def _shown(value):
    """``repr(value)`` for a message, cut short; a repr that fails (a huge int, a caller's ``__repr__``)
    must not replace the refusal being reported."""
    try:
        text = repr(value)
    except Exception:
        return "<unprintable>"
    return text if len(text) <= 200 else text[:200] + "..."


def _validate_param(*, file_path, param_name, supported_signatures, valid_values=None, validator=None):
    """Decorate a setter ``f(self, value)`` so that ``value`` is checked first.

    ``supported_signatures`` is a type or a ``typing.Union`` of types; a value
    of none of them raises ``TypeError``.  A ``State`` that passes the type
    check, and an admitted ``None``, skip ``valid_values`` and ``validator``;
    any other value not in ``valid_values`` (read at call time) or rejected by
    ``validator`` raises ``ValueError``.
    """
    classes, admits_none, admits_callable, admits_any, label = _compile(supported_signatures)

    def decorate(f):
        @functools.wraps(f)
        def wrapper(self, value):
            if not (
                admits_any
                or isinstance(value, classes)
                or (admits_none and value is None)
                or (admits_callable and callable(value))
            ):
                raise TypeError(
                    f"{file_path}: invalid type for {param_name!r}: expected {label}, "
                    f"got {type(value).__name__} ({_shown(value)})"
                )
            if value is not None and not isinstance(value, State):
                if valid_values is not None and value not in valid_values:
                    allowed = ", ".join(repr(v) for v in valid_values)
                    raise ValueError(
                        f"{file_path}: invalid value for {param_name!r}: {_shown(value)} "
                        f"(expected one of {allowed})"
                    )
                if validator is not None and not validator(value):
                    raise ValueError(f"{file_path}: invalid value for {param_name!r}: {_shown(value)}")
            return f(self, value)

        return wrapper

    return decorate
