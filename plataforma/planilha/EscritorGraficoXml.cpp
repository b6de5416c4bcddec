#include "plataforma/planilha/EscritorGraficoXml.h"

#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/ModeloGrafico.h"

std::string EscreverGraficoXml(const ModeloGrafico&)
{
    std::string s;
    EscritorXml xml(s);
    xml.Declaracao();
    xml.Seguro("<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"/>");
    return s;
}
