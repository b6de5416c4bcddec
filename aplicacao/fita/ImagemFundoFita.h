#pragma once

// The ribbon's background art under the Office 2013 and 2016 looks: fourteen motifs drawn here in line work (no
// images shipped), in the tab row's caption colour, faint, fading out to the left so the tabs stay readable.

#include <QColor>
#include <QPixmap>

inline constexpr int kLarguraImagemFundo = 360;
inline constexpr int kAlturaImagemFundo = 30;

// Motif 1..14 ("Calligraphy" .. "Under Water"); a null picture for 0 and anything else.
QPixmap ImagemFundoFita(int fundo, const QColor& traco);
// Puts motif `fundo` on the ribbon's tab row, in the current ribbon colours (0: none).
void AplicarImagemFundo(int fundo);
