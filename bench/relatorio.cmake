# The Excel report of a large study: the template filled and written as .xlsx.
montivel_bench(bench_relatorio ${CMAKE_CURRENT_LIST_DIR}/BenchRelatorio.cpp LIBS relatorio)
target_compile_definitions(bench_relatorio PRIVATE MONTIVEL_FORM_DIR="${MONTIVEL_FORM_DIR}")
add_dependencies(bench_relatorio form)
