// Every numeric field of the development-data pages takes what its record field's domain allows: a figure outside it,
// typed into the real page, is refused as soon as the user leaves the field, with the figure, the caption and the
// range, and the field shows what it held before; nothing of it reaches the record.
#include "AjudaEditor.h"

#include "editor/TextosEditor.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CCamposPagina.h"
#include "editor/paginas/TabelaPaginas.h"
#include "modelo/registros/CamposPropriedades.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/PropertyGrid.h"
#include "testes/comum/RecordingMessageService.h"

#include <QLineEdit>
#include <QTabWidget>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using Janela = JanelaPaginas;

QString Texto(kit::NumericEdit* e) { return e->findChild<QLineEdit*>()->text(); }

// A feasibility study with two stages and two loans, every field inside its domain, projects outside the budget (so
// their fields are open).
p_Propriedades Registro()
{
    p_Propriedades p = RegistroCom(2, 2, 2);
    p.ProjetosForaOrcamento = 1;
    p.PrazoPagamentoTerreno = 12;
    p.ParcelasLiberacaoTerreno = 6;
    p.PrazoAmortizacaoTerreno = 24;
    p.PrazoVendas = {36, 36};
    p.PercentualCondicao[0] = {1.0, 1.0};
    p.ValorTerrenoReferencia = 1e6;
    p.AreaTerreno = 1200;
    p.Torna = 1000;
    p.TaxaJurosTerreno = 0.12;
    p.PercComissaoVendas = 0.04;
    return p;
}

const QString kManteve = QStringLiteral(". O campo manteve o valor.");

