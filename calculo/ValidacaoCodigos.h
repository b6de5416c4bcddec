#pragma once
// The whole numbers of a study that choose how it is calculated (codes: the schedule kind, the sales distribution,
// the price choices, the amortisation systems, the release of the production financing, the ISS-QN form, the swap
// kinds, the land-fee modes) or how many items it has (the lists' and the loans' counts), and the tax dialog's
// months, held to their kinds (modelo/registros/LimitesCampos.h) before a calculation. A file written by another
// program may hold any number in these cells: a schedule kind of 7 would be calculated as no schedule at all, and a
// count of 3,5e9 reads as the largest int. A code is checked where a run reads it, by its reading
// (modelo/registros/LeituraCodigos.h): the yes/no codes read as "exactly 1" and the list codes are held to their
// lists; those read as zero or not zero take any value. The development data's other figures (terms, months,
// shares) are held to their domains through its cell map (FigurasForaDoDominio), where codes have none.

#include "calculo/Validacao.h"

struct InstantaneoModelo;

// The first stored code or count outside its kind, stage by stage (its lists' counts, sales, receivables, swap,
// works, production financing), then the land, its payment and financing, the loans and the taxes. The message
// names where the field is, the field as its page shows it, the value and the range the field takes.
ResultadoValidacao ValidarCodigos(const InstantaneoModelo& modelo);
