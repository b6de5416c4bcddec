# The Monte Carlo generators: one sample generation run of the largest scenario count over twenty variables.
montivel_bench(bench_geradores ${CMAKE_CURRENT_LIST_DIR}/BenchGeradores.cpp LIBS geradores_mc)
