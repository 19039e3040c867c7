# The window checks and the main-scene frame benchmarks drive the real main scene, so they
# need the headless world fixture too. Those targets are defined after the fragments,
# hence the deferred call.
function(stratovex_frontend_checks)
  if(TARGET stratovex_sdl_tests)
    target_sources(stratovex_sdl_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestWorld.cpp)
  endif()
  if(TARGET stratovex_bench_sdl)
    target_sources(stratovex_bench_sdl PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestWorld.cpp)
    target_include_directories(stratovex_bench_sdl PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(stratovex_bench_sdl PRIVATE STRATOVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
cmake_language(DEFER CALL stratovex_frontend_checks)
