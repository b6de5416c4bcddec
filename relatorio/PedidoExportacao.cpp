/*
 * Runs one export. Exportar records the model, the output path and the stage count, resolves the
 * template of the mode, and then sends the work to the Excel filler or the PDF summary. Both paths
 * open the template through AbrirModelo, build the shared values with PrepararDados, fill their
 * worksheets and end in Concluir. PrepararDados rebuilds the model run and the series source.
 * Series and SeriesDoFluxo depend on it: called without it, or after a run that failed validation,
 * they raise ErroRelatorio.
 */
#include "relatorio/PedidoExportacao.h"

#include "relatorio/PlanilhasIdentificacao.h"
#include "relatorio/PlanilhasMensais.h"
#include "relatorio/PlanilhasProdutosOrcamento.h"
#include "relatorio/ResumoPdf.h"
#include "relatorio/TextosRelatorio.h"

#include "calculo/CConstrutorSeries.h"
#include "calculo/CFontesInstantaneo.h"
#include "calculo/CalculoViabilidade.h"
#include "calculo/execucao/CExecucaoModelo.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/TaxasEquivalentes.h"
#include "resultados/vocabulario/Vocabulario.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// These are the minimum worksheet counts AbrirModelo checks. The Excel path fills indexes 1 to 10
// directly and leaves the rest to PreencherPlanilhasFinais.
constexpr int kPlanilhasRelatorioExcel = 15;
constexpr int kPlanilhasResumo = 1;

std::string TextoRegime(int regime)
{
    // Guards the array index, so a regime code outside the table gives "" instead of reading past
    // it.
    if (regime < 0 || regime >= static_cast<int>(std::size(kRegimeRelatorio))) return {};
    return kRegimeRelatorio[regime];
}

} // namespace

PedidoExportacao::PedidoExportacao(IMotorPlanilha& motor, std::string pastaModelos)
    : m_motor(motor), m_pastaModelos(std::move(pastaModelos))
{
}

PedidoExportacao::~PedidoExportacao() = default;

std::string PedidoExportacao::ArquivoModelo(int modo)
{
    switch (modo) {
    case 0: return kArquivoModeloExcelInvolutivo;
    case 1: return kArquivoModeloPdfInvolutivo;
    case 2: return kArquivoModeloExcelViabilidade;
    case 3: return kArquivoModeloPdfViabilidade;
    default: return {};
    }
}

int PedidoExportacao::Exportar(CModeloEmpImob& modeloExportado, int tipoEstudo, const std::string& saida, int modo)
{
    modelo = &modeloExportado;
    caminhoSaida = saida;
    etapas = modeloExportado.QtdEtapas();
    m_motor.Opcoes().RegistrarExtensao("formx", 4);
    const std::string arquivo = ArquivoModelo(modo);
    // An unknown mode returns 1 before the stage check, so it never raises, even with zero stages.
    if (arquivo.empty()) return 1;
    caminhoModelo = (std::filesystem::path(m_pastaModelos) / arquivo).string();
    // The stage check comes after the template path is resolved but before anything is opened, so
    // no output is touched.
    if (etapas < 1) throw ErroRelatorio(kMsgEtapasRelatorio);
    // Modes 0 and 2 are the Excel reports; 1 and 3 are the PDF summaries.
    return modo == 0 || modo == 2 ? GerarPlanilha(tipoEstudo) : GerarResumoPdf(tipoEstudo);
}

std::shared_ptr<IPastaTrabalho> PedidoExportacao::AbrirModelo(int planilhasNecessarias)
{
    // The engine would say only that a file is missing; the user needs to know it is the program's template.
    std::error_code erro;
    // The error_code overload does not throw. A file that exists but cannot be read fails the
    // stream test and gets the same message.
    if (!std::filesystem::is_regular_file(caminhoModelo, erro) || !std::ifstream(caminhoModelo).good())
        throw ErroRelatorio(kMsgModeloRelatorioAusente + caminhoModelo);
    std::shared_ptr<IPastaTrabalho> pasta;
    try {
        pasta = m_motor.AbrirPasta(caminhoModelo, caminhoSaida);
    } catch (const ErroPlanilha& e) {
        // The engine's detail is kept in parentheses after the template path.
        throw ErroRelatorio(kMsgModeloRelatorioDanificado + caminhoModelo + " (" + e.Detalhe() + ")");
    }
    // For example, an Excel template with 12 worksheets gives "12 planilha(s), esperadas 15".
    if (!pasta || pasta->QtdPlanilhas() < planilhasNecessarias)
        throw ErroRelatorio(kMsgModeloRelatorioDanificado + caminhoModelo + " (" +
                            std::to_string(pasta ? pasta->QtdPlanilhas() : 0) + " planilha(s), esperadas " +
                            std::to_string(planilhasNecessarias) + ")");
    pasta->DefinirModo(5);
    pasta->DefinirOpcao(0);
    return pasta;
}

