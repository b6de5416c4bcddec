// The sample generation dialog, offscreen: every variable handed to the sink only after all were generated, the
// refusals naming the variable with nothing handed over, the scenario count checked before a run, and a stop from
// inside a long generator call.
#include "AjudaEditor.h"
#include "editor/RecusaDominio.h"

#include "editor/montecarlo/CMCGeraCenarios.h"
#include "editor/montecarlo/ExportacoesMonteCarlo.h"
#include "editor/montecarlo/TextosMonteCarlo.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

struct Definicao {
    const wchar_t* nome;
    int distribuicao;
    double media, desvio, inferior, superior;
};

MCOpcoesIn Opcoes(std::initializer_list<Definicao> definicoes)
{
    MCOpcoesIn o;
    for (const Definicao& d : definicoes) {
        ++o.Quantidade;
        o.Distribuicao.Vetor().push_back(d.distribuicao);
        o.Media.Vetor().push_back(d.media);
        o.DesvioPadrao.Vetor().push_back(d.desvio);
        o.LimiteInferior.Vetor().push_back(d.inferior);
        o.LimiteSuperior.Vetor().push_back(d.superior);
        o.Nome.Vetor().push_back(TextoLargo(d.nome));
        o.Etapa.Vetor().push_back(0);
        o.Origem.Vetor().push_back(0);
        o.Item.Vetor().push_back(0);
        o.EscolhaValor.Vetor().push_back(0);
        o.Rotulo.Vetor().push_back({});
        o.ValorModelo.Vetor().push_back(0);
        o.Descricao.Vetor().push_back({});
    }
    return o;
}

// What the sink received: (variable, copy of the samples).
std::vector<std::pair<int, std::vector<double>>> g_recebidas;
void Sumidouro(int i, const Arranjo<double>* a) { g_recebidas.emplace_back(i, a->Vetor()); }

struct Ambiente {
    Ambiente() { g_recebidas.clear(); }
    quadro::RecordingMessageService mensagens;
};

void Clicar(QWidget* d, const char* botao) { Achar<QPushButton>(d, botao)->click(); }

TEST(GeracaoMonteCarlo, CadaVariavelEntregueComOsCenariosEscolhidos)
{
    Ambiente a;
    const MCOpcoesIn o =
        Opcoes({{L"CUB", 1, 1850, 92.5, 0, 0}, {L"Preço", 2, 5000, 400, 4000, 7000}, {L"Prazo", 3, 24, 0, 18, 36}});
    bool visto = false;
    const int r = GerarVarMCCom(
        o, &Sumidouro, a.mensagens,
        [&](QDialog& d) {
            visto = true;
            EXPECT_EQ(Achar<kit::NumericEdit>(&d, "editCenarios")->value(), 1000.0);
            EXPECT_EQ(Achar<kit::NumericEdit>(&d, "editTotalVariaveis")->value(), 3.0);
            Fotografar(&d, QStringLiteral("mc_geracao"));
            Clicar(&d, "botaoGerar");
            return d.result();
        },
        nullptr, 5489u);
    EXPECT_TRUE(visto);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(a.mensagens.entries().empty());
    ASSERT_EQ(g_recebidas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_recebidas[std::size_t(i)].first, i);
        EXPECT_EQ(g_recebidas[std::size_t(i)].second.size(), 1000u);
    }
    // One engine drawing on: no value repeats within or across the variables.
    std::set<double> distintos;
    for (const auto& [i, v] : g_recebidas) distintos.insert(v.begin(), v.end());
    EXPECT_EQ(distintos.size(), 3000u);
    const auto [menor, maior] = std::minmax_element(g_recebidas[1].second.begin(), g_recebidas[1].second.end());
    EXPECT_GE(*menor, 4000.0);
    EXPECT_LE(*maior, 7000.0);
}

// A refusal names the variable and its rule, hands nothing over (not even the variables before it) and leaves the
// dialog idle, ready for another try.
TEST(GeracaoMonteCarlo, RecusaNomeiaAVariavelENadaEntrega)
{
    struct Caso {
        Definicao definicao;
        const char* regra;
    };
    const Caso casos[] = {
        {{L"Uniforme igual", 4, 0, 0, 10, 10}, "Limite inferior não pode ser igual ou maior"},
        {{L"Normal negativa", 1, 10, 2, -5, 20}, "não podem ser negativos"},
        {{L"LogNormal zero", 2, 0, 1, 0, 0}, "LogNormal deve ser maior que zero"},
        {{L"Sem desvio", 1, 10, 0, 0, 0}, "Desvio padrão não pode ser zero"},
        {{L"Sem distribuição", 0, 10, 1, 0, 0}, "não está associada a uma distribuição"},
        {{L"Triangular fora", 3, 50, 0, 0, 10}, "valor médio deverá estar entre"},
        // No probability between the limits: refused at once instead of redrawing for ever.
        {{L"Cauda vazia", 1, 0, 1, 1e6, 2e6}, "Nenhum valor"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regra);
        Ambiente a;
        const MCOpcoesIn o = Opcoes({{L"Boa", 1, 100, 5, 0, 0}, c.definicao});
        CMCGeraCenarios d(o, &Sumidouro, 1000, a.mensagens, 1u);
        Clicar(&d, "botaoGerar");
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(g_recebidas.empty());
        ASSERT_EQ(a.mensagens.messages().size(), 1);
        const QString m = a.mensagens.messages()[0];
        EXPECT_TRUE(m.startsWith(QString::fromStdWString(c.definicao.nome))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.regra))) << m.toStdString();
        EXPECT_EQ(Achar<QPushButton>(&d, "botaoGerar")->text(), QString::fromUtf8(kBotaoGerar));
        EXPECT_TRUE(Achar<QWidget>(&d, "editCenarios")->isEnabled());
        if (c.regra == casos[0].regra) Fotografar(&d, QStringLiteral("mc_geracao_recusa"));
    }
}

