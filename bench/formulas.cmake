# The table editor's formula engine: 12,000 dependent formulas set and calculated, and one edit recalculating
# its dependants.
montivel_bench(bench_formulas ${CMAKE_CURRENT_LIST_DIR}/BenchFormulas.cpp LIBS formulas)
