#pragma once

// Gives a label its own font (face, size in points, bold, italic, strike-out, underline) and keeps a text colour and
// a back colour for it. The font starts as a copy of the label's own on first use, so a second call builds on what
// the first one left (a bold label stays bold unless a later call changes the weight).

#include <QColor>
#include <QFont>
#include <QPointer>

#include <optional>

#include <QLabel>

class CRotuloCor {
public:
    CRotuloCor() = default;

    // face empty, size 0, no flags and character set 1 change only the colours. The character set of the original
    // platform has no meaning for Qt's Unicode fonts and is accepted and ignored.
    void Configurar(QLabel* controle, const QColor& corTexto, const QColor& corFundo, const QString& face = {},
                    double tamanhoPontos = 0.0, bool negrito = false, bool italico = false, bool riscado = false,
                    bool sublinhado = false, int conjuntoCaracteres = 1);

    // The usual look of the calculation dialogs: Verdana 8.75 pt bold for values and titles, 8.25 pt regular for a
    // status line, in the window's own colours.
    void ConfigurarValor(QLabel* controle);
    void ConfigurarStatus(QLabel* controle);

    QLabel* Controle() const { return m_controle; }
    const QColor& CorTexto() const { return m_corTexto; }
    const QColor& CorFundo() const { return m_corFundo; }

private:
    void CriarFonte();

    QPointer<QLabel> m_controle;
    std::optional<QFont> m_fonte;
    QColor m_corTexto = Qt::black;
    QColor m_corFundo = Qt::white;
};
