# Building the cash-flow sheet of the large model and the 10,000-scenario Monte Carlo sheet.
montivel_bench(bench_folhas ${CMAKE_CURRENT_LIST_DIR}/BenchFolhas.cpp LIBS resultados)
add_dependencies(bench_folhas exemplos)
