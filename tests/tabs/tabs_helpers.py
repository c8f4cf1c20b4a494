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
