# The program started from a folder that lacks libplanilha.so: it must start at all (nothing of the engine is
# linked into it), say only that the engine library is missing, and end with failure.
file(REMOVE_RECURSE "${PASTA}")
file(MAKE_DIRECTORY "${PASTA}")
file(COPY "${PROGRAMA}" "${EDITOR}" DESTINATION "${PASTA}")
get_filename_component(nome "${PROGRAMA}" NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${PASTA}/${nome}" "${PASTA}/captura.png" "${EXEMPLO}"
  RESULT_VARIABLE resultado ERROR_VARIABLE erros TIMEOUT 60)
if(NOT resultado EQUAL 1)
  message(FATAL_ERROR "esperado o fim com 1, veio ${resultado}: ${erros}")
endif()
string(REGEX MATCHALL "mensagem: [^\n]*" mensagens "${erros}")
set(esperada "mensagem: Não foi possível inicializar a biblioteca de acesso aos arquivos. Favor reinstalar o Montivel.")
if(NOT mensagens STREQUAL esperada)
  message(FATAL_ERROR "mensagens: ${mensagens}")
endif()
