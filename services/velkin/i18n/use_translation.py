"""The current language and the texts known in each language.

Texts are looked up by their English wording; a text with a placeholder such
as ``"Go to page {page}"`` is returned translated but not formatted.
"""

from qtpy.QtCore import QObject, Signal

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
    # chip
    # dialog header
    # form fields and uploads
    # slider
    # avatars and tabs
    "Avatar": ("Avatar", "Ảnh đại diện"),
    "Tab {number}": ("Onglet {number}", "Thẻ {number}"),
}

TEXTS = {
    "en": {key: key for key in _TRANSLATIONS},
    "fr": {key: forms[0] for key, forms in _TRANSLATIONS.items()},
    "vi": {key: forms[1] for key, forms in _TRANSLATIONS.items()},
}


class I18n(QObject):
    """Holds the current language; ``langChanged`` follows every switch."""

    langChanged = Signal()

    def __init__(self, language="en"):
        super().__init__()
        self._language = language

    @property
    def language(self):
        return self._language

    def set_language(self, code):
        """Switch to ``code`` (a key of ``TEXTS``) and emit ``langChanged``.

        Switching to the current language emits nothing.
        """
        if code not in TEXTS:
            raise ValueError(f"unknown language {code!r} (expected one of {', '.join(TEXTS)})")
        if code == self._language:
            return
        self._language = code
        self.langChanged.emit()

    def translate(self, text):
        if callable(text):
            text = text()
        if isinstance(text, str):
            return TEXTS[self._language].get(text, text)
        return text


i18n = I18n()


def translate(text):
    """Return ``text`` (or ``text()`` when callable) in the current language.

    Unknown texts come back unchanged.
    """
    return i18n.translate(text)
