# Web.cmake: the game as a WebAssembly page (configure with emcmake and -DPELLMARK_WEB=ON).
# PELLMARK_WEB_LIBS is the prefix that scripts/build-web-libs.sh printed; PELLMARK_WEB_ASSETS the
# assets downloaded before the start (scripts/pack-web-assets.py puts the rest beside the game).
# The site's files land in ${CMAKE_BINARY_DIR}/stage; scripts/publish-web-site.py makes the site.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "PELLMARK_WEB needs emscripten's toolchain: configure with emcmake cmake")
endif()
set(PELLMARK_WEB_LIBS "" CACHE PATH "Prefix of the WebAssembly builds of SDL2 and the others")
set(PELLMARK_WEB_ASSETS "" CACHE PATH "The assets downloaded before the game starts")
set(PELLMARK_WEB_ICON "" CACHE FILEPATH "The generated icon of the desktop build")
set(PELLMARK_WEB_ICONS "" CACHE PATH "The generated icons of the page (the desktop build's web-icons)")
foreach(var PELLMARK_WEB_LIBS PELLMARK_WEB_ASSETS PELLMARK_WEB_ICONS)
  if(NOT IS_DIRECTORY "${${var}}")
    message(FATAL_ERROR "${var} is not a folder: \"${${var}}\"")
  endif()
endforeach()
if(NOT EXISTS "${PELLMARK_WEB_ICON}")
  message(FATAL_ERROR "PELLMARK_WEB_ICON is not a file: \"${PELLMARK_WEB_ICON}\"")
endif()

# Header-only nlohmann-json from the system, without the rest of /usr/include.
set(PELLMARK_WEB_HEADERS "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${PELLMARK_WEB_HEADERS}")
file(CREATE_LINK /usr/include/nlohmann "${PELLMARK_WEB_HEADERS}/nlohmann" SYMBOLIC)

set(PELLMARK_WEB_FLAGS -fexceptions)
# The game's own code for size: -Oz takes 6 % off the WebAssembly against -O2 (about 2 % of it
# compressed). The libraries keep the -O2 of their build, so decoding pictures, fonts and music
# runs as fast as before.
set(PELLMARK_WEB_OPT -Oz)
# The JavaScript inside EM_ASM and EM_JS names its arguments $0, $1: not a C++ identifier, but
# emscripten's own idiom, which -Wpedantic would otherwise report in every file that uses it.
add_compile_options(${PELLMARK_WEB_FLAGS} ${PELLMARK_WEB_OPT} -Wno-dollar-in-identifier-extension)
include_directories(SYSTEM "${PELLMARK_WEB_LIBS}/include" "${PELLMARK_WEB_LIBS}/include/SDL2"
  "${PELLMARK_WEB_HEADERS}")

include(cmake/GameSources.cmake)
file(GLOB PELLMARK_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
# The web variant of the crash-safe writes replaces the POSIX one.
list(REMOVE_ITEM PELLMARK_PLATFORM_SOURCES "${CMAKE_SOURCE_DIR}/src/platform/FilesPosix.cpp")
file(GLOB PELLMARK_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
# The window loop, the headless runs and their screenshots, and the save folder's lock are the
# desktop's.
list(FILTER PELLMARK_SDL_SOURCES EXCLUDE REGEX
  "/(WindowedRun|HeadlessRun|OffscreenCanvas|ScreenshotPng|PngFile|AssetsRoot|SaveFolderLock)\\.cpp$")
file(GLOB PELLMARK_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp app/web/*.cpp)
list(APPEND PELLMARK_WEB_SOURCES app/GameScenes.cpp)

add_executable(pellmark ${PELLMARK_CORE_SOURCES} ${PELLMARK_PLATFORM_SOURCES}
  ${PELLMARK_SDL_SOURCES} ${PELLMARK_WEB_SOURCES})
target_include_directories(pellmark PRIVATE src ${CMAKE_SOURCE_DIR})
set_target_properties(pellmark PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/stage")
# Archive paths: -lSDL2_mixer and the like would switch on emscripten's ports, which download.
foreach(lib SDL2_mixer SDL2_image SDL2_ttf freetype SDL2 pugixml)
  target_link_libraries(pellmark PRIVATE "${PELLMARK_WEB_LIBS}/lib/lib${lib}.a")
endforeach()
# SDL's web audio needs these two; written to a file, since a '$' does not survive the shell.
set(PELLMARK_WEB_LIBRARY_FUNCS "${CMAKE_BINARY_DIR}/library-funcs.json")
file(WRITE "${PELLMARK_WEB_LIBRARY_FUNCS}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(PELLMARK_WEB_PRE_JS "${CMAKE_SOURCE_DIR}/web/pre.js")
target_link_options(pellmark PRIVATE ${PELLMARK_WEB_FLAGS} ${PELLMARK_WEB_OPT}
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s EXPORTED_FUNCTIONS=[_main,_pellmark_state,_pellmark_page_hidden,_pellmark_back]"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=[FS,UTF8ToString]"
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PELLMARK_WEB_LIBRARY_FUNCS}"
  -lidbfs.js
  "SHELL:--pre-js ${PELLMARK_WEB_PRE_JS}"
  "SHELL:--preload-file ${PELLMARK_WEB_ASSETS}@/assets")
set_property(TARGET pellmark APPEND PROPERTY LINK_DEPENDS "${PELLMARK_WEB_PRE_JS}")
# The preloaded assets are packed at link time: a changed one links again.
file(GLOB_RECURSE PELLMARK_WEB_ASSET_FILES CONFIGURE_DEPENDS "${PELLMARK_WEB_ASSETS}/*")
set_property(TARGET pellmark APPEND PROPERTY LINK_DEPENDS ${PELLMARK_WEB_ASSET_FILES})
# The linker's JS tools need Debian's node modules even when another node is first on PATH.
set_property(TARGET pellmark PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")

# The page, the manifest, the service worker and the icons beside the game's files: the
# manifest's (192 and 512, and a maskable one), the home-screen icon of browsers that read no
# manifest, and the desktop's as the page's own.
set(PELLMARK_WEB_PAGE_FILES web/index.html web/page.css web/page.js web/manifest.webmanifest
  web/sw.js)
list(TRANSFORM PELLMARK_WEB_PAGE_FILES PREPEND "${CMAKE_SOURCE_DIR}/")
set(PELLMARK_WEB_ICON_FILES icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
list(TRANSFORM PELLMARK_WEB_ICON_FILES PREPEND "${PELLMARK_WEB_ICONS}/")
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PELLMARK_WEB_PAGE_FILES} "${CMAKE_BINARY_DIR}/stage/"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PELLMARK_WEB_ICON}" "${CMAKE_BINARY_DIR}/stage/icon.png"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PELLMARK_WEB_ICON_FILES} "${CMAKE_BINARY_DIR}/stage/"
  DEPENDS ${PELLMARK_WEB_PAGE_FILES} "${PELLMARK_WEB_ICON}" ${PELLMARK_WEB_ICON_FILES}
  COMMENT "Copying the page beside the game's files")
add_dependencies(site pellmark)
