brindo_bench(NAME bench_merge SOURCES ${CMAKE_CURRENT_LIST_DIR}/MergeBench.cpp DEPS game_rules)
