/*
 * Builds the two-page wizard from CNovoModelo and CNovoEstudoEmpImob over one record and paints
 * its header logo and side watermark. After the wizard is accepted, Gravar copies the pages'
 * answers into the record. It fills only the output text slots that are still null. It writes the
 * dates when the model is new or the date was changed, the typology only when one is chosen, and
 * the stage count only for a new model. Each call also sets the record's texts-changed and
 * header-changed flags.
 */
#include "editor/assistente/CWizardEmpImob.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/PinturaPredios.h"
#include "editor/TextosEditor.h"
#include "editor/assistente/CNovoEstudoEmpImob.h"
#include "editor/assistente/CNovoModelo.h"
#include "editor/assistente/DatasAssistente.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Paints the 164 by 420 watermark: a sky grading from dark blue to white at the bottom, a sun,
// four buildings standing on the ground line at y 330, and dashed lines over the 90-pixel plot
// below it.
QPixmap CWizardEmpImob::ImagemLateral()
{
    QPixmap img(164, 420);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ceu(0, 0, 0, img.height());
    ceu.setColorAt(0, kCorCeuEscuro);
    ceu.setColorAt(0.75, kCorCeuClaro);
    ceu.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), ceu);
    // Sun, skyline, the plot of land in front.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 102));
    p.drawEllipse(QPointF(118, 90), 18, 18);
    const double chao = 330;
    PintarPredio(p, QRectF(8, 200, 40, chao - 200), QColor(54, 96, 146));
    PintarPredio(p, QRectF(44, 150, 44, chao - 150), QColor(41, 74, 115));
    PintarPredio(p, QRectF(86, 230, 34, chao - 230), QColor(70, 110, 160));
    PintarPredio(p, QRectF(116, 180, 40, chao - 180), QColor(48, 84, 128));
    p.setBrush(kCorTerra);
    p.drawRect(QRectF(0, chao, img.width(), img.height() - chao));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
    // Lines start every 36 pixels from x 20 and slant 14 pixels left as they go down; the first
    // runs from (20, 338) to (6, 412).
    for (double x = 20; x < img.width(); x += 36) p.drawLine(QPointF(x, chao + 8), QPointF(x - 14, img.height() - 8));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSizeF(13);
    p.setFont(f);
    // The name in bold 13-point white, centred in a 28-pixel band near the top.
    p.drawText(QRectF(0, 16, img.width(), 28), Qt::AlignCenter, QStringLiteral("Montivel"));
    return img;
}

// Paints a 56-pixel round logo on a transparent background: two buildings on a strip of ground
// inside a light-sky circle.
QPixmap CWizardEmpImob::ImagemCabecalho()
{
    QPixmap img(56, 56);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kCorCeuClaro);
    // Inset by one pixel so the antialiased edge is not cut off at the pixmap border.
    p.drawEllipse(img.rect().adjusted(1, 1, -1, -1));
    PintarPredio(p, QRectF(12, 14, 20, 32), kCorCeuEscuro);
    PintarPredio(p, QRectF(30, 24, 15, 22), QColor(70, 110, 160));
    p.setBrush(kCorTerra);
    p.drawRect(QRectF(8, 45, 40, 4));
    return img;
}

CWizardEmpImob::CWizardEmpImob(int modo, const p_Propriedades& registro, const QDate& hoje,
                               quadro::IMessageService& mensagens, QWidget* pai)
    : QWizard(pai), m_modo(modo), m_pagina1(new CNovoModelo(modo, registro, hoje, this)),
      m_pagina2(new CNovoEstudoEmpImob(modo, registro, mensagens, this))
{
    setObjectName(QStringLiteral("CWizardEmpImob"));
    setWindowTitle(Texto(kTituloAssistente));
    setWizardStyle(QWizard::ModernStyle);
    // Keeps the Back button on the first page, where this option would otherwise hide it.
    setOption(QWizard::NoBackButtonOnStartPage, false);
    setPixmap(QWizard::LogoPixmap, ImagemCabecalho());
    // Set on the first page only, so the second page shows no watermark.
    m_pagina1->setPixmap(QWizard::WatermarkPixmap, ImagemLateral());
    addPage(m_pagina1);
    addPage(m_pagina2);

    setButtonText(QWizard::BackButton, Texto("< Voltar"));
    setButtonText(QWizard::NextButton, Texto("Avançar >"));
    setButtonText(QWizard::FinishButton, Texto("Concluir"));
    setButtonText(QWizard::CancelButton, Texto("Cancelar"));
    // Object names let each button be found by name, for example by a runner that drives the
    // wizard with no person at the screen.
    button(QWizard::BackButton)->setObjectName(QStringLiteral("botaoVoltar"));
    button(QWizard::NextButton)->setObjectName(QStringLiteral("botaoAvancar"));
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("botaoConcluir"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("botaoCancelar"));
    resize(620, 470);
}

void CWizardEmpImob::Gravar(p_Propriedades& p) const
{
    const bool propriedades = m_modo == kModoPropriedades;
    // Set on every call, even when no slot ends up written.
    p.TextosAlterados = 1;
    // Author, model name and information come from page 1; any other slot comes from page 2.
    for (int slot = 0; slot < kQtdTextosModelo; ++slot) {
        QString texto;
        switch (slot) {
        case TextoAutor: texto = m_pagina1->Autor(); break;
        case TextoNomeModelo: texto = m_pagina1->NomeModelo(); break;
        case TextoInfoComplementar: texto = m_pagina1->Informacoes(); break;
        default: texto = m_pagina2->TextoDoSlot(slot); break;
        }
        TextoLargo& saida = p.TextosSaida[static_cast<std::size_t>(slot)];
        // A slot the caller already filled is the caller's; null means "unchanged", so a text the user emptied
        // comes back empty but not null, and the model stores the change.
        if (!saida.Nulo()) continue;
        // An empty answer is written only in mode 2 when the slot had stored text; a new model's
        // blank field, or a slot stored empty and left empty, stays null.
        const bool esvaziado = propriedades && !p.TextosEntrada[static_cast<std::size_t>(slot)].Vazio();
        if (!texto.isEmpty() || esvaziado) saida = TextoLargo(texto.toStdWString());
    }

    p.CabecalhoAlterado = 1;
    // For example, in mode 2 a stored serial the picker showed as today stays as stored unless the
    // user picks another date.
    if (!propriedades || m_pagina1->DataEstudoAlterada()) p.DataEstudo = SerialDeData(m_pagina1->DataEstudo());
    if (!propriedades || m_pagina1->DataTrabalhoAlterada())
        p.DataReferenciaObra = SerialDeData(m_pagina1->DataTrabalho());
    // Always written, since TipoEstudo already returns the stored kind when no radio is checked.
    p.TipoEstudo = m_pagina1->TipoEstudo();
    // A -1 means a stored code outside the list that the user did not replace, so the stored code
    // stays.
    if (m_pagina2->Tipologia() >= 0) p.Tipologia = m_pagina2->Tipologia();
    // In mode 2 the spin is disabled, so its count never overwrites the open model's.
    if (!propriedades) p.QtdEtapas = m_pagina2->QtdEtapas();
}
