// Every kind of figure the dialogs take, typed through the real dialog just below, at and just above each end of its
// domain: a value inside reaches the record without a word; one outside is refused with a message that names the
// value, the field and the range, and the record stays as it was. The Monte Carlo editor holds a variable's limits
// to the domain of the figure it is bound to, and will not close over one left outside.
#include "AjudaEditor.h"

#include "calculo/DominiosValidacao.h"
#include "calculo/ValidacaoCodigos.h"
#include "editor/RecusaDominio.h"
#include "editor/dialogos/CDlgTaxaDesconto.h"
#include "editor/dialogos/CDlgTributos.h"
#include "editor/dialogos/ExportacoesCUBSobre.h"
#include "editor/montecarlo/CMCOpcoes.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/LimitesCampos.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/PropertyGrid.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What one typing left behind: whether the record changed, the value it holds in the field, the messages shown.
struct Efeito {
    bool alterado = false;
    double valor = 0;
    QStringList mensagens;
};

// A field of a dialog and how to type into it.
struct CampoDialogo {
    const char* nome;
    DominioCampo dominio;
    int decimais;       // as the field shows the value
    const char* rotulo; // the field as the message names it
    const char* faixa;  // the range as the message says it
    std::function<Efeito(const QString&)> digitar;
};

// "12,5" from 12.50: the locale's separators, no group marks, no zero decimals.
QString Numero(double exibido, int decimais, bool agrupar)
{
    const kit::LocaleNumber n;
    QString t = n.format(exibido, decimais, agrupar);
    if (t.contains(n.decimalPoint())) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(n.decimalPoint())) t.chop(1);
    }
    return t;
}

// An item of a dialog's property grid; M is the field's type (a double, or an int for whole numbers).
template <typename R, typename Dialogo, typename M>
std::function<Efeito(const QString&)> ItemDaGrade(int numero, M R::*campo, R inicial)
{
    return [=](const QString& texto) {
        R r = inicial;
        quadro::RecordingMessageService mensagens;
        Dialogo dlg(r, mensagens);
        dlg.Grade()->editFromText(numero, texto);
        return Efeito{!(r == inicial), double(r.*campo), mensagens.messages()};
    };
}

Efeito DigitarCUB(const QString& texto)
{
    CUBETAPA cub;
    cub.Valores = Arranjo<double>(std::vector<double>{1500.25, 1600.5});
    cub.Descricoes = Arranjo<TextoLargo>(std::vector<TextoLargo>{TextoLargo(L"a"), TextoLargo(L"b")});
    const CUBETAPA antes = cub;
    quadro::RecordingMessageService mensagens;
    CUBEtapaCom(
        2, cub, nullptr,
        [&](QDialog& d) {
            Escolher(Achar<QComboBox>(&d, "comboEtapa"), 1);
            Digitar(Achar<kit::NumericEdit>(&d, "editCUB"), texto);
            Achar<QPushButton>(&d, "botaoAplicar")->click();
            return d.result();
        },
        mensagens);
    return {!(cub == antes), cub.Valores[1], mensagens.messages()};
}

Efeito DigitarMtir(const QString& texto)
{
    p_TaxaDesconto r;
    r.MtirReinvestimento = 0.08;
    const p_TaxaDesconto antes = r;
    quadro::RecordingMessageService mensagens;
    CDlgTaxaDesconto dlg(r, mensagens);
    Digitar(Achar<kit::NumericEdit>(&dlg, "mtirReinvestimento"), texto);
    dlg.accept();
    return {!(r == antes), r.MtirReinvestimento, mensagens.messages()};
}

// A Monte Carlo limit is typed as the figure is stored (a share as a fraction) and may fall between whole months.
DominioCampo ComoGuardado(DominioCampo d)
{
    d.escala = 1.0;
    d.inteiro = false;
    return d;
}

