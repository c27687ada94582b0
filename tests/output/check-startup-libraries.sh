#!/usr/bin/env bash
# The program starts without libcups: it is loaded when the first sheet is
# printed (src/output/cupslibrary.h). Linked in, libcups and the libraries it
# needs would be loaded at every start.
#   check-startup-libraries.sh <program>
set -euo pipefail
program=$1
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if ! grep -q '^libQt6Core\.so' <<<"$needed"; then
    echo "FAIL: could not read the libraries $program needs:" >&2
    echo "$needed" >&2
    exit 1
fi
if grep '^libcups\.so' <<<"$needed"; then
    echo "FAIL: $program is linked with libcups" >&2
    exit 1
fi
echo "PASS: $program starts without libcups"
