# The cash flow of one run: the example study and a large model (ten stages, long lists, long terms).
montivel_bench(bench_calculo ${CMAKE_CURRENT_LIST_DIR}/BenchCalculo.cpp LIBS calculo modelo)
add_dependencies(bench_calculo exemplos)