// The lower limit of a uniform variable bound to `origem` (and `escolha`), typed in the editor.
std::function<Efeito(const QString&)> LimiteMC(int origem, int escolha)
{
    return [=](const QString& texto) {
        MCVariavel v;
        v.Nome = TextoLargo(L"X");
        v.Distribuicao = DistribuicaoMC::Uniforme;
        v.Origem = origem;
        v.Etapa = 1;
        v.EscolhaValor = escolha;
        v.LimiteInferior = 0.5;
        v.LimiteSuperior = 1.0;
        CVariaveisMC variaveis({v});
        const funcMC funcoes;
        quadro::RecordingMessageService mensagens;
        CMCOpcoes dlg(variaveis, funcoes, mensagens, 1u);
        Digitar(Achar<kit::NumericEdit>(&dlg, "editInferior"), texto);
        return Efeito{!(variaveis[0] == v), variaveis[0].LimiteInferior, mensagens.messages()};
    };
}

std::vector<CampoDialogo> Campos()
{
    using TI = p_Impostos;
    using TD = p_TaxaDesconto;
    const TI impostos = TI::Padrao();
    TD taxas;
    taxas.Metodo = 1;
    return {
        {"CUB da etapa", kDominioCUB, 4, "CUB - Custo Untário Básico ($/m²)", "valores de 0 a 9.999.999.999,99",
         DigitarCUB},
        {"alíquota (COFINS)", kDominioParticipacao, 2, "COFINS (faturamento)", "valores de 0 % a 100 %",
         ItemDaGrade<TI, CDlgTributos>(0, &TI::Cofins, impostos)},
        {"dinheiro (IPTU anual)", kDominioValor, 2, "IPTU - Valor anual ($)", "valores de 0 a 9.999.999.999,99",
         ItemDaGrade<TI, CDlgTributos>(18, &TI::ValorIptu, impostos)},
        {"índice de correção", kDominioTaxa, 2, "Indice de correção (a.a)", "valores acima de -100 % e até 999,9999 %",
         ItemDaGrade<TI, CDlgTributos>(11, &TI::IndiceCorrecao, impostos)},
        {"mês do ano (IPTU)", kDominioMesDoAno, 0, "Mes inicio do pagamento do IPTU", "números inteiros de 0 a 12",
         ItemDaGrade<TI, CDlgTributos>(22, &TI::InicioIptu, impostos)},
        {"parcelas no ano (Foro)", kDominioParcelasAno, 0, "Numero de parcelas do Foro", "números inteiros de 0 a 12",
         ItemDaGrade<TI, CDlgTributos>(34, &TI::ParcelasForo, impostos)},
        {"taxa de desconto", kDominioTaxa, 4, "Taxa Anual (Arbitrada)", "valores acima de -100 % e até 999,9999 %",
         ItemDaGrade<TD, CDlgTaxaDesconto>(1, &TD::TaxaArbitrada, taxas)},
        {"taxa do MTIR", kDominioTaxa, 4, "MTIR - Reinvestimento", "valores acima de -100 % e até 999,9999 %",
         DigitarMtir},
        {"participação (Wi)", kDominioParticipacao, 4, "Participação de Capital de Terceiros", "valores de 0 % a 100 %",
         ItemDaGrade<TD, CDlgTaxaDesconto>(20, &TD::WaccPartTerceiros, taxas)},
        {"beta", kDominioBeta, 2, "Beta do Mercado", "valores de -999,9999 a 999,9999",
         ItemDaGrade<TD, CDlgTaxaDesconto>(15, &TD::CapmBeta, taxas)},
        {"valor econômico", kDominioValorEconomico, 2, "Valor Econômico (TDAR)",
         "valores de -9.999.999.999,99 a 9.999.999.999,99",
         ItemDaGrade<TD, CDlgTaxaDesconto>(25, &TD::TdarValorEconomico, taxas)},
        {"desvio padrão (dinheiro)", kDominioValor, 2, "Desvio Padrâo (TDAR)", "valores de 0 a 9.999.999.999,99",
         ItemDaGrade<TD, CDlgTaxaDesconto>(26, &TD::TdarDesvioPadrao, taxas)},
        {"quantidade de desvios", kDominioCoeficiente, 4, "Quantidade de Desvio Padrâo (TDAR)",
         "valores de 0 a 999,9999", ItemDaGrade<TD, CDlgTaxaDesconto>(27, &TD::TdarQtdDesvios, taxas)},
        {"Monte Carlo: preço", ComoGuardado(kDominioValor), 4, "Limite Inferior", "valores de 0 a 9.999.999.999,99",
         LimiteMC(OrigemMC::PrecoVenda, 1)},
        {"Monte Carlo: CUB", ComoGuardado(kDominioCUBOrcamento), 4, "Limite Inferior",
         "valores acima de 0 e até 9.999.999.999,99", LimiteMC(OrigemMC::CUB, 0)},
        {"Monte Carlo: início das obras", ComoGuardado(kDominioMes), 4, "Limite Inferior", "valores de 0 a 1.200",
         LimiteMC(OrigemMC::InicioObras, 0)},
        {"Monte Carlo: prazo de vendas", ComoGuardado(kDominioPrazo), 4, "Limite Inferior", "valores de 1 a 1.200",
         LimiteMC(OrigemMC::PrazoVendas, 0)},
        {"Monte Carlo: % do CUB de um item", ComoGuardado(kDominioParticipacao), 4, "Limite Inferior",
         "valores de 0 a 1", LimiteMC(OrigemMC::ItemForaCUB, 0)},
    };
}

