#pragma once

// What the report-engine tests share: running an outside tool (openpyxl's script, LibreOffice, poppler) and
// collecting what it printed.

#include <cstdio>
#include <string>
#include <sys/wait.h>

inline const std::string ScriptRelatorio =
    std::string(MONTIVEL_TESTES_DADOS) + "/plataforma_planilha_relatorio/modelo_relatorio.py";

// Runs the command line; returns its exit status and appends its output (stderr included).
inline int Executar(const std::string& linha, std::string& saida)
{
    FILE* processo = ::popen((linha + " 2>&1").c_str(), "r");
    if (!processo) return -1;
    char bloco[4096];
    while (std::fgets(bloco, sizeof bloco, processo)) saida += bloco;
    const int status = ::pclose(processo);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The openpyxl script with one of its commands on a file.
inline int Python(const std::string& comando, const std::string& caminho, std::string& saida)
{
    return Executar(std::string(MONTIVEL_PYTHON) + " '" + ScriptRelatorio + "' " + comando + " '" + caminho + "'",
                    saida);
}
