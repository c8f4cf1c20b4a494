"""Methods that pick their body by the type of their first argument."""

import functools

__all__ = ["singledispatchmethod"]


class singledispatchmethod:
    """Like ``functools.singledispatchmethod``, usable as ``__init__`` too.

    The decorated function is the default; ``register`` adds a variant for a
    type, given as an argument or read from the first annotated parameter
    (texts are resolved in the function's module). A call without
    arguments, or whose first argument has no variant, runs the default.
    Works with any function that binds as a descriptor, and also when
    called through the class with the instance passed explicitly.
    """

    def __init__(self, func):
        self.func = func
        self.dispatcher = functools.singledispatch(func)
        functools.update_wrapper(self, func)

    def register(self, cls, method=None):
        return self.dispatcher.register(cls, func=method)

    def _pick(self, args):
        return self.dispatcher.dispatch(type(args[0])) if args else self.func

    def __get__(self, obj, cls=None):
        if obj is None:
            # Called through the class: the instance comes first.
            def unbound(instance, *args, **kwargs):
                return self._pick(args).__get__(instance, cls)(*args, **kwargs)

            functools.update_wrapper(unbound, self.func)
            return unbound

        def bound(*args, **kwargs):
            return self._pick(args).__get__(obj, cls)(*args, **kwargs)

        functools.update_wrapper(bound, self.func)
        return bound
