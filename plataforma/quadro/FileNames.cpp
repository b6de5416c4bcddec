/*
 * Turns the bytes of a file name from outside the program into text only when they decode as
 * UTF-8, and gives the sentence shown when they do not.
 */
#include "plataforma/quadro/FileNames.h"

#include <QStringDecoder>

namespace quadro {

std::optional<QString> pathFromBytes(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString texto = utf8(bytes);
    // Any invalid sequence sets hasError, and no partial text is returned.
    if (utf8.hasError()) return std::nullopt;
    return texto;
}

QString unreadableNameReason()
{
    return QStringLiteral("O nome do arquivo (ou de uma pasta do caminho) não pôde ser lido: não está codificado em "
                          "UTF-8.");
}

} // namespace quadro
