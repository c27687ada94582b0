#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quibbleton and builds it, then:
#   scripts/setup.sh          builds the program alone and starts it (without
#                             a display: says how to start it, and ends)
#   scripts/setup.sh test     runs every test (ends with ctest's summary); first
#                             the same tests built with AddressSanitizer and
#                             UBSan (build-asan), then each fuzz target for a minute
#   scripts/setup.sh bench    runs the benchmarks
#   scripts/setup.sh package  makes the Debian package from a build of the
#                             program alone (build-package), with Debian's
#                             hardening flags
# Installs only the Debian packages that are missing (with sudo when not
# root); safe to run again and again.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-run}
build="$top/build"

runtime_packages=(
    cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    qt6-qpa-plugins fonts-liberation2 fontconfig libfontconfig-dev libcups2-dev
    # dpkg-buildflags: the program is built with Debian's hardening flags
    # (and the package's dependencies come from dpkg-shlibdeps).
    dpkg-dev
    # What the Debian package recommends: faces for the other scripts (Noto:
    # Thai, Devanagari and most others; WenQuanYi: Chinese, Japanese, Korean),
    # outline emoji (Symbola), and the platform plugin of Wayland desktops.
    fonts-noto-core fonts-wqy-microhei fonts-symbola qt6-wayland
    # Thai word boundaries, where a square's Thai lines may break: Qt loads
    # libthai at run time.
    libthai0
    # The translations: lupdate and lrelease with their CMake functions, and
    # Qt's own texts (a box's buttons, the file chooser) in German and French.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # What is text and what is data in a list file, as file(1) tells it.
    libmagic-dev libmagic1 pkg-config
    # A game played together: the players' page and their WebSockets, and
    # the join address as a QR code.
    qt6-httpserver-dev qt6-websockets-dev libqrencode-dev
)
test_packages=(
    cups cups-client cups-bsd poppler-utils xvfb xauth imagemagick
    clang libclang-rt-14-dev libbenchmark-dev libxcb1-dev desktop-file-utils appstream
    adwaita-qt6 lintian devscripts acl attr
    # A save killed at each of its steps.
    strace
    # The card's screen-reader events are heard through AT-SPI.
    at-spi2-core dbus python3-pyatspi
    # The German and French locales the translated runs are tested in.
    locales
    # The players' page in a real browser; a QR code read back by a scanner.
    chromium chromium-driver python3-selenium zbar-tools
)

# CPack tells the package's programs by what file(1) says of them.
package_packages=(file)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# German and French as the C library knows them, for the tests that run the
# program in either language: without them the C library falls back to the C
# locale, and Qt warns about it on standard error.
generate_locales() {
    local wanted=(de_DE.UTF-8 fr_FR.UTF-8) missing=() name
    for name in "${wanted[@]}"; do
        locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    for name in "${missing[@]}"; do
        "${sudo[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
        grep -qx "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen >/dev/null
}

configure() {
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}
configure_and_build() {
    configure "$@"
    cmake --build "$build" -j"$(nproc)"
}

case $mode in
run)
    install_missing "${runtime_packages[@]}"
    # Only the program: the tests, benchmarks and fuzzers are built by `test`.
    configure
    cmake --build "$build" -j"$(nproc)" --target quibbleton
    program=$build/src/quibbleton
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built $program; no display here: start it from a desktop session with $program"
        exit 0
    fi
    echo "Built $program; starting it."
    exec "$program"
    ;;
test)
    install_missing "${runtime_packages[@]}" "${test_packages[@]}"
    generate_locales
    configure_and_build
    # The sanitizer tests and the fuzzers run first, so the output still ends
    # with the main summary; a failure in them fails the script all the same.
    extra_failed=()
    asan_build="$top/build-asan"
    cmake -S "$top" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIBBLETON_SANITIZE=ON >/dev/null
    cmake --build "$asan_build" -j"$(nproc)"
    # Tests labelled "timing" depend on how fast the build runs, which the
    # sanitizers change; they run in the main build only.
    ctest --test-dir "$asan_build" --output-on-failure -j"$(nproc)" -LE timing || extra_failed+=("sanitizer tests")
    bash "$top/fuzz/run.sh" 60 || extra_failed+=("fuzzing")
    if ((${#extra_failed[@]})); then
        echo "FAILED: ${extra_failed[*]} (see above)" >&2
    fi
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ((${#extra_failed[@]} == 0))
    ;;
package)
    install_missing "${runtime_packages[@]}" "${package_packages[@]}"
    # A build of its own without the tests, so CPack builds the program and
    # nothing else; the package is always hardened.
    package_build="$top/build-package"
    cmake -S "$top" -B "$package_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUIBBLETON_BUILD_TESTS=OFF -DQUIBBLETON_HARDENING=ON >/dev/null
    cmake --build "$package_build" -j"$(nproc)"
    (cd "$package_build" && cpack -G DEB)
    echo "Install it with: sudo apt install $package_build/quibbleton_*_amd64.deb"
    ;;
bench)
    install_missing "${runtime_packages[@]}" "${test_packages[@]}"
    configure_and_build -DQUIBBLETON_BUILD_BENCH=ON
    for benchmark in "$build"/bench/bench_*; do
        [[ -f $benchmark && -x $benchmark ]] || continue
        QT_QPA_PLATFORM=offscreen "$benchmark"
    done
    ;;
*)
    echo "usage: $0 [run|test|bench|package]" >&2
    exit 2
    ;;
esac
