/*
 * Binds the editor library's exports once, in the constructor, and sends each interface call
 * through the matching pointer. Each wrapper checks its own pointer at call time, so a library
 * that lacks some exports still serves the rest. A call to a missing export goes to Indisponivel,
 * which shows the information message and returns 0. The library object is owned here and kept for
 * the wrapper's whole life.
 */
#include "aplicacao/ligacoes/CBibliotecaEditorDinamica.h"

#include "aplicacao/documento/TextosPrograma.h"
#include "plataforma/quadro/IMessageService.h"

CBibliotecaEditorDinamica::CBibliotecaEditorDinamica(std::unique_ptr<CBibliotecaDinamica> biblioteca,
                                                     quadro::IMessageService& mensagens)
    : m_biblioteca(std::move(biblioteca)), m_mensagens(mensagens)
{
    // With no library, every pointer keeps its nullptr default, so each later call ends in
    // Indisponivel and About does nothing.
    if (!m_biblioteca) return;
    const CBibliotecaDinamica& b = *m_biblioteca;
    // Each export is looked up by its name constant and stored under its own function type; one
    // missing export leaves only its own pointer null.
    m_funcoes.AboutDlg = b.Funcao<FuncaoAboutDlg>(kExportAboutDlg);
    m_funcoes.NovoModeloEmpImob = b.Funcao<FuncaoNovoModeloEmpImob>(kExportNovoModeloEmpImob);
    m_funcoes.TaxaDesconto = b.Funcao<FuncaoTaxaDesconto>(kExportTaxaDesconto);
    m_funcoes.Tributos = b.Funcao<FuncaoTributos>(kExportTributos);
    m_funcoes.Wizard = b.Funcao<FuncaoWizard>(kExportWizard);
    m_funcoes.CUBEtapa = b.Funcao<FuncaoCUBEtapa>(kExportCUBEtapa);
    m_funcoes.DefinirVarMC = b.Funcao<FuncaoDefinirVarMC>(kExportDefinirVarMC);
    m_funcoes.GerarVarMC = b.Funcao<FuncaoGerarVarMC>(kExportGerarVarMC);
}

// Shared fallback of the int-returning calls: the caller gets 0 from a missing export.
int CBibliotecaEditorDinamica::Indisponivel()
{
    m_mensagens.show(QString::fromUtf8(kMsgIndisponivel), quadro::IMessageService::Icon::Information);
    return 0;
}

void CBibliotecaEditorDinamica::AboutDlg(const QString& versao)
{
    if (!m_funcoes.AboutDlg) return;
    // The export gets a pointer to this local text, which is destroyed when AboutDlg returns, so
    // the pointer is only good during the call.
    const TextoLargo texto(versao.toStdWString());
    m_funcoes.AboutDlg(&texto);
}

int CBibliotecaEditorDinamica::NovoModeloEmpImob(p_Propriedades& propriedades, int modo)
{
    // References are passed on as pointers, so the library works on the caller's own objects.
    return m_funcoes.NovoModeloEmpImob ? m_funcoes.NovoModeloEmpImob(&propriedades, modo) : Indisponivel();
}

int CBibliotecaEditorDinamica::TaxaDesconto(p_TaxaDesconto& taxa)
{
    return m_funcoes.TaxaDesconto ? m_funcoes.TaxaDesconto(&taxa) : Indisponivel();
}

int CBibliotecaEditorDinamica::Tributos(p_Impostos& impostos)
{
    return m_funcoes.Tributos ? m_funcoes.Tributos(&impostos) : Indisponivel();
}

int CBibliotecaEditorDinamica::Wizard(p_Propriedades& propriedades)
{
    return m_funcoes.Wizard ? m_funcoes.Wizard(&propriedades) : Indisponivel();
}

int CBibliotecaEditorDinamica::CUBEtapa(int etapas, CUBETAPA& cub, std::unique_ptr<Arranjo<TextoLargo>>& descricoes)
{
    // The caller's unique_ptr is passed by address, so the export can set the descriptions array
    // that the caller then owns.
    return m_funcoes.CUBEtapa ? m_funcoes.CUBEtapa(etapas, &cub, &descricoes) : Indisponivel();
}

int CBibliotecaEditorDinamica::DefinirVarMC(funcMC& funcoes, MCOpcoesIn& variaveis, const TextoLargo* caminho)
{
    return m_funcoes.DefinirVarMC ? m_funcoes.DefinirVarMC(&funcoes, &variaveis, caminho) : Indisponivel();
}

int CBibliotecaEditorDinamica::GerarVarMC(MCOpcoesIn& variaveis, FuncaoAmostrasMC sumidouro)
{
    // The callback goes straight to the export; this wrapper never calls it itself.
    return m_funcoes.GerarVarMC ? m_funcoes.GerarVarMC(&variaveis, sumidouro) : Indisponivel();
}
