/*
 * Declares the IClipboard implementation backed by Qt's application-wide clipboard.
 */
#pragma once

#include "plataforma/quadro/IClipboard.h"

namespace quadro {

class QtClipboard : public IClipboard {
public:
    void setText(const QString& text) override;
    void setMimeData(QMimeData* data) override;
    QString text() const override;
    const QMimeData* mimeData() const override;
};

} // namespace quadro
