/*
 * Describes the fields of the properties record page by page in one static table and answers three
 * questions about it: which field holds an address, which values fall outside their domains, and
 * whether two records agree on a page. Each entry gives the page, two page-specific numbers (the
 * second is the same for every entry of one page), the member's name, an accessor returning a
 * pointer to an integer, a real or a table of either, and for user-facing numbers a domain and a
 * title; a few also name a GravacaoCampo. Entries are not in row order: Aquisicao lists row 2
 * after row 6, and Despesas lists rows 100 and 101 between 57 and 58. All three queries walk this
 * same table and branch on the accessor's kind in the same four ways. So a record member left out
 * of the table is invisible to address lookup, domain checks and page comparison alike.
 */
#include "modelo/registros/CamposPropriedades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

using Pg = PaginaPropriedades;
// The field's name (for diagnostics and for the tests' independent cell map) and its accessor.
#define C(membro) #membro, +[](p_Propriedades & p) { return &p.membro; }

// Fields of each page in the order the editor's record holds them; rows of tables are those of stage (loan) 0.
const std::array kCampos = std::to_array<CampoPropriedades>({
    {Pg::Cabecalho, 8, 1, C(DataEstudo), &kDominioData, "Data de referência do Estudo"},
    {Pg::Cabecalho, 9, 1, C(DataReferenciaObra), &kDominioData, "Data de referência do Trabalho"},
    {Pg::Cabecalho, 10, 1, C(TipoEstudo), nullptr, nullptr},
    {Pg::Cabecalho, 11, 1, C(Tipologia), nullptr, nullptr},
    {Pg::Cabecalho, 12, 1, C(QtdEtapas), nullptr, nullptr},
    {Pg::Terreno, 1, 3, C(AreaTerreno), &kDominioArea, "Área do terreno (m²)"},
    {Pg::Terreno, 2, 3, C(CoefAproveitamentoBasico), &kDominioCoeficiente, "Coef. de Aproveitamento: Básico"},
    {Pg::Terreno, 3, 3, C(CoefAproveitamentoMaximo), &kDominioCoeficiente, "Coef. de Aproveitamento: Máximo"},
    {Pg::Terreno, 4, 3, C(CoefOutorgaOnerosa), &kDominioCoeficiente, "Coef. de Aproveitamento: Outorga Onerosa"},
    {Pg::Terreno, 5, 3, C(CoefAdotado), nullptr, nullptr, GravacaoCampo::InteiroComoReal},
    {Pg::Terreno, 6, 3, C(PrecoMinimo), &kDominioValor, "Preço praticado (R$/m²): Mínimo"},
    {Pg::Terreno, 7, 3, C(PrecoMedio), &kDominioValor, "Preço praticado (R$/m²): Médio"},
    {Pg::Terreno, 8, 3, C(PrecoMaximo), &kDominioValor, "Preço praticado (R$/m²): Máximo"},
    {Pg::Terreno, 9, 3, C(PrecoArbitrado), &kDominioValor, "Preço praticado (R$/m²): Arbitrado"},
    {Pg::Terreno, 10, 3, C(PrecoAdotado), nullptr, nullptr, GravacaoCampo::InteiroComoReal},
    {Pg::Terreno, 11, 3, C(ReferenciaValorMercado), nullptr, nullptr, GravacaoCampo::InteiroComoReal},
    {Pg::Terreno, 12, 3, C(PercentualVGVTerreno), &kDominioParticipacao,
     "% do VGV adotado como Valor de mercado do terreno"},
    {Pg::Terreno, 13, 3, C(ValorVenal), &kDominioValor, "Valor venal para efeito de tributação (R$)"},
    {Pg::Aquisicao, 1, 4, C(FormaPagamentoTerreno), nullptr, nullptr},
    {Pg::Aquisicao, 3, 4, C(InicioPagamentoTerreno), &kDominioMes, "Início pagamento em $ (mês)"},
    // 0 is what a new study holds, and pays the land at once, as a term of 1 does.
    {Pg::Aquisicao, 4, 4, C(PrazoPagamentoTerreno), &kDominioMes, "Prazo de Pagamento (meses)"},
    {Pg::Aquisicao, 6, 4, C(JurosParcelasTerreno), nullptr, nullptr, GravacaoCampo::InteiroComoReal},
    {Pg::Aquisicao, 2, 4, C(ReservadoAquisicao), nullptr, nullptr},
    {Pg::Aquisicao, 5, 4, C(PercentualSinalTerreno), &kDominioParticipacao, "% Pagamento no Sinal / 1. parcela"},
    {Pg::Aquisicao, 7, 4, C(TaxaJurosTerreno), &kDominioTaxa, "Taxa de Juros para Pagamento Parcelado (a.a.)"},
    {Pg::Aquisicao, 8, 4, C(DespesasCartoriais), &kDominioValor, "Despesas Cartoriais - Escritura / Registro - ($)"},
    {Pg::Aquisicao, 9, 4, C(ValorOutorgaOnerosa), &kDominioValor, "Outorga Onerosa - ($)"},
    {Pg::Aquisicao, 10, 4, C(DespesasJuridicas), &kDominioValor, "Despesas Jurídicas ($)"},
    {Pg::Aquisicao, 11, 4, C(PercDespesasJuridicas), &kDominioParticipacao, "Despesas Jurídicas (% Valor Referencia)"},
    {Pg::Aquisicao, 12, 4, C(Licencas), &kDominioValor, "Licenças ($)"},
    {Pg::Aquisicao, 13, 4, C(PercLicencas), &kDominioParticipacao, "Licenças (% Valor Referencia)"},
    {Pg::Aquisicao, 14, 4, C(Comissao), &kDominioValor, "Comissão ($)"},
    {Pg::Aquisicao, 15, 4, C(PercComissao), &kDominioParticipacao, "Comissão (% Valor Referencia)"},
    {Pg::Aquisicao, 16, 4, C(ObrasTerreno), &kDominioValor, "Obras no Terreno ($)"},
    {Pg::Aquisicao, 17, 4, C(PercObrasTerreno), &kDominioParticipacao, "Obras no Terreno (% Valor Referencia)"},
    {Pg::Aquisicao, 18, 4, C(TaxasTerreno), &kDominioValor, "Taxas ($)"},
    {Pg::Aquisicao, 19, 4, C(PercTaxasTerreno), &kDominioParticipacao, "Taxas (% Valor Referencia)"},
    {Pg::Aquisicao, 20, 4, C(OutrasDespesasTerreno), &kDominioValor, "Outras despesas ($)"},
    {Pg::Aquisicao, 21, 4, C(PercOutrasDespesasTerreno), &kDominioParticipacao, "Outras despesas (% Valor Referencia)"},
    {Pg::FinTerreno, 1, 5, C(FinanciaTerreno), nullptr, nullptr},
    {Pg::FinTerreno, 2, 5, C(MontanteEmprestimoTerreno), &kDominioValor, "Montante do Empréstimo (R$)"},
    {Pg::FinTerreno, 3, 5, C(InicioLiberacaoTerreno), &kDominioMes, "Mês Início da Liberação dos Recursos / Aporte"},
    {Pg::FinTerreno, 4, 5, C(ParcelasLiberacaoTerreno), &kDominioMes,
     "Número de parcelas (meses) para liberação dos Recursos / Aporte"},
    {Pg::FinTerreno, 5, 5, C(InicioAmortizacaoTerreno), &kDominioMes, "Mês Início da amortização"},
    {Pg::FinTerreno, 6, 5, C(PrazoAmortizacaoTerreno), &kDominioMes, "Prazo (meses) de Amortização"},
    {Pg::FinTerreno, 7, 5, C(SistemaAmortizacaoTerreno), nullptr, nullptr},
    {Pg::FinTerreno, 8, 5, C(PercParcela1), &kDominioParticipacao, "% de Pagamento nas parcelas: 1º"},
    {Pg::FinTerreno, 9, 5, C(PercParcela2), &kDominioParticipacao, "% de Pagamento nas parcelas: 2º"},
    {Pg::FinTerreno, 10, 5, C(PercParcela3), &kDominioParticipacao, "% de Pagamento nas parcelas: 3º"},
    {Pg::FinTerreno, 11, 5, C(PercDemaisParcelas), &kDominioParticipacao, "% de Pagamento nas parcelas: Demais"},
    {Pg::FinTerreno, 12, 5, C(JurosCarenciaTerreno), &kDominioTaxa, "Taxa de juros: Na Carência (nominal)"},
    {Pg::FinTerreno, 13, 5, C(JurosAmortizacaoTerreno), &kDominioTaxa, "Taxa de juros: Na amortização (nominal)"},
    {Pg::FinTerreno, 14, 5, C(TacTerreno), &kDominioValor, "TAC - Taxa de Abertura de Crédito (Valor Absoluto ($))"},
    {Pg::FinTerreno, 15, 5, C(PercTacTerreno), &kDominioParticipacao,
     "TAC - Taxa de Abertura de Crédito (% do Crédito)"},
    {Pg::FinTerreno, 16, 5, C(TaoTerreno), &kDominioValor, "TAO - Acompanhamento da Operação (Valor Absoluto ($))"},
    {Pg::FinTerreno, 17, 5, C(PercTaoTerreno), &kDominioParticipacao,
     "TAO - Acompanhamento da Operação (% do Crédito)"},
    {Pg::FinTerreno, 18, 5, C(EvtTerreno), &kDominioValor, "EVT - Estudo Viabilidade Técnica (Valor Absoluto ($))"},
    {Pg::FinTerreno, 19, 5, C(PercEvtTerreno), &kDominioParticipacao,
     "EVT - Estudo Viabilidade Técnica (% do Crédito)"},
    {Pg::FinTerreno, 20, 5, C(AjurTerreno), &kDominioValor, "AJUR - Assessoria jurídica (Valor Absoluto ($))"},
    {Pg::FinTerreno, 21, 5, C(PercAjurTerreno), &kDominioParticipacao, "AJUR - Assessoria jurídica (% do Crédito)"},
    {Pg::FinTerreno, 22, 5, C(AoperTerreno), &kDominioValor, "AOPER - Análise da Operação (Valor Absoluto ($))"},
    {Pg::FinTerreno, 23, 5, C(PercAoperTerreno), &kDominioParticipacao, "AOPER - Análise da Operação (% do Crédito)"},
    {Pg::FinTerreno, 24, 5, C(OutrasDespesasFinTerreno), &kDominioValor, "Outras Despesas (Valor Absoluto ($))"},
    {Pg::FinTerreno, 25, 5, C(PercOutrasDespesasFinTerreno), &kDominioParticipacao, "Outras Despesas (% do Crédito)"},
    {Pg::Permuta, 1, 6, C(PermutaAreaComercializavel), nullptr, nullptr},
    {Pg::Permuta, 2, 6, C(PermutaItensOrcamento), nullptr, nullptr},
    {Pg::Permuta, 3, 6, C(PermutaItensInsumos), nullptr, nullptr},
    {Pg::Permuta, 4, 6, C(Torna), &kDominioValor, "Torna (pagamento em $ na aquisição do terreno)"},
    {Pg::Permuta, 5, 6, C(PercPermutaTerreno), &kDominioParticipacao, "% de Permuta total do terreno"},
    {Pg::Permuta, 10, 6, C(TiposPermutaTerreno), nullptr, nullptr},
    {Pg::Permuta, 11, 6, C(TiposPermutaOrcamento), nullptr, nullptr},
    {Pg::Permuta, 12, 6, C(TiposPermutaInsumos), nullptr, nullptr},
    {Pg::Permuta, 13, 6, C(PercPermutaEtapa), &kDominioParticipacao, "% permuta terreno nesta etapa"},
    {Pg::Obras, 1, 7, C(MesesPreObras), &kDominioMes, "Pré-Obras"},
    {Pg::Obras, 2, 7, C(InicioProjetos), &kDominioMes, "Início de Projetos"},
    {Pg::Obras, 3, 7, C(PrazoProjetos), &kDominioMes, "Prazo de Projetos"},
    {Pg::Obras, 4, 7, C(DemaisPrazos), &kDominioMes, "Demais Prazos"},
    {Pg::Obras, 5, 7, C(OrcamentoDataDiferente), nullptr, nullptr},
    {Pg::Obras, 6, 7, C(AtualizarAteDataProjeto), nullptr, nullptr},
    {Pg::Obras, 7, 7, C(CorrigirCustoObras), nullptr, nullptr},
    {Pg::Obras, 8, 7, C(DataOrcamento), &kDominioData, "Data de Referência do Orçamento"},
    {Pg::Obras, 9, 7, C(IndiceCorrecaoOrcamento), nullptr, nullptr},
    {Pg::Obras, 10, 7, C(CarenciaCorrecao), &kDominioMes, "Carência p/ Correção do Custo das Obras (meses)"},
    {Pg::Obras, 12, 7, C(IniciosObra), &kDominioMes, "Mês Inicio da etapa"},
    {Pg::Obras, 13, 7, C(PrazosObra), &kDominioMes, "Prazo da etapa (meses)"},
    {Pg::Obras, 14, 7, C(DistribuicoesObra), nullptr, nullptr},
    {Pg::Obras, 15, 7, C(InflexoesObra), &kDominioCoeficiente, "I - Inflexão"},
    {Pg::Obras, 16, 7, C(FormasObra), &kDominioCoeficiente, "S - Coef. de Forma", GravacaoCampo::FormaObra},
    {Pg::Vendas, 1, 8, C(InicioVendas), &kDominioMes, "Mês Início das vendas"},
    {Pg::Vendas, 2, 8, C(PrazoVendas), &kDominioMes, "Prazo de vendas (meses)"},
    {Pg::Vendas, 3, 8, C(DistribuicaoVendas), nullptr, nullptr},
    {Pg::Vendas, 12, 8, C(PrecoVendas), nullptr, nullptr},
    {Pg::Vendas, 4, 8, C(PrazoPeriodo1), &kDominioMes, "1. Período de Vendas (Prazo (meses))"},
    {Pg::Vendas, 5, 8, C(PercentualPeriodo1), &kDominioParticipacao, "1. Período de Vendas (% Vendas)"},
    {Pg::Vendas, 6, 8, C(PrazoPeriodo2), &kDominioMes, "2. Período de Vendas (Prazo (meses))"},
    {Pg::Vendas, 7, 8, C(PercentualPeriodo2), &kDominioParticipacao, "2. Período de Vendas (% Vendas)"},
    {Pg::Vendas, 8, 8, C(PrazoPeriodo3), &kDominioMes, "3. Período de Vendas (Prazo (meses))"},
    {Pg::Vendas, 9, 8, C(PercentualPeriodo3), &kDominioParticipacao, "3. Período de Vendas (% Vendas)"},
    {Pg::Vendas, 10, 8, C(PrazoPeriodo4), &kDominioMes, "4. Período de Vendas (Prazo (meses))"},
    {Pg::Vendas, 11, 8, C(PercentualPeriodo4), &kDominioParticipacao, "4. Período de Vendas (% Vendas)"},
    {Pg::Recebimentos, 1, 9, C(ModoRecebimento), nullptr, nullptr},
    {Pg::Recebimentos, 2, 9, C(PercentualCondicao[0]), &kDominioParticipacao, "A Vista (%)"},
    {Pg::Recebimentos, 3, 9, C(PercentualCondicao[1]), &kDominioParticipacao, "30 dias (%)"},
    {Pg::Recebimentos, 4, 9, C(PercentualCondicao[2]), &kDominioParticipacao, "60 dias (%)"},
    {Pg::Recebimentos, 5, 9, C(PercentualCondicao[3]), &kDominioParticipacao, "90 dias (%)"},
    {Pg::Recebimentos, 6, 9, C(PercentualCondicao[4]), &kDominioParticipacao, "Mensais (%)"},
    {Pg::Recebimentos, 7, 9, C(PercentualCondicao[5]), &kDominioParticipacao, "Semestrais (%)"},
    {Pg::Recebimentos, 8, 9, C(PercentualCondicao[6]), &kDominioParticipacao, "Anuais (%)"},
    {Pg::Recebimentos, 9, 9, C(PercentualCondicao[7]), &kDominioParticipacao, "Repasse (%)"},
    {Pg::Recebimentos, 10, 9, C(PercentualCondicao[8]), &kDominioParticipacao, "Financiamento (%)"},
    {Pg::Recebimentos, 11, 9, C(PercentualCondicao[9]), &kDominioParticipacao, "Extra 1 (%)"},
    {Pg::Recebimentos, 12, 9, C(PercentualCondicao[10]), &kDominioParticipacao, "Extra 2 (%)"},
    {Pg::Recebimentos, 13, 9, C(PercentualCondicao[11]), &kDominioParticipacao, "Extra 3 (%)"},
    {Pg::Recebimentos, 14, 9, C(ReservadoRecebimentos14), nullptr, nullptr},
    {Pg::Recebimentos, 15, 9, C(ParcelasMensais), &kDominioPrazoCondicao, "Mensais (Parcelas)"},
    {Pg::Recebimentos, 16, 9, C(ParcelasSemestrais), &kDominioPrazoCondicao, "Semestrais (Parcelas)"},
    {Pg::Recebimentos, 17, 9, C(ParcelasAnuais), &kDominioPrazoCondicao, "Anuais (Parcelas)"},
    {Pg::Recebimentos, 18, 9, C(ParcelasFinanciamento), &kDominioPrazoCondicao, "Financiamento (Parcelas)"},
    {Pg::Recebimentos, 19, 9, C(MesExtra1), &kDominioPrazoCondicao, "Extra 1 (Mês Início)"},
    {Pg::Recebimentos, 20, 9, C(MesExtra2), &kDominioPrazoCondicao, "Extra 2 (Mês Início)"},
    {Pg::Recebimentos, 21, 9, C(MesExtra3), &kDominioPrazoCondicao, "Extra 3 (Mês Início)"},
    {Pg::Recebimentos, 22, 9, C(ReservadoRecebimentos22), nullptr, nullptr},
    {Pg::Recebimentos, 23, 9, C(RepasseAVista), &kDominioPrazoCondicao, "A Vista (Repasse Pag. e Repasse)"},
    {Pg::Recebimentos, 24, 9, C(ReservadoRecebimentos24), nullptr, nullptr},
    {Pg::Recebimentos, 25, 9, C(ReservadoRecebimentos25), nullptr, nullptr},
    {Pg::Recebimentos, 26, 9, C(RepassePagamento), &kDominioPrazoCondicao, "Repasse (Repasse Pag. e Repasse)"},
    {Pg::Recebimentos, 27, 9, C(RecebimentoRepasse), &kDominioPrazoCondicao, "Repasse (Recebimento Repasse)"},
    {Pg::Recebimentos, 28, 9, C(JurosCondicao[0]), nullptr, nullptr},
    {Pg::Recebimentos, 29, 9, C(JurosCondicao[1]), nullptr, nullptr},
    {Pg::Recebimentos, 30, 9, C(JurosCondicao[2]), nullptr, nullptr},
    {Pg::Recebimentos, 31, 9, C(JurosCondicao[3]), nullptr, nullptr},
    {Pg::Recebimentos, 32, 9, C(JurosCondicao[4]), nullptr, nullptr},
    {Pg::Recebimentos, 33, 9, C(JurosCondicao[5]), nullptr, nullptr},
    {Pg::Recebimentos, 34, 9, C(JurosCondicao[6]), nullptr, nullptr},
    {Pg::Recebimentos, 35, 9, C(JurosCondicao[7]), nullptr, nullptr},
    {Pg::Recebimentos, 36, 9, C(JurosCondicao[8]), nullptr, nullptr},
    {Pg::Recebimentos, 37, 9, C(JurosCondicao[9]), nullptr, nullptr},
    {Pg::Recebimentos, 38, 9, C(JurosCondicao[10]), nullptr, nullptr},
    {Pg::Recebimentos, 39, 9, C(JurosCondicao[11]), nullptr, nullptr},
    {Pg::Recebimentos, 40, 9, C(ReservadoRecebimentos40), nullptr, nullptr},
    {Pg::Recebimentos, 41, 9, C(AmortizacaoMensais), nullptr, nullptr},
    {Pg::Recebimentos, 42, 9, C(AmortizacaoFinanciamento), nullptr, nullptr},
    {Pg::Recebimentos, 43, 9, C(TaxaValorizacaoMensal), &kDominioTaxa, "Taxa de Valorização (mensal)"},
    {Pg::Recebimentos, 44, 9, C(CorrecaoMensalAteChaves), &kDominioTaxa, "Correção Monetária até as Chaves (mensal)"},
    {Pg::Recebimentos, 45, 9, C(CorrecaoMensalAposChaves), &kDominioTaxa, "Correção Monetária após as Chaves (mensal)"},
    {Pg::Recebimentos, 46, 9, C(JurosMensalAteChaves), &kDominioTaxa, "Juros real até as chaves (mensal)"},
    {Pg::Recebimentos, 47, 9, C(JurosMensalAposChaves), &kDominioTaxa, "Juros real após as chaves (mensal)"},
    {Pg::Recebimentos, 48, 9, C(TaxaMensalAteChaves), &kDominioTaxa, "Taxa mensal até as chaves (juros e correção)"},
    {Pg::Recebimentos, 49, 9, C(TaxaMensalAposChaves), &kDominioTaxa, "Taxa mensal após as chaves (juros e correção)"},
    {Pg::Recebimentos, 50, 9, C(UsarValorizacao), nullptr, nullptr},
    {Pg::Recebimentos, 51, 9, C(FonteIndiceAteChaves), nullptr, nullptr},
    {Pg::Recebimentos, 52, 9, C(FonteIndiceAposChaves), nullptr, nullptr},
    {Pg::Recebimentos, 53, 9, C(TaxaValorizacaoAnual), &kDominioTaxa, "Taxa de Valorização (%a.a)"},
    {Pg::Recebimentos, 54, 9, C(CorrecaoAnualAteChaves), &kDominioTaxa, "Correção Monetária até as Chaves (anual)"},
    {Pg::Recebimentos, 55, 9, C(CorrecaoAnualAposChaves), &kDominioTaxa, "Correção Monetária após as Chaves (anual)"},
    {Pg::Recebimentos, 56, 9, C(CarenciaJuros), &kDominioMes, "Prazo de carência"},
    {Pg::Recebimentos, 57, 9, C(JurosAnualAteChaves), &kDominioTaxa, "Juros real até as chaves"},
    {Pg::Recebimentos, 58, 9, C(JurosAnualAposChaves), &kDominioTaxa, "Juros real após as chaves"},
    {Pg::Recebimentos, 59, 9, C(ReservadoRecebimentos59), nullptr, nullptr},
    {Pg::Recebimentos, 60, 9, C(ReservadoRecebimentos60), nullptr, nullptr},
    {Pg::Recebimentos, 61, 9, C(Securitizacao), nullptr, nullptr},
    {Pg::Recebimentos, 62, 9, C(PercentualSecuritizado), &kDominioParticipacao, "% de Securitização"},
    {Pg::Recebimentos, 63, 9, C(TaxaDescontoSecuritizacao), &kDominioTaxa, "Taxa de Desconto (Securitização)"},
    {Pg::Recebimentos, 64, 9, C(InicioSecuritizacao), &kDominioMes, "Mês Início (Securitização)"},
    {Pg::Recebimentos, 65, 9, C(PrazoSecuritizacao), &kDominioMes, "Prazo em meses (Securitização)"},
    {Pg::Recebimentos, 66, 9, C(IndiceAnualAteChaves), nullptr, nullptr},
    {Pg::Recebimentos, 67, 9, C(IndiceAnualAposChaves), nullptr, nullptr},
    {Pg::Financiamento, 1, 10, C(EtapaFinanciada), nullptr, nullptr},
    {Pg::Financiamento, 2, 10, C(PercentualFinanciamento), &kDominioParticipacao, "Percentual de financiamento"},
    {Pg::Financiamento, 3, 10, C(MesFormalizacao), &kDominioMes,
     "Formalização do financiamento (meses - após inicio das obras)"},
    {Pg::Financiamento, 4, 10, C(LiberacaoRecursos), nullptr, nullptr},
    {Pg::Financiamento, 5, 10, C(SistemaAmortizacaoFinanciamento), nullptr, nullptr},
    {Pg::Financiamento, 6, 10, C(PrazoAmortizacaoFinanciamento), &kDominioMes, "Prazo de amortização"},
    {Pg::Financiamento, 7, 10, C(PercentualParcelaFinanciamento[0]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: 1º"},
    {Pg::Financiamento, 8, 10, C(PercentualParcelaFinanciamento[1]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: 2º"},
    {Pg::Financiamento, 9, 10, C(PercentualParcelaFinanciamento[2]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: 3º"},
    {Pg::Financiamento, 10, 10, C(PercentualParcelaFinanciamento[3]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: Demais"},
    {Pg::Financiamento, 11, 10, C(JurosAmortizacaoFinanciamento), &kDominioTaxa,
     "Taxa de Juros na amortização (nominal)"},
    {Pg::Financiamento, 12, 10, C(CarenciaFinanciamento), &kDominioMes, "Prazo de Carência - após término das Obras"},
    {Pg::Financiamento, 13, 10, C(JurosCarenciaFinanciamento), &kDominioTaxa, "Taxa de Juros na Carência (nominal)"},
    {Pg::Financiamento, 14, 10, C(PercentualDespesaFinanciamento[0]), &kDominioParticipacao,
     "TAC - Taxa de Abertura de Crédito (% do Crédito)"},
    {Pg::Financiamento, 15, 10, C(PercentualDespesaFinanciamento[1]), &kDominioParticipacao,
     "TAO - Acompanhamento da Operação (% do Crédito)"},
    {Pg::Financiamento, 16, 10, C(PercentualDespesaFinanciamento[2]), &kDominioParticipacao,
     "EVT - Estudo de Viabilidade Técnica (% do Crédito)"},
    {Pg::Financiamento, 17, 10, C(PercentualDespesaFinanciamento[3]), &kDominioParticipacao,
     "AJUR - Assessoria jurídica (% do Crédito)"},
    {Pg::Financiamento, 18, 10, C(PercentualDespesaFinanciamento[4]), &kDominioParticipacao,
     "AOPER - Análise da Operação (% do Crédito)"},
    {Pg::Financiamento, 19, 10, C(PercentualDespesaFinanciamento[5]), &kDominioParticipacao,
     "Outras despesas (% do Crédito)"},
    {Pg::Financiamento, 20, 10, C(ValorDespesaFinanciamento[0]), &kDominioValor,
     "TAC - Taxa de Abertura de Crédito (Em $)"},
    {Pg::Financiamento, 21, 10, C(ValorDespesaFinanciamento[1]), &kDominioValor,
     "TAO - Acompanhamento da Operação (Em $)"},
    {Pg::Financiamento, 22, 10, C(ValorDespesaFinanciamento[2]), &kDominioValor,
     "EVT - Estudo de Viabilidade Técnica (Em $)"},
    {Pg::Financiamento, 23, 10, C(ValorDespesaFinanciamento[3]), &kDominioValor, "AJUR - Assessoria jurídica (Em $)"},
    {Pg::Financiamento, 24, 10, C(ValorDespesaFinanciamento[4]), &kDominioValor, "AOPER - Análise da Operação (Em $)"},
    {Pg::Financiamento, 25, 10, C(ValorDespesaFinanciamento[5]), &kDominioValor, "Outras despesas (Em $)"},
    {Pg::Despesas, 1, 11, C(InicioDespesasEstande), &kDominioMes,
     "Mês do início das despesas (antes do inicio das vendas)"},
    {Pg::Despesas, 2, 11, C(PrazoEstande), &kDominioMes, "Prazo operação do estande (meses)"},
    {Pg::Despesas, 3, 11, C(PercManutencaoEstande), &kDominioParticipacao, "Manutenção mensal (% do VGV)"},
    {Pg::Despesas, 4, 11, C(ValorManutencaoEstande), &kDominioValor, "Manutenção mensal ($)"},
    {Pg::Despesas, 5, 11, C(PercRegistros), &kDominioParticipacao, "Registros (% do VGV)"},
    {Pg::Despesas, 6, 11, C(ValorRegistros), &kDominioValor, "Registros ($)"},
    {Pg::Despesas, 7, 11, C(PercAlvaras), &kDominioParticipacao, "Alvarás (% do VGV)"},
    {Pg::Despesas, 8, 11, C(ValorAlvaras), &kDominioValor, "Alvarás ($)"},
    {Pg::Despesas, 9, 11, C(PercLicencasEstande), &kDominioParticipacao, "Licenças diversas (% do VGV)"},
    {Pg::Despesas, 10, 11, C(ValorLicencasEstande), &kDominioValor, "Licenças diversas ($)"},
    {Pg::Despesas, 11, 11, C(PercTaxaIncorporacao), &kDominioParticipacao, "Taxa de Incorporação (% do VGV)"},
    {Pg::Despesas, 12, 11, C(ValorTaxaIncorporacao), &kDominioValor, "Taxa de Incorporação ($)"},
    {Pg::Despesas, 13, 11, C(PercRegularizacoes), &kDominioParticipacao, "Regularizações gerais (% do VGV)"},
    {Pg::Despesas, 14, 11, C(ValorRegularizacoes), &kDominioValor, "Regularizações gerais ($)"},
    {Pg::Despesas, 15, 11, C(PercOutrosEstande), &kDominioParticipacao, "Outros (estande) (% do VGV)"},
    {Pg::Despesas, 16, 11, C(ValorOutrosEstande), &kDominioValor, "Outros (estande) ($)"},
    {Pg::Despesas, 17, 11, C(ProjetosForaOrcamento), nullptr, nullptr},
    {Pg::Despesas, 18, 11, C(InicioPagamentoProjetos), &kDominioMes, "Mês do início do pagamento dos projetos"},
    {Pg::Despesas, 19, 11, C(ParcelasProjetos), &kDominioMes,
     "Número de parcelas referente ao pagamento dos projetos (meses)"},
    {Pg::Despesas, 20, 11, C(PercParcelaProjetos[0]), &kDominioParticipacao,
     "% de Pagamento das parcelas (projetos): 1º"},
    {Pg::Despesas, 21, 11, C(PercParcelaProjetos[1]), &kDominioParticipacao,
     "% de Pagamento das parcelas (projetos): 2º"},
    {Pg::Despesas, 22, 11, C(PercParcelaProjetos[2]), &kDominioParticipacao,
     "% de Pagamento das parcelas (projetos): 3º"},
    {Pg::Despesas, 23, 11, C(PercParcelaProjetos[3]), &kDominioParticipacao,
     "% de Pagamento das parcelas (projetos): Demais"},
    {Pg::Despesas, 24, 11, C(PercArquitetura), &kDominioParticipacao, "Arquitetura (% do Custo total)"},
    {Pg::Despesas, 25, 11, C(ValorArquitetura), &kDominioValor, "Arquitetura ($)"},
    {Pg::Despesas, 26, 11, C(PercEstrutura), &kDominioParticipacao, "Estrutura (% do Custo total)"},
    {Pg::Despesas, 27, 11, C(ValorEstrutura), &kDominioValor, "Estrutura ($)"},
    {Pg::Despesas, 28, 11, C(PercInstalacoes), &kDominioParticipacao, "Instalações (% do Custo total)"},
    {Pg::Despesas, 29, 11, C(ValorInstalacoes), &kDominioValor, "Instalações ($)"},
    {Pg::Despesas, 30, 11, C(PercPaisagismo), &kDominioParticipacao, "Paisagismo (% do Custo total)"},
    {Pg::Despesas, 31, 11, C(ValorPaisagismo), &kDominioValor, "Paisagismo ($)"},
    {Pg::Despesas, 32, 11, C(PercEspeciais), &kDominioParticipacao, "Especiais (% do Custo total)"},
    {Pg::Despesas, 33, 11, C(ValorEspeciais), &kDominioValor, "Especiais ($)"},
    {Pg::Despesas, 34, 11, C(PercArCondicionado), &kDominioParticipacao, "Ar Condicionado (% do Custo total)"},
    {Pg::Despesas, 35, 11, C(ValorArCondicionado), &kDominioValor, "Ar Condicionado ($)"},
    {Pg::Despesas, 36, 11, C(PercOutrosProjetos), &kDominioParticipacao, "Outros (projetos) (% do Custo total)"},
    {Pg::Despesas, 37, 11, C(ValorOutrosProjetos), &kDominioValor, "Outros (projetos) ($)"},
    {Pg::Despesas, 38, 11, C(InicioDespesasAdm), &kDominioMes,
     "Início das despesas - antes do início das Obras / Vendas (meses)"},
    {Pg::Despesas, 39, 11, C(TerminoDespesasAdm), &kDominioMes, "Término das despesas administrativas (meses)"},
    {Pg::Despesas, 40, 11, C(PercAdmIncorporacao), &kDominioParticipacao, "Administração da Incorporação (% do VGV)"},
    {Pg::Despesas, 41, 11, C(ValorAdmIncorporacao), &kDominioValor, "Administração da Incorporação ($)"},
    {Pg::Despesas, 42, 11, C(PercAdmConstrucao), &kDominioParticipacao, "Administração da Construção (% do VGV)"},
    {Pg::Despesas, 43, 11, C(ValorAdmConstrucao), &kDominioValor, "Administração da Construção ($)"},
    {Pg::Despesas, 44, 11, C(PercAdmCentral), &kDominioParticipacao, "Administração Central (% do VGV)"},
    {Pg::Despesas, 45, 11, C(ValorAdmCentral), &kDominioValor, "Administração Central ($)"},
    {Pg::Despesas, 46, 11, C(PercOutrosAdm), &kDominioParticipacao, "Outros (administrativas) (% do VGV)"},
    {Pg::Despesas, 47, 11, C(ValorOutrosAdm), &kDominioValor, "Outros (administrativas) ($)"},
    {Pg::Despesas, 48, 11, C(ModoCorretagem), nullptr, nullptr},
    {Pg::Despesas, 49, 11, C(OnusComissao), nullptr, nullptr},
    {Pg::Despesas, 50, 11, C(OnusGerencia), nullptr, nullptr},
    {Pg::Despesas, 51, 11, C(PercComissaoVendas), &kDominioParticipacao, "Comissão de Vendas (% do VGV)"},
    {Pg::Despesas, 52, 11, C(ValorComissaoVendas), &kDominioValor, "Comissão de Vendas (Em $)"},
    {Pg::Despesas, 53, 11, C(PercGerencia), &kDominioParticipacao, "Gerência comercial (% do VGV)"},
    {Pg::Despesas, 54, 11, C(ValorGerencia), &kDominioValor, "Gerência comercial (Em $)"},
    {Pg::Despesas, 55, 11, C(PercPremios), &kDominioParticipacao, "Prêmios (% do VGV)"},
    {Pg::Despesas, 56, 11, C(ValorPremios), &kDominioValor, "Prêmios (Em $)"},
    {Pg::Despesas, 57, 11, C(PrazoPagamentoCorretor), &kDominioMes,
     "Prazo para Pagamento ao Corretor após a Venda (meses)"},
    {Pg::Despesas, 100, 11, C(CorretagemParcelada), nullptr, nullptr},
    {Pg::Despesas, 101, 11, C(ParcelasCorretagem), &kDominioMes, "Número de parcelas (corretagem)"},
    {Pg::Despesas, 58, 11, C(ModoPPM), nullptr, nullptr},
    {Pg::Despesas, 59, 11, C(InicioDespesasPPM), &kDominioMes,
     "Início das despesas - antes do início das Vendas (meses)"},
    {Pg::Despesas, 60, 11, C(TerminoDespesasPPM), &kDominioMes,
     "Término das Despesas - antes do término Vendas (meses)"},
    {Pg::Despesas, 81, 11, C(PercVerbaTotalPPM), &kDominioParticipacao, "Verba total (PPM) (% do VGV)"},
    {Pg::Despesas, 82, 11, C(ValorVerbaTotalPPM), &kDominioValor, "Verba total (PPM) ($)"},
    {Pg::Despesas, 63, 11, C(PercLancamento), &kDominioParticipacao, "Distribuição da verba: No Lançamento"},
    {Pg::Despesas, 64, 11, C(PercDemaisMeses), &kDominioParticipacao, "Distribuição da verba: Demais meses"},
    {Pg::Despesas, 65, 11, C(PercLancamento30), &kDominioParticipacao, "Distribuição da verba: Lançamento a 30 dias"},
    {Pg::Despesas, 66, 11, C(Perc30a60), &kDominioParticipacao, "Distribuição da verba: 30 a 60 dias"},
    {Pg::Despesas, 67, 11, C(Perc60a90), &kDominioParticipacao, "Distribuição da verba: 60 a 90 dias"},
    {Pg::Despesas, 68, 11, C(PercMaterialEstande), &kDominioParticipacao, "Material para o Stand (% do VGV)"},
    {Pg::Despesas, 69, 11, C(ValorMaterialEstande), &kDominioValor, "Material para o Stand ($)"},
    {Pg::Despesas, 71, 11, C(ValorEventos), &kDominioValor, "Eventos ($)"},
    {Pg::Despesas, 70, 11, C(PercEventos), &kDominioParticipacao, "Eventos (% do VGV)"},
    {Pg::Despesas, 73, 11, C(ValorMaquetes), &kDominioValor, "Maquetes ($)"},
    {Pg::Despesas, 72, 11, C(PercMaquetes), &kDominioParticipacao, "Maquetes (% do VGV)"},
    {Pg::Despesas, 75, 11, C(ValorFolders), &kDominioValor, "Folders ($)"},
    {Pg::Despesas, 74, 11, C(PercFolders), &kDominioParticipacao, "Folders (% do VGV)"},
    {Pg::Despesas, 77, 11, C(ValorBrindes), &kDominioValor, "Brindes ($)"},
    {Pg::Despesas, 76, 11, C(PercBrindes), &kDominioParticipacao, "Brindes (% do VGV)"},
    {Pg::Despesas, 79, 11, C(ValorOutrosMaterial), &kDominioValor, "Outros (material promocional) ($)"},
    {Pg::Despesas, 78, 11, C(PercOutrosMaterial), &kDominioParticipacao, "Outros (material promocional) (% do VGV)"},
    {Pg::Despesas, 80, 11, C(PrazoPagamentoMaterial), &kDominioMes,
     "Prazo para pagamento do Material Promocional (meses)"},
    {Pg::Despesas, 61, 11, C(PercVerbaSinteticaPPM), &kDominioParticipacao, "Verba para PPM - Sintética (% do VGV)"},
    {Pg::Despesas, 62, 11, C(ValorVerbaSinteticaPPM), &kDominioValor, "Verba para PPM - Sintética ($)"},
    {Pg::Despesas, 83, 11, C(InicioSeguros), &kDominioMes,
     "Formalização dos Seguros, início do Pagamento - antes do início das Obras (meses)"},
    {Pg::Despesas, 84, 11, C(ParcelasSeguros), &kDominioMes, "Número de Parcelas (seguros)"},
    {Pg::Despesas, 85, 11, C(PercRiscoEngenharia), &kDominioParticipacao, "Seguros: Risco de Engenharia"},
    {Pg::Despesas, 86, 11, C(PercConclusaoObra), &kDominioParticipacao, "Seguros: Conclusão da Obra"},
    {Pg::Despesas, 87, 11, C(PercResponsabilidadeCivil), &kDominioParticipacao, "Seguros: Resposabilidade Civil"},
    {Pg::Despesas, 88, 11, C(PercGOC), &kDominioParticipacao, "Seguros: GOC - Garantia O. Contratual"},
    {Pg::Despesas, 89, 11, C(PercPTTS), &kDominioParticipacao, "Seguros: Projeto de Trabalho Técnico Social (PTTS)"},
    {Pg::Despesas, 90, 11, C(PercOutrosSeguros), &kDominioParticipacao, "Seguros: Outros"},
    {Pg::Despesas, 91, 11, C(ValorContratoUnidade), &kDominioValor,
     "Contrato de aquisição por Unidade Imobiliária - média"},
    {Pg::Despesas, 92, 11, C(ValorIndividualizacaoUnidade), &kDominioValor,
     "Individualização por Unidade Imobiliária - média"},
    {Pg::Despesas, 93, 11, C(ValorConvencaoCondominio), &kDominioValor,
     "Instituição e Registro da convenção do Condomínio - por Etapa ($)"},
    {Pg::Despesas, 94, 11, C(ValorHabiteSe), &kDominioValor, "Registro e Averbação do HABITE-SE - por etapa ($)"},
    {Pg::Despesas, 95, 11, C(ValorOutrosLegalizacao), &kDominioValor, "Outros (legalização)"},
    {Pg::Despesas, 96, 11, C(PrazoPagamentoLegalizacao), &kDominioMes,
     "Pagamento das despesas - após conclusão das Obras (meses)"},
    {Pg::Despesas, 97, 11, C(CondominioUnidade), &kDominioValor,
     "Taxa de Condomínio mensal por Unidade Imobiliária - média ($)"},
    {Pg::Despesas, 98, 11, C(PercCondominioNaoVendidas), &kDominioParticipacao,
     "% de unidades não vendidas (condomínio)"},
    {Pg::Despesas, 99, 11, C(PercInadimplencia), &kDominioParticipacao, "Inadimplência não recuperável"},
    {Pg::Emprestimos, 2, 12, C(PercentualParcelaEmprestimo[0]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: 1º"},
    {Pg::Emprestimos, 3, 12, C(PercentualParcelaEmprestimo[1]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: 2º"},
    {Pg::Emprestimos, 4, 12, C(PercentualParcelaEmprestimo[2]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: 3º"},
    {Pg::Emprestimos, 5, 12, C(PercentualParcelaEmprestimo[3]), &kDominioParticipacao,
     "% de Pagamento nas Parcelas: Demais"},
    {Pg::Emprestimos, 6, 12, C(JurosCarenciaEmprestimo), &kDominioTaxa, "Taxa de Juros na Carência (nominal)"},
    {Pg::Emprestimos, 7, 12, C(JurosAmortizacaoEmprestimo), &kDominioTaxa, "Taxa de Juros na amortização (nominal)"},
    {Pg::Emprestimos, 8, 12, C(PercentualDespesaEmprestimo[0]), &kDominioParticipacao,
     "TAC - Taxa de Abertura de Crédito (% do Crédito)"},
    {Pg::Emprestimos, 9, 12, C(PercentualDespesaEmprestimo[1]), &kDominioParticipacao,
     "TAO - Acompanhamento da Operação (% do Crédito)"},
    {Pg::Emprestimos, 10, 12, C(PercentualDespesaEmprestimo[2]), &kDominioParticipacao,
     "EVT - Estudo de Viabilidade Técnica (% do Crédito)"},
    {Pg::Emprestimos, 11, 12, C(PercentualDespesaEmprestimo[3]), &kDominioParticipacao,
     "AJUR - Assessoria jurídica (% do Crédito)"},
    {Pg::Emprestimos, 12, 12, C(PercentualDespesaEmprestimo[4]), &kDominioParticipacao,
     "AOPER - Análise da Operação (% do Crédito)"},
    {Pg::Emprestimos, 13, 12, C(PercentualDespesaEmprestimo[5]), &kDominioParticipacao,
     "Outras despesas (% do Crédito)"},
    {Pg::Emprestimos, 14, 12, C(ValorDespesaEmprestimo[0]), &kDominioValor, "TAC - Taxa de Abertura de Crédito (Em $)"},
    {Pg::Emprestimos, 15, 12, C(ValorDespesaEmprestimo[1]), &kDominioValor, "TAO - Acompanhamento da Operação (Em $)"},
    {Pg::Emprestimos, 16, 12, C(ValorDespesaEmprestimo[2]), &kDominioValor,
     "EVT - Estudo de Viabilidade Técnica (Em $)"},
    {Pg::Emprestimos, 17, 12, C(ValorDespesaEmprestimo[3]), &kDominioValor, "AJUR - Assessoria jurídica (Em $)"},
    {Pg::Emprestimos, 18, 12, C(ValorDespesaEmprestimo[4]), &kDominioValor, "AOPER - Análise da Operação (Em $)"},
    {Pg::Emprestimos, 19, 12, C(ValorDespesaEmprestimo[5]), &kDominioValor, "Outras despesas (Em $)"},
    {Pg::Emprestimos, 20, 12, C(ConsiderarEmprestimo), nullptr, nullptr},
    {Pg::Emprestimos, 21, 12, C(MontanteEmprestimo), &kDominioValor, "Montante do Empréstimo"},
    {Pg::Emprestimos, 22, 12, C(MesLiberacaoEmprestimo), &kDominioMes, "Mês do início da Liberação dos Recursos"},
    {Pg::Emprestimos, 23, 12, C(ParcelasEmprestimo), &kDominioMes, "Número de parcelas"},
    {Pg::Emprestimos, 24, 12, C(SistemaAmortizacaoEmprestimo), nullptr, nullptr},
    {Pg::Emprestimos, 25, 12, C(MesInicioAmortizacaoEmprestimo), &kDominioMes, "Mês do Início da amortização"},
    {Pg::Emprestimos, 26, 12, C(PrazoAmortizacaoEmprestimo), &kDominioMes, "Prazo Amortização"},
});

#undef C

} // namespace

// Returns the whole table in declaration order. The array has namespace scope, so the span and any
// pointer to one of its entries stay valid for the program's life. The entry pointers that
// CampoNoEndereco returns and that FigurasForaDoDominio stores depend on this.
std::span<const CampoPropriedades> CamposPropriedades() { return kCampos; }

// Gives a fixed step for each page that has one and 0 for every other page, including Textos,
// Cabecalho and Despesas. The steps match the rows the table uses on those pages. Permuta's
// entries at rows 10 to 13 are four and its step is 4. Obras' entries at rows 12 to 16 are five
// and its step is 5. Vendas uses rows 1 to 12 with step 12. Recebimentos reaches row 67 under 70.
// Financiamento reaches row 25 and Emprestimos row 26, both under 30.
int PassoBandaPagina(PaginaPropriedades pagina)
{
    // Any page not named below takes the default, so a newly added page gets a step of 0 until a
    // case is written for it.
    switch (pagina) {
    case Pg::Permuta: return 4;
    case Pg::Obras: return 5;
    case Pg::Vendas: return 12;
    case Pg::Recebimentos: return 70;
    case Pg::Financiamento:
    // Financiamento falls through and shares Emprestimos' step of 30.
    case Pg::Emprestimos: return 30;
    default: return 0;
    }
}

// Maps a page to the title shown for it. Textos has a title here although no entry of the field
// table belongs to that page.
const char* TituloPagina(PaginaPropriedades pagina)
{
    switch (pagina) {
    case Pg::Textos: return "Identificação";
    case Pg::Cabecalho: return "Dados do Estudo";
    case Pg::Terreno: return "Dados do Empreendimento";
    case Pg::Aquisicao: return "Aquisição do terreno";
    case Pg::FinTerreno: return "Financiamento Terreno";
    case Pg::Permuta: return "Informações sobre a(s) Permuta(s)";
    case Pg::Obras: return "Obras";
    case Pg::Vendas: return "Vendas";
    case Pg::Recebimentos: return "Recebimentos";
    case Pg::Financiamento: return "Financiamento da Produção";
    case Pg::Despesas: return "Despesas";
    case Pg::Emprestimos: return "Empréstimos";
    }
    // Reached only for a page value that none of the cases lists; the caller then gets an empty
    // title rather than a null pointer.
    return "";
}

// Finds the table entry whose storage inside registro holds endereco. A scalar field matches only
// when the address equals its member's address exactly. A table field matches when the address
// falls anywhere within its vector's current elements, and the element index is then written to
// elemento; for a scalar match -1 is written. The address must point into this very record object,
// since an address taken from a copy matches nothing. On no match the result is null and elemento
// is left untouched; elemento may itself be null.
const CampoPropriedades* CampoNoEndereco(const p_Propriedades& registro, const void* endereco, int* elemento)
{
    // The accessors hand out pointers for writing too; here they are only compared.
    auto& p = const_cast<p_Propriedades&>(registro);
    // Comparing as bytes lets the range test and the offset below work the same whatever the
    // element type of the table.
    const auto* alvo = static_cast<const char*>(endereco);
    // Returns the index of the element of v whose bytes contain the address, or -1. The byte
    // offset is divided by the element size and rounds down, so an address inside an element still
    // yields that element. With 8-byte doubles, an address 20 bytes past data() gives 20 / 8 = 2.
    const auto dentro = [&](const auto& v) -> int {
        const auto* inicio = reinterpret_cast<const char*>(v.data());
        const auto* fim = reinterpret_cast<const char*>(v.data() + v.size());
        // An empty vector never matches. The end bound is exclusive, so the address one past the
        // last element is not taken as part of the table.
        if (v.empty() || alvo < inicio || alvo >= fim) return -1;
        return static_cast<int>((alvo - inicio) / static_cast<std::ptrdiff_t>(sizeof(v[0])));
    };
    // Entries are tried in table order and the first match wins, so if two entries named the same
    // member, the later one could never be returned.
    for (const CampoPropriedades& c : kCampos) {
        // Remains -1 when a scalar field matches, since a scalar has no element index.
        int e = -1;
        if (const auto* ai = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) {
            // Scalars need exact pointer equality, so an address into the middle of a member, or
            // of a member the table does not list, matches no scalar entry.
            if (static_cast<const void*>((*ai)(p)) != endereco) continue;
        } else if (const auto* ar = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso)) {
            if (static_cast<const void*>((*ar)(p)) != endereco) continue;
        } else if (const auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
            // Only the vector's present elements count, so an index at or past size() is not found
            // even if the table field is the right one.
            if ((e = dentro(*(*ti)(p))) < 0) continue;
        } else if ((e = dentro(*std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso)(p))) < 0) {
            continue;
        }
        // elemento is written only on a match and only when the caller passed somewhere to put it.
        if (elemento) *elemento = e;
        return &c;
    }
    // No entry owns the address.
    return nullptr;
}

// Lists each value that its field's domain rejects, in table order and then element order, with a
// pointer to the entry, the element index (-1 for a scalar) and the value as a double. Entries
// without a domain are skipped, and QtdEtapas is one of them. The result is empty when every value
// checked is in range. The record is only read, although the accessors need a non-const reference.
std::vector<FiguraForaDoDominio> FigurasForaDoDominio(const p_Propriedades& registro)
{
    auto& p = const_cast<p_Propriedades&>(registro);
    // A count is used as it stands only if it lies in 0..maximo; any other value, negative or too
    // large, becomes 0, and then no element of the tables it governs is checked. For example,
    // QtdEtapas -1 and QtdEtapas kMaxEtapas + 1 both give 0, while 2 stays 2.
    const auto contagem = [](int n, int maximo) { return n >= 0 && n <= maximo ? n : 0; };
    const int etapas = contagem(p.QtdEtapas, kMaxEtapas);
    // NumeroEmprestimos is not an entry of the table, so it is read straight from the record here
    // instead of being checked against a domain.
    const int emprestimos = contagem(p.NumeroEmprestimos, kMaxEmprestimos);
    // Grows only by push_back in the loop below, so the order of reports is the order of the walk.
    std::vector<FiguraForaDoDominio> fora;
    for (const CampoPropriedades& c : kCampos) {
        // A null domain goes with a null title throughout the table, so every value reported here
        // also has a title to show.
        if (!c.dominio) continue;
        // Integer values reach Contem through the double parameter, so every domain test is done
        // on a real.
        const auto olhar = [&](double valor, int elemento) {
            if (!c.dominio->Contem(valor)) fora.push_back({&c, elemento, valor});
        };
        // Generic, so one body serves both integer and real tables; each element is widened to
        // double when it is passed to olhar.
        const auto olharTabela = [&](const auto& v) {
            // Checks only the first elements up to the stage count, or up to the loan count on
            // pages PorEmprestimo marks, and never more than the vector holds. With QtdEtapas 3, a
            // vector of 5 gets elements 0 to 2 checked, and a vector of 2 gets only elements 0 and
            // 1.
            const int n = std::min(PorEmprestimo(c.pagina) ? emprestimos : etapas, static_cast<int>(v.size()));
            for (int e = 0; e < n; ++e) olhar(v[static_cast<std::size_t>(e)], e);
        };
        // Same four-way dispatch as in CampoNoEndereco. Scalars are reported with element -1, and
        // the final branch reaches AcessoTabelaReais through std::get, which throws on any other
        // kind.
        if (const auto* ai = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso))
            olhar(*(*ai)(p), -1);
        else if (const auto* ar = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso))
            olhar(*(*ar)(p), -1);
        else if (const auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso))
            olharTabela(*(*ti)(p));
        else
            olharTabela(*std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso)(p));
    }
    return fora;
}

namespace {

// Counts two NaNs as equal, which == does not, so a record holding NaN still compares equal to an
// unchanged copy of itself. 0.0 and -0.0 stay equal, as with ==.
bool MesmoNumero(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

// Tells whether two records agree on every field of one page. Integers and integer tables are
// compared with ==, reals and real tables with MesmoNumero, and tables must also have the same
// length. Tables are compared in full, not cut to the stage or loan count as in
// FigurasForaDoDominio. So two records that differ only in an element past QtdEtapas are still
// reported as different on that page. A page with no entries, such as Textos, compares equal apart
// from the loan count test.
bool BlocosIguais(const p_Propriedades& a, const p_Propriedades& b, PaginaPropriedades pagina)
{
    // NumeroEmprestimos belongs to no page of the table, so on pages PorEmprestimo marks it is
    // compared here first, and a difference ends the test before any field is read.
    if (PorEmprestimo(pagina) && a.NumeroEmprestimos != b.NumeroEmprestimos) return false;
    // The accessors take the record by reference; nothing is changed here.
    auto& pa = const_cast<p_Propriedades&>(a);
    auto& pb = const_cast<p_Propriedades&>(b);
    // Entries of other pages are passed over; the first differing field returns false, so every
    // entry of the table is visited only when the page agrees throughout.
    for (const CampoPropriedades& c : kCampos) {
        if (c.pagina != pagina) continue;
        bool iguais = true;
        if (const auto* ai = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) {
            iguais = *(*ai)(pa) == *(*ai)(pb);
        } else if (const auto* ar = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso)) {
            // A NaN in both records counts as the same value here, unlike in the integer branch,
            // where == is enough.
            iguais = MesmoNumero(*(*ar)(pa), *(*ar)(pb));
        } else if (const auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
            // Vector equality checks the lengths first and then each element, so tables of
            // different lengths differ even if their common part agrees.
            iguais = *(*ti)(pa) == *(*ti)(pb);
        } else {
            // The accessor is taken out of the variant once and then applied to both records.
            const auto acesso = std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso);
            const std::vector<double>& va = *acesso(pa);
            const std::vector<double>& vb = *acesso(pb);
            // The four-iterator std::equal also returns false when the lengths differ, without
            // reading past the shorter vector: {1, 2} against {1, 2, 0} is unequal, and {NaN}
            // against {NaN} is equal.
            iguais = std::equal(va.begin(), va.end(), vb.begin(), vb.end(), MesmoNumero);
        }
        if (!iguais) return false;
    }
    // Every entry of the page matched, or the page has none.
    return true;
}
