# The save inspector, and the fuzzer of the save reader (clang with libFuzzer only).
add_executable(stratovex-save ${CMAKE_SOURCE_DIR}/tools/save/main.cpp)
target_link_libraries(stratovex-save PRIVATE stratovex_game)

option(STRATOVEX_FUZZ "Build the save-file fuzzer (needs clang)" OFF)
if(STRATOVEX_FUZZ)
  add_executable(stratovex_save_fuzz ${CMAKE_SOURCE_DIR}/fuzz/SaveFuzz.cpp)
  target_compile_options(stratovex_save_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_options(stratovex_save_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(stratovex_save_fuzz PRIVATE stratovex_game)
  # Coverage of the code under test, not only of the fuzz entry point.
  target_compile_options(stratovex_platform PRIVATE -fsanitize=fuzzer-no-link)
  target_compile_options(stratovex_game PRIVATE -fsanitize=fuzzer-no-link)
endif()
