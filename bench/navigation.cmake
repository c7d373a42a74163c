brindo_bench(NAME bench_navigation SOURCES ${CMAKE_CURRENT_LIST_DIR}/NavigationBench.cpp DEPS navigation platform_async platform_core platform_engine platform_ui bench_support)
