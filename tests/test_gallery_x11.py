"""The gallery opens on a real X server and answers real mouse clicks."""
import os
import queue
import shutil
import subprocess
import sys
import threading
import time

import pytest

WAIT = 20  # seconds for the window to appear


def _need(program):
    if shutil.which(program) is None:
        pytest.skip(f"{program} is not installed (./test installs it with apt-get when run as root)")


@pytest.fixture
def xserver(x_server):
    _need("xdotool")
    with x_server() as display:
        yield display


class Lines:
    """The gallery's standard output, line by line, read on a thread."""

    def __init__(self, stream):
        self.queue = queue.Queue()
        self.seen = []
        threading.Thread(target=self._pump, args=(stream,), daemon=True).start()

    def _pump(self, stream):
        for line in stream:
            self.queue.put(line.strip())

    def expect(self, prefix, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                line = self.queue.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                break
            self.seen.append(line)
            if line.startswith(prefix):
                return line
        raise AssertionError(f"no {prefix!r} line within {timeout} s; the gallery printed {self.seen}")


def test_clicks_on_a_page_item_and_the_theme_switch(xserver):
    env = dict(os.environ, DISPLAY=xserver, QT_QPA_PLATFORM="xcb", PYTHONUNBUFFERED="1")
    env.pop("WAYLAND_DISPLAY", None)
    gallery = subprocess.Popen([sys.executable, "-m", "velkin.gallery", "--report"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        lines = Lines(gallery.stdout)
        try:
            ready = lines.expect("ready", WAIT)
        except AssertionError:
            gallery.kill()
            raise AssertionError(f"the gallery window never appeared on {xserver}: {gallery.stderr.read()[-2000:]}")
        where = dict(word.split("=") for word in ready.split()[1:])

        def click(name):
            x, y = where[name].split(",")
            subprocess.run(["xdotool", "mousemove", "--sync", x, y, "click", "1"], env=env, check=True, timeout=10)

        click("page")
        assert lines.expect("page", 5) == "page 2"
        click("mode")
        assert lines.expect("theme", 5) == "theme dark"
    finally:
        gallery.terminate()
        try:
            gallery.wait(10)
        except subprocess.TimeoutExpired:
            gallery.kill()
