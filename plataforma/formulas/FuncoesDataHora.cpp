/*
 * The date and time functions of the formula language. Each builds a serial day, whose fraction is
 * the time of day, or reads parts back from one, converting through DataDeSerial and SerialDeData.
 * Date inputs and date results are kept within serials 0..kMaxSerial, and anything outside gives
 * #NUM!. The table at the end lists each function with its argument bounds, parameter names and
 * description, and FuncoesDataHora exposes it.
 */
#include "plataforma/formulas/DatasSeriais.h"
#include "plataforma/formulas/FuncoesComuns.h"

#include <cmath>
#include <set>

namespace {

// Serial days the date functions accept: up to 31 December 9999.
constexpr double kMaxSerial = 2958465;

// Parts of a date read from a serial day, or the error that stopped the reading.
struct Data {
    int ano = 0, mes = 0, dia = 0;
    ErroFormula erro = ErroFormula::Nenhum;
};

Data LerData(const ArgumentosFuncao& a, std::size_t i)
{
    const NumeroOuErro n = a.Numero(i);
    if (Falhou(n.erro)) return {0, 0, 0, n.erro};
    // Serials outside 0..kMaxSerial are #NUM!. The fraction, which is the time of day, is dropped
    // before the date is found.
    if (n.numero < 0 || n.numero > kMaxSerial) return {0, 0, 0, ErroFormula::Num};
    Data d;
    DataDeSerial(static_cast<int>(std::floor(n.numero)), d.ano, d.mes, d.dia);
    return d;
}

ValorFormula Serial(long long serial)
{
    // The range is checked once more because a day that overflows its month can carry a valid year
    // past 31 December 9999, or before serial 0 with a negative day.
    if (serial < 0 || serial > kMaxSerial) return Erro(ErroFormula::Num);
    return ValorFormula::Numero(static_cast<double>(serial));
}

// The serial day of a year, a month counted from any origin (13 is January of the next year, 0 December of the
// year before) and a day that may overflow the month.
ValorFormula SerialNormalizado(long long ano, long long mes, long long dia)
{
    // Months are counted from year 0 so that a month's overflow carries into the year. For 2024,
    // month 13 gives meses 24300, which is year 2025, month 1; month 0 gives year 2023, month 12.
    // The negative branch rounds toward minus infinity, as the positive one does.
    const long long meses = ano * 12 + (mes - 1);
    const long long a = meses >= 0 ? meses / 12 : -((-meses + 11) / 12);
    const int m = static_cast<int>(meses - a * 12) + 1;
    if (a < 1900 || a > 9999) return Erro(ErroFormula::Num);
    // The day is added to the first of the month, so day 0 is the last day of the month before and
    // day 32 of January is 1 February.
    return Serial(SerialDeData(static_cast<int>(a), m, 1) + dia - 1);
}

ValorFormula Date(const ArgumentosFuncao& a)
{
    NumeroOuErro n[3];
    for (std::size_t i = 0; i < 3; ++i) {
        n[i] = a.Numero(i);
        if (Falhou(n[i].erro)) return Erro(n[i].erro);
        // Bounding every argument before the casts keeps the month and day arithmetic in
        // SerialNormalizado within long long.
        if (std::fabs(n[i].numero) > 1e9) return Erro(ErroFormula::Num);
    }
    long long ano = static_cast<long long>(std::trunc(n[0].numero));
    // The year is truncated, and 0..1899 are read as offsets from 1900, so 24 gives 1924 and 1899
    // gives 3799.
    if (ano < 0 || ano > 9999) return Erro(ErroFormula::Num);
    if (ano < 1900) ano += 1900; // a two-digit year, as the 1900 system reads it
    return SerialNormalizado(ano, static_cast<long long>(std::trunc(n[1].numero)),
                             static_cast<long long>(std::trunc(n[2].numero)));
}

ValorFormula Year(const ArgumentosFuncao& a)
{
    const Data d = LerData(a, 0);
    return Falhou(d.erro) ? Erro(d.erro) : ValorFormula::Numero(d.ano);
}
ValorFormula Month(const ArgumentosFuncao& a)
{
    const Data d = LerData(a, 0);
    return Falhou(d.erro) ? Erro(d.erro) : ValorFormula::Numero(d.mes);
}
ValorFormula Day(const ArgumentosFuncao& a)
{
    const Data d = LerData(a, 0);
    return Falhou(d.erro) ? Erro(d.erro) : ValorFormula::Numero(d.dia);
}

ValorFormula Weekday(const ArgumentosFuncao& a)
{
    const NumeroOuErro n = a.Numero(0);
    if (Falhou(n.erro)) return Erro(n.erro);
    const NumeroOuErro tipo = a.Numero(1, 1.0);
    if (Falhou(tipo.erro)) return Erro(tipo.erro);
    if (n.numero < 0) return Erro(ErroFormula::Num);
    // Serial 1 counts as a Sunday, as the 1900 system has it.
    const long long domingo1 = (static_cast<long long>(std::floor(n.numero)) + 6) % 7 + 1; // Sunday 1 .. Saturday 7
    // Type 1 counts Sunday 1 .. Saturday 7, type 2 Monday 1 .. Sunday 7, and type 3 Monday 0 ..
    // Sunday 6. For domingo1 2 (a Monday), type 2 gives (2+5)%7+1 = 1 and type 3 gives 0. Serial 0
    // falls on a Saturday, and the type is truncated, so 2.9 acts as 2.
    switch (static_cast<int>(std::trunc(tipo.numero))) {
    case 1: return ValorFormula::Numero(static_cast<double>(domingo1));
    case 2: return ValorFormula::Numero(static_cast<double>((domingo1 + 5) % 7 + 1));
    case 3: return ValorFormula::Numero(static_cast<double>((domingo1 + 5) % 7));
    default: return Erro(ErroFormula::Num);
    }
}

ValorFormula MesesAdiante(const ArgumentosFuncao& a, bool fimDoMes)
{
    const Data d = LerData(a, 0);
    if (Falhou(d.erro)) return Erro(d.erro);
    const NumeroOuErro m = a.Numero(1);
    if (Falhou(m.erro)) return Erro(m.erro);
    // The month shift is bounded so the sum below stays small. A total before year 0 yields ano
    // -1, which the range check then refuses.
    if (std::fabs(m.numero) > 120000) return Erro(ErroFormula::Num);
    const long long meses = d.ano * 12LL + (d.mes - 1) + static_cast<long long>(std::trunc(m.numero));
    const long long ano = meses >= 0 ? meses / 12 : -1;
    if (ano < 1900 || ano > 9999) return Erro(ErroFormula::Num);
    const int mes = static_cast<int>(meses % 12) + 1;
    const int ultimo = DiasNoMes(static_cast<int>(ano), mes);
    // EDATE keeps the day but clamps it to the last day of the target month, so 31 January plus
    // one month gives the last day of February. EOMONTH always takes the last day.
    return Serial(SerialDeData(static_cast<int>(ano), mes, fimDoMes ? ultimo : std::min(d.dia, ultimo)));
}
ValorFormula EDate(const ArgumentosFuncao& a) { return MesesAdiante(a, false); }
ValorFormula EoMonth(const ArgumentosFuncao& a) { return MesesAdiante(a, true); }

ValorFormula Days(const ArgumentosFuncao& a)
{
    const NumeroOuErro fim = a.Numero(0), inicio = a.Numero(1);
    if (Falhou(fim.erro)) return Erro(fim.erro);
    if (Falhou(inicio.erro)) return Erro(inicio.erro);
    // The times of day are dropped from both dates. No range check is made, and an end before the
    // start gives a negative count.
    return ValorFormula::Numero(std::floor(fim.numero) - std::floor(inicio.numero));
}

// Seconds of the time of day, rounded to the nearest second.
struct Segundos {
    long long valor = 0;
    ErroFormula erro = ErroFormula::Nenhum;
};
Segundos LerSegundos(const ArgumentosFuncao& a)
{
    const NumeroOuErro n = a.Numero(0);
    if (Falhou(n.erro)) return {0, n.erro};
    if (n.numero < 0) return {0, ErroFormula::Num};
    const double fracao = n.numero - std::floor(n.numero);
    // The remainder wraps a fraction that rounds up to a whole day back to 0, so 0.999999999 reads
    // as 00:00:00 and not as hour 24.
    return {static_cast<long long>(std::llround(fracao * 86400.0)) % 86400};
}
ValorFormula Hour(const ArgumentosFuncao& a)
{
    const Segundos s = LerSegundos(a);
    return Falhou(s.erro) ? Erro(s.erro) : ValorFormula::Numero(static_cast<double>(s.valor / 3600));
}
ValorFormula Minute(const ArgumentosFuncao& a)
{
    const Segundos s = LerSegundos(a);
    // With 3725 seconds, Hour gives 1, Minute gives 3725 / 60 % 60 = 2, and Second gives 5.
    return Falhou(s.erro) ? Erro(s.erro) : ValorFormula::Numero(static_cast<double>(s.valor / 60 % 60));
}
ValorFormula Second(const ArgumentosFuncao& a)
{
    const Segundos s = LerSegundos(a);
    return Falhou(s.erro) ? Erro(s.erro) : ValorFormula::Numero(static_cast<double>(s.valor % 60));
}

ValorFormula Time(const ArgumentosFuncao& a)
{
    double partes[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const NumeroOuErro n = a.Numero(i);
        if (Falhou(n.erro)) return Erro(n.erro);
        // Each part is truncated, and only the total must be non-negative, so TIME(1;-30;0) is
        // half an hour.
        partes[i] = std::trunc(n.numero);
    }
    const double segundos = partes[0] * 3600 + partes[1] * 60 + partes[2];
    if (segundos < 0 || segundos > 1e12) return Erro(ErroFormula::Num);
    // Whole days are dropped, so TIME(25;0;0) gives 1/24.
    return ValorFormula::Numero(std::fmod(segundos, 86400.0) / 86400.0);
}

ValorFormula Now(const ArgumentosFuncao& a) { return ValorFormula::Numero(a.Contexto().Agora()); }
// TODAY is the context's clock with its time fraction dropped.
ValorFormula Today(const ArgumentosFuncao& a) { return ValorFormula::Numero(std::floor(a.Contexto().Agora())); }

// Monday to Friday from the first day to the last, both counted.
long long DiasUteis(long long de, long long ate)
{
    // Days are numbered as in WEEKDAY: serial 1 is a Sunday, since (1 + 6) % 7 is 0. Whole weeks
    // count five days each, and only the leftover days, at most six, are checked one by one. From
    // a Monday, 14 days give 10 and the loop does not run. The caller passes non-negative serials
    // with de <= ate.
    auto diaSemana = [](long long s) { return (s + 6) % 7; }; // 0 Sunday .. 6 Saturday
    const long long dias = ate - de + 1;
    long long n = dias / 7 * 5;
    for (long long s = de + dias / 7 * 7; s <= ate; ++s) {
        const long long d = diaSemana(s);
        if (d != 0 && d != 6) ++n;
    }
    return n;
}

ValorFormula NetworkDays(const ArgumentosFuncao& a)
{
    const NumeroOuErro x = a.Numero(0), y = a.Numero(1);
    if (Falhou(x.erro)) return Erro(x.erro);
    if (Falhou(y.erro)) return Erro(y.erro);
    if (x.numero < 0 || y.numero < 0 || x.numero > kMaxSerial || y.numero > kMaxSerial) return Erro(ErroFormula::Num);
    long long de = static_cast<long long>(std::floor(x.numero)), ate = static_cast<long long>(std::floor(y.numero));
    // Dates given in reverse are swapped and the count is returned negative, so NETWORKDAYS(b;a)
    // is minus NETWORKDAYS(a;b).
    const bool invertido = de > ate;
    if (invertido) std::swap(de, ate);
    long long n = DiasUteis(de, ate);
    if (!a.Omitido(2)) {
        // A set, so a holiday listed twice is subtracted once. Only numbers are taken, with their
        // time dropped. Other values are skipped, except an error, which is returned.
        std::set<long long> feriados;
        ErroFormula erro = ErroFormula::Nenhum;
        a.ParaCada(2, [&](const ValorFormula& v, bool) {
            if (v.EhErro()) {
                erro = v.erro;
                return false;
            }
            if (v.EhNumero()) feriados.insert(static_cast<long long>(std::floor(v.numero)));
            return true;
        });
        if (Falhou(erro)) return Erro(erro);
        for (long long f : feriados)
            if (f >= de && f <= ate && DiasUteis(f, f) == 1) --n;
    }
    return ValorFormula::Numero(static_cast<double>(invertido ? -n : n));
}

constexpr auto D = CategoriaFuncao::DataHora;
// Each entry gives the name, the category, the fewest and most arguments, the parameter names
// separated by "|", a description, and the function that computes it.
const FuncaoFormula kFuncoes[] = {
    {"DATE", D, 3, 3, "year|month|day", "Returns the serial number of a date.", Date},
    {"DAY", D, 1, 1, "serial_number", "Returns the day of the month, from 1 to 31.", Day},
    {"DAYS", D, 2, 2, "end_date|start_date", "Returns the number of days between two dates.", Days},
    {"EDATE", D, 2, 2, "start_date|months",
     "Returns the serial number of the date a number of months before or after a date.", EDate},
    {"EOMONTH", D, 2, 2, "start_date|months",
     "Returns the serial number of the last day of the month a number of months away.", EoMonth},
    {"HOUR", D, 1, 1, "serial_number", "Returns the hour, from 0 to 23.", Hour},
    {"MINUTE", D, 1, 1, "serial_number", "Returns the minute, from 0 to 59.", Minute},
    {"MONTH", D, 1, 1, "serial_number", "Returns the month, from 1 (January) to 12 (December).", Month},
    {"NETWORKDAYS", D, 2, 3, "start_date|end_date|holidays",
     "Returns the number of whole working days between two dates.", NetworkDays},
    {"NOW", D, 0, 0, "", "Returns the serial number of the current date and time.", Now},
    {"SECOND", D, 1, 1, "serial_number", "Returns the second, from 0 to 59.", Second},
    {"TIME", D, 3, 3, "hour|minute|second", "Returns the serial number of a time.", Time},
    {"TODAY", D, 0, 0, "", "Returns the serial number of today's date.", Today},
    {"WEEKDAY", D, 1, 2, "serial_number|return_type", "Returns the day of the week of a date.", Weekday},
    {"YEAR", D, 1, 1, "serial_number", "Returns the year of a date, from 1900 to 9999.", Year},
};

} // namespace

// The span points into this table, which lives for the whole program.
std::span<const FuncaoFormula> FuncoesDataHora() { return kFuncoes; }
