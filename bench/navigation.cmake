brindo_bench(NAME bench_navigation SOURCES ${CMAKE_CURRENT_LIST_DIR}/NavigationBench.cpp DEPS navigation bench_support)
