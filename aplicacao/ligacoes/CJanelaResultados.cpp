/*
 * Creates the results view with a factory that reads the model only when the factory is called.
 */
#include "aplicacao/ligacoes/CJanelaResultados.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "resultados/CFonteResultadosModelo.h"
#include "resultados/CResultadosView.h"

#include <QPointer>

quadro::View* CJanelaResultados::CriarVista(CMontivelDoc& documento)
{
    // The QPointer turns null if the document is destroyed first, so a late call returns no
    // source. There is also no source while the model has no open spreadsheet.
    QPointer<CMontivelDoc> doc(&documento);
    return new CResultadosView(documento, documento.TipoResultado(), [doc]() -> std::unique_ptr<IFonteResultados> {
        CModeloEmpImob* modelo = doc ? doc->Modelo() : nullptr;
        if (!modelo || !modelo->PlanilhaAberta()) return nullptr;
        return std::make_unique<CFonteResultadosModelo>(*modelo);
    });
}