// One field of each kind, below, at and above each end of what it takes; the page saved after each refusal keeps the
// record's value, after each acceptance stores the figure typed.
TEST(DominiosPaginas, CadaTipoDeCampoRecusaForaDoDominioEAceitaNosExtremos)
{
    using Campo = std::function<double(const p_Propriedades&)>;
    struct Caso {
        int seletor;
        const char* nome;
        const char* digitado;
        const char* mensagem; // null: taken
        Campo campo;
        double gravado; // what the record holds after the save
    };
    const Campo area = [](const p_Propriedades& p) { return p.AreaTerreno; };
    const Campo venal = [](const p_Propriedades& p) { return p.ValorVenal; };
    const Campo coef = [](const p_Propriedades& p) { return p.CoefAproveitamentoBasico; };
    const Campo comissao = [](const p_Propriedades& p) { return p.PercComissaoVendas; };
    const Campo juros = [](const p_Propriedades& p) { return p.TaxaJurosTerreno; };
    const Campo carencia = [](const p_Propriedades& p) { return p.JurosCarenciaTerreno; };
    const Campo inicio = [](const p_Propriedades& p) { return double(p.InicioPagamentoTerreno); };
    const Campo prazo = [](const p_Propriedades& p) { return double(p.PrazoPagamentoTerreno); };
    const Campo periodo = [](const p_Propriedades& p) { return p.PercentualPeriodo1[0]; };
    const Campo torna = [](const p_Propriedades& p) { return p.Torna; };
    const Campo etapa = [](const p_Propriedades& p) { return p.PercPermutaEtapa[0]; };
    const Campo financiado = [](const p_Propriedades& p) { return p.PercentualFinanciamento[0]; };
    const Campo montante = [](const p_Propriedades& p) { return p.MontanteEmprestimo[0]; };
    const Caso casos[] = {
        {0, "editAreaTerreno", "-500",
         "-500 está fora do intervalo do campo \"Área do terreno (m²)\", que aceita valores de 0 a 9.999.999.999,99",
         area, 1200},
        {0, "editAreaTerreno", "0", nullptr, area, 0},
        {0, "editAreaTerreno", "9.999.999.999,99", nullptr, area, 9999999999.99},
        {0, "editValorVenal", "-1.000.000",
         "-1.000.000 está fora do intervalo do campo \"Valor venal para efeito de tributação (R$)\", que aceita "
         "valores de 0 a 9.999.999.999,99",
         venal, 0},
        {0, "editCoefBasico", "-0,5",
         "-0,5 está fora do intervalo do campo \"Básico\", que aceita valores de 0 a 999,9999", coef, 0},
        {0, "editCoefBasico", "999,9999", nullptr, coef, 999.9999},
        {8, "editPercComissaoVendas", "250",
         "250 % está fora do intervalo do campo \"Comissão de Vendas\", que aceita valores de 0 % a 100 %", comissao,
         0.04},
        {8, "editPercComissaoVendas", "100,0001",
         "100,0001 % está fora do intervalo do campo \"Comissão de Vendas\", que aceita valores de 0 % a 100 %",
         comissao, 0.04},
        {8, "editPercComissaoVendas", "-0,0001",
         "-0,0001 % está fora do intervalo do campo \"Comissão de Vendas\", que aceita valores de 0 % a 100 %",
         comissao, 0.04},
        {8, "editPercComissaoVendas", "100", nullptr, comissao, 1.0},
        {8, "editPercComissaoVendas", "0", nullptr, comissao, 0.0},
        {0, "editTaxaJuros", "-100",
         "-100 % está fora do intervalo do campo \"Taxa de Juros para Pagamento Parcelado (a.a.)\", que aceita "
         "valores acima de -100 % e até 999,9999 %",
         juros, 0.12},
        {0, "editTaxaJuros", "-99,9999", nullptr, juros, -0.999999},
        {2, "editJurosCarencia", "-100",
         "-100 % está fora do intervalo do campo \"Na Carência (nominal)\", que aceita valores acima de -100 % e até "
         "999,9999 %",
         carencia, 0},
        {0, "editInicioPagamento", "-1",
         "-1 está fora do intervalo do campo \"Início pagamento em $ (mês)\", que aceita números inteiros de 0 a 1.200",
         inicio, 0},
        {0, "editInicioPagamento", "1201",
         "1.201 está fora do intervalo do campo \"Início pagamento em $ (mês)\", que aceita números inteiros de 0 a "
         "1.200",
         inicio, 0},
        {0, "editInicioPagamento", "1200", nullptr, inicio, 1200},
        {0, "editPrazoPagamento", "-1",
         "-1 está fora do intervalo do campo \"Prazo de Pagamento (meses)\", que aceita números inteiros de 0 a 1.200",
         prazo, 12},
        {0, "editPrazoPagamento", "0", nullptr, prazo, 0},
        {5, "editPercPeriodo1", "100,0001",
         "100,0001 % está fora do intervalo do campo \"1. Período de Vendas\", que aceita valores de 0 % a 100 %",
         periodo, 0},
        {3, "editTorna", "-1",
         "-1 está fora do intervalo do campo \"Torna (pagamento em $ na aquisição do terreno)\", que aceita valores "
         "de 0 a 999.999.999,99",
         torna, 1000},
        {3, "editPercPermutaEtapa", "150",
         "150 % está fora do intervalo do campo \"% permuta terreno nesta etapa\", que aceita valores de 0 % a 100 %",
         etapa, 0},
        {3, "editPercPermutaEtapa", "100", nullptr, etapa, 1.0},
        {7, "editPercentualFinanciamento", "-5",
         "-5 % está fora do intervalo do campo \"Percentual de financiamento\", que aceita valores de 0 % a 100 %",
         financiado, 0},
        {9, "editMontante", "-10",
         "-10 está fora do intervalo do campo \"Montante do Empréstimo\", que aceita valores de 0 a "
         "9.999.999.999,99",
         montante, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.digitado);
        Janela j(Registro(), c.seletor);
        kit::NumericEdit* edit = j.Numero(c.nome);
        ASSERT_NE(edit, nullptr);
        const QString antes = Texto(edit);
        Digitar(edit, QString::fromUtf8(c.digitado));
        if (c.mensagem) {
            EXPECT_EQ(j.mensagens.messages(), QStringList{QString::fromUtf8(c.mensagem) + kManteve});
            EXPECT_EQ(Texto(edit), antes);
        } else {
            EXPECT_TRUE(j.mensagens.entries().empty()) << j.mensagens.lastText().toStdString();
        }
        j.mensagens.clear();
        ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
        EXPECT_NEAR(c.campo(j.registro), c.gravado, 1e-12);
    }
}

// What each figure the pages edit may hold, from what it means, spelled out apart from the cell map the pages take
// their domains from: a field whose kind drifted there (a share held as money, a rate as a share) fails below.
enum class Significado {
    Area,        // m²: no area is negative
    Dinheiro,    // prices, costs and amounts are paid, not owed
    Parte,       // a share of a whole: at most all of it
    Taxa,        // a rate may fall below zero but never take away all
    Meses,       // a month of the study or a count of months: none to 100 years
    Coeficiente, // plot ratios are not negative
};

