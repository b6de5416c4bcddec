#pragma once

// The columns of a study's monthly cash flow (27) and of its financing (7, feasibility studies only): their
// count, their key (the column index in the calculation's matrices and in the stored results) and the label each
// surface shows. The calculation, the model store, the results sheets, the summary and the Excel report read them
// here; the report templates' generator (form/gerar_modelos.py) writes the same labels, which a test compares.

enum ColunaFluxoCaixa : int {
    FcReceitaVendas = 0,
    FcInadimplencia = 1,
    FcReceitaEfetiva = 2,
    FcCorretagem = 3,
    FcPisCofins = 4,
    FcReceitaLiquida = 5,
    FcPagamentoTerreno = 6,
    FcIptuForo = 7,
    FcItbiLaudemio = 8,
    FcOutorgaOnerosa = 9,
    FcProjetos = 10,
    FcObras = 11,
    FcIssqn = 12,
    FcEstande = 13,
    FcAdministrativas = 14,
    FcSeguros = 15,
    FcPpm = 16,
    FcIptuNaoVendidas = 17,
    FcCondominioNaoVendidas = 18,
    FcLegalizacao = 19,
    FcEbitda = 20,
    FcLucroReal = 21,
    FcLucroPresumido = 22,
    FcRet = 23,
    FcTotalTributos = 24,
    FcFcoSemTerreno = 25,
    FcFcoComTerreno = 26,
    QtdColunasFluxoCaixa = 27,
};

enum ColunaFinanciamento : int {
    FinAporteTerreno = 0,
    FinPagamentoTerreno = 1,
    FinAporteProducao = 2,
    FinPagamentoProducao = 3,
    FinAporteEmprestimos = 4,
    FinPagamentoEmprestimos = 5,
    FinFcle = 6, // cash-flow column 26 + inflows - payments
    QtdColunasFinanciamento = 7,
};

// The cash-flow columns, then the financing columns: 34 in all, in the order the sheets and the report lay them.
inline constexpr int QtdColunasFluxoFinanciamento = int{QtdColunasFluxoCaixa} + int{QtdColunasFinanciamento};

// One column's labels (UTF-8; the doubled and inner spaces belong to them). A null label is the cash-flow sheet's.
struct DescritorColunaFluxo {
    int chave;              // ColunaFluxoCaixa, or QtdColunasFluxoCaixa + ColunaFinanciamento
    const char* fluxo;      // the cash-flow sheet ("%1": the tax regime's name)
    const char* resultados; // the results sheet
    const char* resumo;     // the model window's summary
    const char* relatorio;  // the Excel report's cash-flow worksheet (its template)
    bool destaque;          // a highlighted header on the results sheet
};

