add_library(bench_support STATIC ${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.cpp)
target_include_directories(bench_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
brindo_bench(NAME bench_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineBench.cpp DEPS platform_async bench_support)