const std::map<std::string, Significado>& Significados()
{
    static const std::map<std::string, Significado> mapa = [] {
        std::map<std::string, Significado> m;
        const auto grupo = [&m](Significado s, std::initializer_list<const char*> nomes) {
            for (const char* n : nomes) m.emplace(n, s);
        };
        grupo(Significado::Area, {"AreaTerreno"});
        grupo(Significado::Coeficiente, {"CoefAproveitamentoBasico", "CoefAproveitamentoMaximo", "CoefOutorgaOnerosa"});
        grupo(Significado::Dinheiro, {"PrecoMinimo",
                                      "PrecoMedio",
                                      "PrecoMaximo",
                                      "PrecoArbitrado",
                                      "ValorVenal",
                                      "DespesasCartoriais",
                                      "ValorOutorgaOnerosa",
                                      "DespesasJuridicas",
                                      "Licencas",
                                      "Comissao",
                                      "ObrasTerreno",
                                      "TaxasTerreno",
                                      "OutrasDespesasTerreno",
                                      "MontanteEmprestimoTerreno",
                                      "TacTerreno",
                                      "TaoTerreno",
                                      "EvtTerreno",
                                      "AjurTerreno",
                                      "AoperTerreno",
                                      "OutrasDespesasFinTerreno",
                                      "Torna",
                                      "MontanteEmprestimo",
                                      "ValorManutencaoEstande",
                                      "ValorRegistros",
                                      "ValorAlvaras",
                                      "ValorLicencasEstande",
                                      "ValorTaxaIncorporacao",
                                      "ValorRegularizacoes",
                                      "ValorOutrosEstande",
                                      "ValorArquitetura",
                                      "ValorEstrutura",
                                      "ValorInstalacoes",
                                      "ValorPaisagismo",
                                      "ValorEspeciais",
                                      "ValorArCondicionado",
                                      "ValorOutrosProjetos",
                                      "ValorAdmIncorporacao",
                                      "ValorAdmConstrucao",
                                      "ValorAdmCentral",
                                      "ValorOutrosAdm",
                                      "ValorComissaoVendas",
                                      "ValorGerencia",
                                      "ValorPremios",
                                      "ValorVerbaTotalPPM",
                                      "ValorMaterialEstande",
                                      "ValorEventos",
                                      "ValorMaquetes",
                                      "ValorFolders",
                                      "ValorBrindes",
                                      "ValorOutrosMaterial",
                                      "ValorVerbaSinteticaPPM",
                                      "ValorContratoUnidade",
                                      "ValorIndividualizacaoUnidade",
                                      "ValorConvencaoCondominio",
                                      "ValorHabiteSe",
                                      "ValorOutrosLegalizacao",
                                      "CondominioUnidade",
                                      "ValorDespesaFinanciamento",
                                      "ValorDespesaEmprestimo"});
        grupo(Significado::Parte, {"PercentualVGVTerreno",
                                   "PercentualSinalTerreno",
                                   "PercDespesasJuridicas",
                                   "PercLicencas",
                                   "PercComissao",
                                   "PercObrasTerreno",
                                   "PercTaxasTerreno",
                                   "PercOutrasDespesasTerreno",
                                   "PercParcela1",
                                   "PercParcela2",
                                   "PercParcela3",
                                   "PercDemaisParcelas",
                                   "PercTacTerreno",
                                   "PercTaoTerreno",
                                   "PercEvtTerreno",
                                   "PercAjurTerreno",
                                   "PercAoperTerreno",
                                   "PercOutrasDespesasFinTerreno",
                                   "PercPermutaTerreno",
                                   "PercPermutaEtapa",
                                   "PercentualPeriodo1",
                                   "PercentualPeriodo2",
                                   "PercentualPeriodo3",
                                   "PercentualPeriodo4",
                                   "PercentualSecuritizado",
                                   "PercentualFinanciamento",
                                   "PercentualParcelaFinanciamento",
                                   "PercentualDespesaFinanciamento",
                                   "PercentualParcelaEmprestimo",
                                   "PercentualDespesaEmprestimo",
                                   "PercManutencaoEstande",
                                   "PercRegistros",
                                   "PercAlvaras",
                                   "PercLicencasEstande",
                                   "PercTaxaIncorporacao",
                                   "PercRegularizacoes",
                                   "PercOutrosEstande",
                                   "PercParcelaProjetos",
                                   "PercArquitetura",
                                   "PercEstrutura",
                                   "PercInstalacoes",
                                   "PercPaisagismo",
                                   "PercEspeciais",
                                   "PercArCondicionado",
                                   "PercOutrosProjetos",
                                   "PercAdmIncorporacao",
                                   "PercAdmConstrucao",
                                   "PercAdmCentral",
                                   "PercOutrosAdm",
                                   "PercComissaoVendas",
                                   "PercGerencia",
                                   "PercPremios",
                                   "PercVerbaTotalPPM",
                                   "PercLancamento",
                                   "PercLancamento30",
                                   "Perc30a60",
                                   "Perc60a90",
                                   "PercDemaisMeses",
                                   "PercMaterialEstande",
                                   "PercEventos",
                                   "PercMaquetes",
                                   "PercFolders",
                                   "PercBrindes",
                                   "PercOutrosMaterial",
                                   "PercVerbaSinteticaPPM",
                                   "PercRiscoEngenharia",
                                   "PercConclusaoObra",
                                   "PercResponsabilidadeCivil",
                                   "PercGOC",
                                   "PercPTTS",
                                   "PercOutrosSeguros",
                                   "PercCondominioNaoVendidas",
                                   "PercInadimplencia"});
        grupo(Significado::Taxa, {"TaxaJurosTerreno",           "JurosCarenciaTerreno",
                                  "JurosAmortizacaoTerreno",    "JurosAmortizacaoFinanciamento",
                                  "JurosCarenciaFinanciamento", "JurosCarenciaEmprestimo",
                                  "JurosAmortizacaoEmprestimo", "TaxaValorizacaoMensal",
                                  "TaxaValorizacaoAnual",       "CorrecaoMensalAteChaves",
                                  "CorrecaoMensalAposChaves",   "CorrecaoAnualAteChaves",
                                  "CorrecaoAnualAposChaves",    "JurosMensalAteChaves",
                                  "JurosMensalAposChaves",      "JurosAnualAteChaves",
                                  "JurosAnualAposChaves",       "TaxaMensalAteChaves",
                                  "TaxaMensalAposChaves",       "TaxaDescontoSecuritizacao"});
        grupo(Significado::Meses, {"InicioPagamentoTerreno",
                                   "PrazoPagamentoTerreno",
                                   "InicioLiberacaoTerreno",
                                   "ParcelasLiberacaoTerreno",
                                   "InicioAmortizacaoTerreno",
                                   "PrazoAmortizacaoTerreno",
                                   "MesesPreObras",
                                   "InicioProjetos",
                                   "PrazoProjetos",
                                   "DemaisPrazos",
                                   "CarenciaCorrecao",
                                   "IniciosObra",
                                   "PrazosObra",
                                   "InicioVendas",
                                   "PrazoVendas",
                                   "PrazoPeriodo1",
                                   "PrazoPeriodo2",
                                   "PrazoPeriodo3",
                                   "PrazoPeriodo4",
                                   "CarenciaJuros",
                                   "InicioSecuritizacao",
                                   "PrazoSecuritizacao",
                                   "MesFormalizacao",
                                   "PrazoAmortizacaoFinanciamento",
                                   "CarenciaFinanciamento",
                                   "MesLiberacaoEmprestimo",
                                   "ParcelasEmprestimo",
                                   "MesInicioAmortizacaoEmprestimo",
                                   "PrazoAmortizacaoEmprestimo",
                                   "InicioDespesasEstande",
                                   "PrazoEstande",
                                   "InicioPagamentoProjetos",
                                   "ParcelasProjetos",
                                   "InicioDespesasAdm",
                                   "TerminoDespesasAdm",
                                   "PrazoPagamentoCorretor",
                                   "ParcelasCorretagem",
                                   "InicioDespesasPPM",
                                   "TerminoDespesasPPM",
                                   "PrazoPagamentoMaterial",
                                   "InicioSeguros",
                                   "ParcelasSeguros",
                                   "PrazoPagamentoLegalizacao"});
        return m;
    }();
    return mapa;
}

