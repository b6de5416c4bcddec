#pragma once

#include "plataforma/quadro/IPrintService.h"

#include <QString>

namespace quadro {

// Test double of printing: no dialog. print() and preview() paint into a PDF file when an output file is set (so a
// test can check that pages come out), and count the calls; `accept` decides what the user "answers".
class RecordingPrintService : public IPrintService {
public:
    bool print(QWidget* parent, const Painter& paint) override;
    bool preview(QWidget* parent, const Painter& paint) override;
    bool setup(QWidget* parent) override;

    void setAccept(bool accept) { m_accept = accept; }
    void setOutputFile(const QString& pdf) { m_output = pdf; }

    int prints() const { return m_prints; }
    int previews() const { return m_previews; }
    int setups() const { return m_setups; }

private:
    void paintToFile(const Painter& paint);
    bool m_accept = true;
    QString m_output;
    int m_prints = 0;
    int m_previews = 0;
    int m_setups = 0;
};

} // namespace quadro
