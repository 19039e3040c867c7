# The save inspector.
add_executable(stratovex-save ${CMAKE_SOURCE_DIR}/tools/save/main.cpp)
target_link_libraries(stratovex-save PRIVATE stratovex_game)
