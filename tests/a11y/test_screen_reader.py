"""What a screen reader gets, on a real accessibility bus: a window with one widget of every family runs on an X
server with the AT-SPI bus and registry of a D-Bus session of its own; a walker on the system's Python reads it
through pyatspi as a screen reader does (the tree, the focus events while Tab goes round, the change events as the
window is used) and reports; the tests below read that report. Everything else is checked in process."""
import json
import os
import shutil
import subprocess
import sys
import time

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
NEEDED = "Debian's at-spi2-core, python3-pyatspi and dbus-x11 (./test installs them with apt-get when run as root)"

def bus_launcher():
    found = [path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)]
    return found[0] if found else shutil.which("at-spi-bus-launcher")


def system_pyatspi():
    if not os.access(SYSTEM_PYTHON, os.X_OK):
        return False
    return subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], env=plain_env({}), capture_output=True,
                          timeout=60).returncode == 0


# What only the window's process takes: the project's Python path, and the sanitizers' runtime of a sanitized run.
OWN = ("PYTHONPATH", "PYTHONHOME", "VIRTUAL_ENV", "LD_PRELOAD", "PYTHONMALLOC")


def plain_env(extra):
    """This environment without what only the window's process takes, plus `extra`."""
    env = {k: v for k, v in os.environ.items() if k not in OWN}
    env.pop("WAYLAND_DISPLAY", None)
    env.update(extra)
    return env


class Session:
    """A D-Bus session with the accessibility bus on it, on `display`."""

    def __init__(self, display):
        self.processes = []
        daemon = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], {"DISPLAY": display})
        address = daemon.stdout.readline().strip()
        if not address:
            self.close()
            pytest.fail("dbus-daemon printed no address")
        self.env = {"DISPLAY": display, "DBUS_SESSION_BUS_ADDRESS": address}
        self.start([bus_launcher(), "--launch-immediately"], self.env, output=False)

    def start(self, command, env, output=True):
        process = subprocess.Popen(command, env=plain_env(env), stdin=subprocess.DEVNULL, text=True,
                                   stdout=subprocess.PIPE if output else subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


@pytest.fixture(scope="module")
def heard(x_server):
    """The walker's report on the window (see screen_reader_walk.py)."""
    if shutil.which("dbus-daemon") is None or bus_launcher() is None or not system_pyatspi():
        pytest.skip(f"needs {NEEDED}")
    with x_server("1400x1700") as display:
        session = Session(display)
        try:
            env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       PYTHONUNBUFFERED="1", **{k: os.environ[k] for k in OWN if k in os.environ})
            app = subprocess.Popen([sys.executable, os.path.join(HERE, "screen_reader_app.py")], env=plain_env(env),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            session.processes.append(app)
            deadline = time.monotonic() + 30
            while app.stdout.readline().strip() != "ready":
                if app.poll() is not None or time.monotonic() > deadline:
                    pytest.fail(f"the window never came up: {app.stderr.read()[-2000:] if app.poll() else ''}")
            walk = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "screen_reader_walk.py"), str(app.pid)],
                                  env=plain_env(session.env), capture_output=True, text=True, timeout=180)
            assert walk.returncode == 0, walk.stderr[-3000:]
            return json.loads(walk.stdout)
        finally:
            session.close()


# ---------------------------------------------------------------- reading the report

def nodes(tree, showing=True):
    """Every node of `tree`, depth first; only those that show, and their parents, unless `showing` is False."""
    out = [tree]
    for child in tree["children"]:
        if not showing or "showing" in child["states"]:
            out.extend(nodes(child, showing))
    return out


def one(tree, role, name):
    found = [n for n in nodes(tree) if n["role"] == role and n["name"] == name]
    assert len(found) == 1, f"{len(found)} {role} named {name!r}"
    return found[0]


def holding(tree, role, name):
    """The node whose children hold the one `role` named `name`."""
    found = [n for n in nodes(tree) if any(c["role"] == role and c["name"] == name for c in n["children"])]
    assert len(found) == 1
    return found[0]


def acts(node):
    """A control that does something when used: it takes focus and has an action of its own, or is edited."""
    own = [a for a in node["actions"] if a != "SetFocus" and a != "Set Focus"]
    return ("focusable" in node["states"] and "enabled" in node["states"] and node["role"] != "page tab"
            and (own or node["role"] in ("text", "page tab list")))


# ---------------------------------------------------------------- what a screen reader gets

