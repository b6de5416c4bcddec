/*
 * Builds and fills records for the editor tests, drives fields and combos as a user would, and
 * opens the development window with all its pages built. JanelaPaginas holds its own copy of the
 * record and a message recorder, and the window is made over both. A window picture is saved only
 * when MONTIVEL_IMAGENS names a folder.
 */
#include "AjudaEditor.h"

#include "modelo/registros/CamposPropriedades.h"
#include "plataforma/kit/NumericEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

p_Propriedades RegistroCom(int etapas, int emprestimos, int tipoEstudo)
{
    p_Propriedades p{};
    p.QtdEtapas = etapas;
    p.NumeroEmprestimos = emprestimos;
    p.TipoEstudo = tipoEstudo;
    // Called after the counts are set, so the arrays take the sizes of these stage and loan
    // counts.
    p.DimensionarTabelas();
    return p;
}

void PreencherBlocosTerreno(p_Propriedades& p)
{
    // Values run 2.142857…, 3.285714…, 4.428571…, each 1 + 1/7 above the last, so no two fields
    // hold the same value.
    double v = 1.0;
    // Distinct values with more digits than any field shows, so a value rounded through the display shows up.
    const auto proximo = [&v] { return v += 1.0 + 1.0 / 7.0; };
    for (double* d : {&p.AreaTerreno,
                      &p.CoefAproveitamentoBasico,
                      &p.CoefAproveitamentoMaximo,
                      &p.CoefOutorgaOnerosa,
                      &p.PrecoMinimo,
                      &p.PrecoMedio,
                      &p.PrecoMaximo,
                      &p.PrecoArbitrado,
                      &p.ValorVenal,
                      &p.DespesasCartoriais,
                      &p.ValorOutorgaOnerosa,
                      &p.DespesasJuridicas,
                      &p.Licencas,
                      &p.Comissao,
                      &p.ObrasTerreno,
                      &p.TaxasTerreno,
                      &p.OutrasDespesasTerreno,
                      &p.MontanteEmprestimoTerreno,
                      &p.TacTerreno,
                      &p.TaoTerreno,
                      &p.EvtTerreno,
                      &p.AjurTerreno,
                      &p.AoperTerreno,
                      &p.OutrasDespesasFinTerreno,
                      &p.Torna})
        *d = proximo();
    // Fractions step by 0.01 + 1/700 ≈ 0.0114286: the first is 0.0114286, the second 0.0228571, so
    // each percentage is distinct.
    double f = 0.0;
    const auto fracao = [&f] { return f += 0.01 + 1.0 / 700.0; };
    for (double* d : {&p.PercentualVGVTerreno,  &p.PercentualSinalTerreno, &p.TaxaJurosTerreno,
                      &p.PercDespesasJuridicas, &p.PercLicencas,           &p.PercComissao,
                      &p.PercObrasTerreno,      &p.PercTaxasTerreno,       &p.PercOutrasDespesasTerreno,
                      &p.PercParcela1,          &p.PercParcela2,           &p.PercParcela3,
                      &p.PercDemaisParcelas,    &p.JurosCarenciaTerreno,   &p.JurosAmortizacaoTerreno,
                      &p.PercTacTerreno,        &p.PercTaoTerreno,         &p.PercEvtTerreno,
                      &p.PercAjurTerreno,       &p.PercAoperTerreno,       &p.PercOutrasDespesasFinTerreno,
                      &p.PercPermutaTerreno})
        *d = fracao();
    p.CoefAdotado = 2;
    p.PrecoAdotado = 3;
    p.ReferenciaValorMercado = 1;
    p.FormaPagamentoTerreno = 2;
    p.InicioPagamentoTerreno = 7;
    p.PrazoPagamentoTerreno = 13;
    p.JurosParcelasTerreno = 1;
    p.ReservadoAquisicao = 0;
    p.FinanciaTerreno = 1;
    p.InicioLiberacaoTerreno = 3;
    p.ParcelasLiberacaoTerreno = 4;
    p.InicioAmortizacaoTerreno = 5;
    p.PrazoAmortizacaoTerreno = 6;
    p.SistemaAmortizacaoTerreno = 3;
    p.PermutaAreaComercializavel = 1;
    p.PermutaItensOrcamento = 1;
    p.PermutaItensInsumos = 0;
    // The three swap-type tables cycle through 0..4 from different starts, so at each stage they
    // differ: stage 0 gets 1, 2 and 3. Stage 0's percentage is 0.1003333.
    for (std::size_t s = 0; s < p.TiposPermutaTerreno.size(); ++s) {
        p.TiposPermutaTerreno[s] = static_cast<int>((s + 1) % 5);
        p.TiposPermutaOrcamento[s] = static_cast<int>((s + 2) % 5);
        p.TiposPermutaInsumos[s] = static_cast<int>((s + 3) % 5);
        p.PercPermutaEtapa[s] = 0.1 + 0.01 * static_cast<double>(s) + 1.0 / 3000.0;
    }
}

