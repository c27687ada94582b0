#!/usr/bin/env bash
# check-deb.sh <cmake> <cpack> <source dir> <package build dir> <version> <hardened|plain> [cmake setting...]
#
# Builds the Debian package as a packager does: a build of the program alone
# (no tests) in <package build dir>, configured from <source dir> with the
# given settings of the build under test, then CPack there. Checks its
# control fields and contents with dpkg-deb, its program with
# hardening-check, runs lintian --pedantic on it (no tag allowed),
# unpacks it into a temporary folder and starts the program from there.
#
# The package build stays between runs, so only the first one compiles.
set -euo pipefail

cmake=$1 cpack=$2 source=$3 build=$4 version=$5 flags=$6
shift 6
settings=("$@")

source "$(dirname "${BASH_SOURCE[0]}")/checkcommon.sh"
new_work_folder deb

# --- Build it ----------------------------------------------------------------------
# A package's program is hardened, or the configuring fails (never quietly
# left without the flags); the instrumented builds make one without them.
hardening=OFF
[ "$flags" != hardened ] || hardening=ON
if ! "$cmake" -S "$source" -B "$build" "${settings[@]}" -DQUIBBLETON_BUILD_TESTS=OFF \
    -DQUIBBLETON_BUILD_BENCH=OFF -DQUIBBLETON_BUILD_FUZZ=OFF -DQUIBBLETON_HARDENING=$hardening \
    >"$work/configure.log" 2>&1; then
    cat "$work/configure.log"
    echo "FAIL: configuring the package's build" >&2
    exit 1
fi
if ! "$cmake" --build "$build" --parallel "$(nproc)" >"$work/build.log" 2>&1; then
    tail -n 100 "$work/build.log"
    echo "FAIL: building the package's build" >&2
    exit 1
fi
# The package's build is the program's alone: no test program is compiled for it.
built_tests=$(find "$build" -type f -perm -u+x \( -name 'tst_*' -o -name 'bench_*' -o -name 'fuzz_*' \) | head)
[ -z "$built_tests" ] && pass "the package's build has no test programs" || fail "the package's build holds: $built_tests"
if ! (cd "$work" && env -u DESTDIR "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") \
    >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
deb=$work/out/quibbleton_${version}_amd64.deb
if [ ! -f "$deb" ]; then
    ls -l "$work/out" >&2 || true
    echo "FAIL: no quibbleton_${version}_amd64.deb" >&2
    exit 1
fi
pass "built $(basename "$deb")"

# --- Control fields ------------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quibbleton ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
# From dpkg-shlibdeps (versioned), and what no linker sees.
for needed in 'libqt6widgets6 (>=' 'libqt6printsupport6 (>=' 'libqt6svg6 (>=' 'libc6 (>=' \
    'libqt6websockets6 (>=' 'libqt6httpserver6 (>=' 'libqrencode4 (>=' \
    qt6-qpa-plugins fonts-liberation2 libthai0 libmagic1; do
    grep -qF "$needed" <<<"$depends" || fail "Depends lacks '$needed'"
done
# Faces only some lists need, and Wayland's plugin: recommended, not required.
recommends=$(field Recommends)
echo "Recommends: $recommends"
for font in fonts-noto-core fonts-wqy-microhei fonts-symbola fonts-noto-cjk qt6-wayland qt6-translations-l10n; do
    ! grep -qF "$font" <<<"$depends" || fail "Depends names $font"
done
for recommended in fonts-noto-core fonts-wqy-microhei fonts-symbola qt6-wayland qt6-translations-l10n; do
    grep -qF "$recommended" <<<"$recommends" || fail "Recommends lacks '$recommended'"
done
# The set-up script installs the same faces the package recommends.
setup=$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh
for font in $(tr ', ' '\n\n' <<<"$recommends" | grep '^fonts-\|^qt6-translations'); do
    grep -qE "^[^#]*\b$font\b" "$setup" || fail "scripts/setup.sh does not install $font"
done
[ -n "$(field Description)" ] || fail "no Description"
pass "control fields"

