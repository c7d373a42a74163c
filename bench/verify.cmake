brindo_bench(NAME bench_verify SOURCES ${CMAKE_CURRENT_LIST_DIR}/VerifyBench.cpp DEPS game_rules platform_json)
target_compile_definitions(bench_verify PRIVATE
  BRINDO_MOVE_LOG="${PROJECT_SOURCE_DIR}/tests/app/golden/held-match-moves.json")
