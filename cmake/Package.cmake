# `cpack -G DEB` in a build folder: a Debian package of the installation
# under /usr. Its dependencies are the shared libraries the programs link,
# found by dpkg-shlibdeps; what they use without linking is recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisquander)
set(CPACK_PACKAGE_VENDOR "The Brisquander developers")
set(CPACK_PACKAGE_CONTACT "The Brisquander developers <maintainers@users.noreply.c-seed-5400e6ba.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard and trackpad window switcher for X11")
set(CPACK_PACKAGE_DESCRIPTION "Hold Alt and tap Tab: a panel shows a card per window, in the order you
used them; releasing Alt brings the chosen one forward, switching desktop or
un-minimizing it as needed. Also a command line: brisquander list, focus, show.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Inter for the panel's text, the accessibility bus for browser and terminal
# tabs, the icons of programs that bring none, and gsettings for the
# desktop's look.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-inter, at-spi2-core, adwaita-icon-theme, libglib2.0-bin")
include(CPack)
