import os

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

import pytest  # noqa: E402
from hypothesis import settings  # noqa: E402

# The same examples on every run, so a property test cannot fail CI by chance;
# HYPOTHESIS_PROFILE=explore draws new ones.
settings.register_profile("ci", derandomize=True)
settings.register_profile("explore", derandomize=False)
settings.load_profile(os.environ.get("HYPOTHESIS_PROFILE", "ci"))


@pytest.fixture(autouse=True)
def _restore_shared_state():
    # The theme and the language are process-wide, so put them back after each test.
    yield
    from velkin.i18n import i18n
    from velkin.material.styles import useTheme

    useTheme().set_mode("light")
    i18n.set_language("en")


@pytest.fixture
def settle(qapp):
    """Runs Qt events and asyncio tasks (on the qasync loop) until nothing is pending."""
    from velkin import host_loop

    host_loop.install(qapp)
    return host_loop.settle
