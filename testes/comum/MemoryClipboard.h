#pragma once

#include "plataforma/quadro/IClipboard.h"

#include <QMimeData>
#include <memory>

namespace quadro {

// Test double of the clipboard, private to the test (the system clipboard is shared by every process).
class MemoryClipboard : public IClipboard {
public:
    void setText(const QString& text) override
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        m_data = std::move(data);
    }
    void setMimeData(QMimeData* data) override { m_data.reset(data); }
    QString text() const override { return m_data ? m_data->text() : QString(); }
    const QMimeData* mimeData() const override { return m_data.get(); }

private:
    std::unique_ptr<QMimeData> m_data;
};

} // namespace quadro
