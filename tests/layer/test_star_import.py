"""The star import a module body runs."""
import sys
import types

import pytest


@pytest.fixture
def source_module():
    made = []

    def make(name, **attrs):
        module = types.ModuleType(name)
        module.__dict__.update(attrs)
        sys.modules[name] = module
        made.append(name)
        return module

    yield make
    for name in made:
        sys.modules.pop(name, None)


def test_star_import_takes_all_when_given(probe, source_module):
    source_module("vk_star_listed", __all__=["a", "_b"], a=1, _b=2, c=3)
    target = types.ModuleType("target")
    probe.star_import_into(target, "vk_star_listed")
    assert (target.a, target._b, hasattr(target, "c")) == (1, 2, False)


def test_star_import_without_all_skips_private_names(probe, source_module):
    source_module("vk_star_plain", a=1, _hidden=2)
    target = types.ModuleType("target")
    probe.star_import_into(target, "vk_star_plain")
    assert target.a == 1 and not hasattr(target, "_hidden")


def test_star_import_failures_raise(probe, source_module):
    source_module("vk_star_broken", __all__=["missing"])
    target = types.ModuleType("target")
    with pytest.raises(AttributeError):
        probe.star_import_into(target, "vk_star_broken")
    with pytest.raises(ModuleNotFoundError):
        probe.star_import_into(target, "vk_star_nowhere")
