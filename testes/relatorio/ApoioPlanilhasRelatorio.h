#pragma once

// What the worksheet tests of the Excel report share: a filler run on one worksheet of the real template, in
// memory, then the workbook written and read back with openpyxl.

#include "testes/modelo/ApoioModelo.h"

#include <functional>
#include <string>

namespace apoio {

class PlanilhaRelatorio {
public:
    // Fills worksheet `indice` (from 1) of the Excel report template of the involutive study and reads the written
    // file; `Numero`/`Texto` then address that worksheet by A1 reference.
    PlanilhaRelatorio(int indice, const std::function<void(IPlanilha&)>& preencher)
    {
        Motor().Opcoes().RegistrarExtensao("formx", 4);
        const std::string saida = m_pasta.Arquivo("relatorio.xlsx");
        auto livro = Motor().AbrirPasta(std::string(MONTIVEL_FORM_DIR) + "/montivel_REL_A.formx", saida);
        auto folha = livro->PlanilhaPorIndice(indice);
        m_nome = folha->Nome();
        preencher(*folha);
        livro->Fechar();
        m_lida = LerComOpenpyxl(saida);
    }

    const CelulaLida* Celula(const std::string& ref) const
    {
        const auto [linha, coluna] = Endereco(ref);
        return m_lida.Celula(m_nome, linha, coluna);
    }
    bool Vazia(const std::string& ref) const { return Celula(ref) == nullptr; }
    double Numero(const std::string& ref) const
    {
        const auto [linha, coluna] = Endereco(ref);
        EXPECT_NE(Celula(ref), nullptr) << m_nome << " " << ref << " vazia";
        return m_lida.Numero(m_nome, linha, coluna);
    }
    // A text cell's text (a formula reads as its text, as openpyxl keeps it).
    std::string Texto(const std::string& ref) const
    {
        const CelulaLida* c = Celula(ref);
        EXPECT_TRUE(c && c->texto) << m_nome << " " << ref << " não é texto";
        return c ? c->conteudo : std::string();
    }
    const PastaLida& Lida() const { return m_lida; }

private:
    static std::pair<int, int> Endereco(const std::string& ref)
    {
        std::size_t i = 0;
        int coluna = 0;
        while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') coluna = coluna * 26 + (ref[i++] - 'A' + 1);
        return {std::stoi(ref.substr(i)), coluna};
    }

    PastaTemporaria m_pasta;
    std::string m_nome;
    PastaLida m_lida;
};

inline std::string Ref(const std::string& coluna, int linha) { return coluna + std::to_string(linha); }

} // namespace apoio
