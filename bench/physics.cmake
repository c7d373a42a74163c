brindo_bench(NAME bench_physics SOURCES ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp DEPS platform_physics bench_support)
