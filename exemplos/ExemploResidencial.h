#pragma once
// The example study shipped with the program: "Residencial Jardim das Palmeiras", a residential development in two
// stages, studied for feasibility (kind 2) with the land bought in money. It has two products per stage priced by
// the square metre, CUB budget items and items outside the CUB, sales in four periods (stage 1) and linear sales
// (stage 2), receivables in several conditions (down payment, monthly and half-yearly instalments, an extra
// payment and the bank's financing at the keys), production financing of both stages, one loan, the usual
// expenses and taxes in Lucro Presumido. Every value below is what a user would type in the editor; the model
// store writes them where the file keeps them.
//
// The program's build writes it with exemplos/GerarExemplo.cpp; the tests and benchmarks of the calculation build
// it the same way into a scratch folder.

#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/InstantaneoModelo.h"

#include <string>
#include <vector>

namespace exemplo {

class InteracaoSilenciosa : public IInteracaoUsuario {
public:
    void MostrarMensagem(std::string_view texto) override { mensagens.emplace_back(texto); }
    bool PerguntarSimNao(std::string_view) override { return false; }
    std::vector<std::string> mensagens;
};

inline constexpr int kEtapas = 2;
inline constexpr double kDataEstudo = 45717.0;    // 1 March 2025
inline constexpr double kDataOrcamento = 45658.0; // 1 January 2025

inline void Cabecalho(CModeloEmpImob& m)
{
    p_Propriedades p = m.Propriedades();
    p.QtdEtapas = kEtapas;
    p.TipoEstudo = 2; // feasibility
    p.Tipologia = 0;
    p.DataEstudo = kDataEstudo;
    p.DataReferenciaObra = kDataEstudo;
    p.CabecalhoAlterado = 1;
    p.TextosSaida[TextoAutor] = TextoLargo::DeUtf8("Equipe Montivel");
    p.TextosSaida[TextoNomeModelo] = TextoLargo::DeUtf8("Exemplo");
    p.TextosSaida[TextoInfoComplementar] = TextoLargo::DeUtf8("Estudo de viabilidade em duas etapas");
    p.TextosSaida[TextoNomeEmpreendimento] = TextoLargo::DeUtf8("Residencial Jardim das Palmeiras");
    p.TextosSaida[TextoLogradouro] = TextoLargo::DeUtf8("Rua das Palmeiras");
    p.TextosSaida[TextoNumeroComplemento] = TextoLargo::DeUtf8("1200");
    p.TextosSaida[TextoCEP] = TextoLargo::DeUtf8("80000-000");
    p.TextosSaida[TextoBairro] = TextoLargo::DeUtf8("Jardim Botânico");
    p.TextosSaida[TextoCidade] = TextoLargo::DeUtf8("Curitiba");
    p.TextosSaida[TextoUF] = TextoLargo::DeUtf8("PR");
    p.TextosAlterados = 1;
    m.DefinirPropriedades(p);
    // the texts enter the model as the editor hands them over; the record is kept as it was written above
    m.AssumirTextosSaida();
    m.DefinirPropriedades(std::move(p));
}

inline CProdutoRecord Produto(const wchar_t* tipologia, int quantidade, double area, double minimo, double medio,
                              double maximo, double arbitrado)
{
    CProdutoRecord p;
    p.tipo = L"Residencial";
    p.subTipo = L"Apartamento";
    p.tipologia = tipologia;
    p.quantidade = quantidade;
    p.area = area;
    p.valorMinimo = minimo;
    p.valorMedio = medio;
    p.valorMaximo = maximo;
    p.valorArbitrado = arbitrado;
    return p;
}

inline CItemCUBRecord ItemCUB(const wchar_t* descricao, double area, double fator, double bdi)
{
    CItemCUBRecord i;
    i.descricao = descricao;
    i.areaConstruida = area;
    i.noCoeficiente = 1;
    i.fatorAreaEquivalente = fator;
    i.bdi = bdi;
    return i;
}

inline CItemForaCUBRecord ItemForaCUB(const wchar_t* descricao, double area, double unitario, double percentualCUB,
                                      double absoluto, double bdi)
{
    CItemForaCUBRecord i;
    i.descricao = descricao;
    i.areaConstruida = area;
    i.unitario = unitario;
    i.percentualCUB = percentualCUB;
    i.valorAbsoluto = absoluto;
    i.bdi = bdi;
    return i;
}

inline bool Listas(CModeloEmpImob& m)
{
    const std::vector<CProdutoRecord> produtos[kEtapas] = {
        {Produto(L"2 dormitórios", 48, 58.0, 7200.0, 7800.0, 8400.0, 7900.0),
         Produto(L"3 dormitórios", 32, 78.0, 7000.0, 7600.0, 8200.0, 7700.0)},
        {Produto(L"2 dormitórios", 40, 60.0, 7400.0, 8000.0, 8600.0, 8100.0),
         Produto(L"Cobertura", 8, 140.0, 8200.0, 9000.0, 9800.0, 9100.0)},
    };
    const std::vector<CItemCUBRecord> itensCUB[kEtapas] = {
        {ItemCUB(L"Torre A - pavimentos tipo", 5600.0, 1.0, 0.10), ItemCUB(L"Garagem e subsolo", 1800.0, 0.5, 0.10)},
        {ItemCUB(L"Torre B - pavimentos tipo", 4400.0, 1.0, 0.10), ItemCUB(L"Garagem", 1300.0, 0.5, 0.10)},
    };
    const std::vector<CItemForaCUBRecord> itensForaCUB[kEtapas] = {
        {ItemForaCUB(L"Fundações especiais", 0.0, 0.0, 0.0, 850000.0, 0.08),
         ItemForaCUB(L"Elevadores", 0.0, 0.0, 0.04, 0.0, 0.08)},
        {ItemForaCUB(L"Paisagismo e lazer", 2000.0, 180.0, 0.0, 0.0, 0.08),
         ItemForaCUB(L"Elevadores", 0.0, 0.0, 0.04, 0.0, 0.08)},
    };
    for (int s = 0; s < kEtapas; ++s) {
        m.CarregarProdutosEtapa(s);
        if (!m.GravarQtdProdutos(s, static_cast<int>(produtos[s].size()))) return false;
        for (int i = 0; i < m.QtdProdutos(); ++i)
            if (!m.GravarProduto(i + 1, s, produtos[s][i], 2, 0)) return false;
        m.CarregarItensCUBEtapa(s);
        if (!m.GravarQtdItensCUB(s, static_cast<int>(itensCUB[s].size()))) return false;
        for (int i = 0; i < m.QtdItensCUB(); ++i)
            if (!m.GravarItemCUB(i + 1, s, itensCUB[s][i])) return false;
        m.CarregarItensForaCUBEtapa(s);
        if (!m.GravarQtdItensForaCUB(s, static_cast<int>(itensForaCUB[s].size()))) return false;
        for (int i = 0; i < m.QtdItensForaCUB(); ++i)
            if (!m.GravarItemForaCUB(i + 1, s, itensForaCUB[s][i])) return false;
    }
    return true;
}

inline bool Vendas(CModeloEmpImob& m)
{
    p_VendasEtapaRelatorio v1{};
    v1.Inicio = 3;
    v1.Prazo = 24;
    v1.Distribuicao = 1; // "2 a 4 períodos": a strong launch, then steady sales
    v1.PrecoVendas = 1;  // "Médio"
    v1.PrazoPeriodo1 = 6;
    v1.PercentualPeriodo1 = 0.35;
    v1.PrazoPeriodo2 = 6;
    v1.PercentualPeriodo2 = 0.25;
    v1.PrazoPeriodo3 = 6;
    v1.PercentualPeriodo3 = 0.20;
    v1.PrazoPeriodo4 = 6;
    v1.PercentualPeriodo4 = 0.20;
    p_VendasEtapaRelatorio v2{};
    v2.Inicio = 15;
    v2.Prazo = 24;
    v2.Distribuicao = 0; // "Linear"
    v2.PrecoVendas = 1;
    if (!m.GravarVendasEtapa(0, v1) || !m.GravarVendasEtapa(1, v2)) return false;

    // Both stages sell on the same terms: 10 % down, 20 % in 24 monthly instalments, 10 % in 4 half-yearly ones,
    // 5 % three months after the sale, and 55 % financed by the buyer's bank at the keys.
    p_Recebimentos r{};
    r.ModoRecebimento = 1; // "Parcelado"
    r.PercentualCondicao[CondicaoRecebimento::AVista] = 0.10;
    r.PercentualCondicao[CondicaoRecebimento::Mensais] = 0.20;
    r.PercentualCondicao[CondicaoRecebimento::Semestrais] = 0.10;
    r.PercentualCondicao[CondicaoRecebimento::Extra1] = 0.05;
    r.PercentualCondicao[CondicaoRecebimento::Financiamento] = 0.55;
    r.MesesAVista = 1;
    r.ParcelasMensais = 24;
    r.ParcelasSemestrais = 4;
    r.ParcelasFinanciamento = 1;
    r.MesExtra = {3, 0, 0};
    r.PeriodoSemestral = 6;
    r.PeriodoAnual = 12;
    r.AmortizacaoMensais = 0;       // Price
    r.AmortizacaoFinanciamento = 0; // Price
    return m.GravarRecebimentosEtapa(0, r) && m.GravarRecebimentosEtapa(1, r);
}

inline bool Obras(CModeloEmpImob& m)
{
    p_Obras pagina{};
    pagina.MesesPreObras = 2;
    pagina.InicioProjetos = 0;
    pagina.PrazoProjetos = 4;
    pagina.DemaisPrazos = 0;
    pagina.OrcamentoDataDiferente = 1;
    pagina.AtualizarAteDataProjeto = 0;
    pagina.CorrigirCustoObras = 0;
    pagina.DataOrcamento = kDataOrcamento;
    pagina.IndiceCorrecaoOrcamento = 0; // INCC
    pagina.CarenciaCorrecao = 0;
    if (!m.GravarObras(-1, pagina)) return false;

    p_Obras etapa1{};
    etapa1.InicioObra = 2;
    etapa1.PrazoObra = 30;
    etapa1.DistribuicaoObra = 1; // "Curva S"
    etapa1.InflexaoObra = 50.0;
    etapa1.FormaObra = 2.5;
    p_Obras etapa2{};
    etapa2.InicioObra = 14;
    etapa2.PrazoObra = 28;
    etapa2.DistribuicaoObra = 0; // "Linear"
    if (!m.GravarObras(0, etapa1) || !m.GravarObras(1, etapa2)) return false;

    CUBETAPA cub;
    cub.Valores = Arranjo<double>(std::vector<double>{2450.0, 2480.0});
    cub.Descricoes = Arranjo<TextoLargo>(std::vector<TextoLargo>{TextoLargo::DeUtf8("R8-N Paraná, janeiro de 2025"),
                                                                 TextoLargo::DeUtf8("R8-N Paraná, janeiro de 2025")});
    m.DefinirCUBEtapa(std::move(cub));
    return m.GravarCUBEtapas() != 0;
}

inline bool Terreno(CModeloEmpImob& m)
{
    p_Terreno t{};
    t.AreaTerreno = 6000.0;
    t.CoefAproveitamentoBasico = 2.0;
    t.CoefAproveitamentoMaximo = 3.0;
    t.CoefOutorgaOnerosa = 3.5;
    t.CoefAdotado = 1;
    t.PrecoMinimo = 1000.0;
    t.PrecoMedio = 1200.0;
    t.PrecoMaximo = 1400.0;
    t.PrecoArbitrado = 1300.0;
    t.PrecoAdotado = 3;           // "Arbitrado": 6,000 m² x 1,300 = 7,800,000
    t.ReferenciaValorMercado = 0; // unit value
    t.ValorVenal = 5500000.0;
    if (!m.GravarTerreno(t)) return false;

    p_AquisicaoTerreno a{};
    a.FormaPagamentoTerreno = FormaPagamentoTerreno::Dinheiro;
    a.InicioPagamentoTerreno = 0;
    a.PrazoPagamentoTerreno = 6;
    a.PercentualSinalTerreno = 0.30;
    a.JurosParcelasTerreno = 0;
    a.DespesasCartoriais = 45000.0;
    a.PercDespesasJuridicas = 0.005;
    a.Comissao = 0.0;
    a.PercComissao = 0.02;
    a.TaxasTerreno = 12000.0;
    if (!m.GravarAquisicaoTerreno(a)) return false;

    p_FinanciamentoTerreno f{}; // the land is paid with own money
    f.FinanciaTerreno = false;
    return m.GravarFinanciamentoTerreno(f) != 0;
}

inline bool Despesas(CModeloEmpImob& m)
{
    p_Despesas d{};
    d.InicioDespesasEstande = 2;
    d.PrazoEstande = 30;
    d.ValorManutencaoEstande = 18000.0;
    d.ValorRegistros = 35000.0;
    d.ValorAlvaras = 28000.0;
    d.ValorLicencasEstande = 6000.0;
    d.ValorTaxaIncorporacao = 22000.0;
    d.ValorOutrosEstande = 350000.0; // the sales stand itself
    d.ProjetosForaOrcamento = 1;
    d.InicioPagamentoProjetos = 1;
    d.ParcelasProjetos = 12;
    d.PercParcelaProjetos = {0.25, 0.15, 0.10, 0.50};
    d.PercArquitetura = 0.012;
    d.PercEstrutura = 0.006;
    d.PercInstalacoes = 0.005;
    d.PercPaisagismo = 0.002;
    d.InicioDespesasAdm = 2;
    d.TerminoDespesasAdm = 0;
    d.PercAdmIncorporacao = 0.015;
    d.PercAdmCentral = 0.01;
    d.ModoCorretagem = ModoCorretagem::Deduzida;
    d.OnusComissao = OnusCorretagem::Incorporador;
    d.OnusGerencia = OnusCorretagem::Incorporador;
    d.PercComissaoVendas = 0.04;
    d.PercGerencia = 0.01;
    d.PercPremios = 0.002;
    d.PrazoPagamentoCorretor = 1;
    d.ModoPPM = 1; // "Sintética"
    d.InicioDespesasPPM = 3;
    d.TerminoDespesasPPM = 0;
    d.PercVerbaSinteticaPPM = 0.02;
    d.InicioSeguros = 0;
    d.ParcelasSeguros = 12;
    d.PercRiscoEngenharia = 0.003;
    d.PercResponsabilidadeCivil = 0.001;
    d.PercConclusaoObra = 0.002;
    d.ValorContratoUnidade = 1500.0;
    d.ValorIndividualizacaoUnidade = 900.0;
    d.ValorConvencaoCondominio = 15000.0;
    d.ValorHabiteSe = 25000.0;
    d.PrazoPagamentoLegalizacao = 2;
    d.CondominioUnidade = 450.0;
    d.PercCondominioNaoVendidas = 1.0;
    d.PercInadimplencia = 0.01;
    return m.GravarDespesas(d) != 0;
}

inline p_FinanciamentoProducao FinanciamentoProducao()
{
    p_FinanciamentoProducao f{};
    f.EtapaFinanciada = 1;
    f.PercentualFinanciamento = 0.60;
    f.MesFormalizacao = 1;
    f.LiberacaoRecursos = 0; // "Na execução das obras"
    f.SistemaAmortizacao = SistemaAmortizacaoFinanciamento::PriceComJurosCarencia;
    f.PrazoAmortizacao = 24;
    f.PercentualParcela = {0.0, 0.0, 0.0, 0.0};
    f.JurosAmortizacao = 0.0095; // about 12 % a year
    f.Carencia = 6;
    f.JurosCarencia = 0.0095;
    f.PercentualDespesa[DespesaCredito::TAC] = 0.005;
    f.ValorDespesa[DespesaCredito::TAO] = 25.0;
    f.ValorDespesa[DespesaCredito::EVT] = 8000.0;
    f.ValorDespesa[DespesaCredito::AJUR] = 12000.0;
    return f;
}

inline bool Financiamentos(CModeloEmpImob& m)
{
    const p_FinanciamentoProducao f = FinanciamentoProducao();
    if (!m.GravarFinanciamentoProducao(f, 0) || !m.GravarFinanciamentoProducao(f, 1)) return false;

    // A working-capital loan released over the first four months, repaid in twelve months from month 30.
    p_Emprestimo e{};
    e.PercentualParcela = {0.10, 0.10, 0.10, 0.0};
    e.JurosCarencia = 0.011;
    e.JurosAmortizacao = 0.011;
    e.PercentualDespesa[DespesaCredito::TAC] = 0.01;
    e.ValorDespesa[DespesaCredito::AJUR] = 5000.0;
    e.ConsiderarEmprestimo = true;
    e.Montante = 2000000.0;
    e.MesLiberacao = 2;
    e.Parcelas = 4;
    e.SistemaAmortizacao = SistemaAmortizacaoFinanciamento::Americano;
    e.MesInicioAmortizacao = 30;
    e.PrazoAmortizacao = 12;
    m.GravarQtdEmprestimos(1);
    return m.GravarEmprestimo(e, 0) != 0;
}

inline bool TributosETaxa(CModeloEmpImob& m)
{
    p_Impostos t = p_Impostos::Padrao();
    t.Regime = 2; // "Lucro Presumido"
    t.ModoIptu = 0;
    t.ValorIptu = 18000.0;
    t.InicioIptu = 2;
    t.ParcelasIptu = 10;
    t.PercIptuNaoVendidas = 0.01;
    t.ModoItbi = 1; // share of the declared value
    t.PercItbi = 0.027;
    t.RecalcularValoresTerreno(5500000.0, 0.0);
    m.DefinirImpostos(std::move(t));
    if (!m.GravarImpostos(0)) return false;

    p_TaxaDesconto taxa;
    taxa.Metodo = 1; // "Arbitrada"
    taxa.TaxaArbitrada = 0.12;
    m.DefinirTaxaDesconto(std::move(taxa));
    return m.GravarTaxaDesconto() != 0;
}

// Writes the example study to `caminho` (creating or replacing it). False, with nothing left half-written, when the
// model store refuses a block.
inline bool GerarExemploResidencial(IMotorPlanilha& motor, const std::string& caminho)
{
    InteracaoSilenciosa interacao;
    CModeloEmpImob m(motor, interacao, caminho, "2.0.0");
    // a fixed budget date, so that the file is the same on every build
    m.DefinirRelogio([] { return SerialParaDiaMesAno(static_cast<int>(kDataOrcamento)); });
    Cabecalho(m);
    if (!m.NovoModelo()) return false;
    const bool ok =
        Listas(m) && Vendas(m) && Obras(m) && Terreno(m) && Despesas(m) && Financiamentos(m) && TributosETaxa(m);
    if (!ok) return false;
    return m.FecharPlanilha() == 1;
}

} // namespace exemplo