TEST(GeracaoMonteCarlo, QuantidadeDeCenariosConferidaAntesDeGerar)
{
    Ambiente a;
    const MCOpcoesIn o = Opcoes({{L"CUB", 1, 1850, 92.5, 0, 0}});
    for (int inicial : {499, 10001, 0}) {
        CMCGeraCenarios d(o, &Sumidouro, inicial, a.mensagens);
        EXPECT_EQ(Achar<kit::NumericEdit>(&d, "editCenarios")->value(), 500.0);
    }
    CMCGeraCenarios d(o, &Sumidouro, 1000, a.mensagens, 1u);
    // The editor's refusal of a figure outside its range, the count's own 500 to 10.000.
    const DominioCampo cenarios{{5, 0}, 500.0, 10000.0, false, 1.0, true};
    for (int digitado : {499, 10001}) {
        SCOPED_TRACE(digitado);
        a.mensagens.clear();
        Digitar(Achar<kit::NumericEdit>(&d, "editCenarios"), QString::number(digitado));
        Clicar(&d, "botaoGerar");
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(a.mensagens.messages(),
                  QStringList{MensagemForaDoDominio(digitado, QString::fromUtf8("Quantidade de cenários"), cenarios)});
    }
    EXPECT_TRUE(g_recebidas.empty());
    Digitar(Achar<kit::NumericEdit>(&d, "editCenarios"), QStringLiteral("10000"));
    Clicar(&d, "botaoGerar");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(g_recebidas.size(), 1u);
    EXPECT_EQ(g_recebidas[0].second.size(), 10000u);
}

// "Cancelar" (the relabelled "&Gerar") and the close box both stop a run from inside a generator call that is
// still drawing; nothing is handed over and the dialog stays open, idle.
TEST(GeracaoMonteCarlo, ParadaNoMeioNadaEntrega)
{
    for (const char* modo : {"Cancelar", "fechar"}) {
        SCOPED_TRACE(modo);
        Ambiente a;
        // Heavily truncated: each value takes several draws, so the first variable alone passes many pumps.
        const MCOpcoesIn o = Opcoes({{L"Longa", 1, 0, 1, 2.5, 4}, {L"Outra", 4, 0, 0, 1, 2}});
        CMCGeraCenarios d(o, &Sumidouro, 10000, a.mensagens, 3u);
        int amostrasNaParada = -1;
        QTimer::singleShot(0, &d, [&] {
            EXPECT_TRUE(d.Gerando());
            EXPECT_EQ(Achar<QPushButton>(&d, "botaoGerar")->text(), QString::fromUtf8(kBotaoCancelar));
            EXPECT_FALSE(Achar<QWidget>(&d, "editCenarios")->isEnabled());
            amostrasNaParada = Achar<QProgressBar>(&d, "barraAmostras")->value();
            Fotografar(&d, QStringLiteral("mc_geracao_") + QString::fromUtf8(modo));
            if (QString::fromUtf8(modo) == QStringLiteral("Cancelar"))
                Clicar(&d, "botaoGerar");
            else
                d.reject();
        });
        Clicar(&d, "botaoGerar");
        EXPECT_FALSE(d.Gerando());
        EXPECT_GE(amostrasNaParada, 0);
        EXPECT_LT(amostrasNaParada, 10000);
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(g_recebidas.empty());
        EXPECT_TRUE(a.mensagens.entries().empty());
        EXPECT_EQ(Achar<QLabel>(&d, "rotuloAmostras")->text(), QString::fromUtf8(kTextoGeracaoInterrompida));
        EXPECT_TRUE(Achar<QWidget>(&d, "editCenarios")->isEnabled());
    }
}

TEST(GeracaoMonteCarlo, BotoesDaQuantidadeDeCenariosDe500A10000)
{
    Ambiente a;
    const MCOpcoesIn o = Opcoes({{L"CUB", 1, 1850, 92.5, 0, 0}});
    // Steps of 100 within 500-10,000; from a count typed beyond, the first step comes back to the end.
    const struct {
        const char* digitado;
        int passos;
        double esperado;
    } casos[] = {{"9950", 2, 10000}, {"600", -3, 500}, {"20000", -1, 10000}, {"100", 1, 500}, {"10000", 1, 10000}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        CMCGeraCenarios d(o, &Sumidouro, 1000, a.mensagens, 1u);
        d.show();
        auto* e = Achar<kit::NumericEdit>(&d, "editCenarios");
        Digitar(e, QString::fromUtf8(c.digitado));
        static_cast<QAbstractSpinBox*>(e)->stepBy(c.passos); // what the up-down buttons do
        EXPECT_EQ(e->value(), c.esperado);
    }
}

} // namespace