// The field typed just below, at and just above each end of its domain: taken inside, refused outside with the one
// refusal sentence.
void VerificarExtremos(const CampoDialogo& campo)
{
    const DominioCampo& d = campo.dominio;
    const double passo = d.inteiro ? 1.0 : std::pow(10.0, -campo.decimais);
    // Typed with every decimal the range has: a field showing two decimals still takes 999,9999.
    const int decimais = d.inteiro ? 0 : std::max(campo.decimais, d.digitos.decimais);
    struct Ponto {
        double exibido;
        bool aceito;
    };
    const double minimo = d.MinimoExibido(), maximo = d.MaximoExibido();
    const Ponto pontos[] = {
        {minimo - passo, false}, {minimo, !d.minimoExcluido}, {minimo + passo, true}, {maximo - passo, true},
        {maximo, true},          {maximo + passo, false},
    };
    for (const Ponto& p : pontos) {
        const QString digitado = Numero(p.exibido, decimais, false);
        SCOPED_TRACE(::testing::Message() << campo.nome << " <- " << digitado.toStdString());
        const Efeito e = campo.digitar(digitado);
        if (p.aceito) {
            EXPECT_TRUE(e.mensagens.isEmpty()) << e.mensagens.join(QLatin1Char('\n')).toStdString();
            EXPECT_NEAR(e.valor * d.escala, p.exibido, passo / 100);
            continue;
        }
        EXPECT_FALSE(e.alterado);
        EXPECT_EQ(e.mensagens.size(), 1);
        if (e.mensagens.size() != 1) continue;
        const QString esperado =
            QStringLiteral("%1%2 está fora do intervalo do campo \"%3\", que aceita %4. O "
                           "campo manteve o valor.")
                .arg(Numero(p.exibido, decimais, true), d.escala == 100.0 ? QStringLiteral(" %") : QString(),
                     QString::fromUtf8(campo.rotulo), QString::fromUtf8(campo.faixa));
        EXPECT_TRUE(e.mensagens[0].endsWith(esperado))
            << e.mensagens[0].toStdString() << "\n  esperado: " << esperado.toStdString();
    }
}

TEST(DominiosDialogos, CadaTipoAbaixoNoEAcimaDeCadaExtremo)
{
    for (const CampoDialogo& campo : Campos()) VerificarExtremos(campo);
}