// The range a field takes as it shows it: what its figure means, cut to the digits it has.
struct FaixaEsperada {
    double minimo, maximo;
    bool minimoExcluido;
};
FaixaEsperada Esperada(Significado s, const DescritorCampo& d)
{
    double minimo = 0.0, maximo = 9999999999.99, escala = 1.0;
    bool excluido = false;
    switch (s) {
    case Significado::Area:
    case Significado::Dinheiro: break;
    case Significado::Parte:
        maximo = 1.0;
        escala = 100.0;
        break;
    case Significado::Taxa:
        minimo = -1.0;
        excluido = true;
        maximo = 9.999999;
        escala = 100.0;
        break;
    case Significado::Meses: maximo = 1200.0; break;
    case Significado::Coeficiente: maximo = 999.9999; break;
    }
    const double digitos = std::pow(10.0, d.inteiros) - std::pow(10.0, -d.decimais);
    return {std::max(minimo * escala, -digitos), std::min(maximo * escala, digitos), excluido};
}

// The record field a descriptor edits, by the name the cell map gives it (one element of an array field is named as
// the field).
std::string CampoDoDescritor(const DescritorCampo& d)
{
    p_Propriedades p = Registro();
    const void* e = d.realElemento      ? static_cast<const void*>(&d.realElemento(p, 0))
                    : d.inteiroElemento ? static_cast<const void*>(&d.inteiroElemento(p, 0))
                    : d.real            ? static_cast<const void*>(&(p.*d.real))
                                        : static_cast<const void*>(&(p.*d.inteiro));
    const CampoPropriedades* c = CampoNoEndereco(p, e);
    if (!c) return {};
    const std::string nome = c->nome;
    return nome.substr(0, nome.find('['));
}

