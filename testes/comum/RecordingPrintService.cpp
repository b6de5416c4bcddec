/*
 * Each call is counted first; print paints only when accepted, preview paints either way and then
 * reports the accept flag, and setup only counts.
 */
#include "testes/comum/RecordingPrintService.h"

#include <QPrinter>

namespace quadro {

void RecordingPrintService::paintToFile(const Painter& paint)
{
    // With no output file set, nothing is painted and no printer is made.
    if (m_output.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_output);
    paint(printer);
}

bool RecordingPrintService::print(QWidget*, const Painter& paint)
{
    ++m_prints;
    if (!m_accept) return false;
    paintToFile(paint);
    return true;
}

bool RecordingPrintService::preview(QWidget*, const Painter& paint)
{
    ++m_previews;
    paintToFile(paint);
    return m_accept;
}

bool RecordingPrintService::setup(QWidget*)
{
    ++m_setups;
    return m_accept;
}

} // namespace quadro