def test_every_control_that_acts_is_reached_by_tab_once_per_round(heard):
    round_ = [(stop["role"], stop["name"]) for stop in heard["tab"]]
    acting = [(n["role"], n["name"]) for n in nodes(heard["trees"]["start"]) if acts(n)]
    assert len(set(acting)) == len(acting), "two controls that act share a role and a name"
    assert len(set(round_)) == len(round_)
    assert sorted(round_) == sorted(acting)
    assert len(round_) > 30


def test_nothing_offers_an_action_that_does_nothing(heard):
    dead = [(n["role"], n["name"]) for n in nodes(heard["trees"]["start"])
            if {"Press", "Toggle"} & set(n["actions"]) and "focusable" not in n["states"] and n["role"] != "page tab"]
    assert dead == []


def test_pictures_texts_and_separators_are_what_they_show(heard):
    tree = heard["trees"]["start"]
    for role, name in [("label", "ann"), ("label", "bob"), ("label", "cy"), ("label", "+2"), ("image", "Avatar")]:
        assert one(tree, role, name)["actions"] == []
    assert "Press" in one(tree, "push button", "Me")["actions"]
    separators = [n for n in nodes(tree) if n["role"] == "separator"]
    assert [(n["name"], n["actions"]) for n in separators] == [("Separator", []), ("Separator", [])]
    assert [n["name"] for n in holding(tree, "separator", "Separator")["children"]][:5] == [
        "Home", "Separator", "Library", "Separator", "Books"]


def test_charts_are_named_and_described_and_take_no_focus(heard):
    tree = heard["trees"]["start"]
    for name, description in [("Sales", "Bar chart. Series: Sales. Categories: Jan, Feb, Mar"),
                              ("Share", "Polar area chart. Values: 3, 5, 2. Categories: a, b, c")]:
        chart = one(tree, "chart", name)
        assert chart["description"] == description
        assert "focusable" not in chart["states"] and chart["children"] == []


def test_the_grid_holds_its_cells_controls_in_reading_order_and_no_table_cells(heard):
    tree = heard["trees"]["start"]
    assert not [n for n in nodes(tree, showing=False) if n["role"] in ("table", "table cell")]
    cells = holding(tree, "push button", "cell 0")
    assert [(c["role"], c["name"]) for c in cells["children"]] == [("push button", f"cell {i}") for i in range(6)]


def test_the_current_page_is_selected_and_the_items_read_as_drawn_after_a_page_change(heard):
    start = holding(heard["trees"]["start"], "push button", "page 1")
    assert [c["name"] for c in start["children"] if "selected" in c["states"]] == ["page 1"]
    paged = holding(heard["trees"]["paged"], "push button", "page 2")
    assert [c["name"] for c in paged["children"]] == [
        "Go to first page", "Go to previous page", "Go to page 1", "page 2", "Go to page 3", "...", "Go to page 10",
        "Go to next page", "Go to last page"]
    assert [c["name"] for c in paged["children"] if "selected" in c["states"]] == ["page 2"]


def test_a_fields_texts_describe_its_control_and_a_new_message_is_announced(heard):
    start, checked = heard["trees"]["start"], heard["trees"]["checked"]
    topics = one(start, "panel", "Topics")
    assert topics["description"] == "Pick any number"
    assert [c["name"] for c in nodes(topics) if c["role"] == "check box"] == ["Qt", "C++"]
    assert one(start, "push button", "Upload photo")["description"] == "PNG or JPEG"
    assert one(start, "push button", "Drop or select files")["description"] == "Images only"
    assert one(start, "text", "Name")["description"] == ""
    assert one(checked, "text", "Name")["description"] == "Name is required"
    assert one(checked, "check box", "I accept the terms")["description"] == "Please accept the terms"
    announced = {(e["role"], e["name"], e["value"]) for e in heard["events"]
                 if e["phase"] == "checked" and e["type"].endswith("accessible-description")}
    assert {("text", "Name", "Name is required"),
            ("check box", "I accept the terms", "Please accept the terms")} <= announced


def test_what_is_heard_follows_the_language_live(heard):
    french = heard["trees"]["french"]
    assert one(french, "chart", "Sales")["description"] == (
        "Graphique en barres. Séries : Sales. Catégories : Jan, Feb, Mar")
    assert [n["name"] for n in nodes(french) if n["role"] == "separator"] == ["Séparateur", "Séparateur"]
    one(french, "push button", "Aller à la première page")
    one(french, "push button", "Supprimer Python")
    announced = {(e["type"].rpartition(":")[2], e["role"], e["value"]) for e in heard["events"]
                 if e["phase"] == "french"}
    assert {("accessible-description", "chart", "Graphique en barres. Séries : Sales. Catégories : Jan, Feb, Mar"),
            ("accessible-name", "separator", "Séparateur")} <= announced
