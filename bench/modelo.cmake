# The model store: the read-once snapshot of a large model (ten stages, every list full) and one stage's blocks,
# and on that model the check before "Calcular" against the whole command.
montivel_bench(bench_modelo ${CMAKE_CURRENT_LIST_DIR}/BenchModelo.cpp LIBS modelo calculo_execucao)
