# `make package`: a Debian package of the installed tree (dist/). Its dependencies come from the
# binaries (dpkg-shlibdeps), so the package asks for exactly the Qt libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelmora")
set(CPACK_PACKAGE_CONTACT "Zelmora developers <zelmora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program a two-band mobile radio over its clone cable")
# Debian shows each line of the long description as it is: no line over 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Zelmora reads the memory of a two-band mobile transceiver (VHF, UHF,
800 MHz) over a serial clone cable, edits memory channels, banks, VFOs,
paging, autodial, menu enables and the radio-wide settings, keeps the work in
radio data files (.rdf), prints the channel list and writes the memory back.
zelmora-cli does the file and clone work from the shell; zelmora-radio plays
the radio on a pseudo-terminal for trying the program without one.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zelmora)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not seen by dpkg-shlibdeps: Qt loads them at run time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, bash-completion")
include(CPack)
