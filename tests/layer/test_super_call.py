"""A C++ member hands its call on along the MRO as `super()` would."""
import pytest
from qtpy.QtCore import QObject


def test_the_next_class_along_the_mro_gets_the_call(probe):
    class Between(QObject):
        def __init__(self, parent=None, **options):
            self.between = options.pop("tag", None)
            super().__init__(parent, **options)

    class Mixin:
        def greet(self, *args, **kwargs):
            return self, args, kwargs

    class Late:
        @classmethod
        def greet(cls, *args, **kwargs):
            return cls, args, kwargs

    class Both(probe.Chained, Between, Mixin):
        pass

    parent = QObject()
    both = Both(parent, tag="t", objectName="named")
    assert (both.parent(), both.between, both.objectName()) == (parent, "t", "named")
    assert both.greet(1, 2, key=3) == (both, (1, 2), {"key": 3})
    assert both.greet() == (both, (), {})
    # A classmethod further on binds to the instance's class, as through super().
    late = type("WithLate", (probe.Chained, Late), {})()
    assert late.greet(4) == (type(late), (4,), {})


def test_a_member_no_later_class_has_fails_as_super_does(probe):
    chained = probe.Chained()
    with pytest.raises(AttributeError, match="'super' object has no attribute 'greet'"):
        chained.greet()
    with pytest.raises(AttributeError, match="'nope' is not a Qt property or a signal"):
        probe.Chained(nope=1)
