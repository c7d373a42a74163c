brindo_bench(NAME bench_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/RulesBench.cpp DEPS game_rules)
