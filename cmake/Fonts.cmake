# Copies the Migu faces the display layer uses (Debian's fonts-migmix) into
# the build tree's share/poker/fonts, laid out as installed.
set(POKER_FONT_FILES migu-1p-regular.ttf migu-1p-bold.ttf migu-1m-regular.ttf migu-1m-bold.ttf)
find_path(POKER_MIGU_FONT_DIR migu-1p-regular.ttf
  PATHS /usr/share/fonts/truetype/migmix /usr/local/share/fonts/truetype/migmix
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT POKER_MIGU_FONT_DIR)
  message(FATAL_ERROR "The Migu fonts were not found (migu-1p-regular.ttf): install the Debian package "
                      "'fonts-migmix' (scripts/install-deps does it).")
endif()
set(POKER_FONT_OUTPUTS)
foreach(font ${POKER_FONT_FILES})
  if(NOT EXISTS ${POKER_MIGU_FONT_DIR}/${font})
    message(FATAL_ERROR "${POKER_MIGU_FONT_DIR}/${font} is missing: reinstall the Debian package 'fonts-migmix'.")
  endif()
  add_custom_command(
    OUTPUT ${POKER_DATA_BUILD_DIR}/fonts/${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${POKER_DATA_BUILD_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${POKER_MIGU_FONT_DIR}/${font} ${POKER_DATA_BUILD_DIR}/fonts/${font}
    DEPENDS ${POKER_MIGU_FONT_DIR}/${font}
    COMMENT "Copying font ${font}"
    VERBATIM)
  list(APPEND POKER_FONT_OUTPUTS ${POKER_DATA_BUILD_DIR}/fonts/${font})
endforeach()
add_custom_target(poker_fonts ALL DEPENDS ${POKER_FONT_OUTPUTS})
install(FILES ${POKER_FONT_OUTPUTS} DESTINATION ${POKER_INSTALL_DATADIR}/fonts COMPONENT fonts)
