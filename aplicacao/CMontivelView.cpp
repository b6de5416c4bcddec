/*
 * Shows a study's summary: a large bold title over a two-column HTML table of captions and values.
 * onUpdate reads the header and texts from the model into m_linhas, and MostrarResumo renders
 * those lines into the rich-text label. A palette change re-renders them so the muted caption
 * colour follows the new look. With no model or no open workbook the title falls back to the
 * document's title and the table is emptied.
 */
#include "aplicacao/CMontivelView.h"

#include "aplicacao/CMontivelDoc.h"
#include "modelo/Datas.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Turns a date serial into dd/mm/yyyy with zero-padded day and month, and serials below 1 show a
// dash. The fraction is truncated, so 45000.7 reads as the day of serial 45000.
QString DataTexto(double serial)
{
    if (serial < 1)
        return QStringLiteral("—");
    const DiaMesAno d = SerialParaDiaMesAno(static_cast<int>(serial));
    return QStringLiteral("%1/%2/%3").arg(d.Dia, 2, 10, QLatin1Char('0')).arg(d.Mes, 2, 10, QLatin1Char('0')).arg(d.Ano);
}

// Captions muted against the text: a third of the way to the background, so they read in light and dark looks.
QString CorRotulo(const QPalette& p)
{
    const QColor t = p.color(QPalette::Text);
    const QColor f = p.color(QPalette::Base);
    // Integer weighted average, two parts text to one part background: text 0 and base 255 give
    // 85.
    const auto mistura = [](int a, int b) { return (2 * a + b) / 3; };
    return QColor(mistura(t.red(), f.red()), mistura(t.green(), f.green()), mistura(t.blue(), f.blue())).name();
}

QString Linha(const QString& rotulo, const QString& valor, const QString& cor)
{
    // Caption and value are HTML-escaped and an empty value shows a dash; the colour goes into the
    // style as given.
    return QStringLiteral("<tr><td style='padding:3px 18px 3px 0;color:%3'>%1</td><td style='padding:3px 0'>%2</td>"
                          "</tr>")
        .arg(rotulo.toHtmlEscaped(), valor.isEmpty() ? QStringLiteral("—") : valor.toHtmlEscaped(), cor);
}

}  // namespace

CMontivelView::CMontivelView(CMontivelDoc& documento, QWidget* parent)
    : quadro::View(documento, parent), m_documento(documento), m_titulo(new QLabel(this)), m_resumo(new QLabel(this))
{
    setObjectName(QStringLiteral("vistaResumo"));
    // A page of the application's palette (white in a light look, dark in a dark one), never a colour of its own.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    m_titulo->setObjectName(QStringLiteral("tituloResumo"));
    QFont fonte = m_titulo->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.6);
    fonte.setBold(true);
    m_titulo->setFont(fonte);
    m_titulo->setForegroundRole(QPalette::Text);
    m_resumo->setObjectName(QStringLiteral("textoResumo"));
    m_resumo->setForegroundRole(QPalette::Text);
    m_resumo->setTextFormat(Qt::RichText);
    m_resumo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(m_titulo);
    // Stretch factor 1 gives the summary the spare height below the title.
    layout->addWidget(m_resumo, 1);
}

// Any other kind, including 0, gives an empty string, which the summary row then shows as a dash.
QString CMontivelView::NomeTipoEstudo(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("Valor do terreno pelo método involutivo");
    case 2:
        return QStringLiteral("Viabilidade do empreendimento");
    case 3:
        return QStringLiteral("Valor do terreno para permuta");
    default:
        return QString();
    }
}

void CMontivelView::onUpdate(quadro::View*, int)
{
    CModeloEmpImob* modelo = m_documento.Modelo();
    // No model or no open workbook: the title becomes the document's title and the summary label
    // is emptied.
    if (!modelo || !modelo->PlanilhaAberta()) {
        m_titulo->setText(m_documento.title());
        m_linhas.clear();
        MostrarResumo();
        return;
    }
    // An engine failure here only leaves the summary short; the commands report it.
    try {
        modelo->LerCabecalho();
        modelo->LerTextos();
    } catch (const std::exception&) {
    }
    const auto texto = [&](int slot) { return QString::fromStdWString(modelo->m_Textos[slot].Texto()); };
    const p_Propriedades& p = modelo->m_Propriedades;
    // The title prefers the TextoNomeEmpreendimento text, then TextoNomeModelo, then the model's
    // file name.
    const QString nome = texto(TextoNomeEmpreendimento).isEmpty() ? texto(TextoNomeModelo) : texto(TextoNomeEmpreendimento);
    m_titulo->setText(nome.isEmpty() ? QString::fromStdString(modelo->NomeArquivo()) : nome);
    QStringList endereco;
    // Only non-empty address parts are joined, so missing ones leave no gaps: a street and a city
    // alone give "street, city".
    for (int slot : {TextoLogradouro, TextoNumeroComplemento, TextoBairro, TextoCidade, TextoUF})
        if (!texto(slot).isEmpty())
            endereco << texto(slot);
    // The order here is the row order of the table; Resultados reads as calculated whenever
    // m_nCalculado is nonzero.
    m_linhas = {
        {QStringLiteral("Arquivo"), QDir::toNativeSeparators(m_documento.pathName())},
        {QStringLiteral("Modelo"), texto(TextoNomeModelo)},
        {QStringLiteral("Autor"), texto(TextoAutor)},
        {QStringLiteral("Endereço"), endereco.join(QStringLiteral(", "))},
        {QStringLiteral("Tipo de estudo"), NomeTipoEstudo(p.TipoEstudo)},
        {QStringLiteral("Etapas"), QString::number(p.QtdEtapas)},
        {QStringLiteral("Data de referência do Estudo"), DataTexto(p.DataEstudo)},
        {QStringLiteral("Data de referência do Trabalho"), DataTexto(p.DataReferenciaObra)},
        {QStringLiteral("Resultados"),
         modelo->m_nCalculado != 0 ? QStringLiteral("calculados") : QStringLiteral("não calculados")},
    };
    MostrarResumo();
}

void CMontivelView::MostrarResumo()
{
    // With no lines the label is cleared instead of showing an empty table.
    if (m_linhas.empty()) {
        m_resumo->setText(QString());
        return;
    }
    // The caption colour is worked out from the current palette on each render, so a palette
    // change only needs another call.
    const QString cor = CorRotulo(palette());
    QString html = QStringLiteral("<table>");
    for (const auto& [rotulo, valor] : m_linhas)
        html += Linha(rotulo, valor, cor);
    html += QStringLiteral("</table>");
    m_resumo->setText(html);
}

void CMontivelView::changeEvent(QEvent* evento)
{
    // Only palette changes re-render the summary; every other change event just passes through the
    // base view.
    quadro::View::changeEvent(evento);
    // A new look: the captions' colour is part of the text.
    if (evento->type() == QEvent::PaletteChange)
        MostrarResumo();
}
