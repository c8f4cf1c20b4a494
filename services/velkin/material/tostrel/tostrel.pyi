# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Dict, List, Optional, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QFrame
from velkin.hooks import State
from velkin.material.avatar.avatar import Avatar

class Tostrel(QFrame):
    """A row of up to three avatars and a surplus avatar counting the rest.

    Props:
        children (list or tuple of Avatar, or a State holding one, read once when
            the row is built): the avatars; the first three that are Avatars are
            shown, the last of them leftmost, and the surplus avatar "+N"
            (N = entries beyond three) follows at the right end when there are
            three entries or more. Entries that are not Avatars are let through
            on purpose: they are skipped, and counted in N.
        classes, componentsProps (dict or None), component, renderSurplus
            (callable or None), slotProps, slots (dict or None), sx: stored only.
        max (int, default 5), spacing ("small" or "medium", default "medium"),
        variant ("circular", "rounded" or "square", default "circular"): stored only.
        total (int or None): stored; when None, the number of entries in `children`.

    Tab visits the avatars that act on click (those given an onClick) left to
    right, as the row reads. Any other `children` is refused by name.

    Each prop is also a plain attribute of the same name; writing one stores the
    value and changes nothing on screen. Further named arguments are passed to
    QFrame (`parent=`, Qt properties by name).
    """
    VALID_VARIANTS: ClassVar[list[str]]
    VALID_SPACING: ClassVar[list[str]]
    def __init__(
        self,
        children: Optional[Union[State, List[Avatar]]] = None,
        classes: Optional[Union[State, Dict]] = None,
        component: Optional[Union[State, Any]] = None,
        componentsProps: Optional[Union[State, Dict]] = None,
        max: Union[State, int] = 5,
        renderSurplus: Optional[Union[State, Callable[[int], Any]]] = None,
        slotProps: Optional[Union[State, Dict[str, Union[Callable, Dict]]]] = None,
        slots: Optional[Union[State, Dict[str, Any]]] = None,
        spacing: Union[State, str, int] = 'medium',
        sx: Optional[Union[State, Dict, Callable, str]] = None,
        total: Optional[Union[State, int]] = None,
        variant: Union[State, str] = 'circular',
        **kwargs,
    ) -> None: ...
    @property
    def children(self) -> Any: ...
    @children.setter
    def children(self, value) -> None: ...
    @property
    def classes(self) -> Any: ...
    @classes.setter
    def classes(self, value) -> None: ...
    @property
    def component(self) -> Any: ...
    @component.setter
    def component(self, value) -> None: ...
    @property
    def componentsProps(self) -> Any: ...
    @componentsProps.setter
    def componentsProps(self, value) -> None: ...
    @property
    def max(self) -> Any: ...
    @max.setter
    def max(self, value) -> None: ...
    @property
    def renderSurplus(self) -> Any: ...
    @renderSurplus.setter
    def renderSurplus(self, value) -> None: ...
    @property
    def slotProps(self) -> Any: ...
    @slotProps.setter
    def slotProps(self, value) -> None: ...
    @property
    def slots(self) -> Any: ...
    @slots.setter
    def slots(self, value) -> None: ...
    @property
    def spacing(self) -> Any: ...
    @spacing.setter
    def spacing(self, value) -> None: ...
    @property
    def sx(self) -> Any: ...
    @sx.setter
    def sx(self, value) -> None: ...
    @property
    def total(self) -> Any: ...
    @total.setter
    def total(self, value) -> None: ...
    @property
    def variant(self) -> Any: ...
    @variant.setter
    def variant(self, value) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
