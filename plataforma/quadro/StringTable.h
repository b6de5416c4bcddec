#pragma once

#include <QChar>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

namespace quadro {

// Texts keyed by number, as the ribbon and the command controls take them. A command's text holds the screen-tip
// description, a line feed and the caption ("Criar um novo modelo\nNovo"); a text without a line feed is the caption
// alone. "&" marks the access key of a caption and "&&" is a literal ampersand (the same convention as QAction).
class StringTable {
public:
    void set(int id, const QString& text);
    void add(std::initializer_list<std::pair<int, const char*>> entries); // UTF-8 literals

    bool contains(int id) const { return m_texts.contains(id); }
    QString text(int id) const { return m_texts.value(id); }
    QString caption(int id) const { return captionOf(text(id)); }
    QString description(int id) const { return descriptionOf(text(id)); }

    static QString captionOf(const QString& text);
    static QString descriptionOf(const QString& text);
    // "Salvar && Envia&r" -> "Salvar & Enviar".
    static QString withoutAccessKey(const QString& caption);
    // "Op&ções" -> 'ç'; a null QChar when there is none.
    static QChar accessKey(const QString& caption);

private:
    QHash<int, QString> m_texts;
};

} // namespace quadro
