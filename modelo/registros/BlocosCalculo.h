#pragma once

// Everything the model object's block, list and Monte Carlo operations exchange with their callers, for the model's
// own header.

#include "modelo/registros/BlocosDespesas.h"
#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/BlocosTerreno.h"
#include "modelo/registros/BlocosVendas.h"
#include "modelo/registros/CInsumoRecord.h"
#include "modelo/registros/CItemCUBRecord.h"
#include "modelo/registros/CItemForaCUBRecord.h"
#include "modelo/registros/CProdutoRecord.h"
#include "modelo/registros/MCVariavel.h"
#include "modelo/registros/TotaisEtapa.h"

struct InstantaneoModelo; // modelo/InstantaneoModelo.h
