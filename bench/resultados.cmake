# The result grid: building, showing and scrolling a 400,000-cell sheet with two charts; opening a sheet of the
# longest texts, and measuring its column widths.
add_executable(bench_resultados ${CMAKE_CURRENT_LIST_DIR}/BenchResultados.cpp)
target_link_libraries(bench_resultados PRIVATE resultados benchmark::benchmark)