// The caption as a message names the field: without the blanks and the colon that end it on the page.
QString NomeEsperado(const char* rotulo)
{
    std::string n = rotulo;
    while (!n.empty() && (n.back() == ' ' || n.back() == ':')) n.pop_back();
    while (!n.empty() && n.front() == ' ') n.erase(0, 1);
    return QString::fromStdString(n);
}

// Every field of every page, through the window: each takes the range its figure's meaning gives (enabled or not:
// a field the page disables for this study is held to the same range when another study enables it); just past
// either end (where its digits let the user type it) is refused naming the field, and the field shows its figure
// again; each end itself is taken.
TEST(DominiosPaginas, TodoCampoDeTodaPaginaRecusaAlemDosExtremos)
{
    int campos = 0, digitados = 0;
    for (const DescritorPagina& pagina : DescritoresPaginas()) {
        Janela j(Registro(), pagina.seletor);
        auto* aba = Achar<QWidget>(j.janela.get(), (std::string("aba_") + pagina.nome).c_str());
        ASSERT_NE(aba, nullptr) << pagina.nome;
        j.janela->resize(1366, 768);
        j.janela->Abas()->setCurrentWidget(aba);
        Fotografar(j.janela.get(), QStringLiteral("dominios_") + QString::fromUtf8(pagina.nome));
        auto* widget = Achar<QWidget>(j.janela.get(), pagina.nome);
        ASSERT_NE(widget, nullptr) << pagina.nome;
        for (CCamposPagina* grupo : widget->findChildren<CCamposPagina*>()) {
            for (const DescritorCampo& d : grupo->Descritores()) {
                kit::NumericEdit* edit = grupo->Edit(d.nome);
                if (edit->isReadOnly()) continue; // a figure the page works out, never typed
                SCOPED_TRACE(std::string(pagina.titulo) + " / " + d.nome);
                const auto significado = Significados().find(CampoDoDescritor(d));
                ASSERT_NE(significado, Significados().end()) << "a field without its meaning in this test";
                ++campos;
                const FaixaEsperada e = Esperada(significado->second, d);
                const FaixaCampo& f = grupo->Faixa(d.nome);
                const double passo = std::pow(10.0, -f.decimais);
                EXPECT_NEAR(f.minimo, e.minimo, passo / 100);
                EXPECT_NEAR(f.maximo, e.maximo, passo / 100);
                EXPECT_EQ(f.minimoExcluido, e.minimoExcluido);
                if (!edit->isEnabled()) continue;
                ++digitados;
                const kit::LocaleNumber numeros;
                const double digitos = std::pow(10.0, d.inteiros) - passo;
                const QString nome = QStringLiteral("\"%1\"").arg(NomeEsperado(d.rotulo));
                for (double v : {e.minimo - passo, e.maximo + passo}) {
                    if (std::abs(v) > digitos) continue;
                    SCOPED_TRACE(v);
                    j.mensagens.clear();
                    const QString antes = Texto(edit);
                    Digitar(edit, numeros.format(v, f.decimais));
                    ASSERT_EQ(j.mensagens.messages().size(), 1);
                    EXPECT_TRUE(j.mensagens.lastText().contains(nome))
                        << j.mensagens.lastText().toStdString() << "\n  " << nome.toStdString();
                    EXPECT_EQ(Texto(edit), antes);
                }
                for (double v : {e.minimo + (e.minimoExcluido ? passo : 0.0), e.maximo}) {
                    SCOPED_TRACE(v);
                    j.mensagens.clear();
                    Digitar(edit, numeros.format(v, f.decimais));
                    EXPECT_TRUE(j.mensagens.entries().empty()) << j.mensagens.lastText().toStdString();
                }
            }
        }
    }
    // Land, acquisition, land financing, swap, works, sales, production financing, loans and the expenses' tabs;
    // the fields this study disables are held to their ranges too.
    EXPECT_GT(digitados, 150);
    EXPECT_GT(campos, digitados);
}