// Every figure of the tax and discount-rate dialogs, with what it may hold from what it means (spelled out here,
// apart from the code): the dialog refuses a value beyond either end where it is typed and takes each end, and the
// check before a calculation holds a stored study to the same ends, naming the field alike. A field whose kind
// drifted between the dialog and the check (a share checked as money, or not checked at all) fails here.
TEST(DominiosDialogos, CadaCampoDosTributosEDasTaxasTemOTipoDoQueSignifica)
{
    // What the figures mean.
    const DominioCampo parte{{3, 4}, 0.0, 1.0, false, 100.0};                  // a share of a whole
    const DominioCampo dinheiro{{10, 2}, 0.0, 9999999999.99};                  // money paid
    const DominioCampo taxa{{3, 4}, -1.0, 9.999999, true, 100.0};              // a rate: never all lost
    const DominioCampo mesDoAno{{4, 0}, 0.0, 12.0, false, 1.0, true};          // a month of the year
    const DominioCampo beta{{3, 4}, -999.9999, 999.9999};                      // moves with or against
    const DominioCampo valorEconomico{{10, 2}, -9999999999.99, 9999999999.99}; // a present value
    const DominioCampo desvios{{3, 4}, 0.0, 999.9999};                         // a count of deviations
    struct Imposto {
        int numero;
        double p_Impostos::*real;
        int p_Impostos::*inteiro;
        const DominioCampo& dominio;
        int decimais;
        const char* nome;
    };
    using TI = p_Impostos;
    const Imposto impostos[] = {
        {13, &TI::RetIrpj, nullptr, parte, 2, "IRPJ (SPE)"},
        {14, &TI::RetCsll, nullptr, parte, 2, "CSLL (SPE)"},
        {15, &TI::RetPis, nullptr, parte, 2, "PIS (SPE)"},
        {16, &TI::RetCofins, nullptr, parte, 2, "COFINS (SPE)"},
        {0, &TI::Cofins, nullptr, parte, 2, "COFINS (faturamento)"},
        {2, &TI::Pis, nullptr, parte, 2, "PIS (faturamento)"},
        {6, &TI::IrLucroReal, nullptr, parte, 2, "IR - Lucro Real"},
        {7, &TI::IrAdicional, nullptr, parte, 2, "IR Adicional"},
        {8, &TI::CsllLucroReal, nullptr, parte, 2, "CSLL - Lucro Real"},
        {9, &TI::LimiteAdicionalIr, nullptr, dinheiro, 2, "Adicional IR - Limites"},
        {10, &TI::PrejuizosCompensar, nullptr, parte, 2, "Prejuizos a Compensar"},
        {11, &TI::IndiceCorrecao, nullptr, taxa, 2, "Indice de correção (a.a)"},
        {12, &TI::ReceitaLucroRealObrigatorio, nullptr, dinheiro, 2, "Lucro Real Obrigatório"},
        {4, &TI::IrLucroPresumido, nullptr, parte, 2, "IR - Lucro Pressumido"},
        {5, &TI::CsllLucroPresumido, nullptr, parte, 2, "CSLL - Lucro Pressumido"},
        {18, &TI::ValorIptu, nullptr, dinheiro, 2, "IPTU - Valor anual ($)"},
        {20, &TI::PercIptu, nullptr, parte, 4, "IPTU - % do Valor"},
        {22, nullptr, &TI::InicioIptu, mesDoAno, 0, "Mes inicio do pagamento do IPTU"},
        {23, nullptr, &TI::ParcelasIptu, mesDoAno, 0, "Numero de parcelas do IPTU"},
        {24, &TI::PercIptuNaoVendidas, nullptr, parte, 2, "IPTU anual das Unidades nao vendidas"},
        {26, &TI::ValorItbi, nullptr, dinheiro, 2, "ITBI/ITIV - Valor anual ($)"},
        {27, &TI::PercItbi, nullptr, parte, 4, "ITBI/ITIV - % do Valor"},
        {30, &TI::ValorForo, nullptr, dinheiro, 2, "Foro - Valor anual ($)"},
        {31, &TI::PercForo, nullptr, parte, 4, "Foro - % do Valor"},
        {33, nullptr, &TI::InicioForo, mesDoAno, 0, "Mes inicio do pagamento do Foro"},
        {34, nullptr, &TI::ParcelasForo, mesDoAno, 0, "Numero de parcelas do Foro"},
        {36, &TI::ValorLaudemio, nullptr, dinheiro, 2, "Laudemio - Valor anual ($)"},
        {37, &TI::PercLaudemio, nullptr, parte, 4, "Laudemio - % do Valor"},
        {44, &TI::AliquotaIssqn, nullptr, parte, 2, "Aliquotas do ISSQN"},
        {45, &TI::PercMaoObra, nullptr, parte, 4, "% de Mao-de-obra no orcamento das Obras"},
    };
    struct Taxa {
        int numero; // -1: an MTIR field, by its object name
        double p_TaxaDesconto::*real;
        const DominioCampo& dominio;
        int decimais;
        const char* nome;
    };
    using TD = p_TaxaDesconto;
    const Taxa taxas[] = {
        {0, &TD::TaxaJustificada, taxa, 4, "Taxa Anual (Justificada)"},
        {1, &TD::TaxaArbitrada, taxa, 4, "Taxa Anual (Arbitrada)"},
        {8, &TD::TmaRemuneracao, taxa, 4, "Taxa Remuneração (TMA)"},
        {9, &TD::TmaRisco, taxa, 4, "Taxa Risco (TMA)"},
        {10, &TD::CapmLivreRisco, taxa, 4, "Taxa Livre de Risco (Rf)"},
        {11, &TD::CapmRetornoMercado, taxa, 4, "Retorno de Mercado (Rm)"},
        {12, &TD::CapmPremioInformado, taxa, 4, "Prêmio de Risco de Mercado (Rm-Rf)"},
        {15, &TD::CapmBeta, beta, 2, "Beta do Mercado"},
        {16, &TD::CapmRiscoPais, taxa, 2, "Risco País"},
        {17, &TD::CapmInflacao, taxa, 2, "Inflação - se os indices forem nominais"},
        {18, &TD::WaccCustoTerceiros, taxa, 4, "Custo de Capital de Terceiros"},
        {19, &TD::WaccCustoProprio, taxa, 4, "Custo de Capital Próprio"},
        {20, &TD::WaccPartTerceiros, parte, 4, "Participação de Capital de Terceiros"},
        {21, &TD::WaccPartProprio, parte, 4, "Participação de Capital Próprio"},
        {22, &TD::WaccAliquotaIR, parte, 4, "Alíquota IR"},
        {23, &TD::TdarLivreRisco, taxa, 4, "Taxa Livre de Risco (TDAR)"},
        {24, &TD::TdarRiscosExogenos, taxa, 4, "Riscos Exógenos (TDAR)"},
        {25, &TD::TdarValorEconomico, valorEconomico, 2, "Valor Econômico (TDAR)"},
        {26, &TD::TdarDesvioPadrao, dinheiro, 2, "Desvio Padrâo (TDAR)"},
        {27, &TD::TdarQtdDesvios, desvios, 4, "Quantidade de Desvio Padrâo (TDAR)"},
        {28, &TD::TdarTaxa, taxa, 4, "Taxa calculada pelo TDAR"},
        {31, &TD::CapmTdarValorEconomico, valorEconomico, 2, "Valor Econômico (CAPM / TDAR)"},
        {32, &TD::CapmTdarDesvioPadrao, dinheiro, 2, "Desvio Padrâo (CAPM / TDAR)"},
        {33, &TD::CapmTdarQtdDesvios, desvios, 4, "Quantidade de Desvio Padrâo (CAPM / TDAR)"},
        {34, &TD::CapmTdarTaxa, taxa, 4, "Taxa calculada pelo TDAR (CAPM / TDAR)"},
        {35, &TD::TdiLivreRisco, taxa, 4, "Taxa Livre de Risco (TDI)"},
        {36, &TD::TdiRiscosExogenos, taxa, 4, "Riscos Exógenos (TDI)"},
        {37, &TD::TdiTaxaCalculada, taxa, 4, "Taxa Calculada (TDI)"},
        {-1, &TD::MtirReinvestimento, taxa, 4, "MTIR - Reinvestimento"},
        {-1, &TD::MtirFinanciamento, taxa, 4, "MTIR - Financiamento"},
    };

    // The check before a calculation: the stored value at each end passes, one step beyond is the one figure named.
    const auto verificarGravado = [](const DominioCampo& d, int decimais, const char* nome, auto gravar) {
        const double passo = (d.inteiro ? 1.0 : std::pow(10.0, -decimais)) / d.escala;
        const struct {
            double valor;
            bool aceito;
        } pontos[] = {
            {d.minimo - passo, false}, {d.minimo, !d.minimoExcluido}, {d.maximo, true}, {d.maximo + passo, false}};
        for (const auto& p : pontos) {
            SCOPED_TRACE(::testing::Message() << nome << " gravado " << p.valor);
            InstantaneoModelo m;
            gravar(m, p.valor);
            const ResultadoValidacao codigos = ValidarCodigos(m);
            std::vector<std::string> nomes;
            for (const FiguraRecusada& f : FigurasRecusadasInstantaneo(m)) nomes.push_back(f.campo);
            if (!codigos.Valido()) nomes.push_back(codigos.mensagem);
            if (p.aceito) {
                EXPECT_TRUE(nomes.empty()) << nomes.front();
                continue;
            }
            ASSERT_EQ(nomes.size(), 1u);
            EXPECT_NE(nomes.front().find(nome), std::string::npos) << nomes.front();
        }
    };

    const p_Impostos impostosPadrao = p_Impostos::Padrao();
    for (const Imposto& i : impostos) {
        CampoDialogo campo{i.nome, i.dominio, i.decimais, i.nome, "", {}};
        const QString faixa = TextoFaixaDominio(i.dominio);
        const std::string faixaUtf8 = faixa.toStdString();
        campo.faixa = faixaUtf8.c_str();
        campo.digitar = i.real ? ItemDaGrade<TI, CDlgTributos>(i.numero, i.real, impostosPadrao)
                               : ItemDaGrade<TI, CDlgTributos>(i.numero, i.inteiro, impostosPadrao);
        VerificarExtremos(campo);
        verificarGravado(i.dominio, i.decimais, i.nome, [&](InstantaneoModelo& m, double v) {
            m.Impostos = impostosPadrao;
            if (i.real)
                m.Impostos.*i.real = v;
            else
                m.Impostos.*i.inteiro = static_cast<int>(v);
        });
    }
    p_TaxaDesconto taxasIniciais;
    taxasIniciais.Metodo = 1;
    for (const Taxa& t : taxas) {
        CampoDialogo campo{t.nome, t.dominio, t.decimais, t.nome, "", {}};
        const std::string faixa = TextoFaixaDominio(t.dominio).toStdString();
        campo.faixa = faixa.c_str();
        if (t.numero >= 0) {
            campo.digitar = ItemDaGrade<TD, CDlgTaxaDesconto>(t.numero, t.real, taxasIniciais);
        } else {
            // Refused on leaving the field, before "Aplicar" stores it.
            campo.digitar = [&t, &taxasIniciais](const QString& texto) {
                TD r = taxasIniciais;
                quadro::RecordingMessageService mensagens;
                CDlgTaxaDesconto dlg(r, mensagens);
                const char* objeto = t.real == &TD::MtirReinvestimento ? "mtirReinvestimento" : "mtirFinanciamento";
                Digitar(Achar<kit::NumericEdit>(&dlg, objeto), texto);
                const QStringList aoSair = mensagens.messages();
                dlg.accept();
                return Efeito{!(r == taxasIniciais), r.*t.real, aoSair};
            };
        }
        VerificarExtremos(campo);
        // The rate a risk-adjusted method solved for, and the economic value it aimed at, are read under that
        // method only.
        const int metodo = t.real == &TD::TdarTaxa || t.real == &TD::TdarValorEconomico           ? 5
                           : t.real == &TD::CapmTdarTaxa || t.real == &TD::CapmTdarValorEconomico ? 6
                                                                                                  : 0;
        verificarGravado(t.dominio, t.decimais, t.nome, [&](InstantaneoModelo& m, double v) {
            m.TaxaDesconto.Metodo = metodo;
            m.TaxaDesconto.*t.real = v;
        });
    }
}

