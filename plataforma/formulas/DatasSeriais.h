#pragma once

// Serial days of the 1900 date system that the model's dates use: 1 = 1 January 1900, 60 = the fictitious
// 29 February 1900, 61 = 1 March 1900. The model keeps its own date functions; the formula engine sits below
// the model and cannot use them, so the date functions of formulas do their calendar arithmetic here.

// Day, month and year of a calendar date (proleptic Gregorian), month and day already normalised.
int SerialDeData(int ano, int mes, int dia);
// The calendar date of a serial day (its whole part); serial 60 gives 29 February 1900, serial 0 gives
// 0 January 1900 as spreadsheets show it.
void DataDeSerial(int serial, int& ano, int& mes, int& dia);
// Days in a month of a year.
int DiasNoMes(int ano, int mes);
