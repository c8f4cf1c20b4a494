"""What a form control tells assistive technology after its name: the texts shown with it.

A person reads a control together with the texts around it, in the order they are shown: the control's own
(the files an upload holds, a helper text inside it), a helper text under it, then a message under that (an
error the form reports). Each comes from its own source and changes on its own; ``describe`` keeps them per
control and sets them, joined one a line, as the control's accessible description, which Qt announces to
assistive technology as changed::

    describe(checkbox, "message", "Please accept the terms")
    describe(checkbox, "message", None)  # the message is gone
"""

from qtpy.QtWidgets import QWidget

__all__ = ["PARTS", "describe"]

PARTS = ("own", "helper", "message")
"""The texts that make up a description, in the order they are read."""


def describe(control: QWidget, part: str, text: str | None) -> None:
    """Makes ``text`` (none or empty: nothing) the ``part`` of ``control``'s description, one of ``PARTS``."""
    if part not in PARTS:
        raise ValueError(f"part must be one of {', '.join(PARTS)}, but got {part!r}")
    parts = control.__dict__.setdefault("_described_parts", {})
    parts[part] = str(text) if text else None
    description = "\n".join(parts[name] for name in PARTS if parts.get(name))
    # A description that stays is not set again, so nothing is announced for it.
    if description != control.accessibleDescription():
        control.setAccessibleDescription(description)
