# GameSources: the game's own sources, those of every folder under src/ but the platform's, for
# the native build, the web build and the unit tests alike. A new folder under src/ needs no edit
# here nor in those builds; only its row in the layer table of docs/ARCHITECTURE.md, which the
# include-graph check asks for. Sets PELLMARK_GAME_FOLDERS (the folders' names) and
# PELLMARK_CORE_SOURCES (their .cpp files, sub-folders included).
file(GLOB pellmark_src_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/*")
set(PELLMARK_GAME_FOLDERS "")
set(PELLMARK_CORE_SOURCES "")
foreach(entry IN LISTS pellmark_src_entries)
  get_filename_component(name "${entry}" NAME)
  if(IS_DIRECTORY "${entry}" AND NOT name STREQUAL "platform")
    list(APPEND PELLMARK_GAME_FOLDERS "${name}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${entry}/*.cpp")
    list(APPEND PELLMARK_CORE_SOURCES ${sources})
  endif()
endforeach()
list(SORT PELLMARK_GAME_FOLDERS)
list(SORT PELLMARK_CORE_SOURCES)
