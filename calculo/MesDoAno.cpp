#include "calculo/MesDoAno.h"

#include "calculo/SeriesObras.h"
#include "modelo/registros/Datas.h"

#include <algorithm>

int ParcelasNoAno(int parcelas) { return std::clamp(parcelas, 0, 12); }

bool MesNaJanelaAnual(int mes, int primeiroMes, int parcelas)
{
    // Reduced modulo 12 before subtracting, so that no first month a file can hold overflows.
    const int distancia = ((mes % 12 - primeiroMes % 12) % 12 + 12) % 12;
    return distancia < ParcelasNoAno(parcelas);
}

int MesDoAnoDaLinha(int mesInicial, int linha) { return ((mesInicial - 1 + linha) % 12 + 12) % 12 + 1; }

int MesDoAnoDaData(double serial)
{
    if (!DataSerialValida(serial)) return 1;
    return SerialParaDiaMesAno(static_cast<int>(serial)).Mes;
}
