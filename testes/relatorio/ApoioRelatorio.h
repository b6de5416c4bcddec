#pragma once

// What the report tests share: the generated templates opened through the real engine, the independent reading of
// a written report (openpyxl and a zip read of its parts, through conferir_relatorio.py) and LibreOffice's
// recalculation of written reports.

#include "testes/modelo/ApoioModelo.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace apoio_relatorio {

using Linhas = std::vector<std::vector<std::string>>;

// Runs the command line; its exit status and its output (stderr included).
inline int Executar(const std::string& comando, std::string& saida)
{
    FILE* p = ::popen((comando + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char bloco[65536];
    for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, p)) > 0;) saida.append(bloco, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Aspas(const std::string& s)
{
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// conferir_relatorio.py's lines, split at the tabs.
inline Linhas Conferir(const std::vector<std::string>& argumentos)
{
    std::string comando = std::string(MONTIVEL_PYTHON) + " " +
                          Aspas(std::string(MONTIVEL_TESTES_DADOS) + "/relatorio/conferir_relatorio.py");
    for (const std::string& a : argumentos) comando += " " + Aspas(a);
    std::string saida;
    EXPECT_EQ(Executar(comando, saida), 0) << comando << "\n" << saida;
    Linhas linhas;
    std::istringstream entrada(saida);
    for (std::string linha; std::getline(entrada, linha);) {
        std::vector<std::string> campos;
        std::istringstream ss(linha);
        for (std::string campo; std::getline(ss, campo, '\t');) campos.push_back(campo);
        if (!linha.empty() && linha.back() == '\t') campos.emplace_back();
        linhas.push_back(std::move(campos));
    }
    return linhas;
}

// A cell as openpyxl read it: kind ('f' formula, 'n' number, 's' text, 'v' empty) and content.
struct Lida {
    char tipo = 'v';
    std::string texto;
    double numero() const { return tipo == 'n' ? std::stod(texto) : 0.0; }
};

// `valores`: the values a spreadsheet computed and stored (read from a recalculated file).
inline std::map<std::string, Lida> Celulas(const std::string& arquivo, const std::string& folha,
                                           const std::vector<std::string>& refs, bool valores)
{
    std::vector<std::string> args = {valores ? "valores" : "celulas", arquivo, folha};
    args.insert(args.end(), refs.begin(), refs.end());
    std::map<std::string, Lida> r;
    for (const auto& l : Conferir(args))
        if (l.size() >= 2) r[l[0]] = {l[1][0], l.size() > 2 ? l[2] : std::string()};
    return r;
}

inline std::vector<std::string> Coluna(const std::string& letras, int primeira, int ultima)
{
    std::vector<std::string> refs;
    for (int l = primeira; l <= ultima; ++l) refs.push_back(letras + std::to_string(l));
    return refs;
}

inline bool TemSoffice() { return std::system("command -v soffice > /dev/null 2>&1") == 0; }

// LibreOffice opens each report, computes its formulas and writes it again as .xlsx into `destino`, with the
// values it computed stored beside the formulas; one run for all of them.
inline void Recalcular(const std::vector<std::string>& arquivos, const std::string& destino, const std::string& perfil)
{
    std::string comando = "soffice -env:UserInstallation=file://" + perfil +
                          " --headless --norestore --convert-to xlsx --outdir " + Aspas(destino);
    for (const std::string& a : arquivos) comando += " " + Aspas(a);
    std::string saida;
    ASSERT_EQ(Executar(comando, saida), 0) << saida;
}

inline std::string ModeloExcel(int tipoEstudo)
{
    return std::string(MONTIVEL_FORM_DIR) + (tipoEstudo == 1 ? "/montivel_REL_A.formx" : "/montivel_REL_B.formx");
}

} // namespace apoio_relatorio
