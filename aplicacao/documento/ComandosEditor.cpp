#include "aplicacao/documento/ComandosEditor.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/IBibliotecaEditor.h"
#include "aplicacao/documento/TextosComandos.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "calculo/CConstrutorSeries.h"
#include "calculo/dialogos/CDlgQtdEmprestimos.h"
#include "modelo/registros/CamposPropriedades.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

namespace {

using quadro::IMessageService;

constexpr ComandosEditor::PaginaComando kPaginas[] = {
    {ID_DADOS_TERRENO, 0, 0},         {ID_DADOS_FIN_TERRENO, 2, 0},
    {ID_DADOS_PERMUTA, 3, 0},         {ID_DADOS_CRONOGRAMA, 4, 0},
    {ID_DADOS_VENDAS, 5, 0},          {ID_DADOS_RECEBIMENTOS, 6, 0},
    {ID_DADOS_FIN_PRODUCAO, 7, 0},    {ID_DESPESA_ESTANDE, 8, 0},
    {ID_DESPESA_PROJETOS, 8, 1},      {ID_DESPESA_ADMINISTRATIVAS, 8, 2},
    {ID_DESPESA_CORRETAGEM, 8, 3},    {ID_DESPESA_MARKETING, 8, 4},
    {ID_DESPESA_SEGUROS, 8, 5},       {ID_DESPESA_CONCLUSAO_OBRA, 8, 6},
    {ID_DESPESA_INADIMPLENCIA, 8, 7}, {ID_DESPESA_UNIDADES_NAO_VENDIDAS, 8, 8},
    {ID_DADOS_EMPRESTIMOS, 9, 0},
};

// The land value the swap page shows beside the swap shares, computed as the calculation would.
double ValorTerrenoReferencia(CModeloEmpImob& modelo)
{
    InstantaneoModelo instantaneo;
    if (modelo.LerInstantaneo(instantaneo) != 1) return 0.0;
    const CConstrutorSeries construtor(instantaneo);
    return construtor.CalcularValorTerreno(instantaneo.Terreno, instantaneo.ValorInvolutivoTerreno);
}

// What a cancelled (or refused) dialog may have left in the model's development-data record goes: the flags
// are cleared, so no later store writes a page the user did not confirm, and the record is loaded as stored.
void RestaurarPropriedades(CModeloEmpImob& modelo)
{
    p_Propriedades p = modelo.Propriedades();
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) p.FlagAlterada(static_cast<PaginaPropriedades>(i)) = 0;
    for (TextoLargo& t : p.TextosSaida) t.Limpar();
    modelo.DefinirPropriedades(std::move(p));
    modelo.LerCabecalho();
    modelo.LerPropriedades();
    modelo.AtualizarTextosPropriedades();
}

} // namespace

std::span<const ComandosEditor::PaginaComando> ComandosEditor::Paginas() { return kPaginas; }

ComandosEditor::ComandosEditor(CMontivelDoc& documento)
    : m_doc(documento), m_mensagens(*documento.application().services().messages)
{
}

CModeloEmpImob* ComandosEditor::ModeloComEtapas()
{
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return nullptr;
    modelo->LerCabecalho();
    const int etapas = modelo->Propriedades().QtdEtapas;
    if (etapas < 1 || etapas > kMaxEtapas) {
        m_mensagens.show(Texto(kMsgEtapasForaDoIntervalo).arg(etapas), IMessageService::Icon::Warning);
        return nullptr;
    }
    return modelo;
}

IBibliotecaEditor* ComandosEditor::Biblioteca()
{
    IBibliotecaEditor* editor = m_doc.Contexto().editor;
    if (!editor) m_mensagens.show(Texto(kMsgIndisponivel), IMessageService::Icon::Information);
    return editor;
}

void ComandosEditor::LimparResultados(CModeloEmpImob& modelo)
{
    modelo.LimparResultados();
    modelo.GravarResultados();
}

