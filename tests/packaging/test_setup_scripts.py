"""The set-up scripts: one set-up at a time per checkout, exact library checks, a quiet display probe."""
import fcntl
import os
import subprocess
import sys

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# What a sanitized run exports would make the set-up import the sanitized build without its runtime.
ENV = {k: v for k, v in os.environ.items()
       if k not in ("LD_PRELOAD", "PYTHONPATH", "PYTHONMALLOC", "ASAN_OPTIONS", "UBSAN_OPTIONS")}


def test_a_second_setup_waits_for_the_first_and_says_so():
    lock = os.path.join(ROOT, "build", ".setup.lock")
    os.makedirs(os.path.dirname(lock), exist_ok=True)
    # Whether the set-up let go of the lock is seen in its own open files: another test run may hold it by now.
    script = ('source tools/bootstrap.sh; for fd in /proc/$$/fd/*; do [ "$(readlink "$fd")" != "$(realpath "$SETUP_LOCK")" ] || '
              'exit 1; done; echo "set up; lock free"')
    with open(lock, "a") as first:
        fcntl.flock(first, fcntl.LOCK_EX)
        second = subprocess.Popen(["bash", "-c", script], cwd=ROOT, env=ENV, text=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            assert second.stderr.readline() == (
                "[velkin] another ./test or ./gallery is setting up this checkout; waiting\n")
            assert second.poll() is None
        except BaseException:
            second.kill()
            raise
    out, err = second.communicate(timeout=600)
    assert second.returncode == 0, err
    # It set up once the first let go, and let go itself before its caller went on.
    assert out == "set up; lock free\n"


def run_display(function_call, path_first=None, drop=(), **env):
    environment = {k: v for k, v in dict(ENV, PY=sys.executable, **env).items() if k not in drop}
    if path_first:
        environment["PATH"] = f"{path_first}{os.pathsep}{environment['PATH']}"
    return subprocess.run(["bash", "-c", f"set -euo pipefail; source tools/display.sh; {function_call}"],
                          cwd=ROOT, env=environment, capture_output=True, text=True, timeout=120)


LISTED = r'printf "\tlibxcb-cursor.so.0 (libc6,x86-64) => /usr/lib/libxcb-cursor.so.0\n"'
# Far more than a pipe holds, so a reader that stops early kills the writer with SIGPIPE.
OTHERS = r'yes "	libother.so.1 (libc6,x86-64) => /usr/lib/libother.so.1" | head -n 50000'


@pytest.mark.parametrize("listing, missing", [
    (f"{LISTED}\n{OTHERS}", False),
    (f"{OTHERS}\n{LISTED}", False),
    (OTHERS, True),
    (r'printf "\tlibxcb-cursor.so.0.1 (libc6,x86-64) => /usr/lib/libxcb-cursor.so.0.1\n"', True),
], ids=["listed first", "listed last", "absent", "another version"])
def test_the_xcb_cursor_check_reads_the_whole_library_cache(tmp_path, listing, missing):
    fake = tmp_path / "ldconfig"
    fake.write_text(f"#!/bin/sh\n{listing}\n")
    fake.chmod(0o755)
    done = run_display("qt_missing_libs xcb", path_first=tmp_path)
    assert done.returncode == 0, done.stderr
    assert ("libxcb-cursor.so.0" in done.stdout.split()) == missing


def free_display():
    for number in range(99, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    pytest.skip("no free display number")


def test_the_display_probe_says_in_one_line_why_it_failed_and_nothing_else():
    display = free_display()
    done = run_display('if qt_opens_window; then echo opened; else echo "why: $QT_PROBE_ERROR"; fi',
                       drop=("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"), DISPLAY=display)
    assert done.stderr == ""
    assert done.stdout.startswith("why: qt.qpa.") and done.stdout.count("\n") == 1, done.stdout
