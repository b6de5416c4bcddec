/*
 * Converts between day, month and year and the serial days of the spreadsheet 1900 system, counts
 * days between dates and builds month labels for study rows. Both conversions go through one
 * Julian-day-number formula and keep serial 60 for the fictitious 29 February 1900 by shifting
 * every earlier date down by one. DiasEntreDatas uses its own Gregorian day count instead.
 */
#include "modelo/registros/Datas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace {

constexpr int kSerialBissextoFicticio = 60; // 29 February 1900, a day that never was

} // namespace

int DataParaSerial(int dia, int mes, int ano)
{
    // The formula has no 29 February 1900 and would give this date 61, the serial of 1 March.
    if (dia == 29 && mes == 2 && ano == 1900) return kSerialBissextoFicticio;
    // Fliegel-Van Flandern Julian day number, without its final constant; C++ division truncates toward zero as
    // the formula expects.
    const int a = (mes - 14) / 12;
    const long long k = (1461LL * (ano + 4800 + a)) / 4 + (367LL * (mes - 2 - 12 * a)) / 12 -
                        (3LL * ((ano + 4900 + a) / 100)) / 4 + dia;
    const long long n = k - 2447094;
    // The formula gives 28/2/1900 the value 60 (k = 2447154), so every date up to it moves down
    // one to leave 60 free: 28/2/1900 gives 59 and 1/3/1900 gives 61.
    return static_cast<int>(n <= kSerialBissextoFicticio ? n - 1 : n);
}

void SerialParaData(int serial, int& dia, int& mes, int& ano)
{
    if (serial == kSerialBissextoFicticio) {
        dia = 29;
        mes = 2;
        ano = 1900;
        return;
    }
    // Serials below 60 get back the day DataParaSerial took from them, so 59 comes back as 28
    // February 1900.
    long long l = static_cast<long long>(serial) + 2483588 + (serial < kSerialBissextoFicticio ? 1 : 0);
    const long long k = (4 * l) / 146097;
    l = l - (146097 * k + 3) / 4;
    const long long i = (4000 * (l + 1)) / 1461001;
    l = l - (1461 * i) / 4 + 31;
    const long long j = (80 * l) / 2447;
    dia = static_cast<int>(l - (2447 * j) / 80);
    l = j / 11;
    mes = static_cast<int>(j + 2 - 12 * l);
    ano = static_cast<int>(100 * (k - 49) + i + l);
}

DiaMesAno SerialParaDiaMesAno(int serial)
{
    DiaMesAno d;
    SerialParaData(serial, d.Dia, d.Mes, d.Ano);
    return d;
}

namespace {

long long ContagemDias(const DiaMesAno& d)
{
    static constexpr std::array<int, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long long n = 365LL * d.Ano + d.Dia;
    for (int m = 1; m < d.Mes && m <= 12; ++m) n += kDiasMes[m - 1];
    // Leap days come in only through the year count: January and February still belong to the year before.
    const long long y = d.Mes <= 2 ? d.Ano - 1 : d.Ano;
    // Only differences of this count mean anything. For example, 28/2/2024 counts leap days
    // through 2023 and 1/3/2024 through 2024, which is one more, so DiasEntreDatas gives 2.
    return n + y / 4 - y / 100 + y / 400;
}

} // namespace

int DiasEntreDatas(const DiaMesAno& primeira, const DiaMesAno& segunda)
{
    return static_cast<int>(ContagemDias(segunda) - ContagemDias(primeira));
}

std::string NomeMesAbreviado(int mes)
{
    static constexpr std::array<const char*, 12> kNomes = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                           "jul", "ago", "set", "out", "nov", "dez"};
    if (mes < 1 || mes > 12) return {};
    return kNomes[mes - 1];
}

std::string RotuloMesEstudo(double dataEstudo, int mes)
{
    // A NaN or infinite date reads as serial 0, and the clamp keeps the cast to int in range.
    const double inteiro = std::isfinite(dataEstudo) ? std::clamp(std::floor(dataEstudo), -1e9, 1e9) : 0.0;
    const DiaMesAno d = SerialParaDiaMesAno(static_cast<int>(inteiro));
    const long long total = (d.Mes - 1) + static_cast<long long>(mes);
    // This is floor division, so a negative offset reaches earlier years. A study in March (index
    // 2) with mes = -3 gives total -1, anos -1 and month 12, which is "dez" of the year before.
    const long long anos = total >= 0 ? total / 12 : -((11 - total) / 12);
    return NomeMesAbreviado(static_cast<int>(total - 12 * anos + 1)) + "-" + std::to_string(d.Ano + anos);
}

DiaMesAno DataLocalHoje()
{
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    // tm_mon counts from 0 and tm_year from 1900.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}
