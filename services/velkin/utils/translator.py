"""Display text for a label that may be a translation key."""

from typing import Any

from velkin.i18n.use_translation import translate

__all__ = ["getTranslatedText"]


def getTranslatedText(text: Any) -> Any:
    """Return ``text`` (or ``text()`` when callable) in the current language.

    Texts that are not known translation keys come back unchanged.
    """
    return translate(text)
