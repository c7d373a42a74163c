brindo_bench(NAME bench_widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/WidgetsBench.cpp
  DEPS app ui platform_core platform_engine platform_render platform_ui bench_support)
