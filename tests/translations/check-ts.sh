#!/usr/bin/env bash
# The checked-in translations against the sources: lupdate is run over src/
# into temporary copies of every .ts file, and the check fails on any lupdate
# warning (a text it cannot extract, such as tr() without a context), on any
# difference between a copy and its checked-in file (a text added, changed or
# dropped in the sources and not in the file), and on any message in the file
# that is unfinished, vanished, obsolete or has an empty translation.
# The same lupdate command brings the files up to date (then translate what is
# new, with Qt Linguist or by hand):
#   lupdate -no-obsolete -locations none src -ts translations/quibbleton_de.ts translations/quibbleton_fr.ts
#   lupdate -no-obsolete -locations none -pluralonly src -ts translations/quibbleton_en.ts
# usage: check-ts.sh LUPDATE SOURCE-DIR
set -euo pipefail

lupdate=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

shopt -s nullglob
ts_files=("$top"/translations/quibbleton_*.ts)
((${#ts_files[@]} >= 2)) || { echo "FAIL: no translations in $top/translations" >&2; exit 1; }

copies=()
plurals=()
for ts in "${ts_files[@]}"; do
    cp "$ts" "$work/"
    # English holds the plural forms only.
    case $ts in
    *_en.ts) plurals+=("$work/$(basename "$ts")") ;;
    *) copies+=("$work/$(basename "$ts")") ;;
    esac
done

# lupdate names files relative to the working folder: run it where the check-in was made.
(cd "$top" && "$lupdate" -no-obsolete -locations none src -ts "${copies[@]}") >"$work/lupdate.out" 2>"$work/lupdate.err" ||
    fail "lupdate ended with status $?"
if ((${#plurals[@]} > 0)); then
    (cd "$top" && "$lupdate" -no-obsolete -locations none -pluralonly src -ts "${plurals[@]}") >>"$work/lupdate.out" 2>>"$work/lupdate.err" ||
        fail "lupdate -pluralonly ended with status $?"
fi
if [ -s "$work/lupdate.err" ]; then
    fail "lupdate warned:"
    sed 's/^/    /' "$work/lupdate.err" >&2
fi

for ts in "${ts_files[@]}"; do
    name=$(basename "$ts")
    if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
        fail "translations/$name does not match the sources; run lupdate as above and translate what is new:"
        sed -n '1,60p' "$work/$name.diff" >&2
    fi
    # Messages are written one element a line by lupdate: count the open ones.
    for unfinished in 'type="unfinished"' 'type="vanished"' 'type="obsolete"' '<translation></translation>' \
        '<numerusform></numerusform>' '<translation/>' '<numerusform/>'; do
        count=$(grep -c -- "$unfinished" "$ts" || true)
        ((count == 0)) || fail "translations/$name has $count message(s) with $unfinished"
    done
    messages=$(grep -c '<message' "$ts" || true)
    echo "translations/$name: $messages messages"
done

((failed == 0)) && echo "PASS: every text of the sources is translated in ${#ts_files[@]} languages"
exit "$failed"
