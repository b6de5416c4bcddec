# The monthly series of one run: the receivables matrix of a stage and the series builders of a large model.
montivel_bench(bench_series ${CMAKE_CURRENT_LIST_DIR}/BenchSeries.cpp LIBS calculo)
