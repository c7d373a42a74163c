brindo_bench(NAME bench_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextBench.cpp DEPS platform_ui platform_localization)
