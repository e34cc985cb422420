# Install rules of the app beside those of its targets and data: the program
# (src/), the fonts (Fonts.cmake) and the generated art and sounds
# (tools/assetgen) go to bin/ and share/poker/; this adds what a desktop needs
# to list and start the game: a .desktop entry and the icon.
include(GNUInstallDirs)

set(POKER_DESKTOP_FILE ${CMAKE_BINARY_DIR}/poker.desktop)
file(WRITE ${POKER_DESKTOP_FILE}
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Name=Poker\n"
  "Name[ja]=ポーカー\n"
  "Comment=Five-card draw poker against computer players\n"
  "Comment[ja]=コンピューターと対戦するファイブカードドローポーカー\n"
  "Exec=poker\n"
  "Icon=poker\n"
  "Terminal=false\n"
  "Categories=Game;CardGame;\n")
install(FILES ${POKER_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POKER_DATA_BUILD_DIR}/icons/icon-512.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME poker.png)
