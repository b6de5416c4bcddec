# Formula cells at positions a file chose so that they share one bucket of a map keyed by position, against the same
# formulas down one column: opening and saving. The file is built member by member, so the engine's inner packer.
montivel_bench(bench_celulas ${CMAKE_CURRENT_LIST_DIR}/BenchCelulasColidentes.cpp LIBS planilha_nucleo)