void ComandosEditor::Gravado(bool ok)
{
    if (!ok) m_mensagens.show(Texto(kMsgFalhaGravarDados), IMessageService::Icon::Error);
    m_doc.EntradasAlteradas();
}

void ComandosEditor::AbrirAssistente(int pagina, int aba)
{
    if (!m_doc.PrepararEdicao()) return;
    CModeloEmpImob* modelo = ModeloComEtapas();
    IBibliotecaEditor* editor = modelo ? Biblioteca() : nullptr;
    if (!editor) return;

    // A loan count never stored (0) becomes 1, in the file too, so that the page has a loan to edit. A count outside
    // 0..10 stays as the file holds it: the page shows the loans stored in its ten bands and stores none of them
    // until the count is mended.
    if (modelo->QtdEmprestimosArmazenada() == 0) modelo->GravarQtdEmprestimos(1);
    const double valorTerreno = ValorTerrenoReferencia(*modelo);

    // The record as stored: every per-stage array holds one element per stage, every per-loan array one per loan.
    modelo->LerPropriedades();
    modelo->AtualizarTextosPropriedades();
    p_Propriedades p = modelo->Propriedades();
    for (TextoLargo& t : p.TextosSaida) t.Limpar();
    modelo->LerEmprestimosParaEdicao(p);
    p.DimensionarTabelas();
    p.ValorTerrenoReferencia = valorTerreno;
    p.PaginaInicial = pagina;
    p.AbaDespesas = aba;
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) p.FlagAlterada(static_cast<PaginaPropriedades>(i)) = 0;

    const p_Propriedades entregue = p;
    const int resposta = editor->Wizard(p);
    // A page the library flags with its block as it was handed out is not stored: an untouched page leaves the
    // file, and the results it holds, as they were.
    bool alterada = p.TextosAlterados == 1;
    for (int i = static_cast<int>(PaginaPropriedades::Terreno); i < kQtdPaginasPropriedades; ++i) {
        const auto pagina = static_cast<PaginaPropriedades>(i);
        if (p.FlagAlterada(pagina) == 1 && BlocosIguais(entregue, p, pagina)) p.FlagAlterada(pagina) = 0;
        alterada = alterada || p.FlagAlterada(pagina) == 1;
    }
    modelo->DefinirPropriedades(std::move(p));
    if (resposta != 1 || !alterada) {
        RestaurarPropriedades(*modelo);
        return;
    }
    if (modelo->Propriedades().TextosAlterados == 1) modelo->AssumirTextosSaida();
    modelo->AtualizarTextosPropriedades();
    const bool ok = modelo->GravarPropriedades() == 1;
    if (!ok) RestaurarPropriedades(*modelo);
    // A confirmed edit goes to the file at once, not only when the document closes (a failure says so itself).
    else
        m_doc.Commit();
    Gravado(ok);
}

void ComandosEditor::Propriedades()
{
    CModeloEmpImob* modelo = m_doc.Modelo();
    IBibliotecaEditor* editor = modelo ? Biblioteca() : nullptr;
    if (!editor) return;
    modelo->LerCabecalho();
    modelo->LerTextos();
    modelo->AtualizarTextosPropriedades();
    p_Propriedades p = modelo->Propriedades();
    for (TextoLargo& t : p.TextosSaida) t.Limpar();
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) p.FlagAlterada(static_cast<PaginaPropriedades>(i)) = 0;

    const int resposta = editor->NovoModeloEmpImob(p, kModoPropriedades);
    modelo->DefinirPropriedades(std::move(p));
    if (resposta != 1) {
        RestaurarPropriedades(*modelo);
        return;
    }
    modelo->AssumirTextosSaida();
    p = modelo->Propriedades();
    p.TextosAlterados = 1;
    // A changed stage count must be stored with arrays of the new size (new stages start empty).
    p.DimensionarTabelas();
    modelo->DefinirPropriedades(std::move(p));
    const bool ok = modelo->GravarPropriedades() == 1;
    if (!ok) RestaurarPropriedades(*modelo);
    m_doc.setModified(false);
    Gravado(ok);
}

