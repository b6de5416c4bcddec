#include "aplicacao/CMontivelView.h"

#include "aplicacao/CMontivelDoc.h"
#include "modelo/Datas.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString DataTexto(double serial)
{
    if (serial < 1)
        return QStringLiteral("—");
    const DiaMesAno d = SerialParaDiaMesAno(static_cast<int>(serial));
    return QStringLiteral("%1/%2/%3").arg(d.Dia, 2, 10, QLatin1Char('0')).arg(d.Mes, 2, 10, QLatin1Char('0')).arg(d.Ano);
}

QString Linha(const QString& rotulo, const QString& valor)
{
    return QStringLiteral("<tr><td style='padding:3px 18px 3px 0;color:#555'>%1</td><td style='padding:3px 0'>%2</td>"
                          "</tr>")
        .arg(rotulo.toHtmlEscaped(), valor.isEmpty() ? QStringLiteral("—") : valor.toHtmlEscaped());
}

}  // namespace

CMontivelView::CMontivelView(CMontivelDoc& documento, QWidget* parent)
    : quadro::View(documento, parent), m_documento(documento), m_titulo(new QLabel(this)), m_resumo(new QLabel(this))
{
    setObjectName(QStringLiteral("vistaResumo"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_titulo->setObjectName(QStringLiteral("tituloResumo"));
    QFont fonte = m_titulo->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.6);
    fonte.setBold(true);
    m_titulo->setFont(fonte);
    m_resumo->setObjectName(QStringLiteral("textoResumo"));
    m_resumo->setTextFormat(Qt::RichText);
    m_resumo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(m_titulo);
    layout->addWidget(m_resumo, 1);
}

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
    if (!modelo || !modelo->PlanilhaAberta()) {
        m_titulo->setText(m_documento.title());
        m_resumo->setText(QString());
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
    const QString nome = texto(TextoNomeEmpreendimento).isEmpty() ? texto(TextoNomeModelo) : texto(TextoNomeEmpreendimento);
    m_titulo->setText(nome.isEmpty() ? QString::fromStdString(modelo->NomeArquivo()) : nome);
    QStringList endereco;
    for (int slot : {TextoLogradouro, TextoNumeroComplemento, TextoBairro, TextoCidade, TextoUF})
        if (!texto(slot).isEmpty())
            endereco << texto(slot);
    QString html = QStringLiteral("<table>");
    html += Linha(QStringLiteral("Arquivo"), QDir::toNativeSeparators(m_documento.pathName()));
    html += Linha(QStringLiteral("Modelo"), texto(TextoNomeModelo));
    html += Linha(QStringLiteral("Autor"), texto(TextoAutor));
    html += Linha(QStringLiteral("Endereço"), endereco.join(QStringLiteral(", ")));
    html += Linha(QStringLiteral("Tipo de estudo"), NomeTipoEstudo(p.TipoEstudo));
    html += Linha(QStringLiteral("Etapas"), QString::number(p.QtdEtapas));
    html += Linha(QStringLiteral("Data de referência do Estudo"), DataTexto(p.DataEstudo));
    html += Linha(QStringLiteral("Data de referência do Trabalho"), DataTexto(p.DataReferenciaObra));
    html += Linha(QStringLiteral("Resultados"), modelo->m_nCalculado != 0 ? QStringLiteral("calculados")
                                                                          : QStringLiteral("não calculados"));
    html += QStringLiteral("</table>");
    m_resumo->setText(html);
}
