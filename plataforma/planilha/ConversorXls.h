#pragma once

#include <string>
#include <string_view>

// The .xls bytes of an .xlsx package, converted by LibreOffice headless in a private temporary folder (its own
// profile too, so that it never meets a running office). Raises ErroPlanilha(NaoSuportado) when LibreOffice is
// not installed and EscritaFalhou when the conversion fails.
std::string ConverterParaXls(const std::string& xlsx);

// True when LibreOffice's soffice can be found on PATH.
bool ConversorXlsDisponivel();
