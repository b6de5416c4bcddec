// The fuzz build's stand-in for the Qt PDF renderer: the reader under test never reaches it.
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/RenderizadorPdf.h"

std::string RenderizarPdf(const CPlanilha&, const PacoteModelo*, const std::vector<NomeDefinido>&)
{
    throw ErroPlanilha(StatusPlanilha::NaoSuportado, "IPastaTrabalho", "PDF fora do alvo de fuzz");
}