inline constexpr DescritorColunaFluxo kDescritoresColunasFluxo[QtdColunasFluxoFinanciamento] = {
    {FcReceitaVendas, "Receita de Vendas($)", nullptr, nullptr, nullptr, true},
    {FcInadimplencia, "Inadimplência não recuperável($)", nullptr, nullptr, nullptr, false},
    {FcReceitaEfetiva, "Receita Efetiva de Vendas($)", nullptr, nullptr, nullptr, false},
    {FcCorretagem, "Comerciais: Vendas Corretagem($)", "Comerciais: Vendas   Corretagem($)",
     "Comerciais: Vendas e Corretagem($)", nullptr, false},
    {FcPisCofins, "PIS / COFINS($)", nullptr, nullptr, nullptr, false},
    {FcReceitaLiquida, "Receitas Líquidas de Vendas($)", nullptr, nullptr, nullptr, true},
    {FcPagamentoTerreno, "Pagamento do Terreno($)", nullptr, nullptr, nullptr, false},
    {FcIptuForo, "IPTU / FORO($)", nullptr, nullptr, nullptr, false},
    {FcItbiLaudemio, "ITBI / ITIV / Laudêmio / Demais Despesas($)", nullptr, nullptr, nullptr, false},
    {FcOutorgaOnerosa, "Outorga Onerosa($)", nullptr, nullptr, nullptr, false},
    {FcProjetos, "Projetos(Fora do Orçamento das Obras) ($)", nullptr, nullptr, nullptr, false},
    {FcObras, "Obras($)", nullptr, nullptr, nullptr, false},
    {FcIssqn, "ISS - QN(Fora do Orç.das Obras) ($)", "ISS - QN(Fora do Orç.das Obras)    ($)",
     "ISS - QN(Fora do Orç.das Obras)    ($)", nullptr, false},
    {FcEstande, "Iniciais e  Manutenção de Stand($)", nullptr, nullptr, nullptr, false},
    {FcAdministrativas, "Administrativas  Gerenciais($)", nullptr, nullptr, nullptr, false},
    {FcSeguros, "Seguros($)", nullptr, nullptr, nullptr, false},
    {FcPpm, "Comerciais : PPM - Propaganda, Publicidade e Marketing($)",
     "Comerciais: PPM - Propaganda, Publicidade e Marketing($)",
     "Comerciais: PPM - Propaganda, Publicidade e Marketing($)", nullptr, false},
    {FcIptuNaoVendidas, "IPTU das Unid.Imobiliárias não vendidas($)", nullptr, nullptr, nullptr, false},
    {FcCondominioNaoVendidas, "Tx.de Condomínio das Unid.Imobiliárias não vendidas($)", nullptr, nullptr, nullptr,
     false},
    {FcLegalizacao, "Despesas de Legalização - após a conclusão das Obras($)", nullptr, nullptr, nullptr, false},
    {FcEbitda, "Lucro Operacional - EBITDA($)", nullptr, nullptr, nullptr, true},
    {FcLucroReal, "Lucro Real, IRPJ e CSLL($)", "Lucro Real  IRPJ e CSLL($)", "Lucro Real  IRPJ e CSLL($)", nullptr,
     false},
    {FcLucroPresumido, "Lucro Presumido, IRPJ e CSLL($)", "Lucro Presumido IRPJ e CSLL($)",
     "Lucro Presumido IRPJ e CSLL($)", nullptr, false},
    {FcRet, "RET, IRPJ e CSLL($)", "SPE, IRPJ, CSLL($)", "SPE IRPJ, CSLL($)", nullptr, false},
    {FcTotalTributos, "∑ PIS, COFINS, IRPJ, CSLL e %1", "∑ PIS, COFINS, IRPJ e CSLL - SPE($)",
     "∑ PIS, COFINS, IRPJ e CSLL   SPE($)", "∑ PIS, COFINS, IRPJ e CSLL($)", false},
    {FcFcoSemTerreno, "FCO - Fluxo de Caixa Operacional Líquido - sem o Terreno($)", nullptr, nullptr, nullptr, false},
    {FcFcoComTerreno, "FCO - Fluxo de Caixa Operacional Líquido c / Terreno($)",
     "FCO - Fluxo de Caixa Operacional Líquido - com o Terreno($)", nullptr, nullptr, false},
    {int{QtdColunasFluxoCaixa} + FinAporteTerreno, "Aporte Empréstimo p / Aq.Terreno($)", nullptr, nullptr, nullptr,
     false},
    {int{QtdColunasFluxoCaixa} + FinPagamentoTerreno, "Pagamentos  Emprétimo p / Aq.Terreno($)", nullptr, nullptr,
     nullptr, false},
    {int{QtdColunasFluxoCaixa} + FinAporteProducao, "Aporte Financiamento a Produção / Obras($)", nullptr, nullptr,
     nullptr, false},
    {int{QtdColunasFluxoCaixa} + FinPagamentoProducao, "Pagamentos Financiamento a Produção / Obras($)", nullptr,
     nullptr, nullptr, false},
    {int{QtdColunasFluxoCaixa} + FinAporteEmprestimos, "Aporte Demais Empréstimos($)", nullptr, nullptr, nullptr,
     false},
    {int{QtdColunasFluxoCaixa} + FinPagamentoEmprestimos, "Pagamentos  Demais Empréstimos($)", nullptr, nullptr,
     nullptr, false},
    {int{QtdColunasFluxoCaixa} + FinFcle, "FCLE - Fluxo de Caixa Líquido do Empreendimento c / Terreno($)", nullptr,
     nullptr, nullptr, false},
};

// A column's label on one surface: the surface's own, else the cash-flow sheet's.
constexpr const char* RotuloColunaFluxo(int coluna, const char* DescritorColunaFluxo::*superficie)
{
    const DescritorColunaFluxo& d = kDescritoresColunasFluxo[coluna];
    return d.*superficie ? d.*superficie : d.fluxo;
}
