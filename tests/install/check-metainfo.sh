#!/usr/bin/env bash
# check-metainfo.sh <metainfo file>
#
# The AppStream metainfo as configured into the build, before any install:
# appstreamcli validate --pedantic --no-net must pass it with no error,
# warning or info (pedantic hints are shown, not failed), and it names no
# placeholder address. (The install test checks its release and desktop
# entry where they are installed.)
set -euo pipefail

metainfo=$1

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

[ -f "$metainfo" ] || { echo "FAIL: no $metainfo" >&2; exit 1; }
command -v appstreamcli >/dev/null || { echo "FAIL: appstreamcli is not installed (Debian's appstream)" >&2; exit 1; }

status=0
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || status=$?
echo "$out"
if [ "$status" -eq 0 ] && ! grep -qE '^ *[EWI]: ' <<<"$out"; then
    pass "appstreamcli validate --pedantic --no-net"
else
    fail "appstreamcli validate --pedantic --no-net (status $status)"
fi

# No web site or mail address of the project's own exists: nothing may point
# at a documentation domain in its place.
placeholders=$(grep -oiE '[^ <>"]*example\.(org|com|net)[^ <>"]*' "$metainfo" || true)
[ -z "$placeholders" ] && pass "no placeholder addresses" || fail "placeholder addresses: $placeholders"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "All metainfo checks passed."
