# The player bot: plays the real main scene headless as a kind of player and reports the
# run's milestones and plots. Its sources, apart from main.cpp, also serve its tests.
file(GLOB STRATOVEX_SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sim/*.cpp)
list(FILTER STRATOVEX_SIM_SOURCES EXCLUDE REGEX "/tools/sim/main\\.cpp$")
add_library(stratovex_sim STATIC ${STRATOVEX_SIM_SOURCES})
target_include_directories(stratovex_sim PUBLIC ${CMAKE_SOURCE_DIR}/tools/sim)
# The screen at a stall is drawn by the game's SDL renderer, offscreen.
target_link_libraries(stratovex_sim PUBLIC stratovex_app stratovex_sdl)

add_executable(stratovex-sim ${CMAKE_SOURCE_DIR}/tools/sim/main.cpp)
target_link_libraries(stratovex-sim PRIVATE stratovex_sim)

# Its tests (tests/sim) and benchmark (bench/SimBench.cpp) are part of the headless suite and
# benchmarks; those binaries are made after the fragments are read, so they are linked to the
# bot once the whole file has been.
function(stratovex_sim_link_users)
  foreach(user IN ITEMS stratovex_tests stratovex_bench)
    if(TARGET ${user})
      target_link_libraries(${user} PRIVATE stratovex_sim)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL stratovex_sim_link_users)
