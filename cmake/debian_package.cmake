# The Debian package, built by CPack from the install rules: from the build folder,
#   cpack -G DEB
# writes zarvell_<version>_<arch>.deb. Its dependencies are computed by dpkg-shlibdeps
# from the libraries the two programs link.
set(CPACK_PACKAGE_NAME zarvell)
set(CPACK_PACKAGE_VENDOR "Marrowfield")
set(CPACK_PACKAGE_CONTACT "${ZARVELL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor combinations, dividers and feedback dividers from stock values")
# Lines of at most 80 columns, as lintian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Zarvell finds the combinations of two or three resistors, out of the values
you actually stock, that meet a requirement even at the worst case of every
tolerance: a potential divider, the feedback divider of a voltage regulator, or
a plain resistance. The package holds the Qt window, zarvell, and the
command-line tool zarvell-cli, which runs the same searches from a shell.")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Without a web site of its own the package names none.
if(ZARVELL_WEB_HOST)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ZARVELL_WEB_HOST}/")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
