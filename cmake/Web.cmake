# The browser build (preset "web", configured through emcmake): SDL2 and its
# libraries come from build/web-deps (scripts/web-libs builds them with emcc
# from Debian's sources), the asset tools from a native build of this tree.
set(POKER_WEB_PREFIX ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "SDL2 and its libraries built with emcc")
set(POKER_HOST_BUILD ${CMAKE_SOURCE_DIR}/build/release CACHE PATH "Native build whose poker-embed and poker-assetgen run at build time")
if(NOT EXISTS ${POKER_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "${POKER_WEB_PREFIX} has no libSDL2.a: run scripts/web-libs (scripts/build-web does).")
endif()

# Every web object: exceptions caught as on the desktop (the engine's guard relies on them).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(poker_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${POKER_WEB_PREFIX}/lib/${file}
                                             INTERFACE_INCLUDE_DIRECTORIES "${POKER_WEB_PREFIX}/include/SDL2;${POKER_WEB_PREFIX}/include")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()
poker_web_library(poker_web_z libz.a)
poker_web_library(poker_web_png libpng16.a poker_web_z)
poker_web_library(poker_web_harfbuzz libharfbuzz.a)
poker_web_library(poker_web_freetype libfreetype.a poker_web_z)
poker_web_library(poker_web_ogg libogg.a)
poker_web_library(poker_web_vorbis libvorbis.a poker_web_ogg)
poker_web_library(SDL2::SDL2 libSDL2.a)
poker_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 poker_web_harfbuzz poker_web_freetype)
poker_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2 poker_web_png)
poker_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2 poker_web_vorbis)

# nlohmann-json is headers only: Debian's copy, outside emcc's sysroot.
find_path(POKER_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
file(COPY ${POKER_NLOHMANN_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/web-include)

foreach(tool poker-embed:tools/embed poker-assetgen:tools/assetgen)
  string(REPLACE ":" ";" parts ${tool})
  list(GET parts 0 name)
  list(GET parts 1 dir)
  if(NOT EXISTS ${POKER_HOST_BUILD}/${dir}/${name})
    message(FATAL_ERROR "${POKER_HOST_BUILD}/${dir}/${name} is missing: build it natively first "
                        "(cmake --build --preset release --target ${name}; scripts/build-web does).")
  endif()
  add_executable(${name} IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${POKER_HOST_BUILD}/${dir}/${name})
endforeach()
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED NO_CMAKE_FIND_ROOT_PATH)
