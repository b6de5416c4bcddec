/*
 * Converts between calendar dates and serial days of the 1900 system through a day count since 1
 * January 1970. That count is offset so that 31 December 1899 is serial 0. From 1 March 1900 on,
 * every serial is shifted up one to make room for the fictitious 29 February 1900.
 */
#include "plataforma/formulas/DatasSeriais.h"

namespace {

// Days from 1 January 1970 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DiasCivis(long long y, int m, int d)
{
    // January and February count as months of the year before, so that a leap day falls at the end
    // of a counting year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long anoEra = y - era * 400;
    const long long diaAno = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long diaEra = anoEra * 365 + anoEra / 4 - anoEra / 100 + diaAno;
    return era * 146097 + diaEra - 719468;
}

void CivilDeDias(long long z, int& ano, int& mes, int& dia)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long diaEra = z - era * 146097;
    const long long anoEra = (diaEra - diaEra / 1460 + diaEra / 36524 - diaEra / 146096) / 365;
    const long long diaAno = diaEra - (365 * anoEra + anoEra / 4 - anoEra / 100);
    const long long mp = (5 * diaAno + 2) / 153;
    dia = static_cast<int>(diaAno - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    ano = static_cast<int>(anoEra + era * 400 + (mes <= 2));
}

// The day count of serial 0, so that 1 January 1900 comes out as serial 1.
const long long kBase = DiasCivis(1899, 12, 31);

} // namespace

int SerialDeData(int ano, int mes, int dia)
{
    long long serial = DiasCivis(ano, mes, dia) - kBase;
    // Example: 1 March 1900 is 60 days past kBase and becomes 61, while 28 February 1900 stays 59.
    if (serial >= 60) ++serial; // the day after 28 February 1900 is the fictitious 29th
    return static_cast<int>(serial);
}

void DataDeSerial(int serial, int& ano, int& mes, int& dia)
{
    if (serial == 60) {
        ano = 1900;
        mes = 2;
        dia = 29;
        return;
    }
    if (serial == 0) {
        ano = 1900;
        mes = 1;
        dia = 0;
        return;
    }
    // Serials past 60 lose the fictitious day again: serial 61 maps to kBase + 60, which is 1
    // March 1900.
    CivilDeDias(kBase + serial - (serial > 60 ? 1 : 0), ano, mes, dia);
}

int DiasNoMes(int ano, int mes)
{
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // mes is taken to be 1-12. Gregorian leap years: 1900 gives 28 days here, even though the
    // serial system counts a 29 February 1900.
    if (mes == 2 && ((ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0)) return 29;
    return dias[(mes - 1) % 12];
}
