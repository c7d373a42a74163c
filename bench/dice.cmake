brindo_bench(NAME bench_dice SOURCES ${CMAKE_CURRENT_LIST_DIR}/DiceBench.cpp DEPS game_dice bench_support)
