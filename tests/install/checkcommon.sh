# Sourced by check-install.sh and check-deb.sh: a work folder removed at exit
# (killing a program still running from it), pass/fail counting, and starting
# the program under test as a user would.

# new_work_folder NAME: sets $work to a new temporary folder.
new_work_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/quibbleton-$1.XXXXXX")
    pid=
    trap cleanup EXIT
}
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# start_and_keep_running PROGRAM FOLDER WHAT: starts PROGRAM from FOLDER,
# offscreen, with a home and XDG folders of its own. On a first start it shows
# a message box and waits; it must still be running two seconds later.
start_and_keep_running() {
    local program=$1 folder=$2 what=$3
    local home=$work/home
    mkdir -p "$home/config" "$home/data" "$home/cache" "$home/state" "$folder"
    mkdir -m 700 "$work/runtime"
    (
        cd "$folder"
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
            HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
            XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$work/runtime" \
            QT_QPA_PLATFORM=offscreen "$program"
    ) >"$work/run.log" 2>&1 &
    pid=$!
    local alive=1
    for _ in $(seq 20); do # about two seconds
        sleep 0.1
        kill -0 "$pid" 2>/dev/null || { alive=0; break; }
    done
    if [ "$alive" -eq 1 ]; then
        kill -TERM "$pid"
        wait "$pid" 2>/dev/null || true
        pid=
        pass "$what started and kept running"
    else
        local status=0
        wait "$pid" || status=$?
        pid=
        fail "$what ended by itself (exit status $status)"
    fi
    if [ -s "$work/run.log" ]; then
        echo "--- the program's output:"
        cat "$work/run.log"
    fi
}

# finish WHAT: the verdict of all checks.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "All $1 checks passed."
}
