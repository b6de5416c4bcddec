// The summary view on the example study: the rows and their texts, the headline result and the present-value lines
// after "Calcular" (checked by the cash flow's own identities), and a summary that must not trust its file; printing
// with its header and footer, copy of what it shows.

#include "aplicacao/documento/ComandosCalculo.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"
#include "tabelas/CMontivelView.h"
#include "tabelas/ResumoModelo.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"
#include "testes/comum/EsperaMaxima.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QMimeData>
#include <QProcess>

namespace {

using namespace apoio;

// Returns the cell text exactly as the grid displays it, so it carries the pt_BR number and
// currency formatting.
QString Texto(const FolhaResultado& f, int l, int c) { return ModeloFolha::TextoExibido(f, l, c); }

// Reads the number in column 3 of a row; a cell that holds no double gives NaN, which makes every
// EXPECT_NEAR that uses it fail.
double Valor(const FolhaResultado& f, int linha)
{
    const double* v = std::get_if<double>(&f.Valor(linha, 3));
    return v ? *v : std::nan("");
}

class Resumo : public DocumentoExemplo {
protected:
    // Saves the chosen study kind into the example document, then builds the view and runs its
    // first update; `Folha()` depends on this having run. Kind 1 gives the involutive study and
    // kind 2 the viability study.
    void AbrirComo(int tipoEstudo)
    {
        Abrir([&](CModeloEmpImob& m) {
            {
                p_Propriedades propriedades = m.Propriedades();
                propriedades.TipoEstudo = tipoEstudo;
                propriedades.CabecalhoAlterado = 1;
                m.DefinirPropriedades(std::move(propriedades));
            }
            ASSERT_EQ(m.GravarPropriedades(), 1);
        });
        // The view receives a function that fetches the model from the document each time, not a
        // fixed model.
        vista = std::make_unique<CMontivelView>(*doc, [this] { return doc->Modelo(); });
        vista->resize(900, 700);
        vista->onInitialUpdate();
    }
    void Calcular()
    {
        // The calculation dialog is answered by `ClicarCalcular`, and `onUpdate` then rebuilds the
        // sheet from the new results.
        ComandosCalculo comandos(*doc);
        comandos.DefinirExecucaoDialogo(&ClicarCalcular);
        comandos.Calcular();
        vista->onUpdate(nullptr, 0);
    }
    // Dereferences the grid's sheet, so it is usable only after `AbrirComo`.
    const FolhaResultado& Folha() const { return *vista->Grade().Folha(); }

    // The present-value lines obey the cash flow's column identities (present value is linear).
    void ConferirIdentidades(bool financiamento)
    {
        const FolhaResultado& f = Folha();
        // Rows 10 to 43 hold the 34 present-value lines, so v[i] is row 10 + i.
        std::vector<double> v(34);
        double escala = 1.0;
        for (int i = 0; i < 34; ++i) {
            v[std::size_t(i)] = Valor(f, 10 + i);
            escala = std::max(escala, std::abs(v[std::size_t(i)]));
        }
        // The tolerance scales with the largest magnitude, but never with less than 1; a largest
        // value of 2,000,000 gives a tolerance of 0.002.
        const double tol = 1e-9 * escala;
        EXPECT_NEAR(v[2], v[0] - v[1], tol);
        EXPECT_NEAR(v[5], v[2] - v[3] - v[4], tol);
        double despesas = 0.0;
        // Rows 16 to 29 (v[6] to v[19]) are the expense lines, and their sum is taken from v[5] to
        // get v[20].
        for (int i = 6; i <= 19; ++i) despesas += v[std::size_t(i)];
        EXPECT_NEAR(v[20], v[5] - despesas, tol);
        EXPECT_NEAR(v[25], v[20] - v[24] + v[6] + v[4], tol);
        EXPECT_NEAR(v[26], v[25] - v[6], tol);
        if (financiamento) {
            EXPECT_NEAR(v[33], v[26] + v[27] - v[28] + v[29] - v[30] + v[31] - v[32], tol);
        } else {
            // Without financing, rows 37 to 43 must be exactly zero and must show "0,00 %".
            for (int i = 27; i < 34; ++i) {
                EXPECT_EQ(v[std::size_t(i)], 0.0) << i;
                EXPECT_EQ(Texto(f, 10 + i, 2), "0,00 %");
            }
        }
        EXPECT_GT(v[0], 0.0);
        // Column 2 is each line's share of row 10, so row 10 is always 100 %. With v[2]/v[0] =
        // 0.8, row 12 must read "80,00 %", with a decimal comma.
        EXPECT_EQ(Texto(f, 10, 2), "100,00 %");
        EXPECT_EQ(Texto(f, 12, 2),
                  QString::asprintf("%.2f %%", v[2] / v[0] * 100.0).replace(QLatin1Char('.'), QLatin1Char(',')));
    }

