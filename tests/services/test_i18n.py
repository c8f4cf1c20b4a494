import pytest

from velkin.i18n.use_translation import i18n, translate


@pytest.mark.parametrize("language, text, expected", [
    ("en", "Next page", "Next page"),
    ("fr", "Next page", "Page suivante"),
    ("vi", "Go to page {page}", "Đi tới trang {page}"),
    ("fr", lambda: "Last page", "Dernière page"),
    ("fr", "Not a known text", "Not a known text"),
    ("vi", lambda: "Untranslated", "Untranslated"),
])
def test_translate(language, text, expected):
    i18n.set_language(language)
    assert translate(text) == expected


def test_set_language_emits_once_per_switch():
    calls = []

    def on_changed(*args):
        calls.append(args)

    i18n.langChanged.connect(on_changed)
    try:
        assert i18n.language == "en"
        i18n.set_language("en")
        i18n.set_language("vi")
        assert (i18n.language, calls) == ("vi", [()])
        with pytest.raises(ValueError, match="xx"):
            i18n.set_language("xx")
        assert (i18n.language, calls) == ("vi", [()])
    finally:
        i18n.langChanged.disconnect(on_changed)
