#pragma once

// The editor library bound by name from libcorvimed.so. An export the library lacks leaves its pointer null: About
// then does nothing, and any other call says the function is not available and returns 0 (never a call through a
// null pointer).

#include "aplicacao/documento/IBibliotecaEditor.h"
#include "plataforma/quadro/CBibliotecaDinamica.h"

namespace quadro {
class IMessageService;
}

class CBibliotecaEditorDinamica : public IBibliotecaEditor {
public:
    struct Exportacoes {
        FuncaoAboutDlg AboutDlg = nullptr;
        FuncaoNovoModeloEmpImob NovoModeloEmpImob = nullptr;
        FuncaoTaxaDesconto TaxaDesconto = nullptr;
        FuncaoTributos Tributos = nullptr;
        FuncaoWizard Wizard = nullptr;
        FuncaoCUBEtapa CUBEtapa = nullptr;
        FuncaoDefinirVarMC DefinirVarMC = nullptr;
        FuncaoGerarVarMC GerarVarMC = nullptr;
    };

    CBibliotecaEditorDinamica(std::unique_ptr<CBibliotecaDinamica> biblioteca, quadro::IMessageService& mensagens);

    const Exportacoes& Funcoes() const { return m_funcoes; }

    bool TemAbout() const override { return m_funcoes.AboutDlg != nullptr; }
    void AboutDlg(const QString& versao) override;
    int NovoModeloEmpImob(p_Propriedades& propriedades, int modo) override;
    int TaxaDesconto(p_TaxaDesconto& taxa) override;
    int Tributos(p_Impostos& impostos) override;
    int Wizard(p_Propriedades& propriedades) override;
    int CUBEtapa(int etapas, CUBETAPA& cub, std::unique_ptr<Arranjo<TextoLargo>>& descricoesSaida) override;
    int DefinirVarMC(funcMC& funcoes, MCOpcoesIn& variaveis, const TextoLargo* caminhoModelo) override;
    int GerarVarMC(MCOpcoesIn& variaveis, FuncaoAmostrasMC sumidouro) override;

private:
    int Indisponivel();
    std::unique_ptr<CBibliotecaDinamica> m_biblioteca;
    quadro::IMessageService& m_mensagens;
    Exportacoes m_funcoes;
};
