#include "plataforma/planilha/ConversorXls.h"

#include "plataforma/planilha/ErroPlanilha.h"

std::string ConverterParaXls(const std::string&)
{
    throw ErroPlanilha(StatusPlanilha::NaoSuportado, "IPastaTrabalho", ".xls ainda não é gravado");
}

bool ConversorXlsDisponivel() { return false; }
