/*
 * Applies colours and a font to a QLabel. Configurar puts the text and back colours into the
 * label's palette. Unless every font argument is at its default, it also edits a font kept between
 * calls and sets that font on the label. ConfigurarValor and ConfigurarStatus call Configurar with
 * fixed Verdana settings and the label's current window-text and button colours.
 */
#include "calculo/dialogos/CRotuloCor.h"

#include <QLabel>
#include <QPalette>

void CRotuloCor::CriarFonte()
{
    // The font is copied from the label only once. Later calls keep editing that copy, even when
    // they pass a different label.
    if (!m_fonte && m_controle) m_fonte = m_controle->font();
}

void CRotuloCor::Configurar(QLabel* controle, const QColor& corTexto, const QColor& corFundo, const QString& face,
                            double tamanhoPontos, bool negrito, bool italico, bool riscado, bool sublinhado,
                            int conjuntoCaracteres)
{
    m_controle = controle;
    m_corTexto = corTexto;
    m_corFundo = corFundo;
    if (!controle) return;
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::WindowText, corTexto);
    paleta.setColor(QPalette::Window, corFundo);
    controle->setPalette(paleta);
    // All defaults, with character set 1, mean a colours-only call. ConfigurarValor and
    // ConfigurarStatus pass 0, so they always reach the font part.
    if (face.isEmpty() && tamanhoPontos == 0.0 && !negrito && !italico && !riscado && !sublinhado &&
        conjuntoCaracteres == 1)
        return;

    CriarFonte();
    QFont& fonte = *m_fonte;
    // A family name longer than 32 characters is cut to 32.
    if (!face.isEmpty()) fonte.setFamily(face.left(32));
    if (tamanhoPontos > 0.0) fonte.setPointSizeF(tamanhoPontos);
    // Bold is only ever set here, never cleared: a false negrito leaves the weight as it was.
    // Italic, underline and strike-out follow their arguments on every call.
    if (negrito) fonte.setWeight(QFont::Bold);
    fonte.setItalic(italico);
    fonte.setUnderline(sublinhado);
    fonte.setStrikeOut(riscado);
    controle->setFont(fonte);
    controle->update();
}

void CRotuloCor::ConfigurarValor(QLabel* controle)
{
    // A null label still goes through Configurar with a default palette's colours, which records
    // them and returns before touching any widget.
    const QPalette paleta = controle ? controle->palette() : QPalette();
    Configurar(controle, paleta.color(QPalette::WindowText), paleta.color(QPalette::Button), "Verdana", 8.75, true,
               false, false, false, 0);
}

void CRotuloCor::ConfigurarStatus(QLabel* controle)
{
    const QPalette paleta = controle ? controle->palette() : QPalette();
    Configurar(controle, paleta.color(QPalette::WindowText), paleta.color(QPalette::Button), "Verdana", 8.25, false,
               false, false, false, 0);
}
