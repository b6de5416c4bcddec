# Present value and IRR of a cash-flow column: what every calculation and every Monte Carlo scenario ends with.
montivel_bench(bench_financeiras ${CMAKE_CURRENT_LIST_DIR}/BenchFuncoesFinanceiras.cpp LIBS calculo)
