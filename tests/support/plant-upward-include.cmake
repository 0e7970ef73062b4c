# Copies the game's source tree, plants one include that points up the layer table of
# docs/ARCHITECTURE.md (the catalogue's records naming the level controller), and fails unless the
# include-graph check rejects exactly that include. Run by ctest with -DSOURCE_DIR, -DWORK_DIR and
# -DPYTHON set.
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/src" DESTINATION "${WORK_DIR}")
file(APPEND "${WORK_DIR}/src/data/Level.h" "#include \"game/Game.h\"\n")
execute_process(
  COMMAND "${PYTHON}" "${SOURCE_DIR}/scripts/include-graph.py"
    --layers "${SOURCE_DIR}/docs/ARCHITECTURE.md" "${WORK_DIR}/src"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE "${WORK_DIR}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the check let a planted upward include pass (status ${status}):\n${output}")
endif()
string(REGEX MATCHALL "\n  [^\n]*" faults "${output}")
list(LENGTH faults count)
if(NOT output MATCHES "data/Level.h:[0-9]+: data -> game \\(\"game/Game.h\"\\)" OR
   NOT count EQUAL 1)
  message(FATAL_ERROR "the check did not name the planted include alone:\n${output}")
endif()
