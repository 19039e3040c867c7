# The fuzzers (clang with libFuzzer only): the save reader, the table check and the game
# driven by input scripts.
option(STRATOVEX_FUZZ "Build the fuzzers (needs clang)" OFF)
if(STRATOVEX_FUZZ)
  function(stratovex_fuzzer name source)
    add_executable(${name} ${CMAKE_SOURCE_DIR}/fuzz/${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARGN})
  endfunction()
  stratovex_fuzzer(stratovex_save_fuzz SaveFuzz.cpp stratovex_game)
  stratovex_fuzzer(stratovex_table_fuzz TableFuzz.cpp stratovex_game)
  # The scripted game needs the scene builders as well.
  stratovex_fuzzer(stratovex_input_script_fuzz InputScriptFuzz.cpp stratovex_app)
  # Coverage of the code under test, not only of the fuzz entry points.
  target_compile_options(stratovex_platform PRIVATE -fsanitize=fuzzer-no-link)
  target_compile_options(stratovex_game PRIVATE -fsanitize=fuzzer-no-link)
endif()
