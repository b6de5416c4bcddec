#pragma once

// The model editor library as the program calls it: one method per export. The running program binds
// libcorvimed.so (CBibliotecaEditorDinamica); tests put a double in its place. Every call runs a modal dialog and
// returns 1 for a confirmation, 0 otherwise.

#include "editor/ExportacoesCorvimed.h"

#include <QString>
#include <memory>

class IBibliotecaEditor {
public:
    virtual ~IBibliotecaEditor() = default;

    // Whether the About export is bound (the About command does nothing without it).
    virtual bool TemAbout() const = 0;
    virtual void AboutDlg(const QString& versao) = 0;
    virtual int NovoModeloEmpImob(p_Propriedades& propriedades, int modo) = 0;
    virtual int TaxaDesconto(p_TaxaDesconto& taxa) = 0;
    virtual int Tributos(p_Impostos& impostos) = 0;
    virtual int Wizard(p_Propriedades& propriedades) = 0;
    virtual int CUBEtapa(int etapas, CUBETAPA& cub, std::unique_ptr<Arranjo<TextoLargo>>& descricoesSaida) = 0;
    virtual int DefinirVarMC(funcMC& funcoes, MCOpcoesIn& variaveis, const TextoLargo* caminhoModelo) = 0;
    virtual int GerarVarMC(MCOpcoesIn& variaveis, FuncaoAmostrasMC sumidouro) = 0;
};
