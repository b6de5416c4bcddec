#pragma once

#include <functional>
#include <string>
#include <string_view>

// The .xls bytes of an .xlsx package, converted by LibreOffice headless in a private temporary folder (its own
// profile too, so that it never meets a running office). Raises ErroPlanilha(NaoSuportado) when LibreOffice is
// not installed and EscritaFalhou when the conversion fails. While LibreOffice works (tens of seconds for a
// report), `aoEsperar` is called about every 50 ms on the calling thread; what it raises ends the conversion.
std::string ConverterParaXls(const std::string& xlsx, const std::function<void()>& aoEsperar = {});

// The file URL of an absolute path, every byte but the unreserved ones and "/" percent-encoded.
std::string UrlDeArquivo(const std::string& caminho);

// Nothing the conversion starts outlives the program: LibreOffice runs in a process group of its own under a small
// guardian process that kills that group and removes the private folder (the report and the profile) when the
// conversion ends, fails, times out, or the program itself ends, even killed.

// True when LibreOffice's soffice can be found on PATH.
bool ConversorXlsDisponivel();
