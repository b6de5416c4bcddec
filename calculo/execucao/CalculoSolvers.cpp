#include "calculo/execucao/CalculoSolvers.h"

#include "calculo/DominiosValidacao.h"
#include "calculo/execucao/ArmazenamentoResultados.h"
#include "calculo/execucao/CopiaResultadosModelo.h"
#include "modelo/CModeloEmpImob.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// The calculation dialogs let the user pick another discount method after the check before "Calcular" ran: the
// figures the method now stored reads are held to their kinds where the rate is read, by the check's own rule and
// sentence. Nothing when they fit.
std::optional<std::string> TaxaDescontoRecusada(const CModeloEmpImob& modelo)
{
    const std::vector<FiguraRecusada> figuras = FigurasRecusadasTaxaDesconto(modelo.TaxaDesconto());
    if (figuras.empty()) return std::nullopt;
    return MensagemFigurasRecusadas(figuras);
}

template <typename Solucao>
Solucao Recusada(std::string mensagem)
{
    Solucao solucao;
    solucao.estado = EstadoSolver::Recusado;
    solucao.mensagem = std::move(mensagem);
    return solucao;
}

} // namespace

SolucaoInvolutivo CalcularInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const ParametrosInvolutivo& parametros, const BombaEventos& bomba,
                                     const ProgressoInvolutivo& progresso)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    if (std::optional<std::string> recusa = TaxaDescontoRecusada(modelo))
        return Recusada<SolucaoInvolutivo>(std::move(*recusa));
    return ResolverInvolutivo(
        parametros, [&](double x) { return execucao.FluxoCaixa(x, -1, taxaAnual); }, bomba, progresso);
}

ResultadoCalculo ConcluirInvolutivo(const CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                    const SolucaoInvolutivo& solucao)
{
    ResultadoCalculo calculo{modelo.Resultados(), modelo.Impostos()};
    ResultadosModelo& r = calculo.resultados;
    const int resultadoMC = r.Involutivo.ResultadoMC;
    r.Involutivo = ResultadoInvolutivo{};
    r.Involutivo.ResultadoMC = resultadoMC;
    execucao.GravarUltimaExecucao(r, calculo.impostos);
    r.Calculado = 1;
    r.Involutivo.Presente = 1;
    r.Involutivo.ValorTerreno = solucao.valorTerreno;
    r.Involutivo.VPL = solucao.residuo;
    r.Involutivo.Iteracoes = solucao.execucoes;
    CompletarResultados(calculo, false);
    return calculo;
}

ResultadoCalculo GravarInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const SolucaoInvolutivo& solucao)
{
    ResultadoCalculo calculo = ConcluirInvolutivo(modelo, execucao, solucao);
    ArmazenarCalculo(modelo, calculo);
    return calculo;
}

SolucaoMonteCarloInvolutivo CalcularCenariosInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, int cenarios,
                                                       int iteracoes, double tolerancia, const BombaEventos& bomba,
                                                       const ProgressoCenarios& progresso, int trabalhadores)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    if (std::optional<std::string> recusa = TaxaDescontoRecusada(modelo))
        return Recusada<SolucaoMonteCarloInvolutivo>(std::move(*recusa));
    const int pedidos =
        trabalhadores > 0 ? trabalhadores : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 64);
    // One run object per worker: the first is the caller's, the others its copies (made here, on this thread).
    std::vector<std::unique_ptr<IExecucaoSolvers>> copias;
    std::vector<ObjetivoCenario> objetivos;
    objetivos.push_back([&execucao, taxaAnual](double x, int c) { return execucao.FluxoCaixa(x, c, taxaAnual); });
    for (int w = 1; w < std::min(pedidos, std::max(1, cenarios)); ++w) {
        std::unique_ptr<IExecucaoSolvers> outra = execucao.CopiaParaTrabalhador();
        if (!outra) break;
        IExecucaoSolvers* p = outra.get();
        copias.push_back(std::move(outra));
        objetivos.push_back([p, taxaAnual](double x, int c) { return p->FluxoCaixa(x, c, taxaAnual); });
    }
    return ResolverCenariosInvolutivo(cenarios, iteracoes, tolerancia, objetivos, bomba, progresso);
}

