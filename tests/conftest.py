import os
import resource
import subprocess
import sys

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


@pytest.fixture
def run_program():
    """Runs a Python program in a fresh offscreen process, so that a crash or a hang fails the test instead of
    ending the run; gives what it printed, once it has exited cleanly. `stack_mb` limits the stack as
    `ulimit -s` does."""

    def run(program, *args, stack_mb=None, timeout=120):
        def limit_stack():
            resource.setrlimit(resource.RLIMIT_STACK, (stack_mb * 1024 * 1024, resource.RLIM_INFINITY))

        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        done = subprocess.run([sys.executable, "-c", program, *args], env=env, capture_output=True, text=True,
                              timeout=timeout, preexec_fn=limit_stack if stack_mb else None)
        assert done.returncode == 0, done.stderr[-3000:]
        return done.stdout

    return run


@pytest.fixture
def style_sheet_spy():
    """Makes a subclass of a widget class that keeps, in order, every text its instances hand Qt as their style
    sheet: `Spy, sheets = style_sheet_spy(Chip)`."""

    def make(base):
        sheets = []

        class Spy(base):
            def setStyleSheet(self, text):
                sheets.append(text)
                super().setStyleSheet(text)

        return Spy, sheets

    return make


@pytest.fixture
def no_host_loop():
    """No asyncio event loop is current, as in an application that never called host_loop.install(app); the
    previous loop is current again afterwards."""
    import asyncio

    previous = asyncio.get_event_loop_policy()
    asyncio.set_event_loop_policy(asyncio.DefaultEventLoopPolicy())
    yield
    asyncio.set_event_loop_policy(previous)
