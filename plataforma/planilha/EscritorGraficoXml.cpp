/*
 * Turns one chart model into the XML of a DrawingML chart part, returned as a string.
 * EscreverGraficoXml writes the chart space in the order the chart schema sets: title, the plot
 * area with one plot per drawing style and axis side, the axes, the legend, then the chart area's
 * shape and text. Plotagem picks the series for each plot and hands each to Serie, which adds its
 * shape, markers, labels, trend lines and cell references. The small writers (Forma, Linha,
 * PropriedadesTexto and others) emit nothing when the model sets nothing, so the spreadsheet
 * program keeps its own defaults.
 */
#include "plataforma/planilha/EscritorGraficoXml.h"

#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/ModeloGrafico.h"

#include <cmath>

namespace {

// Axis ids of the chart: primary category and value axes, and the secondary pair when a series needs it.
constexpr std::uint64_t EixoCat = 50010, EixoVal = 50020, EixoCat2 = 50030, EixoVal2 = 50040;
// DrawingML lengths are in EMU, 12700 to a point: a 1.5 pt line is written as w="19050".
constexpr double EmuPorPonto = 12700.0;

// Writes an empty element whose only attribute is val, the form most chart settings take.
void Val(EscritorXml& xml, std::string_view elemento, std::string_view valor)
{
    xml.Abrir(elemento);
    xml.Atributo("val", valor);
    xml.FecharVazio();
}

void Val(EscritorXml& xml, std::string_view elemento, std::uint64_t valor)
{
    xml.Abrir(elemento);
    xml.Atributo("val", valor);
    xml.FecharVazio();
}

// Writes the low 24 bits of the colour as six upper-case hex digits, last digit first, so 0x1F4E79
// becomes "1F4E79".
void Rgb(EscritorXml& xml, std::uint32_t cor)
{
    static const char hexa[] = "0123456789ABCDEF";
    char texto[6];
    for (int i = 5; i >= 0; --i, cor >>= 4) texto[i] = hexa[cor & 0xF];
    xml.Seguro("<a:solidFill><a:srgbClr val=\"");
    xml.Seguro(std::string_view(texto, 6));
    xml.Seguro("\"/></a:solidFill>");
}

// Unknown codes, 1 among them, fall back to a solid line.
const char* Traco(int traco)
{
    switch (traco) {
    case 2: return "sysDot";
    case 3: return "dash";
    case 4: return "lgDash";
    case 5: return "dashDot";
    case 6: return "lgDashDot";
    case 7: return "sysDash";
    default: return "solid";
    }
}

// Writes nothing when the line sets nothing and no default colour is given, leaving the program's
// own outline.
void Linha(EscritorXml& xml, const LinhaGrafico& l, std::optional<std::uint32_t> corPadrao = {})
{
    if (!l.visivel && !l.cor && !l.largura && !l.traco && !corPadrao) return;
    xml.Seguro("<a:ln");
    // The width in points is rounded to whole EMU: 0.75 pt gives 9525.
    if (l.largura) xml.Atributo("w", static_cast<std::uint64_t>(std::lround(*l.largura * EmuPorPonto)));
    xml.Seguro(">");
    // A hidden line wins over any colour, and its dash is dropped below, since a line with no fill
    // has nothing to dash.
    if (l.visivel && !*l.visivel) {
        xml.Seguro("<a:noFill/>");
    } else if (l.cor || corPadrao) {
        Rgb(xml, l.cor ? *l.cor : *corPadrao);
    }
    if (l.traco && (!l.visivel || *l.visivel)) Val(xml, "a:prstDash", Traco(*l.traco));
    xml.Seguro("</a:ln>");
}

// Shape properties: the fill, then the outline. corPreenchimento fills a shape whose fill was not set (the
// colour a column series takes from its line).
void Forma(EscritorXml& xml, const LinhaGrafico& l, const PreenchimentoGrafico& p,
           const std::optional<std::uint32_t>* corPreenchimento = nullptr)
{
    // The fallback colour counts only when it is present and holds a value.
    const bool temPreenchimento = p.visivel.has_value() || p.cor.has_value() || (corPreenchimento && *corPreenchimento);
    const bool temLinha = l.visivel || l.cor || l.largura || l.traco;
    if (!temPreenchimento && !temLinha) return;
    xml.Seguro("<c:spPr>");
    // Fill precedence: hidden, then its own colour, then the fallback colour, then white when the
    // fill is only marked visible.
    if (p.visivel && !*p.visivel)
        xml.Seguro("<a:noFill/>");
    else if (p.cor)
        Rgb(xml, *p.cor);
    else if (corPreenchimento && *corPreenchimento)
        Rgb(xml, **corPreenchimento);
    else if (p.visivel)
        Rgb(xml, 0xFFFFFF);
    // Linha may still write nothing, leaving an <c:spPr> with the fill alone.
    Linha(xml, l);
    xml.Seguro("</c:spPr>");
}

// The size goes in hundredths of a point, so 10.5 pt becomes sz="1050"; the language attribute is
// only put on text runs.
void PropriedadesFonte(EscritorXml& xml, const char* elemento, const FonteGrafico& f, bool comLingua)
{
    xml.Abrir(elemento);
    if (comLingua) xml.Atributo("lang", "pt-BR");
    if (f.tamanho) xml.Atributo("sz", static_cast<std::uint64_t>(std::lround(*f.tamanho * 100)));
    if (f.negrito) xml.Atributo("b", *f.negrito ? "1" : "0");
    xml.FecharAbertura();
    if (f.cor) Rgb(xml, *f.cor);
    if (!f.nome.empty()) {
        xml.Abrir("a:latin");
        xml.Atributo("typeface", f.nome);
        xml.FecharVazio();
    }
    xml.Fechar(elemento);
}

void CorpoTexto(EscritorXml& xml, const TextoGrafico& t)
{
    xml.Seguro("<a:bodyPr");
    if (t.rotacao) {
        // DrawingML angles are in 60000ths of a degree, so a rotation of -45 becomes
        // rot="-2700000".
        const long rotacao = static_cast<long>(*t.rotacao) * 60000;
        xml.Seguro(" rot=\"");
        xml.Numero(static_cast<double>(rotacao));
        xml.Seguro("\" vert=\"horz\"");
    }
    xml.Seguro("/><a:lstStyle/>");
}

bool TemTexto(const TextoGrafico& t)
{
    // When nothing of the text is set, no <c:txPr> is written and the element keeps the program's
    // default text.
    return !t.fonte.nome.empty() || t.fonte.tamanho || t.fonte.cor || t.fonte.negrito || t.rotacao;
}

// <c:txPr>: the text properties of an element whose text the spreadsheet program makes (labels, legend).
void PropriedadesTexto(EscritorXml& xml, const TextoGrafico& t)
{
    if (!TemTexto(t)) return;
    xml.Seguro("<c:txPr>");
    CorpoTexto(xml, t);
    xml.Seguro("<a:p><a:pPr>");
    PropriedadesFonte(xml, "a:defRPr", t.fonte, false);
    xml.Seguro("</a:pPr><a:endParaRPr lang=\"pt-BR\"/></a:p></c:txPr>");
}

void FormatoNumero(EscritorXml& xml, const std::string& formato)
{
    if (formato.empty()) return;
    xml.Abrir("c:numFmt");
    xml.Atributo("formatCode", formato);
    xml.Atributo("sourceLinked", "0");
    xml.FecharVazio();
}

// Expects the title's text to be set; the caller writes a title only then.
void Titulo(EscritorXml& xml, const TituloGrafico& t)
{
    xml.Seguro("<c:title><c:tx><c:rich>");
    CorpoTexto(xml, t.estilo);
    xml.Seguro("<a:p><a:pPr>");
    PropriedadesFonte(xml, "a:defRPr", t.estilo.fonte, false);
    // The font goes both on the paragraph default and on the run that holds the title text.
    xml.Seguro("</a:pPr><a:r>");
    PropriedadesFonte(xml, "a:rPr", t.estilo.fonte, true);
    xml.ElementoTexto("a:t", *t.texto);
    xml.Seguro("</a:r></a:p></c:rich></c:tx><c:overlay val=\"0\"/>");
    Forma(xml, t.estilo.linha, t.estilo.preenchimento);
    xml.Seguro("</c:title>");
}

// An empty formula leaves out the whole element, the reference wrapper with it; the formula itself
// is escaped as text.
void Referencia(EscritorXml& xml, const char* elemento, const char* tipoRef, const std::string& f)
{
    if (f.empty()) return;
    xml.Seguro("<");
    xml.Seguro(elemento);
    xml.Seguro("><");
    xml.Seguro(tipoRef);
    xml.Seguro("><c:f>");
    xml.Texto(f);
    xml.Seguro("</c:f></");
    xml.Seguro(tipoRef);
    xml.Seguro("></");
    xml.Seguro(elemento);
    xml.Seguro(">");
}

const char* Simbolo(int simbolo)
{
    static const char* const nomes[] = {"square", "diamond", "triangle", "x", "star", "dot", "dash", "circle", "plus"};
    // Codes 1 to 9 map in order, so 8 gives "circle"; any other code gives "auto".
    return simbolo >= 1 && simbolo <= 9 ? nomes[simbolo - 1] : "auto";
}

void Marcador(EscritorXml& xml, const MarcadorGrafico& m)
{
    // With neither visibility nor symbol set, no marker element is written and the series keeps
    // its default markers.
    if (!m.visivel && !m.simbolo) return;
    xml.Seguro("<c:marker>");
    // A hidden marker writes only symbol "none"; its size and colours are then not written.
    if (m.visivel && !*m.visivel) {
        Val(xml, "c:symbol", "none");
    } else {
        Val(xml, "c:symbol", m.simbolo ? Simbolo(*m.simbolo) : "auto");
        if (m.tamanho) Val(xml, "c:size", static_cast<std::uint64_t>(*m.tamanho));
        if (m.corPreenchimento || m.corLinha) {
            xml.Seguro("<c:spPr>");
            if (m.corPreenchimento) Rgb(xml, *m.corPreenchimento);
            if (m.corLinha) {
                xml.Seguro("<a:ln>");
                Rgb(xml, *m.corLinha);
                xml.Seguro("</a:ln>");
            }
            xml.Seguro("</c:spPr>");
        }
    }
    xml.Seguro("</c:marker>");
}

// Codes not listed give nullptr, and then no label position is written.
const char* PosicaoRotulo(int posicao)
{
    switch (posicao) {
    case 1: return "ctr";
    case 2: return "inEnd";
    case 3: return "inBase";
    case 4: return "outEnd";
    case 9: return "bestFit";
    default: return nullptr;
    }
}

void Rotulos(EscritorXml& xml, const RotulosGrafico& r, bool pizza)
{
    // The content is a bit set, 1 when unset: 1 value, 2 series name, 4 category name, 16
    // percentage. A value of 5 shows value and category.
    const int conteudo = r.conteudo.value_or(1);
    xml.Seguro("<c:dLbls>");
    FormatoNumero(xml, r.estilo.formatoNumero);
    Forma(xml, r.estilo.linha, r.estilo.preenchimento);
    PropriedadesTexto(xml, r.estilo);
    if (r.posicao)
        if (const char* p = PosicaoRotulo(*r.posicao); p && (pizza || *r.posicao != 9)) Val(xml, "c:dLblPos", p);
    // Every show flag is written, in the order the schema sets, so nothing is left to the
    // program's defaults.
    Val(xml, "c:showLegendKey", "0");
    Val(xml, "c:showVal", conteudo & 1 ? "1" : "0");
    Val(xml, "c:showCatName", conteudo & 4 ? "1" : "0");
    Val(xml, "c:showSerName", conteudo & 2 ? "1" : "0");
    // Percentages are shown only on a pie, whatever the bit says.
    Val(xml, "c:showPercent", pizza && (conteudo & 16) ? "1" : "0");
    Val(xml, "c:showBubbleSize", "0");
    if (pizza) Val(xml, "c:showLeaderLines", "1");
    xml.Seguro("</c:dLbls>");
}

// Unknown types, 1 among them, give a linear trend line.
const char* TipoTendencia(int tipo)
{
    switch (tipo) {
    case 2: return "exp";
    case 3: return "log";
    case 4: return "poly";
    case 5: return "power";
    case 6: return "movingAvg";
    default: return "linear";
    }
}

void Tendencias(EscritorXml& xml, const GrupoGrafico* g)
{
    // A series with no group has no trend lines.
    if (!g) return;
    for (const auto& [s, t] : g->tendencias) {
        // An entry whose type is unset writes no trend line.
        if (!t.tipo) continue;
        xml.Seguro("<c:trendline>");
        if (t.linha.visivel || t.linha.cor || t.linha.largura || t.linha.traco) {
            xml.Seguro("<c:spPr>");
            Linha(xml, t.linha);
            xml.Seguro("</c:spPr>");
        }
        Val(xml, "c:trendlineType", TipoTendencia(*t.tipo));
        // A polynomial is always of order 2 and a moving average always has a period of 2.
        if (*t.tipo == 4) Val(xml, "c:order", std::uint64_t{2});
        if (*t.tipo == 6) Val(xml, "c:period", std::uint64_t{2});
        // Forecasts forward and backward are written for every type except the moving average.
        if (*t.tipo != 6) {
            xml.Seguro("<c:forward val=\"");
            xml.Numero(t.adiante);
            xml.Seguro("\"/><c:backward val=\"");
            xml.Numero(t.atras);
            xml.Seguro("\"/>");
        }
        Val(xml, "c:dispRSqr", t.r2 ? "1" : "0");
        Val(xml, "c:dispEq", t.equacao ? "1" : "0");
        // The label block is written only when the R² value or the equation is shown.
        if (t.r2 || t.equacao) {
            xml.Seguro("<c:trendlineLbl><c:numFmt formatCode=\"General\" sourceLinked=\"0\"/>");
            Forma(xml, t.rotulo.estilo.linha, t.rotulo.estilo.preenchimento);
            PropriedadesTexto(xml, t.rotulo.estilo);
            xml.Seguro("</c:trendlineLbl>");
        }
        xml.Seguro("</c:trendline>");
    }
}

enum class Desenho {
    Linha,
    Colunas,
    Pizza,
    Dispersao
};

// Series i is styled by the group keyed i + 1 in grafico.grupos; without one it takes only its
// references and the default look.
void Serie(EscritorXml& xml, const ModeloGrafico& grafico, std::size_t i, Desenho desenho)
{
    const SerieGrafico& serie = grafico.series[i];
    const auto achado = grafico.grupos.find(static_cast<int>(i + 1));
    const GrupoGrafico* g = achado == grafico.grupos.end() ? nullptr : &achado->second;
    xml.Seguro("<c:ser>");
    // The series index serves as both its idx and its drawing order.
    Val(xml, "c:idx", std::uint64_t{i});
    Val(xml, "c:order", std::uint64_t{i});
    Referencia(xml, "c:tx", "c:strRef", serie.nome);
    if (g) {
        // A column takes its line's colour as its fill, as the report styles every group by its line.
        Forma(xml, g->estilo.linha, g->estilo.preenchimento,
              desenho == Desenho::Colunas ? &g->estilo.linha.cor : nullptr);
        // Markers are written only for line and scatter series.
        if (desenho == Desenho::Linha || desenho == Desenho::Dispersao) Marcador(xml, g->estilo.marcador);
    }
    if (desenho == Desenho::Colunas) Val(xml, "c:invertIfNegative", "0");
    if (g && g->rotulos) Rotulos(xml, *g->rotulos, desenho == Desenho::Pizza);
    if (desenho != Desenho::Pizza) Tendencias(xml, g);
    // A scatter series takes its categories as numeric X values, while the other plots read them
    // as text categories.
    if (desenho == Desenho::Dispersao) {
        Referencia(xml, "c:xVal", "c:numRef", serie.categorias);
        Referencia(xml, "c:yVal", "c:numRef", serie.valores);
        Val(xml, "c:smooth", "0");
    } else {
        Referencia(xml, "c:cat", "c:strRef", serie.categorias);
        Referencia(xml, "c:val", "c:numRef", serie.valores);
        if (desenho == Desenho::Linha) Val(xml, "c:smooth", "0");
    }
    xml.Seguro("</c:ser>");
}

// A series without a group is on the primary axes.
bool Secundaria(const ModeloGrafico& grafico, std::size_t i)
{
    const auto g = grafico.grupos.find(static_cast<int>(i + 1));
    return g != grafico.grupos.end() && g->second.secundario;
}

// One plot of the chart (a line plot, a column plot...) with the series that belong to it.
template <typename Filtro>
bool Plotagem(EscritorXml& xml, const ModeloGrafico& grafico, Desenho desenho, bool secundario, Filtro pertence)
{
    // Gathers the series that pass the filter and sit on the requested axis side, in model order.
    std::vector<std::size_t> series;
    for (std::size_t i = 0; i < grafico.series.size(); ++i)
        if (pertence(i) && Secundaria(grafico, i) == secundario) series.push_back(i);
    // Returns false without writing anything, so the caller learns whether the secondary axes are
    // needed.
    if (series.empty()) return false;
    switch (desenho) {
    case Desenho::Linha: xml.Seguro("<c:lineChart><c:grouping val=\"standard\"/><c:varyColors val=\"0\"/>"); break;
    case Desenho::Colunas:
        xml.Seguro("<c:barChart><c:barDir val=\"col\"/><c:grouping val=\"clustered\"/><c:varyColors val=\"0\"/>");
        break;
    case Desenho::Pizza: xml.Seguro("<c:pieChart><c:varyColors val=\"1\"/>"); break;
    case Desenho::Dispersao:
        xml.Seguro("<c:scatterChart><c:scatterStyle val=\"lineMarker\"/><c:varyColors val=\"0\"/>");
        break;
    }
    for (std::size_t i : series) Serie(xml, grafico, i, desenho);
    switch (desenho) {
    case Desenho::Linha: Val(xml, "c:marker", "1"); break;
    case Desenho::Colunas: Val(xml, "c:gapWidth", std::uint64_t{150}); break;
    case Desenho::Pizza: Val(xml, "c:firstSliceAng", std::uint64_t{0}); break;
    case Desenho::Dispersao: break;
    }
    // A pie has no axes; every other plot names the category and value axis ids of its side, which
    // Eixo then writes.
    if (desenho != Desenho::Pizza) {
        Val(xml, "c:axId", secundario ? EixoCat2 : EixoCat);
        Val(xml, "c:axId", secundario ? EixoVal2 : EixoVal);
    }
    switch (desenho) {
    case Desenho::Linha: xml.Seguro("</c:lineChart>"); break;
    case Desenho::Colunas: xml.Seguro("</c:barChart>"); break;
    case Desenho::Pizza: xml.Seguro("</c:pieChart>"); break;
    case Desenho::Dispersao: xml.Seguro("</c:scatterChart>"); break;
    }
    return true;
}

const char* PosicaoRotulosEixo(int posicao)
{
    static const char* const nomes[] = {"nextTo", "low", "high", "none"};
    // The position is used directly as an index, with 0 for next to the axis.
    return nomes[posicao];
}

const char* Marca(int marca)
{
    static const char* const nomes[] = {"none", "in", "out", "cross"};
    return nomes[marca];
}

// An axis. `valores` makes a value axis; a scatter chart's X axis is one too. Limits are written only on value
// axes: category axes of month labels have no scale.
void Eixo(EscritorXml& xml, const EixoGrafico& e, bool valores, std::uint64_t id, std::uint64_t cruzado,
          const char* posicao, bool apagado, bool cruzaNoMaximo, bool grade)
{
    // The axis ids come in pairs: each axis gives its own id and crosses the other of its pair.
    xml.Seguro(valores ? "<c:valAx>" : "<c:catAx>");
    Val(xml, "c:axId", id);
    xml.Seguro("<c:scaling><c:orientation val=\"minMax\"/>");
    if (valores && e.maximo) {
        xml.Seguro("<c:max val=\"");
        xml.Numero(*e.maximo);
        xml.Seguro("\"/>");
    }
    if (valores && e.minimo) {
        xml.Seguro("<c:min val=\"");
        xml.Numero(*e.minimo);
        xml.Seguro("\"/>");
    }
    xml.Seguro("</c:scaling>");
    // An axis is deleted when the caller asks for it or when the model hides it.
    Val(xml, "c:delete", apagado || (e.visivel && !*e.visivel) ? "1" : "0");
    Val(xml, "c:axPos", posicao);
    if (grade) xml.Seguro("<c:majorGridlines/>");
    FormatoNumero(xml, e.rotulos.formatoNumero);
    // Defaults: tick marks outside (2) and labels next to the axis (0).
    Val(xml, "c:majorTickMark", Marca(e.marcaPrincipal.value_or(2)));
    Val(xml, "c:minorTickMark", "none");
    Val(xml, "c:tickLblPos", PosicaoRotulosEixo(e.posicaoRotulos.value_or(0)));
    Forma(xml, e.rotulos.linha, e.rotulos.preenchimento);
    PropriedadesTexto(xml, e.rotulos);
    Val(xml, "c:crossAx", cruzado);
    Val(xml, "c:crosses", cruzaNoMaximo ? "max" : "autoZero");
    if (valores) {
        Val(xml, "c:crossBetween", "between");
    } else {
        Val(xml, "c:auto", "1");
        Val(xml, "c:lblAlgn", "ctr");
        Val(xml, "c:lblOffset", std::uint64_t{100});
        Val(xml, "c:noMultiLvlLbl", "0");
    }
    xml.Seguro(valores ? "</c:valAx>" : "</c:catAx>");
}

} // namespace

