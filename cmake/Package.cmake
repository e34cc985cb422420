# A Debian package of what `cmake --install` puts in place: cpack -G DEB in a
# build tree. The fonts come from Debian's fonts-migmix, which the package
# depends on, so the copies made for the build tree stay out of it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME poker)
set(CPACK_PACKAGE_VENDOR "tarnwick")
set(CPACK_PACKAGE_CONTACT "tarnwick <support@tarnwick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-card draw poker against computer players")
# CPack puts the summary first and indents these lines; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "One human against one to seven computer players at one table: dealt and
animated cards, betting, card exchanges, a showdown, lifetime statistics
and a saved game in progress.

Includes poker-cli, the game engine in a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries' packages come from dpkg-shlibdeps; what it cannot see is
# named here: the fonts are opened by path and SDL2_mixer is loaded when the
# sound device opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-migmix, libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Everything but the font copies (component "fonts").
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};poker;Unspecified;/")
include(CPack)
