brindo_bench(NAME bench_dice SOURCES ${CMAKE_CURRENT_LIST_DIR}/DiceBench.cpp DEPS game_dice game util platform_engine platform_physics platform_render platform_ui bench_support)
