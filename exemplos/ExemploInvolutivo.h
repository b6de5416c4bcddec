#pragma once
// The second example shipped with the program: "Edifício Solar das Acácias", a small residential building in one
// stage, studied by the involutive method (kind 1): what the land is worth to a developer who sells these flats at
// these prices. One tower with two kinds of flat, a CUB budget with one item outside it, linear sales, receivables
// in a down payment, monthly instalments and the buyer's bank at the keys, no financing, taxes in Lucro Presumido
// and a discount rate of 14 % a year. As in the feasibility example, every value is what a user would type.

#include "exemplos/ExemploResidencial.h"

namespace exemplo {

namespace involutivo {

inline constexpr double kDataEstudo = 45809.0;    // 2 June 2025
inline constexpr double kDataOrcamento = 45778.0; // 2 May 2025

inline void Cabecalho(CModeloEmpImob& m)
{
    p_Propriedades p = m.Propriedades();
    p.QtdEtapas = 1;
    p.TipoEstudo = 1; // involutive
    p.Tipologia = 0;
    p.DataEstudo = kDataEstudo;
    p.DataReferenciaObra = kDataEstudo;
    p.CabecalhoAlterado = 1;
    p.TextosSaida[TextoAutor] = TextoLargo::DeUtf8("Equipe Montivel");
    p.TextosSaida[TextoNomeModelo] = TextoLargo::DeUtf8("Exemplo involutivo");
    p.TextosSaida[TextoInfoComplementar] = TextoLargo::DeUtf8("Valor do terreno pelo método involutivo");
    p.TextosSaida[TextoNomeEmpreendimento] = TextoLargo::DeUtf8("Edifício Solar das Acácias");
    p.TextosSaida[TextoLogradouro] = TextoLargo::DeUtf8("Avenida das Acácias");
    p.TextosSaida[TextoNumeroComplemento] = TextoLargo::DeUtf8("455");
    p.TextosSaida[TextoCEP] = TextoLargo::DeUtf8("90000-000");
    p.TextosSaida[TextoBairro] = TextoLargo::DeUtf8("Petrópolis");
    p.TextosSaida[TextoCidade] = TextoLargo::DeUtf8("Porto Alegre");
    p.TextosSaida[TextoUF] = TextoLargo::DeUtf8("RS");
    p.TextosAlterados = 1;
    m.DefinirPropriedades(p);
    m.AssumirTextosSaida();
    m.DefinirPropriedades(std::move(p));
}

inline bool Listas(CModeloEmpImob& m)
{
    const std::vector<CProdutoRecord> produtos = {
        Produto(L"1 dormitório", 24, 42.0, 9000.0, 9600.0, 10200.0, 9500.0),
        Produto(L"2 dormitórios", 16, 64.0, 8600.0, 9200.0, 9800.0, 9100.0),
    };
    const std::vector<CItemCUBRecord> itensCUB = {ItemCUB(L"Torre - pavimentos tipo", 3100.0, 1.0, 0.10)};
    const std::vector<CItemForaCUBRecord> itensForaCUB = {ItemForaCUB(L"Elevadores", 0.0, 0.0, 0.035, 0.0, 0.08)};
    m.CarregarProdutosEtapa(0);
    if (!m.GravarQtdProdutos(0, static_cast<int>(produtos.size()))) return false;
    for (int i = 0; i < m.QtdProdutos(); ++i)
        if (!m.GravarProduto(i + 1, 0, produtos[i], 2, 0)) return false;
    m.CarregarItensCUBEtapa(0);
    if (!m.GravarQtdItensCUB(0, static_cast<int>(itensCUB.size()))) return false;
    for (int i = 0; i < m.QtdItensCUB(); ++i)
        if (!m.GravarItemCUB(i + 1, 0, itensCUB[i])) return false;
    m.CarregarItensForaCUBEtapa(0);
    if (!m.GravarQtdItensForaCUB(0, static_cast<int>(itensForaCUB.size()))) return false;
    for (int i = 0; i < m.QtdItensForaCUB(); ++i)
        if (!m.GravarItemForaCUB(i + 1, 0, itensForaCUB[i])) return false;
    return true;
}

inline bool Vendas(CModeloEmpImob& m)
{
    p_VendasEtapaRelatorio v{};
    v.Inicio = 4;
    v.Prazo = 20;
    v.Distribuicao = 0; // "Linear"
    v.PrecoVendas = 3;  // "Arbitrado"
    if (!m.GravarVendasEtapa(0, v)) return false;

    // 20 % down, 30 % in 18 monthly instalments, 50 % financed by the buyer's bank at the keys.
    p_Recebimentos r{};
    r.ModoRecebimento = 1; // "Parcelado"
    r.PercentualCondicao[CondicaoRecebimento::AVista] = 0.20;
    r.PercentualCondicao[CondicaoRecebimento::Mensais] = 0.30;
    r.PercentualCondicao[CondicaoRecebimento::Financiamento] = 0.50;
    r.MesesAVista = 1;
    r.ParcelasMensais = 18;
    r.ParcelasFinanciamento = 1;
    r.PeriodoSemestral = 6;
    r.PeriodoAnual = 12;
    r.AmortizacaoMensais = 0;       // Price
    r.AmortizacaoFinanciamento = 0; // Price
    return m.GravarRecebimentosEtapa(0, r) != 0;
}

inline bool Obras(CModeloEmpImob& m)
{
    p_Obras pagina{};
    pagina.MesesPreObras = 3;
    pagina.InicioProjetos = 0;
    pagina.PrazoProjetos = 3;
    pagina.OrcamentoDataDiferente = 1;
    pagina.DataOrcamento = kDataOrcamento;
    pagina.IndiceCorrecaoOrcamento = 0; // INCC
    if (!m.GravarObras(-1, pagina)) return false;

    p_Obras etapa{};
    etapa.InicioObra = 3;
    etapa.PrazoObra = 24;
    etapa.DistribuicaoObra = 1; // "Curva S"
    etapa.InflexaoObra = 50.0;
    etapa.FormaObra = 2.0;
    if (!m.GravarObras(0, etapa)) return false;

    CUBETAPA cub;
    cub.Valores = Arranjo<double>(std::vector<double>{2650.0});
    cub.Descricoes =
        Arranjo<TextoLargo>(std::vector<TextoLargo>{TextoLargo::DeUtf8("R8-N Rio Grande do Sul, maio de 2025")});
    m.DefinirCUBEtapa(std::move(cub));
    return m.GravarCUBEtapas() != 0;
}

inline bool Terreno(CModeloEmpImob& m)
{
    p_Terreno t{};
    t.AreaTerreno = 1200.0;
    t.CoefAproveitamentoBasico = 2.4;
    t.CoefAproveitamentoMaximo = 2.6;
    t.CoefAdotado = 0;
    t.PrecoMinimo = 2200.0;
    t.PrecoMedio = 2600.0;
    t.PrecoMaximo = 3000.0;
    t.PrecoArbitrado = 2600.0;
    t.PrecoAdotado = 1; // "Médio": what the market asks, set against what the study says the land is worth
    // "Avaliação - Involutivo", the only reference the land page keeps for this kind of study: any other would be
    // replaced the moment the page is looked at, and the store would then clear the results.
    t.ReferenciaValorMercado = 2;
    t.ValorVenal = 1500000.0;
    if (!m.GravarTerreno(t)) return false;

    p_AquisicaoTerreno a{};
    a.FormaPagamentoTerreno = FormaPagamentoTerreno::Dinheiro;
    // Paid at once in money at month 0, with no down-payment share: what the acquisition page holds for this kind
    // of study.
    a.InicioPagamentoTerreno = 0;
    a.PrazoPagamentoTerreno = 1;
    a.PercentualSinalTerreno = 0.0;
    a.DespesasCartoriais = 12000.0;
    a.PercDespesasJuridicas = 0.005;
    a.PercComissao = 0.03;
    a.TaxasTerreno = 4000.0;
    if (!m.GravarAquisicaoTerreno(a)) return false;

    p_FinanciamentoTerreno f{};
    f.FinanciaTerreno = false;
    return m.GravarFinanciamentoTerreno(f) != 0;
}

inline bool Despesas(CModeloEmpImob& m)
{
    p_Despesas d{};
    d.InicioDespesasEstande = 3;
    d.PrazoEstande = 20;
    d.ValorManutencaoEstande = 6000.0;
    d.ValorRegistros = 12000.0;
    d.ValorAlvaras = 9000.0;
    d.ValorTaxaIncorporacao = 8000.0;
    d.ValorOutrosEstande = 90000.0;
    d.ProjetosForaOrcamento = 1;
    d.InicioPagamentoProjetos = 0;
    d.ParcelasProjetos = 6;
    d.PercParcelaProjetos = {0.30, 0.20, 0.0, 0.50};
    d.PercArquitetura = 0.015;
    d.PercEstrutura = 0.007;
    d.PercInstalacoes = 0.006;
    d.InicioDespesasAdm = 0;
    d.PercAdmIncorporacao = 0.02;
    d.PercAdmCentral = 0.01;
    d.ModoCorretagem = ModoCorretagem::Deduzida;
    d.OnusComissao = OnusCorretagem::Incorporador;
    d.OnusGerencia = OnusCorretagem::Incorporador;
    d.PercComissaoVendas = 0.05;
    d.PrazoPagamentoCorretor = 1;
    d.ModoPPM = 1; // "Sintética"
    d.InicioDespesasPPM = 3;
    d.PercVerbaSinteticaPPM = 0.025;
    d.InicioSeguros = 3;
    d.ParcelasSeguros = 12;
    d.PercRiscoEngenharia = 0.003;
    d.ValorContratoUnidade = 1200.0;
    d.ValorIndividualizacaoUnidade = 700.0;
    d.ValorConvencaoCondominio = 8000.0;
    d.ValorHabiteSe = 12000.0;
    d.PrazoPagamentoLegalizacao = 2;
    d.CondominioUnidade = 380.0;
    d.PercCondominioNaoVendidas = 1.0;
    d.PercInadimplencia = 0.01;
    return m.GravarDespesas(d) != 0;
}

inline bool TributosETaxa(CModeloEmpImob& m)
{
    p_Impostos t = p_Impostos::Padrao();
    t.Regime = 2; // "Lucro Presumido"
    t.ModoIptu = 0;
    t.ValorIptu = 6000.0;
    t.InicioIptu = 1;
    t.ParcelasIptu = 10;
    t.ModoItbi = 1;
    t.PercItbi = 0.03;
    t.RecalcularValoresTerreno(1500000.0, 0.0);
    m.DefinirImpostos(std::move(t));
    if (!m.GravarImpostos(0)) return false;

    p_TaxaDesconto taxa;
    taxa.Metodo = 1; // "Arbitrada"
    taxa.TaxaArbitrada = 0.14;
    m.DefinirTaxaDesconto(std::move(taxa));
    return m.GravarTaxaDesconto() != 0;
}

} // namespace involutivo

// Writes the involutive example to `caminho` (creating or replacing it); false when the model store refuses a block.
inline bool GerarExemploInvolutivo(IMotorPlanilha& motor, const std::string& caminho)
{
    InteracaoSilenciosa interacao;
    CModeloEmpImob m(motor, interacao, caminho, "2.0.0");
    m.DefinirRelogio([] { return SerialParaDiaMesAno(static_cast<int>(involutivo::kDataOrcamento)); });
    involutivo::Cabecalho(m);
    if (!m.NovoModelo()) return false;
    const bool ok = involutivo::Listas(m) && involutivo::Vendas(m) && involutivo::Obras(m) && involutivo::Terreno(m) &&
                    involutivo::Despesas(m) && involutivo::TributosETaxa(m);
    if (!ok) return false;
    // No loan is taken, yet the loans block keeps one band (not considered), as the file holds it once closed.
    m.GravarQtdEmprestimos(1);
    return m.FecharPlanilha() == 1;
}

} // namespace exemplo
