#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and
# runs each for SECONDS:
#   fuzz/run.sh SECONDS [target...]      targets: buzzwordfile squarelines clientmessage (default: all)
# The build goes to build-fuzz (or $QUIBBLETON_FUZZ_BUILD). Inputs the fuzzer
# finds interesting collect in the build folder, starting from fuzz/corpus;
# an input that makes a target fail is copied to fuzz/regressions/<target>/,
# where the ordinary test run replays it from then on. Exits non-zero when a
# target failed.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
all_targets=(buzzwordfile squarelines clientmessage)

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [${all_targets[*]}]" >&2
    exit 2
fi
seconds=$1
shift
targets=("$@")
((${#targets[@]})) || targets=("${all_targets[@]}")
targets=("${targets[@]#fuzz_}")
for target in "${targets[@]}"; do
    [ -d "$top/fuzz/corpus/$target" ] || { echo "unknown fuzz target: $target" >&2; exit 2; }
done

build=${QUIBBLETON_FUZZ_BUILD:-$top/build-fuzz}
CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUIBBLETON_BUILD_FUZZ=ON -DQUIBBLETON_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

failed=()
for target in "${targets[@]}"; do
    work="$build/fuzz-work/$target"
    regressions="$top/fuzz/regressions/$target"
    mkdir -p "$work/corpus" "$work/artifacts" "$regressions"
    log="$work/last-run.log"
    echo "Fuzzing $target for ${seconds}s (log: $log)"
    status=0
    # Only the first corpus folder is written to, so the checked-in seeds stay as they are.
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
        "$work/corpus" "$top/fuzz/corpus/$target" "$regressions" >"$log" 2>&1 || status=$?

    # libFuzzer ends a full run with "Done N runs"; after a failure the last
    # progress line ("#N ...") tells how far it got.
    runs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -n1 | awk '{print $2}' || true)
    [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*' "$log" | tail -n1 | tr -d '#' || true)
    kept=()
    for artifact in "$work"/artifacts/crash-* "$work"/artifacts/leak-* "$work"/artifacts/timeout-* \
        "$work"/artifacts/oom-*; do
        [ -f "$artifact" ] || continue
        # A saved input that still fails is found again at start-up; keep one copy.
        saved="fuzz/regressions/$target/$(basename "$artifact")"
        for existing in "$regressions"/*; do
            if [ -f "$existing" ] && cmp -s "$artifact" "$existing"; then
                saved="fuzz/regressions/$target/$(basename "$existing")"
                break
            fi
        done
        [ -e "$top/$saved" ] || cp "$artifact" "$top/$saved"
        kept+=("$saved")
        rm "$artifact"
    done
    if ((status != 0 || ${#kept[@]})); then
        failed+=("$target")
        echo "fuzz_$target FAILED (exit status $status) after ${runs:-?} runs; input kept: ${kept[*]:-none}"
        # The sanitizer or check report and the stack.
        grep -E -A40 'ERROR|fuzz check failed|deadly signal|runtime error' "$log" | head -n 60 || tail -n 40 "$log"
    else
        echo "fuzz_$target: ${runs:-?} runs in ${seconds}s, no failures"
    fi
done

if ((${#failed[@]})); then
    echo "Fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