# --- Contents: every file owned by root ----------------------------------------------
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/quibbleton ./usr/share/applications/org.example.Quibbleton.desktop \
    ./usr/share/metainfo/org.example.Quibbleton.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.example.Quibbleton.svg \
    ./usr/share/icons/hicolor/32x32/apps/org.example.Quibbleton.png \
    ./usr/share/doc/quibbleton/copyright ./usr/share/doc/quibbleton/changelog.gz \
    ./usr/share/man/man1/quibbleton.1.gz; do
    grep -qE " ${path//./\\.}\$" <<<"$contents" || fail "the package lacks $path"
done
if awk '{print $2}' <<<"$contents" | grep -vqx 'root/root'; then
    fail "files not owned by root/root"
fi
pass "contents"

# --- Unpacked: a stripped binary ------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin/quibbleton
[ -x "$bin" ] || fail "usr/bin/quibbleton is not executable"
if readelf -S "$bin" | grep -qE '\.(symtab|debug_info)\b'; then
    fail "usr/bin/quibbleton is not stripped"
else
    pass "stripped binary"
fi
zcat "$root/usr/share/doc/quibbleton/changelog.gz" | head -1 | grep -qF "quibbleton ($version)" ||
    fail "the changelog does not start with version $version"
zcat "$root/usr/share/man/man1/quibbleton.1.gz" | grep -qE "^\.TH .*\"Quibbleton $version\"" ||
    fail "the manual page does not name version $version"
# The project has no web site or mail address of its own: no control field,
# the copyright or the changelog points at a documentation domain instead
# (the metainfo is checked so by appstream_metainfo).
placeholders=$({
    dpkg-deb --field "$deb"
    cat "$root/usr/share/doc/quibbleton/copyright"
    zcat "$root/usr/share/doc/quibbleton/changelog.gz"
} | grep -oiE '[^ <>"]*example\.(org|com|net)[^ <>"]*' || true)
[ -z "$placeholders" ] && pass "no placeholder addresses" || fail "placeholder addresses: $placeholders"
[ "$("$bin" --version)" = "Quibbleton $version" ] || fail "--version says '$("$bin" --version)'"

# --- Built as Debian builds: hardened, no RUNPATH --------------------------------------
if readelf -d "$bin" | grep -qE '\((RUNPATH|RPATH)\)'; then
    fail "usr/bin/quibbleton has $(readelf -d "$bin" | grep -E '\((RUNPATH|RPATH)\)')"
else
    pass "no RUNPATH"
fi
# What Debian 12's dpkg-buildflags gives. hardening-check also asks for stack
# clash protection and control-flow integrity, which those flags leave out,
# so its overall verdict is not the test.
# A sanitizer build (or one configured without them) has none of these
# flags: its package is checked for everything else.
if [ "$flags" = hardened ]; then
    hardening-check "$bin" >"$work/hardening.log" 2>&1 || true
    cat "$work/hardening.log"
    hardened=1
    for protection in 'Position Independent Executable: yes' 'Stack protected: yes' \
        'Fortify Source functions: yes' 'Read-only relocations: yes' 'Immediate binding: yes'; do
        grep -qF "$protection" "$work/hardening.log" || { fail "hardening-check: not '$protection'"; hardened=0; }
    done
    [ "$hardened" -eq 0 ] || pass "hardening-check: PIE, stack protector, fortify, RELRO, BIND_NOW"
else
    echo "not checked: hardening flags (this build is made without them)"
fi

# --- lintian, pedantic: not a single tag ---------------------------------------------
lintian_status=0
lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic "$deb" \
    >"$work/lintian.log" 2>&1 || lintian_status=$?
cat "$work/lintian.log"
if [ "$lintian_status" -eq 0 ] && ! grep -qE '^[EWIPX]: ' "$work/lintian.log"; then
    pass "lintian --pedantic: no tags"
else
    fail "lintian --pedantic (status $lintian_status)"
fi

# --- Start the unpacked program -------------------------------------------------------
start_and_keep_running "$bin" "$work" "the unpacked program"

finish package