// Builds the whole chart part into s and returns it.
std::string EscreverGraficoXml(const ModeloGrafico& grafico)
{
    std::string s;
    EscritorXml xml(s);
    xml.Declaracao();
    xml.Seguro("<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
               "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">");
    Val(xml, "c:roundedCorners", grafico.cantosArredondados.value_or(false) ? "1" : "0");
    xml.Seguro("<c:chart>");
    if (grafico.titulo.texto) Titulo(xml, grafico.titulo);
    // Without a title text the automatic title is marked deleted, so the program does not make one
    // up.
    Val(xml, "c:autoTitleDeleted", grafico.titulo.texto ? "0" : "1");
    xml.Seguro("<c:plotArea><c:layout/>");

    // Set when any plot on the secondary axes was written; only then are the secondary axes
    // written.
    bool secundario = false;
    switch (grafico.tipo) {
    case 4:
        // Columns for the first series, lines for the rest.
        Plotagem(xml, grafico, Desenho::Colunas, false, [](std::size_t i) { return i == 0; });
        Plotagem(xml, grafico, Desenho::Linha, false, [](std::size_t i) { return i > 0; });
        secundario = Plotagem(xml, grafico, Desenho::Colunas, true, [](std::size_t i) { return i == 0; });
        // The call is placed before || so this plot is always written, whatever the earlier
        // result.
        secundario = Plotagem(xml, grafico, Desenho::Linha, true, [](std::size_t i) { return i > 0; }) || secundario;
        break;
    // A pie is drawn as one plot over all the series.
    case 6: Plotagem(xml, grafico, Desenho::Pizza, false, [](std::size_t) { return true; }); break;
    case 11:
        Plotagem(xml, grafico, Desenho::Dispersao, false, [](std::size_t) { return true; });
        secundario = Plotagem(xml, grafico, Desenho::Dispersao, true, [](std::size_t) { return true; });
        break;
    default:
        Plotagem(xml, grafico, Desenho::Linha, false, [](std::size_t) { return true; });
        secundario = Plotagem(xml, grafico, Desenho::Linha, true, [](std::size_t) { return true; });
        break;
    }
    // A chart with no series at all still needs a plot for other programs to open it.
    if (grafico.series.empty()) {
        // The placeholder line plot gets the primary axis ids, so the axes written below have a
        // plot to belong to.
        if (grafico.tipo == 6)
            xml.Seguro("<c:pieChart><c:varyColors val=\"1\"/></c:pieChart>");
        else
            xml.Seguro("<c:lineChart><c:grouping val=\"standard\"/><c:varyColors val=\"0\"/>");
        if (grafico.tipo != 6) {
            Val(xml, "c:axId", EixoCat);
            Val(xml, "c:axId", EixoVal);
            xml.Seguro("</c:lineChart>");
        }
    }
    if (grafico.tipo != 6) {
        const bool dispersao = grafico.tipo == 11;
        // True when there are no series or at least one is not on the secondary axes; otherwise
        // the primary axes are still written but marked deleted.
        const bool primariaUsada = grafico.series.empty() || [&] {
            for (std::size_t i = 0; i < grafico.series.size(); ++i)
                if (!Secundaria(grafico, i)) return true;
            return false;
        }();
        // A scatter chart's X axis is written as a value axis. Only the primary value axis carries
        // grid lines.
        Eixo(xml, grafico.eixosCategorias[0], dispersao, EixoCat, EixoVal, "b", !primariaUsada, false, false);
        Eixo(xml, grafico.eixosValores[0], true, EixoVal, EixoCat, "l", !primariaUsada, false, true);
        if (secundario) {
            // The secondary category axis is always deleted; its value axis sits on the right and
            // crosses at the maximum.
            Eixo(xml, grafico.eixosCategorias[1], dispersao, EixoCat2, EixoVal2, "b", true, false, false);
            Eixo(xml, grafico.eixosValores[1], true, EixoVal2, EixoCat2, "r", false, true, false);
        }
    }
    Forma(xml, grafico.areaPlotagem.linha, grafico.areaPlotagem.preenchimento);
    xml.Seguro("</c:plotArea>");
    // The legend is shown unless the model hides it, and always at the bottom.
    if (grafico.legendaVisivel.value_or(true)) {
        xml.Seguro("<c:legend><c:legendPos val=\"b\"/><c:overlay val=\"0\"/>");
        Forma(xml, grafico.legenda.linha, grafico.legenda.preenchimento);
        PropriedadesTexto(xml, grafico.legenda);
        xml.Seguro("</c:legend>");
    }
    xml.Seguro("<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart>");
    // The chart area's shape and text follow </c:chart> inside the chart space.
    Forma(xml, grafico.areaGrafico.linha, grafico.areaGrafico.preenchimento);
    PropriedadesTexto(xml, grafico.areaGrafico);
    xml.Seguro("</c:chartSpace>");
    return s;
}
