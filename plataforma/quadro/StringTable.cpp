/*
 * Holds texts by number and takes them apart on demand: one pair of functions splits a stored text
 * at its first line feed, and the other pair reads the "&" markers of a caption.
 */
#include "plataforma/quadro/StringTable.h"

namespace quadro {

// Replaces any text already stored under the id.
void StringTable::set(int id, const QString& text) { m_texts.insert(id, text); }

void StringTable::add(std::initializer_list<std::pair<int, const char*>> entries)
{
    for (const auto& [id, text] : entries) m_texts.insert(id, QString::fromUtf8(text));
}

QString StringTable::captionOf(const QString& text)
{
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    // Only the first line feed splits: "a\nb\nc" gives the caption "b\nc" and the description "a".
    return nl < 0 ? text : text.mid(nl + 1);
}

QString StringTable::descriptionOf(const QString& text)
{
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    return nl < 0 ? QString() : text.left(nl);
}

QString StringTable::withoutAccessKey(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            // A lone "&" is dropped, even one at the very end of the caption.
            continue;
        }
        out += caption[i];
    }
    return out;
}

QChar StringTable::accessKey(const QString& caption)
{
    // Stops one short of the end, so a trailing "&" yields no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1];
    }
    return {};
}

} // namespace quadro
