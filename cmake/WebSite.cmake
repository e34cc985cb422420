# The browser build's site in build/web: index.html, poker.js, poker.wasm, poker.data (what
# the program reads under share/poker: 3x atlases, card sets, skin, sounds, catalogue, subset fonts),
# the web app manifest with its icons and a service worker listing every file by its hash.
find_program(POKER_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
if(NOT POKER_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset was not found: install the Debian package 'fonttools' (scripts/install-deps --web).")
endif()
set(web_src ${CMAKE_SOURCE_DIR}/web)
set(site ${CMAKE_BINARY_DIR})
set(staging ${CMAKE_BINARY_DIR}/data-staging)
set(text_file ${CMAKE_BINARY_DIR}/font-text.txt)

# Every character a text of the program can hold: the catalogue and the sources' literals.
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${staging}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}/atlas ${staging}/fonts ${staging}/locale
  COMMAND ${CMAKE_COMMAND} -DDATA=${POKER_DATA_BUILD_DIR} -DOUT=${staging} -P ${web_src}/atlases.cmake
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${POKER_DATA_BUILD_DIR}/images ${staging}/images
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${POKER_DATA_BUILD_DIR}/sounds ${staging}/sounds
  COMMAND ${CMAKE_COMMAND} -DOUT=${text_file} -DPO=${POKER_LOCALE_DIR}/en.po -DSRC_DIR=${CMAKE_SOURCE_DIR}/src
          -P ${web_src}/font-text.cmake
  COMMAND ${POKER_PYFTSUBSET} ${POKER_MIGU_FONT_DIR}/migu-1p-regular.ttf --text-file=${text_file}
          --output-file=${staging}/fonts/migu-1p-regular.ttf --layout-features=* --notdef-outline
  COMMAND ${POKER_PYFTSUBSET} ${POKER_MIGU_FONT_DIR}/migu-1p-bold.ttf --text-file=${text_file}
          --output-file=${staging}/fonts/migu-1p-bold.ttf --layout-features=* --notdef-outline
  COMMAND ${POKER_PYFTSUBSET} ${POKER_MIGU_FONT_DIR}/migu-1m-regular.ttf --text-file=${text_file}
          --output-file=${staging}/fonts/migu-1m-regular.ttf --layout-features=* --notdef-outline
  COMMAND ${POKER_PYFTSUBSET} ${POKER_MIGU_FONT_DIR}/migu-1m-bold.ttf --text-file=${text_file}
          --output-file=${staging}/fonts/migu-1m-bold.ttf --layout-features=* --notdef-outline
  COMMAND ${CMAKE_COMMAND} -E touch ${staging}.stamp
  DEPENDS poker_assets ${POKER_EN_MO} ${POKER_LOCALE_DIR}/en.po ${text_sources} ${web_src}/font-text.cmake
          ${web_src}/atlases.cmake
  COMMENT "Gathering the web data file's contents (fonts subset to the program's texts)"
  VERBATIM)
add_custom_target(poker_web_data DEPENDS ${staging}.stamp)
add_dependencies(poker poker_web_data)

# What SDL2's own JavaScript calls (Emscripten's port of it would add these) and the web
# view's text helper; in a response
# file because the names begin with "$", which the build's shell would expand.
file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall,$stringToNewUTF8\n")
set_target_properties(poker PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
target_link_options(poker PRIVATE
  "SHELL:--preload-file ${staging}@/share/poker"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js -lGL
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "-sEXPORTED_FUNCTIONS=_main,_poker_dump,_poker_run,_poker_records_loaded,_poker_webview_loaded,_poker_back_key"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS"
  -sENVIRONMENT=web
  "@${CMAKE_BINARY_DIR}/web-link.rsp")
set_property(TARGET poker APPEND PROPERTY LINK_DEPENDS ${staging}.stamp)

# The page, the manifest, the icons and the service worker, after the program, on every
# build (a changed page alone changes the worker's list).
add_custom_target(poker_web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${web_src} -DSITE=${site} -DDATA=${POKER_DATA_BUILD_DIR}
          -DVERSION=${PROJECT_VERSION} -P ${web_src}/site.cmake
  COMMENT "Laying out the site"
  VERBATIM)
add_dependencies(poker_web_site poker)
