"""No source takes pybind11's or CPython's strict text conversion: text crosses C++ through
`vk::utf8` and `vk::text` (and the std::string conversion they back) only."""
import os
import re

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONVERSIONS = os.path.join("core", "src", "text.cpp")


def sources():
    for top in ("core", "material"):
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(folder, name)
                    if not path.endswith(CONVERSIONS):
                        yield os.path.relpath(path, ROOT)


# Spellings of a strict conversion between a C++ string and a str.
STRICT = [
    r"PyUnicode_AsUTF8\w*\(",
    r"PyUnicode_FromString(AndSize)?\(",
    r"PyUnicode_DecodeUTF8\([^;]*(nullptr|NULL)\)",
    r"PyErr_SetString\([^,]+,\s*[^\s\"]",
    r"PyFile_WriteString\(\s*[^\s\"]",
    r"py::str\(\s*std::",
    r"py::str\([^;]*\.c_str\(\)",
    r"std::string\s*\(\s*py::str\b",
    r"std::string\s+\w+\s*=\s*py::str\(",
    r"static_cast<std::string>\(",
]


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


# Functions anywhere that give a C++ string.
TEXT_FUNCTIONS = {
    name
    for path in sources()
    for name in re.findall(r"^(?:inline\s+)?(?:const\s+)?std::string\s+(?:[\w:]+::)?(\w+)\(", read(path), re.M)
}


def strict_uses(path):
    text = read(path)
    found = [m.group(0) for pattern in STRICT for m in re.finditer(pattern, text)]
    # A C++ string (a variable or a function's result) turned into a py::str.
    texts = TEXT_FUNCTIONS | set(re.findall(r"std::string&?\s+(\w+)\s*[=({;,)]", text))
    for m in re.finditer(r"py::str\(\s*([\w:.>-]+)", text):
        if re.split(r"::|\.|->", m.group(1))[-1] in texts:
            found.append(m.group(0))
    return found


@pytest.mark.parametrize("path", sorted(sources()))
def test_no_strict_text_conversion(path):
    assert strict_uses(path) == []
