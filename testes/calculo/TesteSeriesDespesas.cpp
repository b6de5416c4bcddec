// Expense parameters and kernels. Expected numbers are hand calculations stated per case.

#include "AuxiliaresSeries.h"
#include "calculo/SeriesDespesas.h"

#include "modelo/registros/Datas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SeriesDespesas, CorretagemTotalIgualTaxaVezesVendas)
{
    // Rate 5 % + 1 % + 0.2 % = 6.2 % of every sale, whether paid at once or in R instalments, with or without an
    // offset, and with sales in month 0 and in the last sales month (tolerance 1e-9).
    const Eigen::MatrixXd vendas = ColunaTeste({1000, 0, 2000, 3000, 500, 0, 7000});
    struct Caso {
        int parcelada, parcelas, deslocamento;
    };
    const Caso casos[] = {{0, 0, 0}, {0, 5, 2}, {1, 1, 0}, {1, 3, 0}, {1, 4, 2}, {1, 12, 1}, {1, 0, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.parcelada) + "/" + std::to_string(c.parcelas) + "/" +
                     std::to_string(c.deslocamento));
        p_ParametrosDespesas p;
        p.CorretagemInclusa = 1;
        p.TaxasCorretagem[0] = 0.05;
        p.TaxasCorretagem[1] = 0.01;
        p.TaxasCorretagem[2] = 0.002;
        p.UsaTaxaCorretagem[0] = 1;
        p.UsaTaxaCorretagem[1] = 1;
        p.CorretagemParcelada = c.parcelada;
        p.ParcelasCorretagem = c.parcelas;
        p.DeslocamentoCorretagem = c.deslocamento;
        const Eigen::MatrixXd col = CalcDistribuicaoPorTipo(4, p, vendas);
        EXPECT_NEAR(col.sum(), 0.062 * 13500.0, 1e-9);
        EXPECT_LE(col.rows(), LinhasDespesas(p, static_cast<int>(vendas.rows())));
        for (int m = 0; m < c.deslocamento; ++m) EXPECT_EQ(col(m, 0), 0.0);
    }
    // Spread in 3: month i pays a third of the rate on the sales of months i-2..i.
    p_ParametrosDespesas p;
    p.CorretagemInclusa = 1;
    p.TaxasCorretagem[2] = 0.03;
    p.CorretagemParcelada = 1;
    p.ParcelasCorretagem = 3;
    const Eigen::MatrixXd col = CalcDistribuicaoPorTipo(4, p, vendas);
    ASSERT_EQ(col.rows(), 9);
    EXPECT_NEAR(col(0, 0), 0.01 * 1000, 1e-12);
    EXPECT_NEAR(col(2, 0), 0.01 * 3000, 1e-12);
    EXPECT_NEAR(col(8, 0), 0.01 * 7000, 1e-12);
    // Brokerage "Deduzida": nothing.
    p.CorretagemInclusa = 0;
    EXPECT_EQ(CalcDistribuicaoPorTipo(4, p, vendas).sum(), 0.0);
    EXPECT_EQ(CalcDistribuicaoPorTipo(4, p, Eigen::MatrixXd::Ones(3, 2)).rows(), 1);
}