void PedidoExportacao::Concluir(IPastaTrabalho& pasta)
{
    // Concluir is called before Fechar. The warning is read only after closing, which is when the
    // file is written.
    pasta.Concluir();
    pasta.Fechar();
    // A report replaced in a folder shared by a group may have lost the group: said as a study's save says it.
    if (const std::string aviso = pasta.AvisoGravacao(); !aviso.empty() && avisar) avisar(aviso);
    // Either callback may be empty; an unset one is skipped.
    if (abrirArquivo) abrirArquivo(caminhoSaida);
}

int PedidoExportacao::GerarPlanilha(int tipoEstudo)
{
    std::shared_ptr<IPastaTrabalho> pasta = AbrirModelo(kPlanilhasRelatorioExcel);
    PreencherCapa(*pasta->PlanilhaPorIndice(1), tipoEstudo);
    const DadosPreparados dados = PrepararDados(tipoEstudo);
    CModeloEmpImob& m = *modelo;
    const CConstrutorSeries& series = Series();
    PreencherIdentificacao(*pasta->PlanilhaPorIndice(2), m, dados, tipoEstudo, etapas);
    PreencherTerreno(*pasta->PlanilhaPorIndice(3), m, PagamentosTerreno(dados, tipoEstudo));
    PreencherProdutos(*pasta->PlanilhaPorIndice(4), LerDadosProdutos(m, dados, etapas));
    PreencherOrcamentoObras(*pasta->PlanilhaPorIndice(5), LerDadosOrcamento(m, series, etapas));
    // Each part of doFluxo is moved into exactly one filler and is not read again.
    SeriesFluxoCaixa doFluxo = SeriesDoFluxo(dados, tipoEstudo);
    PreencherCronogramaObras(*pasta->PlanilhaPorIndice(6),
                             LerDadosCronograma(m, std::move(doFluxo.cronograma), etapas));
    PreencherVendas(*pasta->PlanilhaPorIndice(7), LerDadosVendas(m, series, dados, etapas));
    PreencherRecebimentos(*pasta->PlanilhaPorIndice(8),
                          LerDadosRecebimentos(m, std::move(doFluxo.recebimentos), etapas));
    PreencherDespesas(*pasta->PlanilhaPorIndice(9), LerDadosDespesas(m, std::move(doFluxo.despesas)));
    m.LerImpostos(0);
    PreencherTributos(*pasta->PlanilhaPorIndice(10), m.Impostos());
    PreencherPlanilhasFinais(*pasta, dados, tipoEstudo);
    Concluir(*pasta);
    return 0;
}

int PedidoExportacao::GerarResumoPdf(int tipoEstudo)
{
    std::shared_ptr<IPastaTrabalho> pasta = AbrirModelo(kPlanilhasResumo);
    const DadosPreparados dados = PrepararDados(tipoEstudo);
    PreencherResumoPdf(*pasta->PlanilhaPorIndice(1), *modelo, dados, tipoEstudo, etapas);
    Concluir(*pasta);
    return 0;
}

const CConstrutorSeries& PedidoExportacao::Series() const
{
    // PrepararDados sets m_fontes, so this guard fails whenever it has not run or its run was
    // invalid.
    if (!m_fontes) throw ErroRelatorio(kMsgDadosRelatorio);
    return m_fontes->Construtor();
}

