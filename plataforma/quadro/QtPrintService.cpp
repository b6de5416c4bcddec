/*
 * Keeps one high-resolution QPrinter for the life of the service and hands it to all three
 * dialogs, so choices made in any of them carry over to the next print, preview or set-up.
 */
#include "plataforma/quadro/QtPrintService.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quadro {

QtPrintService::QtPrintService() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrintService::~QtPrintService() = default;

bool QtPrintService::print(QWidget* parent, const Painter& paint)
{
    QPrintDialog dlg(m_printer.get(), parent);
    dlg.setObjectName(QStringLiteral("dialogoImprimir"));
    dlg.setWindowTitle(QStringLiteral("Imprimir"));
    if (dlg.exec() != QDialog::Accepted) return false;
    // The caller paints only after the print dialog is accepted, onto the printer as that dialog
    // configured it.
    paint(*m_printer);
    return true;
}

bool QtPrintService::preview(QWidget* parent, const Painter& paint)
{
    QPrintPreviewDialog dlg(m_printer.get(), parent);
    dlg.setObjectName(QStringLiteral("dialogoVisualizarImpressao"));
    dlg.setWindowTitle(QStringLiteral("Visualizar Impressão"));
    // The preview may ask for pages more than once, e.g. after a layout change; paint is held by
    // reference, which stays valid because exec() blocks until the dialog closes.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&paint](QPrinter* p) { paint(*p); });
    return dlg.exec() == QDialog::Accepted;
}

bool QtPrintService::setup(QWidget* parent)
{
    QPageSetupDialog dlg(m_printer.get(), parent);
    dlg.setObjectName(QStringLiteral("dialogoConfigurarImpressora"));
    dlg.setWindowTitle(QStringLiteral("Configurar Impressora"));
    return dlg.exec() == QDialog::Accepted;
}

} // namespace quadro
