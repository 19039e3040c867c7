# Window tests that look at the real main scene need the headless world fixture. The test
# target is defined after the fragments, hence the deferred call; a source listed twice by
# another fragment is built once.
function(stratovex_window_world)
  if(TARGET stratovex_sdl_tests)
    target_sources(stratovex_sdl_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestWorld.cpp)
  endif()
endfunction()
cmake_language(DEFER CALL stratovex_window_world)
