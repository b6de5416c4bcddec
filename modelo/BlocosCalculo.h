#pragma once

// Everything the model object's block, list and Monte Carlo operations exchange with their callers, for the model's
// own header.

#include "modelo/BlocosDespesas.h"
#include "modelo/BlocosObras.h"
#include "modelo/BlocosTerreno.h"
#include "modelo/BlocosVendas.h"
#include "modelo/CInsumoRecord.h"
#include "modelo/CItemCUBRecord.h"
#include "modelo/CItemForaCUBRecord.h"
#include "modelo/CProdutoRecord.h"
#include "modelo/MCVariavel.h"
#include "modelo/TotaisEtapa.h"

struct InstantaneoModelo; // modelo/InstantaneoModelo.h