TEST(SeriesDespesas, DistribuicoesPorTipo)
{
    p_ParametrosDespesas p;
    // Stand from month 2 + 1 = 3: 10,000 in month 3 plus 500 a month for 4 months.
    p.InicioVendas = 2;
    p.DeslocamentoEstande = 1;
    p.MesesManutencaoEstande = 4;
    p.CustoEstande = 10000;
    p.ManutencaoEstandeMensal = 500;
    Eigen::MatrixXd c = CalcDistribuicaoPorTipo(1, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_EQ(c.rows(), 7);
    EXPECT_DOUBLE_EQ(c(3, 0), 10500);
    EXPECT_DOUBLE_EQ(c(6, 0), 500);
    EXPECT_DOUBLE_EQ(c.sum(), 12000);
    // Without maintenance months the stand cost is still charged.
    p.MesesManutencaoEstande = 0;
    EXPECT_DOUBLE_EQ(CalcDistribuicaoPorTipo(1, p, Eigen::MatrixXd::Zero(1, 1)).sum(), 10000);

    // Projects: 2 instalments with share 1 = 0.4 pay 0.4 and 0.6; 6 instalments pay s1, s2, s3 and the rest / 3.
    p.ProjetosEmUso = 1;
    p.InicioProjetos = 1;
    p.CustoProjetos = 1000;
    p.PercProjetos[0] = 0.4;
    p.PercProjetos[1] = 0.1;
    p.PercProjetos[2] = 0.2;
    p.PercProjetosRestante = 0.3;
    p.ParcelasProjetos = 2;
    c = CalcDistribuicaoPorTipo(2, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_DOUBLE_EQ(c(1, 0), 400);
    EXPECT_DOUBLE_EQ(c(2, 0), 600);
    p.ParcelasProjetos = 6;
    c = CalcDistribuicaoPorTipo(2, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_NEAR(c(4, 0), 100, 1e-12);
    EXPECT_NEAR(c.sum(), 1000, 1e-9);

    // Administration 1,200 a month in months 2..5.
    p.InicioAdministracao = 2;
    p.FimAdministracao = 5;
    p.AdministracaoMensal = 1200;
    c = CalcDistribuicaoPorTipo(3, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_EQ(c.rows(), 6);
    EXPECT_DOUBLE_EQ(c.sum(), 4800);

    // Marketing, plan 2 without items: only the media parts 100, 200, 300, 400 and the rest 600 over months 4..6.
    p.PlanoMarketing = 0;
    p.InicioMarketing = 0;
    p.FimMarketing = 6;
    p.MesesItensMarketing = 0;
    p.TotalItensMarketing = 999;
    p.MidiaPartes[0] = 100;
    p.MidiaPartes[1] = 200;
    p.MidiaPartes[2] = 300;
    p.MidiaPartes[3] = 400;
    p.MidiaRestante = 600;
    c = CalcDistribuicaoPorTipo(5, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_NEAR(c.sum(), 1600, 1e-9);
    EXPECT_NEAR(c(5, 0), 200, 1e-12);
    // Items over more months than the marketing window are all charged.
    p.MesesItensMarketing = 10;
    p.TotalItensMarketing = 1000;
    c = CalcDistribuicaoPorTipo(5, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_NEAR(c.sum(), 2600, 1e-9);
    EXPECT_NEAR(c(9, 0), 100, 1e-12);
    // Single plan: 700 over months 0..6.
    p.PlanoMarketing = 1;
    p.TotalPlanoUnico = 700;
    c = CalcDistribuicaoPorTipo(5, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_NEAR(c(6, 0), 100, 1e-12);

    // Insurance: 3,000 in 3 months from month 4.
    p.MesesSeguro = 3;
    p.InicioSeguro = 4;
    p.FimSeguro = 6;
    p.TotalSeguro = 3000;
    c = CalcDistribuicaoPorTipo(6, p, Eigen::MatrixXd::Zero(1, 1));
    EXPECT_DOUBLE_EQ(c(4, 0), 1000);
    EXPECT_DOUBLE_EQ(c.sum(), 3000);

    EXPECT_EQ(CalcDistribuicaoPorTipo(0, p, Eigen::MatrixXd::Zero(1, 1)).size(), 1);
    EXPECT_EQ(CalcDistribuicaoPorTipo(7, p, Eigen::MatrixXd::Zero(1, 1)).size(), 1);
}

TEST(SeriesDespesas, AdministracaoComInicioDepoisDoFimEZero)
{
    p_Despesas d{};
    d.InicioDespesasAdm = 10;
    d.TerminoDespesasAdm = -20;
    d.ValorAdmCentral = 5000;
    EntradaParametrosDespesas e;
    e.InicioVendas = 3;
    e.FimVendas = 12;
    e.InicioObras = 4;
    e.FimObras = 15;
    p_ParametrosDespesas pd;
    p_ParametrosLegalizacao pl;
    CalcularParametrosDespesas(d, e, pd, pl);
    EXPECT_EQ(pd.InicioAdministracao, 13);
    EXPECT_EQ(pd.FimAdministracao, 0);
    EXPECT_EQ(pd.AdministracaoMensal, 0.0);
}

TEST(SeriesDespesas, EstoqueNaoVendido)
{
    // Study in January. Stage: works end in month 2 (E = 2), sales of 100 in months 1..6 (Vn = 600), unsold IPTU
    // rate 1.2 % a year in 12 payments, condominium 1 % of the unsold value a month.
    p_EncargosEstoque p;
    p.DataEstudo = DataParaSerial(1, 1, 2024);
    p.InicioIptu = 1;
    p.ParcelasIptu = 12;
    p.UltimoMesObra = 2;
    p.FimVendas = 6;
    p.TaxaIptuNaoVendidas = 0.012;
    p.TaxaCondominio = 0.01;
    p.VgvEtapa = 600;
    p.BaseIptu = 600;
    p.CustoObraEtapa = 50;
    p.CustoObrasTotal = 100;
    p.ValorForo = 120;
    p.InicioForo = 11;
    p.ParcelasForo = 4; // Nov, Dec, Jan, Feb
    const Eigen::MatrixXd vendas = ColunaTeste({0, 100, 100, 100, 100, 100, 100});
    const Eigen::MatrixXd m = CalcEncargosMensaisEstoque(p, vendas);
    ASSERT_EQ(m.rows(), 8);
    ASSERT_EQ(m.cols(), 3);
    // Rows 4..7 only (E + 1 < u <= 7). Row u: unsold before the month's sales = 600 - sales of months 0..u-2.
    for (int u = 0; u < 8; ++u) {
        SCOPED_TRACE(u);
        const bool ativo = u >= 4 && u <= 7;
        const double c2 = u >= 2 ? 100.0 * (u - 2) : 0.0;
        const double c1 = u >= 1 ? 100.0 * (u - 1) : 0.0;
        EXPECT_NEAR(m(u, 0), ativo ? 0.001 * (600 - c2) : 0.0, 1e-12);
        EXPECT_NEAR(m(u, 2), ativo ? 0.01 * (600 - c1) : 0.0, 1e-12);
        EXPECT_EQ(m(u, 1), 0.0); // FORO months Nov-Feb fall outside rows 4..7 (May-Aug)
    }
    // Divisors of 0 (works cost, stage VGV, IPTU base) give 0, never inf or NaN.
    p.CustoObrasTotal = 0;
    p.BaseIptu = 0;
    p.InicioForo = 1;
    p.ParcelasForo = 12;
    const Eigen::MatrixXd z = CalcEncargosMensaisEstoque(p, vendas);
    EXPECT_TRUE(z.allFinite());
    EXPECT_EQ(z.col(0).sum(), 0.0);
    EXPECT_EQ(z.col(1).sum(), 0.0);
    p.VgvEtapa = 0;
    EXPECT_TRUE(CalcEncargosMensaisEstoque(p, vendas).allFinite());
    // IPTU from November in 4 payments runs into the next year: study in October, rows 1..6 are Nov..Apr, so rows
    // 1..4 (Nov, Dec, Jan, Feb) are charged, a quarter of the annual rate each.
    p_EncargosEstoque q;
    q.DataEstudo = DataParaSerial(1, 10, 2024);
    q.InicioIptu = 11;
    q.ParcelasIptu = 4;
    q.UltimoMesObra = -5;
    q.FimVendas = 6;
    q.TaxaIptuNaoVendidas = 0.04;
    q.VgvEtapa = 1000;
    q.BaseIptu = 1000;
    const Eigen::MatrixXd w = CalcEncargosMensaisEstoque(q, Eigen::MatrixXd::Zero(7, 1));
    for (int u = 0; u < 8; ++u) EXPECT_NEAR(w(u, 0), (u >= 1 && u <= 4) ? 10.0 : 0.0, 1e-12) << u;
    const Eigen::MatrixXd recusa = CalcEncargosMensaisEstoque(p, Eigen::MatrixXd::Ones(3, 2));
    EXPECT_EQ(recusa.rows(), 1);
    EXPECT_EQ(recusa.cols(), 3);
}

TEST(SeriesDespesas, LegalizacaoComEventosDepoisDasVendas)
{
    // Sales of 1,000 in months 1..3; per-value costs 1 % + 0.5 %; V = 10,000, S = 2,000 so the factor is 1.25;
    // after-works amounts 100 + 200 + 300 six months after the works of two stages ending in months 9 and 20.
    p_ParametrosLegalizacao p;
    p.InicioVendas = 1;
    p.FimVendas = 3;
    p.LegalizacaoPorValor[0] = 0.01;
    p.LegalizacaoPorValor[1] = 0.005;
    p.DeslocamentoAposObras = 6;
    p.Vgv = 10000;
    p.VgvLiquido[0] = p.VgvLiquido[1] = p.VgvLiquido[2] = 8000;
    p.ValoresAposObras[0] = 100;
    p.ValoresAposObras[1] = 200;
    p.ValoresAposObras[2] = 300;
    const Eigen::MatrixXd c = CalcCustoMensalComEventos(p, ColunaTeste({0, 1000, 1000, 1000}), ColunaTeste({9, 20}));
    ASSERT_EQ(c.rows(), 27);
    EXPECT_NEAR(c(1, 0), 1.25 * 0.015 * 1000, 1e-12);
    EXPECT_NEAR(c(15, 0), 600, 1e-12);
    EXPECT_NEAR(c(26, 0), 600, 1e-12);
    EXPECT_NEAR(c.sum(), 3 * 18.75 + 1200, 1e-9);
    // Without swaps the factor is 1.
    p.VgvLiquido[0] = 10000;
    EXPECT_NEAR(CalcCustoMensalComEventos(p, ColunaTeste({0, 1000, 1000, 1000}), ColunaTeste({9}))(2, 0), 15.0, 1e-12);
    EXPECT_EQ(CalcCustoMensalComEventos(p, ColunaTeste({}), ColunaTeste({9})).size(), 1);
    EXPECT_EQ(CalcCustoMensalComEventos(p, ColunaTeste({1}), Eigen::MatrixXd::Zero(20, 1)).size(), 1);
}

TEST(SeriesDespesas, InadimplenciaEIssqn)
{
    const Eigen::MatrixXd receitas = ColunaTeste({0, 100, 200, 300});
    const Eigen::MatrixXd d = CalcPercentualNoIntervalo(0.02, 2, receitas);
    ASSERT_EQ(d.rows(), 5);
    EXPECT_DOUBLE_EQ(d(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(d(2, 0), 4.0);
    EXPECT_DOUBLE_EQ(d(3, 0), 6.0);
    EXPECT_EQ(CalcPercentualNoIntervalo(0.02, 0, ColunaTeste({5})).size(), 1);

    p_ISSQN iss{};
    iss.AliquotaIssqn = 0.05;
    iss.PercMaoObra = 0.5;
    iss.FormaIssqn = 2; // stored form 1 "Fora do orcamento das obras", passed plus one
    const Eigen::MatrixXd fora = CalcPercentualSobreVetor(iss, receitas);
    EXPECT_DOUBLE_EQ(fora(3, 0), 7.5);
    iss.FormaIssqn = 1;
    const Eigen::MatrixXd dentro = CalcPercentualSobreVetor(iss, receitas);
    EXPECT_EQ(dentro.rows(), 4);
    EXPECT_EQ(dentro.sum(), 0.0);
}

TEST(SeriesDespesas, ParametrosDasLinhasDaPagina)
{
    // Every amount from distinct row values: V = 1,000,000, C = 400,000, P = 250,000.
    p_Despesas d{};
    d.PercRegistros = 0.001;
    d.ValorRegistros = 10;
    d.ValorOutrosEstande = 5;
    d.PercManutencaoEstande = 0.0001;
    d.ValorManutencaoEstande = 7;
    d.PercArquitetura = 0.01;
    d.ValorOutrosProjetos = 3;
    d.PercParcelaProjetos = {0.2, 0.3, 0.1, 0.4};
    d.PercVerbaTotalPPM = 0.01; // M = 10,000
    d.PercLancamento = 0.1;
    d.PercLancamento30 = 0.2;
    d.Perc30a60 = 0.05;
    d.Perc60a90 = 0.05;
    d.PercEventos = 0.002;
    d.ValorMaquetes = 40;
    d.PercRiscoEngenharia = 0.01;
    d.PercPTTS = 0.001;
    d.InicioSeguros = -5;
    d.ParcelasSeguros = 12;
    d.CondominioUnidade = 500;
    d.PercCondominioNaoVendidas = 0.5;
    d.ValorContratoUnidade = 2500;
    EntradaParametrosDespesas e;
    e.Vgv = 1.0e6;
    e.CustoObras = 4.0e5;
    e.PrecoMedioUnidade = 2.5e5;
    e.InicioObras = 3;
    e.ValorVenal = 1.0e5;
    p_ParametrosDespesas pd;
    p_ParametrosLegalizacao pl;
    CalcularParametrosDespesas(d, e, pd, pl);
    EXPECT_DOUBLE_EQ(pd.CustoEstande, 1000 + 10 + 5);
    EXPECT_DOUBLE_EQ(pd.ManutencaoEstandeMensal, 100 + 7);
    EXPECT_DOUBLE_EQ(pd.CustoProjetos, 4000 + 3);
    EXPECT_DOUBLE_EQ(pd.PercProjetosRestante, 0.4);
    EXPECT_DOUBLE_EQ(pd.MidiaPartes[1], 2000);
    EXPECT_DOUBLE_EQ(pd.MidiaRestante, 6000);
    EXPECT_DOUBLE_EQ(pd.TotalItensMarketing, 2000 + 40);
    EXPECT_EQ(pd.InicioSeguro, 0); // -5 + 3 < 1
    EXPECT_EQ(pd.FimSeguro, 11);
    EXPECT_DOUBLE_EQ(pd.TotalSeguro, 4000 + 0.001 * 5.0e5);
    EXPECT_DOUBLE_EQ(pd.TaxaCondominio, 0.001);
    EXPECT_DOUBLE_EQ(pl.LegalizacaoPorValor[0], 0.01);
}
