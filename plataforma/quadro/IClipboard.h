#pragma once

#include <QString>

class QMimeData;

namespace quadro {

// The system clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void setText(const QString& text) = 0;
    // Takes ownership of `data` (several formats at once: text, HTML, images).
    virtual void setMimeData(QMimeData* data) = 0;
    virtual QString text() const = 0;
    // Null when the clipboard is empty; owned by the clipboard.
    virtual const QMimeData* mimeData() const = 0;
};

} // namespace quadro
