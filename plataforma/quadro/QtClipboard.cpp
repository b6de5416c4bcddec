/*
 * Forwards each call to the application's QClipboard from QGuiApplication::clipboard(), so it
 * works only while a QGuiApplication exists.
 */
#include "plataforma/quadro/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quadro {

void QtClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// QClipboard takes ownership of data here.
void QtClipboard::setMimeData(QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); }

QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }

const QMimeData* QtClipboard::mimeData() const { return QGuiApplication::clipboard()->mimeData(); }

} // namespace quadro
