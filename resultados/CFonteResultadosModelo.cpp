#include "resultados/CFonteResultadosModelo.h"

#include "calculo/CFontesInstantaneo.h"
#include "modelo/CModeloEmpImob.h"

namespace {

InstantaneoModelo LerEntradas(CModeloEmpImob& modelo)
{
    InstantaneoModelo entradas;
    if (!modelo.LerInstantaneo(entradas, true)) throw ErroModelo("o modelo não tem etapas válidas");
    return entradas;
}

} // namespace

CFonteResultadosModelo::CFonteResultadosModelo(CModeloEmpImob& modelo)
    : m_pModelo(&modelo), m_pFontes(std::make_unique<CFontesInstantaneo>(LerEntradas(modelo))),
      m_Involutivo(modelo.Involutivo()), m_Viabilidade(modelo.Viabilidade()), m_FluxoCaixa(modelo.FluxoCaixa()),
      m_Financiamento(modelo.Financiamento()), m_VPL(modelo.VPL())
{
}

CFonteResultadosModelo::~CFonteResultadosModelo() = default;

int CFonteResultadosModelo::TipoEstudo() const { return m_pFontes->Modelo().TipoEstudo; }
int CFonteResultadosModelo::QtdEtapas() const { return m_pFontes->Modelo().QtdEtapas; }
double CFonteResultadosModelo::DataEstudo() const { return m_pFontes->Modelo().DataEstudo; }
const InstantaneoModelo& CFonteResultadosModelo::Entradas() const { return m_pFontes->Modelo(); }

Eigen::MatrixXd CFonteResultadosModelo::Serie(SerieResultado serie) const
{
    const CConstrutorSeries& c = m_pFontes->Construtor();
    const InstantaneoModelo& m = m_pFontes->Modelo();
    const bool deduzirCorretagem = m.CorretagemInclusa == 0;
    const bool involutivo = m.TipoEstudo == 1;
    // Feasibility studies take the land and the swaps from the stored result, or from the inputs at a sales / cost
    // ratio of 1 before any calculation (a ratio of 0 would price every cost-based swap at nothing); the money part of
    // the land as the run works it out, which the inputs alone do not give.
    p_Viabilidade viabilidade = m_Viabilidade.Parametros;
    if (!m_Viabilidade.Presente) {
        viabilidade = m_pFontes->ParametrosViabilidade(m.ValorInvolutivoTerreno);
        viabilidade.Indice = 1.0;
    }
    Eigen::MatrixXd permutas;
    viabilidade = m_pFontes->ComPermutasEtapas(viabilidade, permutas);
    const p_Viabilidade* viab = involutivo ? nullptr : &viabilidade;
    // An involutive study before its first calculation has no land value yet.
    const double valorTerreno = involutivo && m_Involutivo.Presente ? m_Involutivo.ValorTerreno : 0.0;

    // The receipts, works schedule and expenses the cash flow adds up, as its run builds them (the report shows the
    // same ones).
    const auto seriesDoFluxo = [&] { return m_pFontes->SeriesDoFluxo(valorTerreno, viab); };

    switch (serie) {
    case SerieResultado::Vgv: return c.CalcularVgv(nullptr, false, nullptr, -1);
    case SerieResultado::VelocidadeVendas:
        return c.CalcularVelocidadeVendas(deduzirCorretagem, nullptr, false, nullptr, -1);
    case SerieResultado::Recebimentos: return seriesDoFluxo().recebimentos;
    case SerieResultado::CronogramaObras: return seriesDoFluxo().cronograma;
    case SerieResultado::CustoObrasEtapas: return c.CalcularCustoObrasEtapas(nullptr, false, -1);
    case SerieResultado::PagamentosTerreno: return c.CalcularPagamentosTerreno(valorTerreno, viab, -1, nullptr);
    case SerieResultado::FinanciamentoTerreno: return m_pFontes->TabelaFinanciamentoTerreno(viab);
    case SerieResultado::Permutas:
        return permutas.size() ? permutas : Eigen::MatrixXd(c.CalcularPermutas(viabilidade, -1));
    case SerieResultado::Despesas: return seriesDoFluxo().despesas;
    case SerieResultado::FinanciamentoProducao: return m_pFontes->TabelasFinanciamentoProducao();
    case SerieResultado::Emprestimos: return m_pFontes->TabelasEmprestimos();
    }
    return {};
}

std::vector<std::wstring> CFonteResultadosModelo::NomesCUBEtapas() const
{
    const CUBETAPA lido = m_pModelo->CUBEtapasGravadas();
    std::vector<std::wstring> nomes;
    for (std::size_t s = 0; s < lido.Descricoes.Tamanho(); ++s) nomes.push_back(lido.Descricoes[s].Texto());
    return nomes;
}

DadosMonteCarlo CFonteResultadosModelo::MonteCarlo() const
{
    DadosMonteCarlo dados;
    if (!m_pModelo->LerVariaveisMC(dados.variaveis)) {
        dados.variaveis.clear();
        return dados;
    }
    int colunas = 0;
    int cenarios = 0;
    if (!m_pModelo->LerAmostrasMC(dados.amostras, colunas, cenarios, dados.estatisticas)) {
        dados.amostras.resize(0, 0);
        return dados;
    }
    dados.resultado = m_Involutivo.ResultadoMC != 0;
    return dados;
}
