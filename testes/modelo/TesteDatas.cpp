// Serial days of the 1900 date system against std::chrono's proleptic Gregorian calendar, which knows nothing of
// the fictitious 29 February 1900: serials after 60 are days since 30 December 1899, serials before it days
// since 31 December 1899.

#include "modelo/registros/Datas.h"

#include "FusoTemporario.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

constexpr int kSerialFicticio = 60;
constexpr int kUltimoSerial = 2958465;  // 31 December 9999, the last date a spreadsheet shows
constexpr int kPrimeiroSerial = -36522; // 1 January 1800

DiaMesAno DataChrono(int serial)
{
    const sys_days origem =
        serial > kSerialFicticio ? sys_days{1899y / December / 30} : sys_days{1899y / December / 31};
    const year_month_day ymd{origem + days{serial}};
    return {static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(ymd.year())};
}

TEST(Datas, CasosNomeados)
{
    struct Caso {
        int dia, mes, ano, serial;
    };
    const Caso casos[] = {
        {1, 1, 1900, 1},   {27, 2, 1900, 58},  {28, 2, 1900, 59},   {29, 2, 1900, 60},    {1, 3, 1900, 61},
        {31, 12, 1899, 0}, {30, 12, 1899, -1}, {1, 1, 2000, 36526}, {29, 2, 2000, 36585}, {31, 12, 9999, kUltimoSerial},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.dia << "/" << c.mes << "/" << c.ano);
        EXPECT_EQ(DataParaSerial(c.dia, c.mes, c.ano), c.serial);
        EXPECT_EQ(SerialParaDiaMesAno(c.serial), (DiaMesAno{c.dia, c.mes, c.ano}));
    }
}

// Every day from 1 January 1800 to 31 December 9999, both directions, against the calendar arithmetic of chrono.
TEST(Datas, TodoOIntervaloContraChrono)
{
    int falhas = 0;
    for (int serial = kPrimeiroSerial; serial <= kUltimoSerial && falhas < 10; ++serial) {
        const DiaMesAno esperado = serial == kSerialFicticio ? DiaMesAno{29, 2, 1900} : DataChrono(serial);
        const DiaMesAno obtido = SerialParaDiaMesAno(serial);
        const int ida = DataParaSerial(esperado.Dia, esperado.Mes, esperado.Ano);
        if (obtido != esperado || ida != serial) {
            ++falhas;
            ADD_FAILURE() << "serial " << serial << ": esperado " << esperado.Dia << "/" << esperado.Mes << "/"
                          << esperado.Ano << ", obtido " << obtido.Dia << "/" << obtido.Mes << "/" << obtido.Ano
                          << ", volta " << ida;
        }
    }
}

TEST(Datas, DiasEntreDatas)
{
    struct Caso {
        DiaMesAno de, ate;
        int dias;
    };
    const Caso casos[] = {
        {{28, 2, 2000}, {1, 3, 2000}, 2},  {{28, 2, 2001}, {1, 3, 2001}, 1},  {{1, 1, 2000}, {1, 1, 2001}, 366},
        {{1, 3, 1900}, {1, 3, 1901}, 365}, {{15, 6, 2024}, {15, 6, 2024}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.de.Dia << "/" << c.de.Mes << "/" << c.de.Ano);
        EXPECT_EQ(DiasEntreDatas(c.de, c.ate), c.dias);
        EXPECT_EQ(DiasEntreDatas(c.ate, c.de), -c.dias);
    }
    // Real calendar days between real dates (the count knows no 29 February 1900), across the whole range.
    for (int a = kPrimeiroSerial; a <= kUltimoSerial; a += 9973) {
        for (int b = a; b <= kUltimoSerial; b += 104729) {
            if (a == kSerialFicticio || b == kSerialFicticio) continue;
            const auto da = DataChrono(a), db = DataChrono(b);
            const auto esperado =
                (sys_days{year{da.Ano} / da.Mes / da.Dia} - sys_days{year{db.Ano} / db.Mes / db.Dia}).count();
            ASSERT_EQ(DiasEntreDatas(db, da), esperado) << a << " " << b;
        }
    }
}

TEST(Datas, NomeMesAbreviado)
{
    const char* nomes[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NomeMesAbreviado(m), nomes[m - 1]);
    EXPECT_EQ(NomeMesAbreviado(0), "");
    EXPECT_EQ(NomeMesAbreviado(13), "");
    EXPECT_EQ(NomeMesAbreviado(-1), "");
}

// Today is the user's calendar day, not UTC's: in zones 14 hours ahead and 12 hours behind UTC the dates differ
// from each other at every hour, so a UTC date would fail one of the two.
TEST(Datas, HojeEhADataLocal)
{
    const FusoTemporario restaurar(std::getenv("TZ"));
    struct Fuso {
        const char* tz;
        hours deslocamento;
    };
    for (const Fuso& f : {Fuso{"Etc/GMT-14", hours{14}}, Fuso{"Etc/GMT+12", hours{-12}}}) {
        SCOPED_TRACE(f.tz);
        FusoTemporario::Trocar(f.tz);
        const auto antes = year_month_day{floor<days>(system_clock::now() + f.deslocamento)};
        const DiaMesAno hoje = DataLocalHoje();
        const auto depois = year_month_day{floor<days>(system_clock::now() + f.deslocamento)};
        const DiaMesAno a{static_cast<int>(static_cast<unsigned>(antes.day())),
                          static_cast<int>(static_cast<unsigned>(antes.month())), static_cast<int>(antes.year())};
        const DiaMesAno d{static_cast<int>(static_cast<unsigned>(depois.day())),
                          static_cast<int>(static_cast<unsigned>(depois.month())), static_cast<int>(depois.year())};
        EXPECT_TRUE(hoje == a || hoje == d) << hoje.Dia << "/" << hoje.Mes << "/" << hoje.Ano;
    }
}

} // namespace
