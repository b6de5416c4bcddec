# The involutive solve and a 1,000-scenario Monte Carlo involutive run.
montivel_bench(bench_solvers ${CMAKE_CURRENT_LIST_DIR}/solvers.cpp LIBS calculo_execucao)