SeriesFluxoCaixa PedidoExportacao::SeriesDoFluxo(const DadosPreparados& dados, int tipoEstudo)
{
    if (!m_fontes) throw ErroRelatorio(kMsgDadosRelatorio);
    // Kind 1 passes the land value and no feasibility record; the other kinds pass 0.0 and the
    // prepared record with its swaps.
    if (tipoEstudo == 1)
        return m_fontes->SeriesDoFluxo(dados.resultadosPresentes ? modelo->Involutivo().ValorTerreno : 0.0, nullptr);
    return m_fontes->SeriesDoFluxo(0.0, &dados.viabilidade);
}

DadosPreparados PedidoExportacao::PrepararDados(int tipoEstudo)
{
    CModeloEmpImob& m = *modelo;
    // Clearing m_fontes first means an invalid run, which raises on the next lines, leaves no
    // builder from a previous export behind.
    m_fontes.reset();
    m_execucao = std::make_unique<CExecucaoModelo>(m);
    if (!m_execucao->Valido()) throw ErroRelatorio(kMsgDadosRelatorio);
    m_fontes = std::make_unique<CFontesInstantaneo>(*m_execucao->Instantaneo());

    // The identification texts as the file holds them (MVL_DATA column 1): the model object may carry them
    // unread or as an editor left them.
    m.LerTextos();

    DadosPreparados d;
    // Kind 1 checks the involutive record; every other kind checks the feasibility record.
    d.resultadosPresentes = tipoEstudo == 1 ? m.Involutivo().Presente == 1 : m.Viabilidade().Presente == 1;

    if (tipoEstudo != 1) {
        p_Viabilidade& v = d.viabilidade;
        if (d.resultadosPresentes) {
            // Stored results keep their stored Indice. Parameters taken from the inputs get 1.0
            // instead.
            v.Indice = m.Viabilidade().Parametros.Indice;
            ObterResultadosViabilidade(m.Viabilidade(), &v);
        } else {
            m_execucao->ObterParametrosViabilidade(&v);
            v.Indice = 1.0;
        }
        // Fills d.permutas as well as returning the updated record.
        v = m_fontes->ComPermutasEtapas(v, d.permutas);
    }

    // Stages load one at a time; for example, stages with 3 and 5 products give qtdProdutos {3, 5}
    // and totalProdutos 8.
    for (int s = 0; s < etapas; ++s) {
        m.CarregarProdutosEtapa(s);
        d.qtdProdutos.push_back(m.QtdProdutos());
        d.escolhaPreco.push_back(m.PrecoVendaListas());
        d.totalProdutos += m.QtdProdutos();
    }
    d.vgv = Series().CalcularVgv(nullptr, false, nullptr, -1);

    m.LerImpostos(0);
    m.LerTaxaDesconto();
    d.taxaAnual = m.TaxaDescontoAnual(1);
    // An annual rate of 0.12 gives about 0.00949 a month.
    d.taxaMensal = TaxaMensalDeAnual(d.taxaAnual);

    d.textoRegime = TextoRegime(m.Impostos().Regime);
    // A method code with no label gives "" rather than raising.
    d.textoMetodo =
        std::string(vocabulario::texto(vocabulario::Tabela::RotulosMetodoTaxa, m.TaxaDesconto().Metodo, ""));
    // The payment mode is read from the feasibility parameters for every kind. An out-of-range
    // value such as 5 becomes 0, so the text of mode 0 is shown.
    const int forma = m.Viabilidade().Parametros.FormaPagamento;
    d.formaPagamento = forma >= 0 && forma <= 2 ? forma : 0;
    d.textoFormaPagamento =
        std::string(vocabulario::texto(vocabulario::Tabela::NomesPagamentoTerreno, d.formaPagamento));
    return d;
}

Eigen::MatrixXd PedidoExportacao::PagamentosTerreno(const DadosPreparados& dados, int tipoEstudo) const
{
    if (tipoEstudo == 1) {
        const double valor = dados.resultadosPresentes ? modelo->Involutivo().ValorTerreno : 0.0;
        // The -1 and the null pointers are the same arguments used for kinds 2 and 3; only the
        // value and the record differ.
        return Series().CalcularPagamentosTerreno(valor, nullptr, -1, nullptr);
    }
    return Series().CalcularPagamentosTerreno(0.0, &dados.viabilidade, -1, nullptr);
}
