find_package(SDL2 REQUIRED CONFIG)
add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/BareWindow.cpp)
target_compile_options(bench_bare_window PRIVATE ${BRINDO_WARNINGS})
target_link_libraries(bench_bare_window PRIVATE SDL2::SDL2)
