brindo_bench(NAME bench_merge_table SOURCES ${CMAKE_CURRENT_LIST_DIR}/MergeTableBench.cpp DEPS game_merge game game_rules util platform_di platform_engine platform_render bench_support)