    std::unique_ptr<CMontivelView> vista;
};

TEST_F(Resumo, SemCalculoMostraIdentificacaoEZeros)
{
    AbrirComo(1);
    const FolhaResultado& f = Folha();
    // Rows 0 to 7 identify the study, row 8 holds the headline result, row 9 heads the table and
    // rows 10 to 43 are the lines.
    ASSERT_EQ(f.QtdLinhas(), 44);
    ASSERT_EQ(f.QtdColunas(), 4);
    EXPECT_EQ(f.TituloColuna(0), "Descriçao");
    EXPECT_EQ(f.TituloColuna(3), "Valor");
    EXPECT_EQ(Texto(f, 0, 0), "Nome Empreendimento");
    EXPECT_FALSE(Texto(f, 0, 1).isEmpty());
    EXPECT_EQ(Texto(f, 6, 0), "UF");
    EXPECT_EQ(Texto(f, 7, 1), "Avaliação pelo Método Involutivo");
    EXPECT_EQ(Texto(f, 3, 2), ""); // identification rows show no numbers
    EXPECT_EQ(Texto(f, 8, 0), "Resultado da avaliação");
    EXPECT_EQ(Texto(f, 8, 2), "R$ 0,00");
    EXPECT_EQ(Texto(f, 9, 0), "Resumo do Fluxo de Caixa ");
    EXPECT_EQ(Texto(f, 9, 2), "% do VPL");
    EXPECT_EQ(Texto(f, 10, 0), "Receita de Vendas($)");
    EXPECT_EQ(Texto(f, 22, 0), "ISS - QN(Fora do Orç.das Obras)    ($)");
    EXPECT_EQ(Texto(f, 43, 0), "FCLE - Fluxo de Caixa Líquido do Empreendimento c / Terreno($)");
    for (int l = 10; l < 44; ++l) {
        EXPECT_EQ(Texto(f, l, 2), "0,00 %") << l;
        EXPECT_EQ(Texto(f, l, 3), "R$ 0,00") << l;
    }
    EXPECT_TRUE(f.Estilo(9, 3).negrito);
    EXPECT_EQ(f.Estilo(0, 0).fundo, Rgb(249, 249, 249));
    EXPECT_EQ(f.Estilo(12, 3).alinhamento, AlinharDireita);

    // With fatal reporting, the tester checks that the grid model is consistent and aborts the
    // test on the first break.
    QAbstractItemModelTester testador(vista->Grade().Modelo(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vista->Grade().Modelo()->headerData(1, Qt::Horizontal).toString(), "Conteúdo");
}

TEST_F(Resumo, InvolutivoCalculado)
{
    AbrirComo(1);
    Calcular();
    const double valorTerreno = doc->Modelo()->Involutivo().ValorTerreno;
    ASSERT_GT(valorTerreno, 0.0);
    // In the involutive study, row 8 shows the land value in column 2 and leaves column 3 as a
    // single space.
    EXPECT_EQ(std::get<double>(Folha().Valor(8, 2)), valorTerreno);
    EXPECT_TRUE(Texto(Folha(), 8, 2).startsWith(QStringLiteral("R$ ")));
    EXPECT_EQ(Texto(Folha(), 8, 3), " ");
    ConferirIdentidades(false);
}

TEST_F(Resumo, ViabilidadeCalculadaComTaxasDeRetorno)
{
    AbrirComo(2);
    EXPECT_EQ(Texto(Folha(), 8, 0), "Taxa Interna de Retorno - mensal / anual");
    // The rate cells print "%" with no space before it, unlike the "0,00 %" of the percentage
    // column.
    EXPECT_EQ(Texto(Folha(), 8, 2), "0,00%");
    EXPECT_EQ(Texto(Folha(), 8, 3), "0,00%");
    Calcular();
    const double r = doc->Modelo()->Viabilidade().TIR;
    EXPECT_EQ(Texto(Folha(), 7, 1), "Estudos de Viabilidade");
    EXPECT_DOUBLE_EQ(std::get<double>(Folha().Valor(8, 2)), r * 100.0);
    // The annual rate compounds the monthly one over 12 months: r = 0.01 gives 1.01^12 − 1 ≈ 12.68
    // %.
    EXPECT_DOUBLE_EQ(std::get<double>(Folha().Valor(8, 3)), (std::pow(1 + r, 12) - 1) * 100.0);
    ConferirIdentidades(true);

    // Saved inputs clear the results: the summary falls back to zeros.
    doc->Modelo()->LimparResultados();
    // The view is rebuilt after the results are cleared, and the zeros must come back.
    vista->onUpdate(nullptr, 0);
    EXPECT_EQ(Texto(Folha(), 8, 2), "0,00%");
    EXPECT_EQ(Texto(Folha(), 43, 3), "R$ 0,00");
}

TEST_F(Resumo, TaxaMensalDeUmPorCento)
{
    // Builds the sheet directly from `DadosResumo`, with no document involved.
    DadosResumo d;
    d.tipoEstudo = 2;
    d.resultadoPresente = true;
    d.tirMensal = 0.01;
    d.vpl = Eigen::VectorXd::Zero(34);
    d.vpl(0) = 200.0;
    d.vpl(5) = 100.0;
    FolhaResultado f;
    MontarResumo(f, d);
    EXPECT_EQ(Texto(f, 8, 2), "1,00%");
    EXPECT_EQ(Texto(f, 8, 3), "12,68%");
    // vpl(5) lands on row 15: 100 out of a revenue of 200 reads "50,00 %".
    EXPECT_EQ(Texto(f, 15, 2), "50,00 %");
    EXPECT_EQ(Texto(f, 15, 3), "R$ 100,00");
    // A sales revenue worth nothing: every other line at 0 %.
    d.vpl(0) = 0.0;
    FolhaResultado g;
    MontarResumo(g, d);
    // With zero revenue, row 10 still reads 100 % and the other lines read 0 %, with no division
    // by zero.
    EXPECT_EQ(Texto(g, 10, 2), "100,00 %");
    EXPECT_EQ(Texto(g, 15, 2), "0,00 %");
}

// What the file holds is not trusted: more present values than lines, an unknown study kind.
TEST_F(Resumo, ArquivoEstranhoNaoLeForaDasTabelas)
{
    DadosResumo d;
    d.tipoEstudo = 7;
    d.resultadoPresente = true;
    d.vpl = Eigen::VectorXd::LinSpaced(500, 1, 500);
    FolhaResultado f;
    MontarResumo(f, d);
    EXPECT_EQ(f.QtdLinhas(), 44);
    // An unknown study kind such as 7 falls back to the land-exchange title.
    EXPECT_EQ(Texto(f, 7, 1), "Estimativa do valor do terreno para permuta");
    // Only the first 34 of the 500 values are used, so row 43 shows element 33 of the sequence
    // from 1 to 500, which is 34.
    EXPECT_EQ(std::get<double>(f.Valor(43, 3)), 34.0);
    d.tipoEstudo = -1;
    d.vpl = Eigen::VectorXd::Constant(3, 1.0);
    FolhaResultado g;
    MontarResumo(g, d);
    // With only 3 values, row 12 gets vpl(2) and every later row gets 0.
    EXPECT_EQ(std::get<double>(g.Valor(12, 3)), 1.0);
    EXPECT_EQ(std::get<double>(g.Valor(13, 3)), 0.0);
    EXPECT_EQ(TituloImpressaoResumo(-1), "Método Involutivo");
}

TEST_F(Resumo, ImpressaoComCabecalhoERodapeECopia)
{
    AbrirComo(2);
    // The header and the footer each have three parts, and an empty part is a single space.
    EXPECT_EQ(vista->CabecalhoImpressao(), (QStringList{"Kembar", "Estudo de Viabilidade", " "}));
    EXPECT_EQ(vista->RodapeImpressao(), (QStringList{"Montivel", " ", " "}));
    const QString pdf = QString::fromStdString(pasta.Arquivo("resumo.pdf"));
    impressao.setOutputFile(pdf);
    ASSERT_TRUE(vista->runCommand(quadro::ids::FilePrint));
    QProcess p;
    // Prints the summary to a PDF and extracts its text with pdftotext in layout mode on standard
    // output. Every expected string must appear in that text, and a failure message shows its
    // first 300 characters.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(kEsperaMaximaMs));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* esperado : {"Kembar", "Estudo de Viabilidade", "Montivel", "Descriçao", "Receita de Vendas($)"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.left(300).toStdString();

    // Copy: whole rows, as shown.
    vista->Grade().selectRow(10);
    ASSERT_TRUE(vista->runCommand(quadro::ids::EditCopy));
    ASSERT_NE(area.mimeData(), nullptr);
    EXPECT_EQ(area.mimeData()->text(), QStringLiteral("Receita de Vendas($)\t\t0,00 %\tR$ 0,00\n"));
    // Cut and paste are off in the summary.
    quadro::CommandState colar(quadro::ids::EditPaste);
    // `runUpdate` must handle the paste command and leave it disabled.
    EXPECT_TRUE(vista->runUpdate(colar));
    EXPECT_FALSE(colar.enabled());

    // Only when `MONTIVEL_CAPTURAS` is set: calculates, shows the view and saves resumo.png in
    // that folder, creating the folder first.
    const QByteArray capturas = qgetenv("MONTIVEL_CAPTURAS");
    if (!capturas.isEmpty()) {
        Calcular();
        vista->show();
        QDir().mkpath(QString::fromLocal8Bit(capturas));
        vista->grab().save(QDir(QString::fromLocal8Bit(capturas)).filePath(QStringLiteral("resumo.png")));
    }
}

} // namespace
