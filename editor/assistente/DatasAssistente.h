#pragma once

// Calendar dates of the wizard's pickers and the serial days of the model, with no time of day in between (a
// local midnight would move the day for users east or west of UTC).

#include "modelo/registros/Datas.h"

#include <QDate>

// The date of a serial day; an invalid date for a serial no calendar has (before 1900, the fictitious
// 29 February 1900, past 9999).
inline QDate DataDeSerial(double serial)
{
    if (!(serial >= 1 && serial <= 2958465)) return {};
    const DiaMesAno d = SerialParaDiaMesAno(static_cast<int>(serial));
    return QDate(d.Ano, d.Mes, d.Dia);
}

inline int SerialDeData(const QDate& data) { return DataParaSerial(data.day(), data.month(), data.year()); }

inline QDate DataDe(const DiaMesAno& d) { return QDate(d.Ano, d.Mes, d.Dia); }
