# The Debian package: `cpack -G DEB` in the build folder gives
# quibbleton_<version>_amd64.deb, installed with `sudo apt install ./quibbleton_*.deb`.
# CPack first builds everything the build folder holds: `scripts/setup.sh
# package` makes it in a build without the tests (build-package), hardened.
# Library dependencies come from dpkg-shlibdeps; the rest are what the
# program loads at run time, which no linker sees.

# Files only a Debian package carries: the copyright, the changelog and the
# manual page, the last two compressed as Debian's policy asks.
set(debian_doc ${CMAKE_INSTALL_DATADIR}/doc/quibbleton)
set(debian_out ${CMAKE_CURRENT_BINARY_DIR}/debian)
add_custom_command(
    OUTPUT ${debian_out}/changelog.gz ${debian_out}/quibbleton.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_out}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/dist/changelog > ${debian_out}/changelog.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/dist/quibbleton.1 > ${debian_out}/quibbleton.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog ${PROJECT_SOURCE_DIR}/dist/quibbleton.1
    COMMENT "Compressing the changelog and the manual page")
add_custom_target(quibbleton_debian_docs ALL DEPENDS ${debian_out}/changelog.gz ${debian_out}/quibbleton.1.gz)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${debian_out}/changelog.gz DESTINATION ${debian_doc})
install(FILES ${debian_out}/quibbleton.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quibbleton)
set(CPACK_PACKAGE_VENDOR "The Quibbleton team")
# Debian requires a maintainer's mail address and lintian a host with a dot.
# The project has no mail address or web site of its own, so the address is
# in the .invalid domain, reserved never to reach anyone (RFC 2606), and the
# package names no home page.
set(CPACK_PACKAGE_CONTACT "The Quibbleton team <team@quibbleton.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print buzzword bingo cards from a list of office jargon")
# The summary is the first line; this is the long description under it.
set(CPACK_PACKAGE_DESCRIPTION
    "Quibbleton keeps a list of office-jargon phrases and makes sheets of four
bingo cards from it. Each card has a B-I-N-G-O header row, a FREE centre
square and 24 different phrases wrapped to fit their squares; every card is
filled afresh.
.
The sheets go to the default printer, to a preview window, or into a PDF
file (Save as PDF, Ctrl+Shift+S). One card can also be played on screen
(Ctrl+Shift+B), with BINGO called for every full line. Another list file can
be chosen in the window or named on the command line, and the command line
makes sheets without a window (quibbleton --pdf FILE or --print), also where
there is no display.
.
A whole meeting can play together from their phones' browsers, with nothing
to install and no account: Play together (Ctrl+Shift+G), or quibbleton
--host on a computer without a screen, serves the game on the meeting's own
network, shows its address and QR code, and tells everyone who has BINGO;
numbered paper cards can be printed for players without a phone.
.
The list file is rewritten after every change: sorted, in UTF-8, one phrase
a line, lines ending in CR LF.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin and the face for Latin text are needed by every
# list. Faces for other scripts (Noto: Thai, Devanagari and most others;
# WenQuanYi: Chinese, Japanese, Korean) and outline emoji (Symbola) only by
# some lists, and the Wayland platform plugin only on a Wayland desktop:
# recommended, the same faces scripts/setup.sh installs. Qt's own texts (a
# box's buttons, the file chooser) in German and French come from Qt's
# translations: without them those stay English beside translated windows.
# Qt finds the word boundaries of Thai, where lines may break, through
# libthai, which it loads at run time: dpkg-shlibdeps cannot see it.
# libmagic1 (and its database) tells a list from a file of data.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libthai0, libmagic1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-core, fonts-wqy-microhei, fonts-symbola, qt6-wayland, qt6-translations-l10n")
include(CPack)