namespace {

// The variant's block as the discount-rate table names its fields: the rate, the economic value, the standard
// deviation.
struct CamposBlocoTaxaRisco {
    const CampoRegistro<p_TaxaDesconto>* taxa;
    const CampoRegistro<p_TaxaDesconto>* valorEconomico;
    const CampoRegistro<p_TaxaDesconto>* desvioPadrao;
};

CamposBlocoTaxaRisco CamposBloco(VarianteTaxaRisco variante)
{
    using T = p_TaxaDesconto;
    if (variante == VarianteTaxaRisco::Tdar)
        return {CampoDoMembro(&T::TdarTaxa), CampoDoMembro(&T::TdarValorEconomico),
                CampoDoMembro(&T::TdarDesvioPadrao)};
    return {CampoDoMembro(&T::CapmTdarTaxa), CampoDoMembro(&T::CapmTdarValorEconomico),
            CampoDoMembro(&T::CapmTdarDesvioPadrao)};
}

// "<o que> (<valor>) está fora do intervalo do campo ..." for a figure outside the field's kind; nothing otherwise.
// The figure is said with the decimals the field shows (a solve's last digits are its own), unless so rounded it
// would seem to fit.
std::optional<std::string> Fora(const char* oQue, double valor, const CampoRegistro<p_TaxaDesconto>& campo)
{
    const DominioCampo& dominio = *campo.dominio;
    if (dominio.Contem(valor)) return std::nullopt;
    const double passo = std::pow(10.0, -dominio.digitos.decimais) / dominio.escala;
    double dito = std::round(valor / passo) * passo;
    if (!std::isfinite(dito) || dominio.Contem(dito)) dito = valor;
    const EscritaNumero& escrita = EscritaValidacao();
    return FraseForaDoIntervalo(std::string(oQue) + " (" + TextoValorRecusado(dito, dominio, escrita) + ")",
                                AlvoRecusa::Campo, campo.rotulo, TextoFaixa(dominio, escrita));
}

// The figures stored beside the rate, known before the solve: the economic value it aims at and the standard
// deviation it came from.
std::optional<std::string> AlvoRecusado(const CamposBlocoTaxaRisco& campos, const ParametrosTaxaRisco& parametros,
                                        double meta)
{
    std::optional<std::string> fora = Fora("O Valor Econômico sem Risco", meta, *campos.valorEconomico);
    if (!fora) fora = Fora("O Desvio Padrão", parametros.desvioPadrao, *campos.desvioPadrao);
    return fora;
}

const char* const kTaxaMantida = " A taxa anterior foi mantida.";

} // namespace

std::optional<std::string> FiguraTaxaRiscoRecusada(VarianteTaxaRisco variante, const ParametrosTaxaRisco& parametros,
                                                   const SolucaoTaxaRisco& solucao)
{
    const CamposBlocoTaxaRisco campos = CamposBloco(variante);
    std::optional<std::string> fora = AlvoRecusado(campos, parametros, solucao.meta);
    if (!fora) fora = Fora("A taxa encontrada", solucao.taxa, *campos.taxa);
    if (fora) *fora += kTaxaMantida;
    return fora;
}

