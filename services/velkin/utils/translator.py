"""Display text for a label that may be a translation key."""

from velkin.i18n.use_translation import translate

__all__ = ["getTranslatedText"]


def getTranslatedText(text):
    """Return ``text`` (or ``text()`` when callable) in the current language.

    Texts that are not known translation keys come back unchanged.
    """
    return translate(text)
