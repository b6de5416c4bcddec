#pragma once

#include "plataforma/planilha/IGraficoPlanilha.h"

#include <memory>
#include <string>

class CPlanilha;
struct ModeloGrafico;

// The chart that IPlanilha::AdicionarGrafico returns. It and every object reached from it write into the
// chart's record, kept by the worksheet until the package is written; after the workbook is closed every call
// raises PonteiroInvalido.
class CGrafico final : public IGrafico {
public:
    CGrafico(std::shared_ptr<CPlanilha> planilha, std::shared_ptr<ModeloGrafico> grafico);

    std::shared_ptr<ISeriesGrafico> Series() override;
    std::shared_ptr<ITituloGrafico> Titulo() override;
    std::shared_ptr<IEixoGrafico> EixoCategorias(int indice) override;
    std::shared_ptr<IEixoGrafico> EixoValores(int indice) override;
    std::shared_ptr<IAreaGrafico> AreaGrafico() override;
    std::shared_ptr<IAreaPlotagem> AreaPlotagem() override;
    std::shared_ptr<ILegendaGrafico> Legenda() override;
    std::shared_ptr<IGrupoGrafico> Grupo(int grupo) override;
    std::shared_ptr<IOpcoesGrafico> Opcoes() override;

    // A range or cell reference as the report writes it ("'Plan'!$A$1:$A$9", a union separated by ";") in the
    // form a chart part stores ("('Plan'!$A$1,'Plan'!$B$1:$B$3)" for a union); references without a sheet name
    // point at `planilha`. Raises ArgumentoInvalido for anything that is not references.
    static std::string ReferenciaArquivo(std::string_view referencia, const std::string& planilha);

private:
    std::shared_ptr<CPlanilha> m_planilha;
    std::shared_ptr<ModeloGrafico> m_grafico;
};