SolucaoTaxaRisco CalcularTaxaRisco(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, VarianteTaxaRisco variante,
                                   const ParametrosTaxaRisco& parametros)
{
    // A target the block cannot hold is said before any run; one that is no number, or a number of deviations
    // outside its range, the solve itself refuses.
    const double meta = MetaTaxaRisco(parametros.media, parametros.desvioPadrao, parametros.desvios);
    if (!ValidarDesviosTaxaRisco(parametros.desvios) && std::isfinite(meta))
        if (std::optional<std::string> fora = AlvoRecusado(CamposBloco(variante), parametros, meta)) {
            SolucaoTaxaRisco recusada;
            recusada.estado = EstadoSolver::Recusado;
            recusada.meta = meta;
            recusada.mensagem = *fora + kTaxaMantida;
            return recusada;
        }
    const CopiaResultadosModelo copia(modelo);
    SolucaoTaxaRisco solucao = ResolverTaxaRisco(parametros, [&](double valorTerreno, double taxaAnual) {
        return execucao.FluxoCaixa(valorTerreno, -1, taxaAnual);
    });
    // Only a rate the user may keep is held to the field: a failed solve says why it failed.
    if (solucao.estado == EstadoSolver::Convergiu || solucao.estado == EstadoSolver::Duvidoso)
        if (std::optional<std::string> fora = FiguraTaxaRiscoRecusada(variante, parametros, solucao)) {
            solucao.estado = EstadoSolver::Recusado;
            solucao.mensagem = std::move(*fora);
        }
    return solucao;
}

int GravarTaxaRisco(CModeloEmpImob& modelo, VarianteTaxaRisco variante, const ParametrosTaxaRisco& parametros,
                    const SolucaoTaxaRisco& solucao)
{
    if (FiguraTaxaRiscoRecusada(variante, parametros, solucao)) return 0;
    p_TaxaDesconto t = modelo.TaxaDesconto();
    if (variante == VarianteTaxaRisco::Tdar) {
        t.TdarTaxa = solucao.taxa;
        t.TdarDesvioPadrao = parametros.desvioPadrao;
        t.TdarValorEconomico = solucao.meta;
        t.TdarQtdDesvios = parametros.desvios;
        modelo.DefinirTaxaDesconto(std::move(t));
        return modelo.GravarResultadoTDAR();
    }
    t.CapmTdarTaxa = solucao.taxa;
    t.CapmTdarDesvioPadrao = parametros.desvioPadrao;
    t.CapmTdarValorEconomico = solucao.meta;
    t.CapmTdarQtdDesvios = parametros.desvios;
    modelo.DefinirTaxaDesconto(std::move(t));
    return modelo.GravarResultadoTDARCAPM();
}

SolucaoViabilidade CalcularViabilidadeModelo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, p_Viabilidade& viab)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    if (std::optional<std::string> recusa = TaxaDescontoRecusada(modelo))
        return Recusada<SolucaoViabilidade>(std::move(*recusa));
    return ResolverViabilidade([&](double indice) {
        viab.Indice = indice;
        return execucao.Viabilidade(viab, taxaAnual);
    });
}

ResultadoCalculo ConcluirViabilidade(const CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const p_Viabilidade& viab, const SolucaoViabilidade& solucao)
{
    ResultadoCalculo calculo{modelo.Resultados(), modelo.Impostos()};
    ResultadosModelo& resultados = calculo.resultados;
    execucao.GravarUltimaExecucao(resultados, calculo.impostos);
    resultados.Calculado = 1;
    ResultadoViabilidade& r = resultados.Viabilidade;
    r.Presente = 1;
    r.Iteracoes = solucao.iteracoes;
    const int tipoEstudo = r.Parametros.TipoEstudo;
    r.Parametros = viab;
    r.Parametros.Indice = solucao.indice;
    r.Parametros.TipoEstudo = tipoEstudo; // not part of the stored copy
    CompletarResultados(calculo, true);
    return calculo;
}

ResultadoCalculo GravarViabilidade(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const p_Viabilidade& viab,
                                   const SolucaoViabilidade& solucao)
{
    ResultadoCalculo calculo = ConcluirViabilidade(modelo, execucao, viab, solucao);
    ArmazenarCalculo(modelo, calculo);
    return calculo;
}
