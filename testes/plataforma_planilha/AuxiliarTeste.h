#pragma once

// What the engine's tests share: a scratch folder removed at the end, whole-file reads, and a way to build a
// package member by member.

#include "plataforma/planilha/Empacotador.h"
#include "plataforma/planilha/ErroPlanilha.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

class PastaTemporaria {
public:
    PastaTemporaria()
    {
        m_caminho = std::filesystem::temp_directory_path() /
                    ("teste_planilha_" + std::to_string(::getpid()) + "_" + std::to_string(s_contador++));
        std::filesystem::create_directories(m_caminho);
    }
    ~PastaTemporaria()
    {
        std::error_code erro;
        std::filesystem::remove_all(m_caminho, erro);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    std::string Arquivo(const std::string& nome) const { return (m_caminho / nome).string(); }
    const std::filesystem::path& Caminho() const { return m_caminho; }

    // Names of the entries in the folder, to check that a save left no temporary file behind.
    std::vector<std::string> Conteudo() const
    {
        std::vector<std::string> nomes;
        for (const auto& entrada : std::filesystem::directory_iterator(m_caminho))
            nomes.push_back(entrada.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

private:
    static inline int s_contador = 0;
    std::filesystem::path m_caminho;
};

inline std::string LerArquivo(const std::string& caminho)
{
    std::ifstream entrada(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

inline void GravarArquivo(const std::string& caminho, const std::string& bytes)
{
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida << bytes;
}

inline const std::string Ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline const std::string NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline const std::string TipoRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The members of a package of one worksheet ("Folha"), as another program would write it, with more relationships
// of the workbook where given; tests add, replace or drop members.
inline std::map<std::string, std::string> MembrosUmaFolha(const std::string& planilha,
                                                          const std::string& outrasRelacoes = "")
{
    const std::string relacoes =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    return {
        {"_rels/.rels", relacoes + "<Relationship Id=\"rId1\" Type=\"" + TipoRel +
                            "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + Ns + "\" xmlns:r=\"" + NsR +
                                "\"><sheets><sheet name=\"Folha\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", relacoes + "<Relationship Id=\"rId1\" Type=\"" + TipoRel +
                                           "worksheet\" Target=\"worksheets/sheet1.xml\"/>" + outrasRelacoes +
                                           "</Relationships>"},
        {"xl/worksheets/sheet1.xml", planilha},
    };
}

// A zip with exactly these members (name -> content).
inline std::string Pacote(const std::map<std::string, std::string>& membros)
{
    Empacotador empacotador;
    for (const auto& [nome, conteudo] : membros) empacotador.Adicionar(nome, conteudo);
    return empacotador.Gerar();
}

// Runs the call and returns the status of the ErroPlanilha it raises (Ok when it raises nothing).
template <typename Chamada>
StatusPlanilha StatusDe(Chamada chamada)
{
    try {
        chamada();
    } catch (const ErroPlanilha& erro) {
        return erro.Status();
    }
    return StatusPlanilha::Ok;
}

inline void PrintTo(StatusPlanilha status, std::ostream* saida) { *saida << NomeStatusPlanilha(status); }
