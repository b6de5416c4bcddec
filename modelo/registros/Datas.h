#pragma once

// Serial days of the spreadsheet 1900 date system: 1 = 1 January 1900, with the fictitious 29 February 1900 kept
// as day 60 so that a date cell of the model file reads as the same date in any spreadsheet program.

#include <string>

struct DiaMesAno {
    int Dia = 0;
    int Mes = 0;
    int Ano = 0;

    bool operator==(const DiaMesAno&) const = default;
};

int DataParaSerial(int dia, int mes, int ano);
void SerialParaData(int serial, int& dia, int& mes, int& ano);
DiaMesAno SerialParaDiaMesAno(int serial);
// Days from the first date to the second; negative when the second is earlier.
int DiasEntreDatas(const DiaMesAno& primeira, const DiaMesAno& segunda);
// "jan".."dez" for 1..12, an empty text otherwise.
std::string NomeMesAbreviado(int mes);
// The label of a monthly row: "mar-2025" for month `mes` counted from the month of the study date (month 0); the
// label of December is followed by January of the next year. A study date that is not a number counts from 1900.
std::string RotuloMesEstudo(double dataEstudo, int mes);
// The local calendar date of now (the budget date of a new model is the user's today, not UTC's).
DiaMesAno DataLocalHoje();
