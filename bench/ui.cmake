brindo_bench(NAME bench_ui SOURCES ${CMAKE_CURRENT_LIST_DIR}/UiBench.cpp DEPS platform_ui)
