# The workbook engine: a million-cell round trip through a file, and a single typed cell read.
montivel_bench(bench_planilha ${CMAKE_CURRENT_LIST_DIR}/BenchPlanilha.cpp LIBS planilha)
