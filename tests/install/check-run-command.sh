#!/usr/bin/env bash
# check-run-command.sh <source dir> <clone folder>
#
# The README's run command as a new user meets it: a clean copy of the
# sources, a fresh home, no display. It must build the program and nothing
# else (no tests, benchmarks or fuzzers), then say in one line how to start
# it and end with status 0.
#
# The copy always lands in the same folder, so ccache (when installed) finds
# the program's objects of the last run and only the first run compiles.
set -euo pipefail

sources=$1 clone=$2

source "$(dirname "${BASH_SOURCE[0]}")/checkcommon.sh"
new_work_folder run-command

rm -rf "$clone"
mkdir -p "$clone"
# What a clone holds: the tracked files (and new ones not ignored) as they are now.
if git -C "$sources" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$sources" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -xf - -C "$clone"
else
    (cd "$sources" && tar --exclude='./build' --exclude='./build-*' -cf - .) | tar -xf - -C "$clone"
fi
trap 'cleanup; rm -rf "$clone"' EXIT

launcher=()
if command -v ccache >/dev/null; then
    launcher=(CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR="$(ccache -k cache_dir)")
fi
home=$work/home
mkdir -p "$home"
status=0
started=$(date +%s)
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    -u QT_QPA_PLATFORM -u CMAKE_BUILD_PARALLEL_LEVEL HOME="$home" "${launcher[@]}" \
    bash "$clone/scripts/setup.sh" >"$work/run.log" 2>&1 || status=$?
echo "the run command took $(($(date +%s) - started)) s"

program=$clone/build/src/quibbleton
[ "$status" -eq 0 ] && pass "exit status 0" || { cat "$work/run.log"; fail "exit status $status"; }
last=$(tail -n 1 "$work/run.log")
echo "its last line: $last"
[ "$last" = "Built $program; no display here: start it from a desktop session with $program" ] ||
    fail "the last line does not say how to start the program"
if grep -qiE 'could not connect to display|Aborted|core dumped' "$work/run.log"; then
    fail "the program was started without a display"
fi
[ -x "$program" ] && pass "the program is built" || fail "no $program"
built_tests=$(find "$clone/build" -type f -perm -u+x \( -name 'tst_*' -o -name 'bench_*' -o -name 'fuzz_*' \) | head)
[ -z "$built_tests" ] && pass "no test, benchmark or fuzzer built" || fail "also built: $built_tests"

finish "run command"
