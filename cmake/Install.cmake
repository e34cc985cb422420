# Install rules of the app beside those of its targets and data: the programs
# go to CMAKE_INSTALL_BINDIR, the fonts (Fonts.cmake) and the generated art and
# sounds (tools/assetgen) to POKER_INSTALL_DATADIR; this adds what a desktop
# and a packager need: the .desktop entry, icons, AppStream metainfo, man pages,
# the copyright file and the changelog.
include(GNUInstallDirs)
set(POKER_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/poker"
    CACHE STRING "Folder of the game's pictures, sounds and fonts, under the install prefix")
# The program finds its data relative to itself, wherever the prefix is.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE _poker_bin)
cmake_path(ABSOLUTE_PATH POKER_INSTALL_DATADIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE _poker_data)
file(RELATIVE_PATH POKER_DATA_FROM_BIN ${_poker_bin} ${_poker_data})

set(POKER_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(POKER_DESKTOP_FILE ${CMAKE_BINARY_DIR}/poker.desktop)
file(WRITE ${POKER_DESKTOP_FILE}
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Name=Poker\n"
  "Name[ja]=ポーカー\n"
  "Comment=Five-card draw poker against computer players\n"
  "Comment[ja]=コンピューターと対戦するファイブカードドローポーカー\n"
  "Keywords=poker;cards;draw;card game;\n"
  "Keywords[ja]=ポーカー;トランプ;カード;\n"
  "Exec=poker\n"
  "Icon=poker\n"
  "Terminal=false\n"
  "Categories=Game;CardGame;\n")
install(FILES ${POKER_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POKER_PACKAGING_DIR}/poker.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME invalid.tarnwick.poker.metainfo.xml)

# The icon in every size the generator draws that the hicolor theme has a folder for.
set(POKER_ICON_SOURCES
    "48:icons/android/drawable-mdpi/ic_launcher.png" "72:icons/android/drawable-hdpi/ic_launcher.png"
    "96:icons/android/drawable-xhdpi/ic_launcher.png" "192:icons/android/drawable-xxxhdpi/ic_launcher.png"
    "512:icons/icon-512.png")
foreach(entry ${POKER_ICON_SOURCES})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 size)
  list(GET parts 1 file)
  install(FILES ${POKER_DATA_BUILD_DIR}/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME poker.png)
endforeach()

# Man pages and the changelog go compressed, as Debian has them.
find_program(POKER_GZIP gzip REQUIRED)
set(POKER_DOC_OUTPUTS)
foreach(page poker.6 poker-cli.6 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/doc/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${POKER_GZIP} -9nc ${POKER_PACKAGING_DIR}/${page} > ${CMAKE_BINARY_DIR}/doc/${page}.gz
    DEPENDS ${POKER_PACKAGING_DIR}/${page}
    VERBATIM)
  list(APPEND POKER_DOC_OUTPUTS ${CMAKE_BINARY_DIR}/doc/${page}.gz)
endforeach()
add_custom_target(poker_docs ALL DEPENDS ${POKER_DOC_OUTPUTS})
install(FILES ${CMAKE_BINARY_DIR}/doc/poker.6.gz ${CMAKE_BINARY_DIR}/doc/poker-cli.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz ${POKER_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
