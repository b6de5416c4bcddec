#pragma once
// A text stored where a calculation reads a number. The engine reads it as 0: a product's quantity of 0 or a list of
// no rows would be calculated without a word, and a 0 outside the field's range would be refused as a 0 the file does
// not hold. The cells the readers found holding a text (InstantaneoModelo::TextosEmNumeros) are held to the same reach
// as the figures' domains: a text is refused where a figure outside its domain would be, by the rules that say what
// the study reads (calculo/FigurasLidas.h), and kept as stored where the study does not read it.

#include "calculo/Validacao.h"

struct CampoPropriedades;
struct InstantaneoModelo;
struct p_Propriedades;

// Whether the runs of the study read the development-data field `campo` at `elemento` when its cell holds a text. A
// text reads as 0, and a switch of 0 turns off the very fields that would say it is read: a whole number is read
// where the study would read it at 0 or at 1.
bool TextoLido(const p_Propriedades& propriedades, const CampoPropriedades& campo, int elemento);

// The development-data field as its page shows it: the caption of a figure (CampoPropriedades::rotulo) or of a choice
// or switch; null for a cell no page shows.
const char* RotuloCampoPropriedades(const CampoPropriedades& campo);

// The first text that the study's runs read where a number belongs, named by where it lies, its field and the text
// as stored, and how many more there are; valid when there is none. The development data's texts are looked at only
// with `propriedades`, as the domains of its figures are.
ResultadoValidacao ValidarTextosEmNumeros(const InstantaneoModelo& modelo, const p_Propriedades* propriedades);
