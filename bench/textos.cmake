# Hostile but legal studies: a legal text at the cell cap shared by 9,990 products (the result sheets and the Excel
# report) and 9,990 formulas at the formula cap (the table editor), with each case's peak memory.
montivel_bench(bench_textos_longos ${CMAKE_CURRENT_LIST_DIR}/BenchTextosLongos.cpp LIBS resultados relatorio tabelas)
target_compile_definitions(bench_textos_longos PRIVATE MONTIVEL_FORM_DIR="${MONTIVEL_FORM_DIR}")
add_dependencies(bench_textos_longos form)
