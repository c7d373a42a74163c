brindo_bench(NAME bench_widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/WidgetsBench.cpp DEPS app bench_support)
