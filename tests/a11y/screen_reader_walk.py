"""Walks an application's accessibility tree on the AT-SPI bus as a screen reader does, and reports in JSON.

    /usr/bin/python3 screen_reader_walk.py PID

Run by the system's Python, which holds pyatspi (Debian's python3-pyatspi), with DISPLAY and
DBUS_SESSION_BUS_ADDRESS of the session the application runs in. It reads the whole tree, presses Tab until the
focus has gone round once (listening, as a screen reader does, for what takes the focus), then uses the window
through its actions: "Check" (the form's verdicts), "Go to page 2", "Français", reading the tree again after each
and keeping the change events that arrive meanwhile. Prints one JSON object on standard output."""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

TAB = 0xFF09  # the Tab key's keysym
WATCHED = ("object:state-changed:focused", "object:property-change:accessible-name",
           "object:property-change:accessible-description")


def find_application(pid, seconds=15):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application leaving the bus meanwhile
                pass
        time.sleep(0.1)
    raise SystemExit(f"no application of process {pid} on the accessibility bus")


def actions_of(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def node(accessible):
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
        "actions": actions_of(accessible),
        "children": [node(child) for child in accessible if child is not None],
    }


class Walk:
    def __init__(self, pid):
        self.app = find_application(pid)
        self.events = []
        self.phase = "start"
        self.context = GLib.MainContext.default()
        for kind in WATCHED:
            pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        try:
            source = event.source
            self.events.append({"phase": self.phase, "type": event.type, "role": source.getRoleName(),
                                "name": source.name, "detail": event.detail1,
                                "value": event.any_data if isinstance(event.any_data, str) else None})
        except Exception:  # a source that left meanwhile
            pass

    def pump(self, seconds, until=lambda: False):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not until():
            while self.context.iteration(False):
                pass
            time.sleep(0.005)

    def focus_gained(self, since):
        return [e for e in self.events[since:] if e["type"] == WATCHED[0] and e["detail"] == 1]

    def tab_round(self, most=150):
        """What gains the focus at each Tab, until the first one comes round again."""
        self.phase = "tab"
        visited = []
        for _ in range(most):
            since = len(self.events)
            pyatspi.Registry.generateKeyboardEvent(TAB, None, pyatspi.KEY_SYM)
            self.pump(3, lambda: self.focus_gained(since))
            gained = self.focus_gained(since)
            if not gained:
                break
            stop = {"role": gained[-1]["role"], "name": gained[-1]["name"]}
            if visited and stop == visited[0]:
                break
            visited.append(stop)
        return visited

    def find(self, role, name, accessible=None):
        accessible = self.app if accessible is None else accessible
        for child in accessible:
            if child is None:
                continue
            if child.getRoleName() == role and child.name == name:
                return child
            found = self.find(role, name, child)
            if found is not None:
                return found
        return None

    def press(self, phase, role, name, settle=1.0, until=lambda: False):
        self.phase = phase
        target = self.find(role, name)
        if target is None:
            raise SystemExit(f"no {role} named {name!r} to press")
        action = target.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
        self.pump(settle, until)

    def described(self, role, name, text):
        return lambda: any(e["type"] == WATCHED[2] and e["role"] == role and e["name"] == name and e["value"] == text
                           for e in self.events)


def main():
    walk = Walk(int(sys.argv[1]))
    walk.pump(0.3)
    report = {"trees": {"start": node(walk.app)}}
    report["tab"] = walk.tab_round()
    walk.press("checked", "push button", "Check", 3,
               walk.described("check box", "I accept the terms", "Please accept the terms"))
    report["trees"]["checked"] = node(walk.app)
    walk.press("paged", "push button", "Go to page 2", 0.5)
    report["trees"]["paged"] = node(walk.app)
    walk.press("french", "push button", "Français", 3,
               walk.described("chart", "Sales", "Graphique en barres. Séries : Sales. Catégories : Jan, Feb, Mar"))
    report["trees"]["french"] = node(walk.app)
    report["events"] = walk.events
    json.dump(report, sys.stdout)


if __name__ == "__main__":
    main()
