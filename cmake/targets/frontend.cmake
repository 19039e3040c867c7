# The window checks drive the real main scene, so they need the headless world fixture too.
# The test targets are defined after the fragments, hence the deferred call.
function(stratovex_frontend_checks)
  if(TARGET stratovex_sdl_tests)
    target_sources(stratovex_sdl_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestWorld.cpp)
  endif()
endfunction()
cmake_language(DEFER CALL stratovex_frontend_checks)
