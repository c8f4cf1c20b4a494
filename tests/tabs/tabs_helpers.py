"""Building pages and reading tabs back in tests."""
from velkin.material.tabs import Tab


class Page(Tab):
    """A Tab that writes each build of itself into a shared log."""

    log = None

    def _init_ui(self):
        if self.log is not None:
            self.log.append(("init", self._key))
        super()._init_ui()


def page(key, label="", icon=None, position="top"):
    return Page(label=label, icon=icon, iconPosition=position, key=key)


def texts(widget):
    return [widget.tabText(i) for i in range(widget.count())]


def keys(widget):
    return [widget.widget(i)._key for i in range(widget.count())]


def run_isolated(script, *args):
    """Runs `script` in a fresh offscreen process, so that a crash fails the test instead of ending the run;
    returns what it printed, split into words."""
    import os
    import subprocess
    import sys

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([sys.executable, "-c", script, *args], env=env, capture_output=True, text=True,
                          timeout=120)
    assert done.returncode == 0, done.stderr[-3000:]
    return done.stdout.split()
