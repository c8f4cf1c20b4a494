"""The current language and the texts known in each language.

Texts are looked up by their English wording; a text with a placeholder such
as ``"Go to page {page}"`` is returned translated but not formatted.
"""

from collections.abc import Callable
from typing import Any, ClassVar, TypeVar, overload

from qtpy.QtCore import QObject, Signal, SignalInstance

from velkin.common.lasting import Lasting, on_app_thread

__all__ = ["TEXTS", "I18n", "i18n", "translate"]

# Each known text by its English wording, with its French and Vietnamese
# forms; one line a text, grouped by the widgets that use them.
_TRANSLATIONS = {
    # pagination
    "Page": ("Page", "Trang"),
    "First page": ("Première page", "Trang đầu"),
    "Previous page": ("Page précédente", "Trang trước"),
    "Next page": ("Page suivante", "Trang sau"),
    "Last page": ("Dernière page", "Trang cuối"),
    "Go to page {page}": ("Aller à la page {page}", "Đi tới trang {page}"),
    "page {page}": ("page {page}", "trang {page}"),
    "Go to first page": ("Aller à la première page", "Đi tới trang đầu"),
    "Go to previous page": ("Aller à la page précédente", "Đi tới trang trước"),
    "Go to next page": ("Aller à la page suivante", "Đi tới trang sau"),
    "Go to last page": ("Aller à la dernière page", "Đi tới trang cuối"),
    # chip
    "Delete {label}": ("Supprimer {label}", "Xóa {label}"),
    # dialog header
    "Close": ("Fermer", "Đóng"),
    # form fields and uploads
    "Drop or select files": ("Déposez ou choisissez des fichiers", "Thả hoặc chọn các tệp"),
    "Drop or select a file": ("Déposez ou choisissez un fichier", "Thả hoặc chọn một tệp"),
    "Upload photo": ("Téléverser une photo", "Tải ảnh lên"),
    "Choose files": ("Choisir des fichiers", "Chọn các tệp"),
    "Choose a file": ("Choisir un fichier", "Chọn một tệp"),
    "Choose a photo": ("Choisir une photo", "Chọn ảnh"),
    "Accepted files": ("Fichiers acceptés", "Tệp được chấp nhận"),
    "Images": ("Images", "Hình ảnh"),
    # breadcrumbs
    "Separator": ("Séparateur", "Dấu phân cách"),
    # charts
    "Bar chart": ("Graphique en barres", "Biểu đồ cột"),
    "Percentage bar chart": ("Graphique en barres empilées à 100 %", "Biểu đồ cột phần trăm"),
    "Polar area chart": ("Graphique en aires polaires", "Biểu đồ vùng cực"),
    "Series: {items}": ("Séries : {items}", "Chuỗi: {items}"),
    "Categories: {items}": ("Catégories : {items}", "Danh mục: {items}"),
    "Values: {items}": ("Valeurs : {items}", "Giá trị: {items}"),
    # avatars and tabs
    "Avatar": ("Avatar", "Ảnh đại diện"),
    "Tab {number}": ("Onglet {number}", "Thẻ {number}"),
}

T = TypeVar("T")

TEXTS: dict[str, dict[str, str]] = {
    "en": {key: key for key in _TRANSLATIONS},
    "fr": {key: forms[0] for key, forms in _TRANSLATIONS.items()},
    "vi": {key: forms[1] for key, forms in _TRANSLATIONS.items()},
}


class _LanguageSignals(QObject):
    langChanged: ClassVar[Signal] = Signal()


class I18n:
    """Holds the current language; ``langChanged`` follows every switch.

    ``langChanged`` is the Qt signal of a ``QObject`` that the translator
    keeps for it (other members of ``QObject``, such as ``receivers``, are
    that object's too). It outlives the ``QApplication``: deleting the
    application and making another gives a new one, which the widgets of the
    new application connect to.
    """

    def __init__(self, language: str = "en") -> None:
        self._language = language
        self._signals: Lasting[_LanguageSignals] = Lasting(_LanguageSignals)

    @property
    def langChanged(self) -> SignalInstance:
        return self._signals.get().langChanged

    def __getattr__(self, name: str) -> Any:
        if name.startswith("_"):
            raise AttributeError(name)
        return getattr(self._signals.get(), name)

    @property
    def language(self) -> str:
        return self._language

    def set_language(self, code: str) -> None:
        """Switch to ``code`` (a key of ``TEXTS``) and emit ``langChanged``.

        Switching to the current language emits nothing.
        """
        if code not in TEXTS:
            raise ValueError(f"unknown language {code!r} (expected one of {', '.join(TEXTS)})")
        if code == self._language:
            return
        changed = self.langChanged  # made again first if its application has gone, so nothing fails after the switch
        self._language = code
        # Widgets retranslate on the application's thread, whichever thread switched.
        on_app_thread(changed.emit)

    @overload
    def translate(self, text: str) -> str: ...

    @overload
    def translate(self, text: Callable[[], T]) -> T: ...

    @overload
    def translate(self, text: T) -> T: ...

    def translate(self, text: object) -> object:
        """``text`` (or ``text()`` when callable) in the current language; unknown texts come back unchanged."""
        if callable(text):
            text = text()
        if isinstance(text, str):
            return TEXTS[self._language].get(text, text)
        return text


i18n: I18n = I18n()


@overload
def translate(text: str) -> str: ...


@overload
def translate(text: Callable[[], T]) -> T: ...


@overload
def translate(text: T) -> T: ...


def translate(text: object) -> object:
    """Return ``text`` (or ``text()`` when callable) in the current language.

    Unknown texts come back unchanged.
    """
    return i18n.translate(text)
