# Sourced by ./gallery, ./test and ./bench: makes sure .venv holds Python 3.13
# with the pinned packages and the freshly built package. Every step is
# skipped when its inputs have not changed, so a second run costs little.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VENV="$ROOT/.venv"
PY="$VENV/bin/python"

say() { printf '[velkin] %s\n' "$*" >&2; }

python_ok() {  # python_ok BIN MINOR_MIN MINOR_MAX
    "$1" -c "import sys, venv, ensurepip; sys.exit(not ((3, $2) <= sys.version_info[:2] <= (3, $3)))" 2>/dev/null
}

find_python() {
    local c
    for c in python3.13 "$HOME"/.pyenv/versions/3.13*/bin/python3.13 /usr/local/bin/python3.13 /usr/bin/python3.13; do
        if python_ok "$c" 13 13; then echo "$c"; return 0; fi
    done
    if command -v apt-get >/dev/null 2>&1 && [ "$(id -u)" = 0 ]; then
        say "installing Python 3.13 with apt-get"
        if apt-get update -qq >/dev/null 2>&1 &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq python3.13 python3.13-venv python3.13-dev >/dev/null 2>&1 &&
            python_ok python3.13 13 13; then
            echo python3.13; return 0
        fi
    fi
    for c in python3.14 python3.12 python3.11 python3; do
        if python_ok "$c" 11 99; then
            say "WARNING: Python 3.13 is not available here; falling back to $("$c" --version 2>&1)"
            echo "$c"; return 0
        fi
    done
    say "no Python >= 3.11 found"; return 1
}

stamp_of() { sha1sum "$@" 2>/dev/null | sha1sum | cut -d' ' -f1; }

ensure_venv() {
    if [ ! -x "$PY" ] || ! "$PY" -c 'import sys' 2>/dev/null; then
        local base; base=$(find_python)
        say "creating .venv with $("$base" --version 2>&1)"
        rm -rf "$VENV"
        "$base" -m venv "$VENV"
        "$PY" -m pip install -q --upgrade pip >/dev/null
    fi
    local want; want=$(stamp_of "$ROOT/requirements.txt")
    if [ "$(cat "$VENV/.requirements-stamp" 2>/dev/null)" != "$want" ]; then
        say "installing pinned packages"
        "$PY" -m pip install -q -r "$ROOT/requirements.txt"
        echo "$want" > "$VENV/.requirements-stamp"
    fi
}

ensure_qt_runs() {
    # Qt's offscreen platform still needs a few system libraries and a font.
    if QT_QPA_PLATFORM=offscreen "$PY" -c 'from PySide6.QtWidgets import QApplication; QApplication([])' >/dev/null 2>&1; then
        return 0
    fi
    if command -v apt-get >/dev/null 2>&1 && [ "$(id -u)" = 0 ]; then
        say "installing the system libraries Qt needs"
        apt-get update -qq >/dev/null 2>&1 || true
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libegl1 libgl1 libxkbcommon0 libfontconfig1 \
            libdbus-1-3 fonts-dejavu-core >/dev/null 2>&1 || true
    fi
}

ensure_build() {
    local sources want
    sources=$(cd "$ROOT" && find core material services tests/layer CMakeLists.txt pyproject.toml -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.map' -o -name '*.py' -o -name '*.svg' -o -name 'CMakeLists.txt' -o -name 'pyproject.toml' \) \
        -not -path '*/__pycache__/*' | sort)
    want=$(cd "$ROOT" && stamp_of $sources)
    if [ "$(cat "$VENV/.build-stamp" 2>/dev/null)" != "$want" ] || ! "$PY" -c 'import velkin.material.pagination.ostrikel' 2>/dev/null; then
        say "building (incremental)"
        (cd "$ROOT" && "$PY" -m pip install -q --no-build-isolation --no-deps .)
        echo "$want" > "$VENV/.build-stamp"
    fi
}

ensure_venv
ensure_qt_runs
ensure_build
export QT_API=pyside6
