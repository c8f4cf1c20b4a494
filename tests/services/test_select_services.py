from velkin.i18n import i18n
from velkin.material.select.py_input_base import PyInputBase
from velkin.utils.translator import getTranslatedText


def test_get_translated_text_follows_the_language():
    assert getTranslatedText("Next page") == "Next page"
    i18n.set_language("fr")
    assert getTranslatedText("Next page") == "Page suivante"
    assert getTranslatedText(lambda: "Last page") == "Dernière page"
    assert getTranslatedText("not a key") == "not a key"
    assert getTranslatedText(None) is None


def test_py_input_base_is_a_plain_mixin():
    assert PyInputBase.__mro__ == (PyInputBase, object)
