# Fails when a source includes a header of a layer it must not know:
#   platform (but its sdl folder): nothing of game, app, the SDL backend or SDL itself;
#   game: nothing of app, the SDL backend or SDL;  the SDL backend: nothing of game or app.
# The build refuses such includes too (each layer sees only its own include root); this
# check also catches headers reached through the system's include folders.
# Run with -DSOURCE_DIR=<repository>.

if(NOT IS_DIRECTORY "${SOURCE_DIR}/src/game")
  message(FATAL_ERROR "give the repository as -DSOURCE_DIR=...")
endif()

# For each layer: its folder, then the quoted and the angled includes it must not have.
set(platform_folder "platform")
set(platform_quoted "^(game|app|platform/sdl)/")
set(platform_angled "^SDL")
set(game_folder "game")
set(game_quoted "^(app|platform/sdl)/")
set(game_angled "^SDL")
set(sdl_folder "platform/sdl")
set(sdl_quoted "^(game|app)/")
set(sdl_angled "^$")

set(faults "")
set(checked 0)
foreach(layer IN ITEMS platform game sdl)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${${layer}_folder}/*.h ${SOURCE_DIR}/src/${${layer}_folder}/*.cpp)
  foreach(file IN LISTS files)
    if(layer STREQUAL "platform" AND file MATCHES "/src/platform/sdl/")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*).*$" "\\1" header "${line}")
      if(line MATCHES "include[ \t]*\"")
        set(forbidden "${${layer}_quoted}")
      else()
        set(forbidden "${${layer}_angled}")
      endif()
      if(header MATCHES "${forbidden}")
        file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
        list(APPEND faults "${where} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes across the layers:\n  ${text}")
endif()
message(STATUS "${checked} sources checked: no include crosses the layers")
