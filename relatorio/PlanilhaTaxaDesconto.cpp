/*
 * Writes the discount-rate worksheet: the stored method's number and name, the rate in use, the
 * rate each calculated method gives, then every input through a table of cells and member
 * pointers. The rates come from TaxaUtilizada called on a local copy; the inputs come from the
 * record as passed.
 */
#include "relatorio/PlanilhaTaxaDesconto.h"

#include "relatorio/EscritaCelulas.h"
#include "relatorio/TextosRelatorio.h"

#include "modelo/registros/LeituraCodigos.h"

#include <iterator>

namespace {

// The inputs as the worksheet lays them out, in writing order.
struct CampoTaxa {
    const char* celula;
    // A member pointer lets a single loop write every input; a new input needs only a row in
    // kCampos.
    double p_TaxaDesconto::*campo;
};

constexpr CampoTaxa kCampos[] = {
    {"H8", &p_TaxaDesconto::TaxaJustificada},
    {"H11", &p_TaxaDesconto::TaxaArbitrada},
    {"H15", &p_TaxaDesconto::TmaRemuneracao},
    {"H16", &p_TaxaDesconto::TmaRisco},
    {"H21", &p_TaxaDesconto::CapmLivreRisco},
    {"H22", &p_TaxaDesconto::CapmRetornoMercado},
    {"H23", &p_TaxaDesconto::CapmPremioInformado},
    {"H26", &p_TaxaDesconto::CapmBeta},
    {"H27", &p_TaxaDesconto::CapmRiscoPais},
    {"H29", &p_TaxaDesconto::CapmInflacao},
    {"H35", &p_TaxaDesconto::WaccCustoTerceiros},
    {"H36", &p_TaxaDesconto::WaccCustoProprio},
    {"H37", &p_TaxaDesconto::WaccPartTerceiros},
    {"H38", &p_TaxaDesconto::WaccPartProprio},
    {"H39", &p_TaxaDesconto::WaccAliquotaIR},
    {"I44", &p_TaxaDesconto::TdarLivreRisco},
    {"I45", &p_TaxaDesconto::TdarRiscosExogenos},
    {"G49", &p_TaxaDesconto::TdarValorEconomico},
    {"G50", &p_TaxaDesconto::TdarDesvioPadrao},
    {"D51", &p_TaxaDesconto::TdarQtdDesvios},
    {"H51", &p_TaxaDesconto::TdarTaxa},
    {"G59", &p_TaxaDesconto::CapmTdarValorEconomico},
    {"G60", &p_TaxaDesconto::CapmTdarDesvioPadrao},
    {"D61", &p_TaxaDesconto::CapmTdarQtdDesvios},
    {"H61", &p_TaxaDesconto::CapmTdarTaxa},
    {"I66", &p_TaxaDesconto::TdiLivreRisco},
    {"I67", &p_TaxaDesconto::TdiRiscosExogenos},
    {"I68", &p_TaxaDesconto::TdiTaxaCalculada},
    {"D72", &p_TaxaDesconto::MtirReinvestimento},
    {"H72", &p_TaxaDesconto::MtirFinanciamento},
};

// The rate of methods 2 to 7, whatever method is stored.
constexpr const char* kTaxaPorMetodo[] = {"H14", "H19", "H33", "H42", "H54", "H64"};
// kTaxaPorMetodo[k] holds method k + 2: H14 is method 2 and H64 method 7.
constexpr int kPrimeiroMetodoCalculado = 2;

} // namespace

void PreencherTaxaDesconto(IPlanilha& f, const p_TaxaDesconto& taxa)
{
    p_TaxaDesconto copia = taxa;
    const int metodo = copia.Metodo;
    // The stored method counts from 0 and the cell from 1; the sum is done in long long so the
    // largest int cannot overflow before InteiroSaturado brings it back to int.
    EscreverInteiro(f, "I4", InteiroSaturado(metodo + 1LL));
    // A method outside the name table is shown with the generic text.
    const bool conhecido = metodo >= 0 && metodo < static_cast<int>(std::size(kMetodoTaxaRelatorio));
    EscreverTexto(f, "G4", conhecido ? kMetodoTaxaRelatorio[metodo] : kMetodoTaxaRelatorioOutro);
    // The monthly rate the template derives beside this cell is the one the cash-flow worksheet's
    // NPV formula reads.
    EscreverReal(f, "H5", copia.TaxaUtilizada(-1));
    // All six method rates are written whatever method is stored.
    for (int k = 0; k < static_cast<int>(std::size(kTaxaPorMetodo)); ++k)
        EscreverReal(f, kTaxaPorMetodo[k], copia.TaxaUtilizada(kPrimeiroMetodoCalculado + k));
    // Inputs are read from the record itself, so they are the stored values.
    for (const CampoTaxa& c : kCampos) EscreverReal(f, c.celula, taxa.*c.campo);
    // 1 "Informado", 2 "Calculado": any mode other than 0 is calculated
    EscreverInteiro(f, "H25", ItemNaoZero(taxa.CapmModoPremio) + 1);
}
