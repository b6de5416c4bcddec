# The workbook engine: a million-cell round trip through a file, and a single typed cell read.
montivel_bench(bench_planilha ${CMAKE_CURRENT_LIST_DIR}/BenchPlanilha.cpp LIBS planilha)

# The same million-cell cases run by openpyxl beside the engine's, with the ratio of their times and their peak
# memory. Debian's own python3 carries openpyxl.
find_program(MONTIVEL_PYTHON_OPENPYXL python3 PATHS /usr/bin NO_DEFAULT_PATH)
montivel_bench(bench_planilha_openpyxl ${CMAKE_CURRENT_LIST_DIR}/BenchPlanilhaOpenpyxl.cpp LIBS planilha)
target_compile_definitions(bench_planilha_openpyxl PRIVATE MONTIVEL_PYTHON="${MONTIVEL_PYTHON_OPENPYXL}"
  MONTIVEL_SCRIPT_OPENPYXL="${CMAKE_CURRENT_LIST_DIR}/planilha_openpyxl.py")
