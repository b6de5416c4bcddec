#pragma once

// Month-of-year windows of the annual fees (IPTU, FORO and the like): a fee paid in `parcelas` monthly payments
// from calendar month `primeiroMes` runs on past December into the next year, and a year never holds more than
// 12 payments, so a year's payments always add up to the annual amount.

// Payments actually charged in a year: `parcelas` limited to 0..12.
int ParcelasNoAno(int parcelas);

// Whether calendar month `mes` (1..12) is one of the year's payment months.
bool MesNaJanelaAnual(int mes, int primeiroMes, int parcelas);

// Calendar month (1..12) of row `linha` of a monthly series whose row 0 is calendar month `mesInicial`.
int MesDoAnoDaLinha(int mesInicial, int linha);

// Calendar month (1..12) of a serial day; 1 for a serial day that names no date.
int MesDoAnoDaData(double serial);

// MesNaJanelaAnual for the twelve months of the year worked out once, for loops that ask it of every month of a
// series: the answer for any month number is the table's for its month of the year.
class JanelaAnual {
public:
    JanelaAnual(int primeiroMes, int parcelas) : m_PrimeiroMes(primeiroMes), m_Parcelas(parcelas)
    {
        for (int mes = 1; mes <= 12; ++mes) m_Contem[mes - 1] = MesNaJanelaAnual(mes, primeiroMes, parcelas);
    }
    bool Contem(int mes) const
    {
        return mes >= 1 && mes <= 12 ? m_Contem[mes - 1] : MesNaJanelaAnual(mes, m_PrimeiroMes, m_Parcelas);
    }

private:
    int m_PrimeiroMes;
    int m_Parcelas;
    bool m_Contem[12] = {};
};