// A variable bound after its limits were typed, or read from an older file, is refused at "&Fechar", naming the
// variable, the figure and the limit; the editor stays open with the variable selected.
TEST(DominiosDialogos, MonteCarloNaoFechaComLimiteForaDoDominio)
{
    MCVariavel boa;
    boa.Nome = TextoLargo(L"Preço");
    boa.Distribuicao = DistribuicaoMC::Triangular;
    boa.Origem = OrigemMC::PrecoVenda;
    boa.Etapa = 1;
    boa.LimiteInferior = 4000;
    boa.Media = 5000;
    boa.LimiteSuperior = 6000;
    MCVariavel cub = boa;
    cub.Nome = TextoLargo(L"CUB");
    cub.Origem = OrigemMC::CUB;
    cub.LimiteInferior = 0; // a CUB of 0 prices nothing
    // A normal variable whose limits make no interval truncates nothing: they are not looked at.
    MCVariavel normal = boa;
    normal.Nome = TextoLargo(L"Normal");
    normal.Distribuicao = DistribuicaoMC::Normal;
    normal.Origem = OrigemMC::CUB;
    normal.LimiteInferior = normal.LimiteSuperior = 0;
    normal.Media = 2500;
    normal.DesvioPadrao = 100;

    // Cut at its limits, a normal draw falls between them wherever its mean lies.
    MCVariavel cortada = normal;
    cortada.Nome = TextoLargo(L"Cortada");
    cortada.Media = -5;
    cortada.LimiteInferior = 2000;
    cortada.LimiteSuperior = 3000;

    CVariaveisMC variaveis({boa, normal, cortada, cub});
    const funcMC funcoes;
    quadro::RecordingMessageService mensagens;
    CMCOpcoes dlg(variaveis, funcoes, mensagens, 1u);
    dlg.accept();
    Fotografar(&dlg, QStringLiteral("mc_limite_recusado"));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(mensagens.messages().size(), 1);
    EXPECT_EQ(
        mensagens.messages()[0],
        QStringLiteral("Variável \"CUB\", associada a \"CUB - Etapa\": 0 está fora do intervalo do campo \"Limite "
                       "Inferior\", que aceita valores acima de 0 e até 9.999.999.999,99. O campo manteve o "
                       "valor."));
    EXPECT_EQ(dlg.VariavelAtual(), 3);
    EXPECT_EQ(variaveis[3], cub);

    // Leaving the field on the value the variable holds says nothing more; a sound one lets the editor close.
    Digitar(Achar<kit::NumericEdit>(&dlg, "editInferior"), QStringLiteral("0"));
    EXPECT_EQ(mensagens.messages().size(), 1);
    Digitar(Achar<kit::NumericEdit>(&dlg, "editInferior"), QStringLiteral("1200"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(mensagens.messages().size(), 1);
    EXPECT_EQ(variaveis[3].LimiteInferior, 1200);
}

// A CUB typed on its way to a sound one never reaches the record, and a refused one is never left in it: "Aplicar"
// with a refused value shown does not close.
TEST(DominiosDialogos, CUBRecusadoNaoChegaAoRegistroNemFechaODialogo)
{
    CUBETAPA cub;
    cub.Valores = Arranjo<double>(std::vector<double>{1500.25});
    cub.Descricoes = Arranjo<TextoLargo>(std::vector<TextoLargo>{TextoLargo(L"a")});
    quadro::RecordingMessageService mensagens;
    std::vector<double> vistos;
    const int r = CUBEtapaCom(
        1, cub, nullptr,
        [&](QDialog& d) {
            auto* campo = Achar<kit::NumericEdit>(&d, "editCUB");
            QObject::connect(campo, &kit::NumericEdit::valueEdited, &d,
                             [&](double) { vistos.push_back(cub.Valores[0]); });
            auto* linha = campo->findChild<QLineEdit*>();
            linha->selectAll();
            QTest::keyClicks(linha, QStringLiteral("-2650"));
            d.accept();
            EXPECT_EQ(d.result(), QDialog::Rejected);
            EXPECT_EQ(campo->value(), 1500.25);
            Fotografar(&d, QStringLiteral("cub_recusado"));
            d.reject();
            return d.result();
        },
        mensagens);
    EXPECT_EQ(r, 0);
    for (double v : vistos) EXPECT_EQ(v, 1500.25);
    EXPECT_EQ(cub.Valores[0], 1500.25);
    EXPECT_EQ(mensagens.messages().size(), 1);
}

} // namespace
