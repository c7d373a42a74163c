brindo_bench(NAME bench_tween SOURCES ${CMAKE_CURRENT_LIST_DIR}/TweenBench.cpp DEPS platform_tween)