void PreencherPagina(p_Propriedades& p, PaginaPropriedades pagina)
{
    // The counters run across every field of the page, so even fields of different kinds or tables
    // never repeat a value; each table element takes the next one.
    int inteiro = 0;
    double fracao = 0.0;
    for (const CampoPropriedades& c : CamposPropriedades()) {
        if (c.pagina != pagina) continue;
        // The field's access decides its kind; a field of any other kind is left as it was.
        if (const auto* a = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso))
            *(*a)(p) = ++inteiro;
        else if (const auto* a = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso))
            *(*a)(p) = fracao += 0.01 + 1.0 / 7000.0;
        else if (const auto* a = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso))
            for (int& v : *(*a)(p)) v = ++inteiro;
        else if (const auto* a = std::get_if<CampoPropriedades::AcessoTabelaReais>(&c.acesso))
            for (double& v : *(*a)(p)) v = fracao += 0.01 + 1.0 / 7000.0;
    }
}

void Digitar(kit::NumericEdit* campo, const QString& texto)
{
    auto* linha = campo->findChild<QLineEdit*>();
    // Selecting all and then Backspace empties the field before typing, so the old text never
    // mixes with the new.
    linha->selectAll();
    QTest::keyClick(linha, Qt::Key_Backspace);
    QTest::keyClicks(linha, texto);
    // The field's editingFinished is invoked by name, so whatever listens to it runs as when focus
    // leaves the field.
    QMetaObject::invokeMethod(campo, "editingFinished");
}

JanelaPaginas::JanelaPaginas(const p_Propriedades& r, int seletor) : registro(r)
{
    // Set before the window is made, so the window opens on the pages of this selector.
    registro.PaginaInicial = seletor;
    janela = std::make_unique<CFrmEmpreendimentos>(registro, mensagens);
    janela->show();
    // Each tab is made current once, from last to first, so every page gets built and the first
    // tab ends current.
    for (int i = janela->Abas()->count() - 1; i >= 0; --i) janela->Abas()->setCurrentIndex(i);
}

kit::NumericEdit* JanelaPaginas::Numero(const char* nome) const
{
    auto* w = Achar<kit::NumericEdit>(janela.get(), nome);
    // EXPECT rather than ASSERT: the test goes on, and the caller gets nullptr when the widget is
    // missing.
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

QComboBox* JanelaPaginas::Combo(const char* nome) const
{
    auto* w = Achar<QComboBox>(janela.get(), nome);
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

QString JanelaPaginas::Texto(const char* nome) const { return Numero(nome)->findChild<QLineEdit*>()->text(); }

void Escolher(QComboBox* combo, int indice)
{
    combo->setCurrentIndex(indice);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to reach
    // what reacts to a user's choice.
    emit combo->activated(indice);
}

void Fotografar(QWidget* widget, const QString& nome)
{
    const QByteArray pasta = qgetenv("MONTIVEL_IMAGENS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(pasta));
    // Posted events are delivered and processed first, so pending layout and paint are in the
    // picture.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    widget->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome + QStringLiteral(".png")));
}