void ComandosEditor::EditarRegistro(const std::function<void(CModeloEmpImob&)>& ler,
                                    const std::function<int(IBibliotecaEditor&, CModeloEmpImob&)>& editar,
                                    const std::function<int(CModeloEmpImob&)>& gravar)
{
    if (!m_doc.PrepararEdicao()) return;
    CModeloEmpImob* modelo = m_doc.Modelo();
    IBibliotecaEditor* editor = modelo ? Biblioteca() : nullptr;
    if (!editor) return;
    ler(*modelo);
    if (editar(*editor, *modelo) != 1) {
        ler(*modelo); // the dialog edits in place: what it left is not what is stored
        return;
    }
    const bool ok = gravar(*modelo) == 1;
    LimparResultados(*modelo);
    Gravado(ok);
}

void ComandosEditor::TaxaDesconto()
{
    EditarRegistro([](CModeloEmpImob& m) { m.LerTaxaDesconto(); },
                   [](IBibliotecaEditor& e, CModeloEmpImob& m) {
                       p_TaxaDesconto taxa = m.TaxaDesconto();
                       const int resposta = e.TaxaDesconto(taxa);
                       m.DefinirTaxaDesconto(std::move(taxa));
                       return resposta;
                   },
                   [](CModeloEmpImob& m) { return m.GravarTaxaDesconto(); });
}

void ComandosEditor::TaxasImpostos()
{
    EditarRegistro([](CModeloEmpImob& m) { m.LerImpostos(); },
                   [](IBibliotecaEditor& e, CModeloEmpImob& m) {
                       p_Impostos impostos = m.Impostos();
                       const int resposta = e.Tributos(impostos);
                       m.DefinirImpostos(std::move(impostos));
                       return resposta;
                   },
                   [](CModeloEmpImob& m) { return m.GravarImpostos(0); });
}

void ComandosEditor::CUBEtapa()
{
    if (!m_doc.PrepararEdicao()) return;
    CModeloEmpImob* modelo = ModeloComEtapas();
    IBibliotecaEditor* editor = modelo ? Biblioteca() : nullptr;
    if (!editor) return;
    const int etapas = modelo->QtdEtapas();
    modelo->LerCUBEtapas();
    std::unique_ptr<Arranjo<TextoLargo>> descricoes;
    CUBETAPA cub = modelo->CUBEtapa();
    if (editor->CUBEtapa(etapas, cub, descricoes) != 1) return;
    // A confirmed change always comes with every stage's description; a confirmation without them changed nothing
    // (the stored results stay). An array of another length names other stages: nothing of the call is stored.
    if (!descricoes) return;
    if (descricoes->Tamanho() != static_cast<std::size_t>(etapas)) {
        m_mensagens.show(Texto(kMsgFalhaGravarDados), IMessageService::Icon::Error);
        return;
    }
    cub.Descricoes = std::move(*descricoes);
    modelo->DefinirCUBEtapa(std::move(cub));
    const bool ok = modelo->GravarCUBEtapas() == 1;
    LimparResultados(*modelo);
    Gravado(ok);
}

void ComandosEditor::QtdEmprestimos()
{
    CModeloEmpImob* modelo = m_doc.Modelo();
    if (!modelo) return;
    // The count as the file holds it, out of range or not: the dialog shows it and OK takes only one in range.
    const int anterior = modelo->QtdEmprestimosArmazenada();
    CDlgQtdEmprestimos dialogo(anterior, m_mensagens);
    if (m_executar(dialogo) != QDialog::Accepted) return;
    modelo->GravarQtdEmprestimos(dialogo.Quantidade());
    // Only a new count changes the loans the results were computed with.
    if (modelo->QtdEmprestimosArmazenada() == anterior) return;
    LimparResultados(*modelo);
    m_doc.EntradasAlteradas();
}