// The receivables page's property grid: shares and rates held to their fields' domains as the figures typed on the
// other pages.
TEST(DominiosPaginas, PropriedadesDosRecebimentosRecusamForaDoDominio)
{
    p_Propriedades p = Registro();
    p.ModoRecebimento = {1, 1};
    p.PercentualSecuritizado = {0.5, 0.5};
    Janela j(p, 6);
    auto* g = Achar<kit::PropertyGrid>(j.janela.get(), "gradePropriedades");
    ASSERT_NE(g, nullptr);
    struct Caso {
        int id;
        const char* digitado;
        const char* mensagem;
    };
    // Ids as the page numbers them: 1 valorisation rate, 12 securitised share, 13 its discount rate.
    const Caso casos[] = {
        {12, "150",
         "150 % está fora do intervalo do campo \"% de Securitização\", que aceita valores de 0 % a 100 %. O campo "
         "manteve o valor."},
        {12, "-1",
         "-1 % está fora do intervalo do campo \"% de Securitização\", que aceita valores de 0 % a 100 %. O campo "
         "manteve o valor."},
        {13, "-100",
         "-100 % está fora do intervalo do campo \"Taxa de Desconto\", que aceita valores acima de -100 % e até "
         "999,9999 %. O campo manteve o valor."},
        {1, "-150",
         "-150 % está fora do intervalo do campo \"Taxa de Valorização (%a.a)\", que aceita valores acima de -100 % "
         "e até 999,9999 %. O campo manteve o valor."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        j.mensagens.clear();
        const p_Propriedades antes = j.registro;
        g->editFromText(c.id, QString::fromUtf8(c.digitado));
        EXPECT_EQ(j.mensagens.messages(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(j.registro, antes);
    }
    j.mensagens.clear();
    g->editFromText(12, QStringLiteral("100"));
    EXPECT_TRUE(j.mensagens.entries().empty());
    EXPECT_EQ(j.registro.PercentualSecuritizado[0], 1.0);
}

// The projects' instalments on the expenses page: 1º, 2º and 3º over 100 % would store a negative rest, which the
// page refuses as the credit pages do.
TEST(DominiosPaginas, ParcelasDosProjetosAcimaDe100NaoGravamRestoNegativo)
{
    Janela j(Registro(), 8);
    Digitar(j.Numero("editParcelaProjetos1"), QStringLiteral("60"));
    Digitar(j.Numero("editParcelaProjetos2"), QStringLiteral("50"));
    EXPECT_TRUE(j.mensagens.entries().empty());
    const p_Propriedades antes = j.registro;
    EXPECT_FALSE(j.janela->SalvarEFechar());
    EXPECT_EQ(j.mensagens.messages(), QStringList{QString::fromUtf8(kMsgParcelasAcimaDe100)});
    EXPECT_EQ(j.registro, antes);
    j.mensagens.clear();
    Digitar(j.Numero("editParcelaProjetos2"), QStringLiteral("40"));
    ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
    EXPECT_EQ(j.registro.PercParcelaProjetos[3], 0.0);
}

} // namespace
