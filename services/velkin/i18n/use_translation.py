"""The current language and the texts known in each language.

Texts are looked up by their English wording; a text with a placeholder such
as ``"Go to page {page}"`` is returned translated but not formatted.
"""

from qtpy.QtCore import QObject, Signal

__all__ = ["TEXTS", "I18n", "i18n", "translate"]

_KEYS = ("Page", "First page", "Previous page", "Next page", "Last page", "Go to page {page}")

TEXTS = {
    "en": {key: key for key in _KEYS},
    "fr": dict(zip(_KEYS, (
        "Page", "Première page", "Page précédente", "Page suivante", "Dernière page",
        "Aller à la page {page}",
    ))),
    "vi": dict(zip(_KEYS, (
        "Trang", "Trang đầu", "Trang trước", "Trang sau", "Trang cuối",
        "Đi tới trang {page}",
    ))),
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
