import contextlib
import os
import resource
import shutil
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


@contextlib.contextmanager
def _x_server(size="1400x1000"):
    if shutil.which("Xvfb") is None:
        pytest.skip("Xvfb is not installed (./test installs it with apt-get when run as root)")
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    try:
        if not number:
            pytest.fail("Xvfb did not start")
        yield f":{number}"
    finally:
        server.terminate()
        server.wait(10)


@pytest.fixture(scope="session")
def x_server():
    """`with x_server(size="1400x1000") as display:` a virtual X server (Xvfb) of one screen for the duration,
    named by `display` (":N"). Skips the test when Xvfb is not installed (./test installs it with apt-get when run
    as root)."""
    return _x_server


@pytest.fixture
def listening(qapp):
    """Assistive technology listening, as far as an offscreen test can have it: Qt is told it is active, so the
    package's accessible interfaces answer. Skips where this Qt cannot be made active offscreen (Qt 6.8): the
    screen reader test covers that Qt on a real accessibility bus."""
    from qtpy.QtGui import QAccessible

    QAccessible.setActive(True)
    if not QAccessible.isActive():
        pytest.skip("this Qt offers no accessibility to an offscreen test; the screen reader test covers it")
    yield
    QAccessible.setActive(False)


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


def _luminance(color):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue())


def contrast_ratio(a, b):
    """The contrast ratio of two colours as the web's accessibility guidelines define it, 1 to 21."""
    lighter, darker = sorted((_luminance(a), _luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


@pytest.fixture
def contrast():
    """`contrast(a, b)`: the contrast ratio of two QColors."""
    return contrast_ratio


@pytest.fixture
def ink_contrast():
    """`ink_contrast(window, widget)`: how well what `widget` draws stands out in a grab of its `window`: the
    contrast between the commonest colour of its area (the background) and the pixel farthest from it."""
    from collections import Counter

    from qtpy.QtCore import QPoint
    from qtpy.QtGui import QColor

    def measure(window, widget):
        corner = widget.mapTo(window, QPoint(0, 0))
        image = window.grab().toImage().copy(corner.x(), corner.y(), widget.width(), widget.height())
        colours = Counter(image.pixel(x, y) for y in range(image.height()) for x in range(image.width()))
        background = QColor.fromRgb(colours.most_common(1)[0][0])
        return max(contrast_ratio(background, QColor.fromRgb(pixel)) for pixel in colours)

    return measure


@pytest.fixture
def keyboard_mark():
    """`keyboard_mark(widget)`: whether Qt still marks the widget's window as focused from the keyboard, which is
    when the focus ring shows. Qt 6.8 keeps the mark after a mouse press that moves focus (and draws its own focus
    frames after a click then); later versions drop it, so a control clicked into shows no ring."""
    from qtpy.QtCore import Qt

    return lambda widget: widget.window().testAttribute(Qt.WidgetAttribute.WA_KeyboardFocusChange)


@pytest.hookimpl(trylast=True)
def pytest_runtest_teardown(item):
    # pytest-qt stops capturing Qt's messages after a test's call; a test skipped or failed while its fixtures are
    # made never gets there and would leave the capture collecting for the rest of the run.
    capture = getattr(item, "qt_log_capture", None)
    if capture is not None:
        capture._stop()
        del item.qt_log_capture


@pytest.fixture
def no_host_loop():
    """No asyncio event loop is current, as in an application that never called host_loop.install(app); the
    previous loop is current again afterwards."""
    import asyncio

    previous = asyncio.get_event_loop_policy()
    asyncio.set_event_loop_policy(asyncio.DefaultEventLoopPolicy())
    yield
    asyncio.set_event_loop_policy(previous)
