#!/usr/bin/env bash
# check-install.sh <cmake> <build dir> <source dir> <app id> <version>
#
# Installs the build into a temporary prefix, checks every file a desktop
# needs, runs the freedesktop and AppStream validators on them, and starts
# the installed program from another folder with its own home.
set -euo pipefail

cmake=$1 build=$2 source=$3 id=$4 version=$5

source "$(dirname "${BASH_SOURCE[0]}")/checkcommon.sh"
new_work_folder install

prefix=$work/prefix
# cmake --install rewrites the build's install_manifest.txt; keep the one a
# real install left there, so it still lists what that install put where.
manifest=$build/install_manifest.txt
had_manifest=0
[ ! -f "$manifest" ] || { cp -p "$manifest" "$work/manifest"; had_manifest=1; }
# An inherited DESTDIR would send the files somewhere else.
install_status=0
env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || install_status=$?
if [ "$had_manifest" -eq 1 ]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
[ "$install_status" -eq 0 ] || { cat "$work/install.log"; echo "FAIL: cmake --install" >&2; exit 1; }

# --- The files ---------------------------------------------------------------
bin=$prefix/bin/quibbleton
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor
sizes=(16 32 48 128)

expected=("$bin" "$desktop" "$metainfo" "$icons/scalable/apps/$id.svg")
for size in "${sizes[@]}"; do
    expected+=("$icons/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
    if [ -f "$file" ]; then pass "installed ${file#"$prefix"/}"; else fail "missing ${file#"$prefix"/}"; fi
done
[ -x "$bin" ] || fail "bin/quibbleton is not executable"

# The scalable icon is the program's own 128 px drawing.
cmp -s "$source/art/icon-128.svg" "$icons/scalable/apps/$id.svg" ||
    fail "the scalable icon is not art/icon-128.svg"

# --- The PNG icons: signature and size from the IHDR header -------------------
png_size() {
    local bytes
    read -r -a bytes < <(od -An -v -w24 -tu1 -N24 "$1")
    [ "${#bytes[@]}" -eq 24 ] || return 1
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || return 1
    [ "${bytes[*]:12:4}" = "73 72 68 82" ] || return 1 # "IHDR"
    local w=$(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] ))
    local h=$(( (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))
    echo "${w}x$h"
}
for size in "${sizes[@]}"; do
    png=$icons/${size}x$size/apps/$id.png
    [ -f "$png" ] || continue
    got=$(png_size "$png") || { fail "${size}x$size icon is not a PNG"; continue; }
    if [ "$got" = "${size}x$size" ]; then pass "${size}x$size icon is $got"; else fail "${size}x$size icon is $got"; fi
done

# --- The desktop entry ----------------------------------------------------------
if [ -f "$desktop" ]; then
    if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then
        pass "desktop-file-validate"
    else
        echo "$out"
        fail "desktop-file-validate"
    fi
    # StartupWMClass is the X class of the program's windows (its application name).
    # %f: a file manager offers "Open with Quibbleton" for a text file and
    # passes it on as the list to open.
    for line in "Name=Quibbleton" "Icon=$id" "Exec=quibbleton %f" "MimeType=text/plain;" "Categories=Office;" \
        "StartupWMClass=Quibbleton"; do
        grep -qxF "$line" "$desktop" || fail "desktop entry lacks '$line'"
    done
fi

# --- The AppStream metainfo -------------------------------------------------------
if [ -f "$metainfo" ]; then
    # Offline: nothing is fetched. Errors and warnings fail the validator;
    # infos fail here too, pedantic hints do not.
    if out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) &&
        ! grep -qE '^ *[EWI]: ' <<<"$out"; then
        echo "$out"
        pass "appstreamcli validate"
    else
        echo "$out"
        fail "appstreamcli validate"
    fi
    grep -qF "<release version=\"$version\"" "$metainfo" ||
        fail "metainfo does not name release $version"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
fi
# The whole tree as a software centre sees it: metainfo, desktop entry and icon together.
if out=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1) &&
    ! grep -qE '^ *[EWI]: ' <<<"$out"; then
    echo "$out"
    pass "appstreamcli validate-tree"
else
    echo "$out"
    fail "appstreamcli validate-tree"
fi

# --- Start the installed program ----------------------------------------------------
# From an unrelated folder.
start_and_keep_running "$bin" "$work/elsewhere" "the installed program"

finish install
