"""Refusals of the form widgets' props that can never work, in the package's words:

    velkin.material.upload: invalid type for 'accept': expected dict | None, got int (3)
"""

from velkin.hooks import State

import inspect

__all__ = ["invalid_type", "invalid_value", "require_type", "require_callback", "callback_given", "require_arity",
           "require_flag", "require_writable"]


def _shown(value):
    """``repr(value)`` cut short past 200 characters; a value whose repr fails is named by its type alone."""
    try:
        text = repr(value)
    except Exception:
        return "<unprintable>"
    return text if len(text) <= 200 else text[:200] + "..."


def invalid_type(module, prop, expected, value):
    raise TypeError(f"{module}: invalid type for '{prop}': expected {expected}, got {type(value).__name__} "
                    f"({_shown(value)})")


def invalid_value(module, prop, expected, value, cause=None):
    """Refuses ``value``; ``cause``, the error trying it raised, becomes the refusal's ``__cause__``."""
    refusal = ValueError(f"{module}: invalid value for '{prop}': {_shown(value)} (expected {expected})")
    if cause is not None:
        raise refusal from cause
    raise refusal


def require_type(module, prop, value, types, expected):
    """``value`` is an instance of ``types`` or None; ``expected`` says so in the message."""
    if value is not None and not isinstance(value, types):
        invalid_type(module, prop, expected, value)


def require_callback(module, prop, value):
    if value is not None and not callable(value):
        invalid_type(module, prop, "Callable | None", value)


def callback_given(module, prop, value):
    """Whether a callback (a ``State``'s current value too) is given, by its truth value as widgets test it; one
    that cannot tell it could never be told from none, and is refused."""
    called = value.value if isinstance(value, State) else value
    try:
        return bool(called)
    except Exception as error:
        invalid_value(module, prop, "a callable with a truth value", value, error)


def require_arity(module, prop, value, count):
    """A callable (a ``State``'s current value too) that its signature says cannot take ``count`` positional
    arguments, as the widget calls it, is refused, and so is one whose truth value or whose signature's ``bind``
    fails; one that tests false stands for none, and one without a signature Python can read passes."""
    called = value.value if isinstance(value, State) else value
    if not callable(called) or not callback_given(module, prop, value):
        return
    try:
        signature = inspect.signature(called)
    except Exception:
        return
    expected = f"a callable that takes {count} positional argument{'' if count == 1 else 's'}"
    try:
        signature.bind(*[None] * count)
    except TypeError:
        invalid_value(module, prop, expected, value)
    except Exception as error:
        invalid_value(module, prop, expected, value, error)


def require_flag(module, prop, value):
    """A prop read by its truth value must have one."""
    try:
        bool(value)
    except Exception:
        invalid_type(module, prop, "bool", value)


def require_writable(module, prop, value, expected):
    """A value shown as text (a ``State``'s current value, not a callable's result) must let ``str()`` write it
    and tell its truth value; a callable must take no argument."""
    shown = value.value if isinstance(value, State) else value
    if callable(shown):
        require_arity(module, prop, value, 0)  # called with no argument by the label that shows it
        return
    if shown is None:
        return
    try:
        bool(shown)
        str(shown)
    except Exception:
        invalid_type(module, prop, expected, value)
