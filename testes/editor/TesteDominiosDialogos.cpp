// Every kind of figure the dialogs take, typed through the real dialog just below, at and just above each end of its
// domain: a value inside reaches the record without a word; one outside is refused with a message that names the
// value, the field and the range, and the record stays as it was. The Monte Carlo editor holds a variable's limits
// to the domain of the figure it is bound to, and will not close over one left outside.
#include "AjudaEditor.h"

#include "editor/dialogos/CDlgTaxaDesconto.h"
#include "editor/dialogos/CDlgTributos.h"
#include "editor/dialogos/ExportacoesCUBSobre.h"
#include "editor/montecarlo/CMCOpcoes.h"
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
        {"alíquota (COFINS)", kDominioParticipacao, 2, "COFINS", "valores de 0 % a 100 %",
         ItemDaGrade<TI, CDlgTributos>(0, &TI::Cofins, impostos)},
        {"dinheiro (IPTU anual)", kDominioValor, 2, "IPTU - Valor anual ($)", "valores de 0 a 9.999.999.999,99",
         ItemDaGrade<TI, CDlgTributos>(18, &TI::ValorIptu, impostos)},
        {"índice de correção", kDominioTaxa, 2, "Indice de correção (a.a)", "valores acima de -100 % e até 999,9999 %",
         ItemDaGrade<TI, CDlgTributos>(11, &TI::IndiceCorrecao, impostos)},
        {"mês do ano (IPTU)", kDominioMesDoAno, 0, "Mes inicio do pagamento do IPTU", "números inteiros de 0 a 12",
         ItemDaGrade<TI, CDlgTributos>(22, &TI::InicioIptu, impostos)},
        {"parcelas no ano (Foro)", kDominioParcelasAno, 0, "Numero de parcelas do Foro", "números inteiros de 0 a 12",
         ItemDaGrade<TI, CDlgTributos>(34, &TI::ParcelasForo, impostos)},
        {"taxa de desconto", kDominioTaxa, 4, "Taxa Anual", "valores acima de -100 % e até 999,9999 %",
         ItemDaGrade<TD, CDlgTaxaDesconto>(1, &TD::TaxaArbitrada, taxas)},
        {"taxa do MTIR", kDominioTaxa, 4, "Reinvestimento", "valores acima de -100 % e até 999,9999 %", DigitarMtir},
        {"participação (Wi)", kDominioParticipacao, 4, "Participação de Capital de Terceiros", "valores de 0 % a 100 %",
         ItemDaGrade<TD, CDlgTaxaDesconto>(20, &TD::WaccPartTerceiros, taxas)},
        {"beta", kDominioBeta, 2, "Beta do Mercado", "valores de -999,9999 a 999,9999",
         ItemDaGrade<TD, CDlgTaxaDesconto>(15, &TD::CapmBeta, taxas)},
        {"valor econômico", kDominioValorEconomico, 2, "Valor Econômico",
         "valores de -9.999.999.999,99 a 9.999.999.999,99",
         ItemDaGrade<TD, CDlgTaxaDesconto>(25, &TD::TdarValorEconomico, taxas)},
        {"desvio padrão (dinheiro)", kDominioValor, 2, "Desvio Padrâo", "valores de 0 a 9.999.999.999,99",
         ItemDaGrade<TD, CDlgTaxaDesconto>(26, &TD::TdarDesvioPadrao, taxas)},
        {"quantidade de desvios", kDominioCoeficiente, 4, "Quantidade de Desvio Padrâo", "valores de 0 a 999,9999",
         ItemDaGrade<TD, CDlgTaxaDesconto>(27, &TD::TdarQtdDesvios, taxas)},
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

TEST(DominiosDialogos, CadaTipoAbaixoNoEAcimaDeCadaExtremo)
{
    for (const CampoDialogo& campo : Campos()) {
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
