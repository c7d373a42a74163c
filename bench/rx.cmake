brindo_bench(NAME bench_rx SOURCES ${CMAKE_CURRENT_LIST_DIR}/RxBench.cpp DEPS platform_rx bench_support)
