# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Literal, Optional, TypeVar, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QFrame
from velkin.hooks import State
from velkin.material.avatar.avatar import Avatar

_AvatarT = TypeVar("_AvatarT", bound=Avatar)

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
        children: Optional[Union[State[Any], list[_AvatarT]]] = None,
        classes: Optional[Union[State[Any], dict[str, Any]]] = None,
        component: Optional[Union[State[Any], Any]] = None,
        componentsProps: Optional[Union[State[Any], dict[str, Any]]] = None,
        max: Union[State[Any], int] = 5,
        renderSurplus: Optional[Union[State[Any], Callable[[int], Any]]] = None,
        slotProps: Optional[Union[State[Any], dict[str, Union[Callable[..., Any], dict[str, Any]]]]] = None,
        slots: Optional[Union[State[Any], dict[str, Any]]] = None,
        spacing: Literal['small', 'medium'] | State[Any] = 'medium',
        sx: Optional[Union[State[Any], dict[str, Any], Callable[..., Any], str]] = None,
        total: Optional[Union[State[Any], int]] = None,
        variant: Literal['circular', 'rounded', 'square'] | State[Any] = 'circular',
        **kwargs: Any,
    ) -> None: ...
    @property
    def children(self) -> list[Avatar] | None: ...
    @children.setter
    def children(self, value: Optional[Union[State[Any], list[_AvatarT]]]) -> None: ...
    @property
    def classes(self) -> dict[str, Any] | None: ...
    @classes.setter
    def classes(self, value: Optional[Union[State[Any], dict[str, Any]]]) -> None: ...
    @property
    def component(self) -> Any | None: ...
    @component.setter
    def component(self, value: Optional[Union[State[Any], Any]]) -> None: ...
    @property
    def componentsProps(self) -> dict[str, Any] | None: ...
    @componentsProps.setter
    def componentsProps(self, value: Optional[Union[State[Any], dict[str, Any]]]) -> None: ...
    @property
    def max(self) -> int: ...
    @max.setter
    def max(self, value: Union[State[Any], int]) -> None: ...
    @property
    def renderSurplus(self) -> Callable[[int], Any] | None: ...
    @renderSurplus.setter
    def renderSurplus(self, value: Optional[Union[State[Any], Callable[[int], Any]]]) -> None: ...
    @property
    def slotProps(self) -> dict[str, Union[Callable[..., Any], dict[str, Any]]] | None: ...
    @slotProps.setter
    def slotProps(
        self,
        value: Optional[Union[State[Any], dict[str, Union[Callable[..., Any], dict[str, Any]]]]],
    ) -> None: ...
    @property
    def slots(self) -> dict[str, Any] | None: ...
    @slots.setter
    def slots(self, value: Optional[Union[State[Any], dict[str, Any]]]) -> None: ...
    @property
    def spacing(self) -> Literal['small', 'medium']: ...
    @spacing.setter
    def spacing(self, value: Literal['small', 'medium'] | State[Any]) -> None: ...
    @property
    def sx(self) -> dict[str, Any] | Callable[..., Any] | str | None: ...
    @sx.setter
    def sx(self, value: Optional[Union[State[Any], dict[str, Any], Callable[..., Any], str]]) -> None: ...
    @property
    def total(self) -> int | None: ...
    @total.setter
    def total(self, value: Optional[Union[State[Any], int]]) -> None: ...
    @property
    def variant(self) -> Literal['circular', 'rounded', 'square']: ...
    @variant.setter
    def variant(self, value: Literal['circular', 'rounded', 'square'] | State[Any]) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
