#include "plataforma/planilha/RenderizadorPdf.h"

#include "plataforma/planilha/ErroPlanilha.h"

std::string RenderizarPdf(const CPlanilha&, const PacoteModelo*)
{
    throw ErroPlanilha(StatusPlanilha::NaoSuportado, "IPastaTrabalho", "PDF ainda não é gravado");
}
