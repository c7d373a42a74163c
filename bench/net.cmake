brindo_bench(NAME bench_net SOURCES ${CMAKE_CURRENT_LIST_DIR}/NetBench.cpp DEPS platform_net devserver_process)
