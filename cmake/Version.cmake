# The version both programs print: the project's number, and the commit when built from a
# git checkout ("-modified" when the working tree differs from it). Run with -P at every
# build, this same file rewrites the header, and only when the text changed, so that a
# build at the same commit recompiles nothing.

if(CMAKE_SCRIPT_MODE_FILE)
  set(text "${VERSION}")
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND commit)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} diff --quiet HEAD --
                      RESULT_VARIABLE changed OUTPUT_QUIET ERROR_QUIET)
      if(changed EQUAL 1)
        string(APPEND commit "-modified")
      endif()
      string(APPEND text " (commit ${commit})")
    endif()
  endif()
  set(content "// Generated at build time.\n#pragma once\n\ninline constexpr const char* STRATOVEX_VERSION = \"${text}\";\n")
  set(old "")
  if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${OUTPUT} "${content}")
  endif()
  return()
endif()

find_package(Git QUIET)
set(STRATOVEX_VERSION_DIR ${CMAKE_BINARY_DIR}/generated/version)
add_custom_target(stratovex_version
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DGIT_EXECUTABLE=${GIT_EXECUTABLE} -DOUTPUT=${STRATOVEX_VERSION_DIR}/StratovexVersion.h
          -P ${CMAKE_CURRENT_LIST_FILE}
  BYPRODUCTS ${STRATOVEX_VERSION_DIR}/StratovexVersion.h
  COMMENT "Stamping the version"
  VERBATIM)
foreach(program stratovex stratovex-save)
  add_dependencies(${program} stratovex_version)
  target_include_directories(${program} PRIVATE ${STRATOVEX_VERSION_DIR})
endforeach()

# Both programs answer --version with "NAME VERSION" on a line of its own.
foreach(program stratovex stratovex-save)
  string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
  add_test(NAME ${program}_version COMMAND ${program} --version)
  set_tests_properties(${program}_version PROPERTIES
    PASS_REGULAR_EXPRESSION "^${program} ${version_pattern}( \\(commit [0-9a-f]+(-modified)?\\))?\n$")
endforeach()
