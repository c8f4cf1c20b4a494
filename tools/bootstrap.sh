# Sourced by ./gallery, ./test, bench/run and the tools: makes sure .venv
# holds Python 3.13 with the pinned packages and the freshly built package.
# Every step is skipped when its inputs have not changed, so a second run
# costs little. The set-up runs under a lock on the checkout, released before
# the caller goes on, so two commands at once wait for each other's set-up
# instead of building into the same folders, yet can run their tests together.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VENV="$ROOT/.venv"
PY="$VENV/bin/python"
# ./test's incremental build; `pip install .` and `pip wheel .` build in a
# temporary folder of their own.
BUILD_DIR="$ROOT/build/dev"
SETUP_LOCK="$ROOT/build/.setup.lock"

say() { printf '[velkin] %s\n' "$*" >&2; }

# hold_lock FILE VAR WHAT: takes the flock on FILE, keeping its descriptor in
# VAR; when another process holds it, says so and waits.
hold_lock() {
    local fd
    mkdir -p "$(dirname "$1")"
    exec {fd}>>"$1"
    printf -v "$2" '%s' "$fd"
    if ! flock -n "$fd"; then
        say "$3; waiting"
        flock "$fd"
    fi
}

release_lock() {  # release_lock VAR
    local fd=${!1}
    [ -n "$fd" ] || return 0
    flock -u "$fd"
    exec {fd}>&-
    printf -v "$1" '%s' ""
}

# The set-up lock nests: steps that install something take it again, and only
# the outermost release lets it go.
SETUP_LOCK_FD=""
SETUP_LOCK_DEPTH=0
setup_lock() {
    SETUP_LOCK_DEPTH=$((SETUP_LOCK_DEPTH + 1))
    [ "$SETUP_LOCK_DEPTH" -eq 1 ] || return 0
    hold_lock "$SETUP_LOCK" SETUP_LOCK_FD "another ./test or ./gallery is setting up this checkout"
}
setup_unlock() {
    [ "$SETUP_LOCK_DEPTH" -gt 0 ] || return 0
    SETUP_LOCK_DEPTH=$((SETUP_LOCK_DEPTH - 1))
    [ "$SETUP_LOCK_DEPTH" -eq 0 ] || return 0
    release_lock SETUP_LOCK_FD
}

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
    # The modules use the C API of Python 3.13.
    for c in python3.14 python3; do
        if python_ok "$c" 13 99; then
            say "WARNING: Python 3.13 is not available here; falling back to $("$c" --version 2>&1)"
            echo "$c"; return 0
        fi
    done
    say "no Python >= 3.13 found"; return 1
}

stamp_of() { sha1sum "$@" 2>/dev/null | sha1sum | cut -d' ' -f1; }

ensure_venv() {
    if [ ! -x "$PY" ] || ! "$PY" -c 'import sys' 2>/dev/null; then
        local base; base=$(find_python)
        say "first run: creating .venv with $("$base" --version 2>&1); the set-up and the first build take a few minutes"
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

# Passes pip's output through to LOG and shows only the build tool's steps:
# one line each, or one line redrawn in place on a terminal.
build_progress() {  # build_progress LOG
    local line shown=0
    : > "$1"
    while IFS= read -r line; do
        printf '%s\n' "$line" >> "$1"
        if [[ "$line" =~ ^[[:space:]]*\[([0-9]+)/([0-9]+)\]\ (.*)$ ]]; then
            local step="[velkin] building ${BASH_REMATCH[1]}/${BASH_REMATCH[2]}: ${BASH_REMATCH[3]##*[ /]}"
            if [ -t 2 ]; then printf '\r\033[K%s' "$step" >&2; shown=1; else printf '%s\n' "$step" >&2; fi
        fi
    done
    if [ "$shown" = 1 ]; then printf '\n' >&2; fi
}

ensure_build() {
    local sources want log="$ROOT/build/dev.log" started=$SECONDS status=0
    sources=$(cd "$ROOT" && find core material services tests/layer CMakeLists.txt pyproject.toml LICENSE -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.map' -o -name '*.py' -o -name '*.pyi' -o -name 'py.typed' -o -name '*.svg' \
        -o -name '*.png' -o -name 'CMakeLists.txt' -o -name 'pyproject.toml' -o -name 'LICENSE' \) \
        -not -path '*/__pycache__/*' | sort)
    want=$(cd "$ROOT" && stamp_of $sources)
    if [ "$(cat "$VENV/.build-stamp" 2>/dev/null)" != "$want" ] || ! "$PY" -c 'import velkin.material.pagination.ostrikel' 2>/dev/null; then
        if [ -f "$BUILD_DIR/CMakeCache.txt" ]; then
            say "building (incremental)"
        else
            say "building every module (the first build takes a few minutes)"
        fi
        mkdir -p "$BUILD_DIR"
        (cd "$ROOT" && "$PY" -m pip install -v --no-build-isolation --no-deps -C build-dir="$BUILD_DIR" .) 2>&1 |
            build_progress "$log" || status=$?
        if [ "$status" -ne 0 ]; then
            cat "$log" >&2
            say "the build failed (its output is above and in build/dev.log)"
            exit "$status"
        fi
        say "built in $((SECONDS - started)) s"
        echo "$want" > "$VENV/.build-stamp"
    fi
}

setup_lock
ensure_venv
ensure_qt_runs
ensure_build
setup_unlock
export QT_API=pyside6
