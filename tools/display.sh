# Sourced by ./gallery and ./test after tools/bootstrap.sh: makes sure Qt can
# open windows on the display at hand, installing the system libraries its
# platform plugin lacks where this user may (root with apt-get).

# The platform plugins Qt would try for this session, in order.
qt_platforms() {
    if [ -n "${QT_QPA_PLATFORM:-}" ]; then echo "${QT_QPA_PLATFORM%%:*}"; return; fi
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then echo wayland; fi
    if [ -n "${DISPLAY:-}" ]; then echo xcb; fi
}

# True when the dynamic linker's cache lists the soname $1. The cache is read
# whole before it is searched: piped into `grep -q`, ldconfig may be killed by
# SIGPIPE when grep stops early, and under pipefail the library would count as
# missing. Debian keeps ldconfig in /sbin, off a normal user's PATH.
has_library() {
    local ldconfig cache
    ldconfig=$(command -v ldconfig || echo /sbin/ldconfig)
    cache=$("$ldconfig" -p 2>/dev/null) || return 1
    [[ $'\n'"$cache" == *$'\n\t'"$1 "* ]]
}

qt_dir() { "$PY" -c 'import os, PySide6; print(os.path.join(os.path.dirname(PySide6.__file__), "Qt"))'; }

# Libraries (sonames) that the plugin for $1 and the Qt libraries it loads
# cannot find. The xcb plugin also opens libxcb-cursor at run time, which
# ldd cannot see.
qt_missing_libs() {
    local qt plugin lib
    qt=$(qt_dir)
    plugin="$qt/plugins/platforms/libq$1.so"
    [ -f "$plugin" ] || return 0
    {
        ldd "$plugin"
        for lib in $(ldd "$plugin" | awk -v q="$qt/lib/" 'index($3, q) == 1 { print $3 }'); do ldd "$lib"; done
        if [ "$1" = xcb ] && ! has_library libxcb-cursor.so.0; then
            echo "libxcb-cursor.so.0 => not found"
        fi
    } | awk '/=> not found/ { print $1 }' | sort -u
}

# Debian's package for a soname: libfoo.so.N is in libfooN, libfoo2.so.N in
# libfoo2-N, lower-cased.
deb_package_for() {
    local base version
    base=${1%%.so*}
    version=${1##*.so.}
    version=${version%%.*}
    base=$(echo "$base" | tr '[:upper:]' '[:lower:]')
    case "$base" in
        libglib-2.0|libgobject-2.0|libgthread-2.0) echo libglib2.0-0; return ;;
    esac
    if [[ "$base" =~ [0-9]$ ]]; then echo "$base-$version"; else echo "$base$version"; fi
}

may_install() { command -v apt-get >/dev/null 2>&1 && [ "$(id -u)" = 0 ]; }

# Under the set-up lock, so that two commands at once do not run apt-get
# against each other.
apt_install() {
    local status=0
    setup_lock
    apt-get update -qq >/dev/null 2>&1 || true
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null 2>&1 || status=$?
    setup_unlock
    return "$status"
}

# Installs, where it may, what the platform plugins of this session lack.
# Leaves the sonames still missing afterwards in QT_STILL_MISSING (empty when
# all is there) and the install command for them in QT_INSTALL_HINT.
ensure_qt_platform_libs() {
    local platform missing packages=() soname package
    QT_STILL_MISSING=""
    QT_INSTALL_HINT=""
    for platform in $(qt_platforms); do
        missing=$(qt_missing_libs "$platform")
        for soname in $missing; do packages+=("$(deb_package_for "$soname")"); done
    done
    [ "${#packages[@]}" -gt 0 ] || return 0
    mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)
    if may_install; then
        say "installing what Qt needs to open windows here: ${packages[*]}"
        if ! apt_install "${packages[@]}"; then
            for package in "${packages[@]}"; do apt_install "$package" || say "could not install $package"; done
        fi
    fi
    QT_STILL_MISSING=$(for platform in $(qt_platforms); do qt_missing_libs "$platform"; done | sort -u | tr '\n' ' ')
    QT_STILL_MISSING=${QT_STILL_MISSING% }
    QT_INSTALL_HINT="sudo apt-get install -y ${packages[*]}"
}

# True when Qt opens a window on this session's display; otherwise leaves in
# QT_PROBE_ERROR why not, in one line (the first one Qt printed).
qt_opens_window() {
    local out status=0
    out=$(mktemp)
    # The group's own stderr goes nowhere: Qt aborts when it cannot connect,
    # and bash's note of the killed probe would otherwise reach the terminal.
    { timeout 30 "$PY" -c '
import sys
from PySide6.QtWidgets import QApplication, QWidget
app = QApplication(sys.argv[:1])
w = QWidget(); w.show(); app.processEvents()
' >"$out" 2>&1; } 2>/dev/null || status=$?
    QT_PROBE_ERROR=""
    if [ "$status" -eq 124 ]; then
        QT_PROBE_ERROR="no window within 30 s"
    elif [ "$status" -ne 0 ]; then
        QT_PROBE_ERROR=$(grep -m1 . "$out" || echo "the probe exited with status $status")
    fi
    rm -f "$out"
    return "$status"
}

# For the end-to-end test on a real X server: Xvfb, xdotool and what the xcb
# plugin needs, installed where this user may. Without them the test skips.
ensure_x_test_tools() {
    if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
        if may_install; then
            say "installing Xvfb and xdotool for the gallery's X11 test"
            apt_install xvfb xdotool || say "could not install Xvfb and xdotool; the X11 test will be skipped"
        fi
    fi
    if command -v Xvfb >/dev/null 2>&1; then
        QT_QPA_PLATFORM=xcb ensure_qt_platform_libs
    fi
}

# For the screen reader's walk on a real accessibility bus: the AT-SPI bus
# and registry, a D-Bus session daemon, and pyatspi for the system's Python
# (the walker runs there), installed where this user may. Without them the
# test skips.
has_a11y_test_tools() {
    local launcher found=""
    for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$launcher" ] && found=1
    done
    [ -n "$found" ] && command -v dbus-daemon >/dev/null 2>&1 && command -v dbus-launch >/dev/null 2>&1 &&
        /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1
}

ensure_a11y_test_tools() {
    if has_a11y_test_tools; then return 0; fi
    if may_install; then
        say "installing the accessibility bus and pyatspi for the screen reader test"
        apt_install at-spi2-core python3-pyatspi dbus-x11 ||
            say "could not install at-spi2-core, python3-pyatspi and dbus-x11; the screen reader test will be skipped"
    fi
}
