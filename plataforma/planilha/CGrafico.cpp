/*
 * Maps the numbered-property chart interfaces onto the fields of a ModeloGrafico record. CGrafico
 * hands out small handle objects. Each holds an Alvo (the worksheet and the chart record, both
 * shared) and a raw pointer to the part of the record it edits. Handles make further handles down
 * the tree: a text gives a font, an orientation and a format, and a format gives a line, a fill
 * and a marker. Every handle method first calls the worksheet's Verificar, then checks its
 * argument and stores it, raising ErroPlanilha(ArgumentoInvalido) when the value is out of range.
 * Series references pass through ReferenciaArquivo, which turns them into file form tied to the
 * worksheet.
 */
#include "plataforma/planilha/CGrafico.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/DialetoFormula.h"
#include "plataforma/planilha/ModeloGrafico.h"
#include "plataforma/planilha/ReferenciasFormula.h"

#include <cmath>

// The numbered properties and what this engine makes of them in the chart part. Those marked "dropped" have no
// counterpart in DrawingML that the report's charts need; they are accepted and leave nothing in the file.
//
//   IEixoGrafico     8   axis shown (0 hidden, else shown)
//                    12  tick-label position: 0 next to the axis, 1 low, 2 high, 3 none
//                    14  major tick marks: 0 none, 1 inside, 2 outside, 3 across
//                    16  dropped (label alignment of a category axis)
//                    21  kept as the base unit of a date axis (1 days, 2 months, 3 years), but the report's
//                        category axes hold month labels as texts, so it is not written
//   IEscalaEixo      28, 30  dropped (crossing and automatic-scale switches)
//   IFonteGrafico    12  bold (0 no, else yes)
//   IOrientacaoTexto 8, 10  dropped (text direction modes; DefinirRotacao gives the angle)
//   ILinhaGrafico    8   1 no line, 2 solid line
//                    10  dash: 1 solid, 2 dot, 3 dash, 4 long dash, 5 dash-dot, 6 long dash-dot, 7 system dash
//                    14  weight, in steps of 0.75 point
//   IPreenchimentoGrafico 8  1 no fill, 2 solid fill
//   ICorPreenchimento 8  dropped (the colour's kind; DefinirCor gives the colour)
//   IMarcadorGrafico 8   1 no marker, 2 markers shown
//                    10  symbol: 1 square, 2 diamond, 3 triangle, 4 x, 5 star, 6 dot, 7 dash, 8 circle, 9 plus
//                    16  size in points
//                    12, 14  fill and line colour, RRGGBB
//   ILegendaGrafico  7   legend shown (0 hidden)
//   IGrupoGrafico    10  the group's series on the secondary value axis (0 no, else yes)
//   IRotulosDados    10  what labels show, flags: 1 value, 2 series name, 4 category, 16 percentage
//                    12  position: 1 centre, 2 inside end, 3 inside base, 4 outside end, 9 best fit
//   ISerieFormato    8   trend line: 1 linear, 2 exponential, 3 logarithmic, 4 polynomial, 5 power, 6 moving average
//                    21, 23  show the trend line's equation, its R squared (0 no, else yes)
//                    15, 17  (doubles) forecast forward and backward, in category units
//   IOpcoesGrafico   34  rounded corners of the chart area (0 no, else yes)

namespace {

// Passed to every ErroPlanilha raised in this file, so each error names IGrafico whichever nested
// object raised it.
const char* const Interface = "IGrafico";

// Every rejected value in this file ends here. The checks run before the store, so a rejected call
// leaves the record as it was.
[[noreturn]] void Invalido(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface, detalhe);
}

// A number outside the table above raises instead of being ignored. Numbers the table marks as
// dropped are accepted explicitly by their own objects, not here.
void NumeroDesconhecido(const char* objeto, int numero)
{
    Invalido(std::string(objeto) + ": propriedade " + std::to_string(numero) + " desconhecida");
}

// Accepts 0 to 0xFFFFFF inclusive, so 0x1F4E79 passes while -1 and 0x1000000 raise; negatives are
// refused before the cast, so the unsigned result never wraps.
std::uint32_t Cor(std::int32_t rgb)
{
    if (rgb < 0 || rgb > 0xFFFFFF) Invalido("cor inválida: " + std::to_string(rgb));
    return static_cast<std::uint32_t>(rgb);
}

// Both bounds are inclusive. The value comes back unchanged so callers can check and assign in one
// expression: Faixa(3, 1, 7, ...) gives 3, while Faixa(8, 1, 7, ...) raises.
int Faixa(int valor, int minimo, int maximo, const char* o_que)
{
    if (valor < minimo || valor > maximo) Invalido(std::string(o_que) + " inválido: " + std::to_string(valor));
    return valor;
}

// Rejects NaN and both infinities; any finite value, negative or zero included, passes.
double Finito(double valor, const char* o_que)
{
    if (!std::isfinite(valor)) Invalido(std::string(o_que) + " não é um número finito");
    return valor;
}

// What every chart object holds: the chart record it writes into, kept alive, and the worksheet, whose closing
// ends the object.
struct Alvo {
    // Besides the worksheet's check, it supplies the internal name that series references are
    // qualified with.
    std::shared_ptr<CPlanilha> planilha;
    // Shared ownership keeps the chart record alive while any handle that points into it exists.
    std::shared_ptr<ModeloGrafico> grafico;
    // Called first by every handle method, before its argument is checked or stored, so whatever
    // the worksheet's check raises comes before any write.
    void Verificar() const { planilha->Verificar(); }
};

class CFonte final : public IFonteGrafico {
public:
    CFonte(Alvo a, FonteGrafico* f) : m_a(std::move(a)), m_f(f) {}
    void DefinirNome(std::string_view nome) override
    {
        m_a.Verificar();
        // Names must be 1 to 255 characters; the view is copied into the record.
        if (nome.empty() || nome.size() > 255) Invalido("nome de fonte inválido");
        m_f->nome = nome;
    }
    void DefinirTamanho(double pontos) override
    {
        m_a.Verificar();
        // Written as a negated range so that NaN, which fails every comparison, is rejected too:
        // 0.5 and 401 raise, 10.5 passes.
        if (!(pontos >= 1.0 && pontos <= 400.0)) Invalido("tamanho de fonte inválido");
        m_f->tamanho = pontos;
    }
    void DefinirCor(std::int32_t rgb) override
    {
        m_a.Verificar();
        m_f->cor = Cor(rgb);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        // Only property 12, bold, is known. Any nonzero value counts as bold, so 700 gives true.
        if (numero != 12) NumeroDesconhecido("IFonteGrafico", numero);
        m_f->negrito = valor != 0;
    }

private:
    Alvo m_a;
    FonteGrafico* m_f;
};

class COrientacao final : public IOrientacaoTexto {
public:
    COrientacao(Alvo a, TextoGrafico* t) : m_a(std::move(a)), m_t(t) {}
    void DefinirRotacao(int graus) override
    {
        m_a.Verificar();
        // The angle must be within -90 to 90 degrees inclusive, so 45 passes and 120 raises.
        m_t->rotacao = Faixa(graus, -90, 90, "ângulo");
    }
    void DefinirPropriedade(int numero, int) override
    {
        m_a.Verificar();
        // Properties 8 and 10 are accepted and their values discarded, as the table says; the
        // angle comes only from DefinirRotacao.
        if (numero != 8 && numero != 10) NumeroDesconhecido("IOrientacaoTexto", numero);
    }

private:
    Alvo m_a;
    TextoGrafico* m_t;
};

class CLinha final : public ILinhaGrafico {
public:
    CLinha(Alvo a, LinhaGrafico* l) : m_a(std::move(a)), m_l(l) {}
    void DefinirCor(std::int32_t rgb) override
    {
        m_a.Verificar();
        m_l->cor = Cor(rgb);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        switch (numero) {
        // Type 1 stores an invisible line and 2 a visible one; 0 or 3 raise.
        case 8: m_l->visivel = Faixa(valor, 1, 2, "tipo de linha") == 2; break;
        case 10: m_l->traco = Faixa(valor, 1, 7, "traço"); break;
        // Weight steps 1 to 20 become points at 0.75 each, so step 4 gives 3.0 points and the
        // largest, 20, gives 15.
        case 14: m_l->largura = 0.75 * Faixa(valor, 1, 20, "espessura"); break;
        default: NumeroDesconhecido("ILinhaGrafico", numero);
        }
    }

private:
    Alvo m_a;
    LinhaGrafico* m_l;
};

class CCorPreenchimento final : public ICorPreenchimento {
public:
    // Points at the same PreenchimentoGrafico as the CPreenchimento that made it, so a colour set
    // here lands on that fill.
    CCorPreenchimento(Alvo a, PreenchimentoGrafico* p) : m_a(std::move(a)), m_p(p) {}
    void DefinirCor(std::int32_t rgb) override
    {
        m_a.Verificar();
        m_p->cor = Cor(rgb);
    }
    void DefinirPropriedade(int numero, int) override
    {
        m_a.Verificar();
        // Property 8, the colour's kind, is accepted and ignored; only DefinirCor changes the
        // record.
        if (numero != 8) NumeroDesconhecido("ICorPreenchimento", numero);
    }

private:
    Alvo m_a;
    PreenchimentoGrafico* m_p;
};

class CPreenchimento final : public IPreenchimentoGrafico {
public:
    CPreenchimento(Alvo a, PreenchimentoGrafico* p) : m_a(std::move(a)), m_p(p) {}
    std::shared_ptr<ICorPreenchimento> Cor() override
    {
        m_a.Verificar();
        // Each call makes a new colour handle, and every one of them edits this same fill.
        return std::make_shared<CCorPreenchimento>(m_a, m_p);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        // Only property 8 is known; the number is checked before the value, so an unknown number
        // raises even with a valid value.
        if (numero != 8) NumeroDesconhecido("IPreenchimentoGrafico", numero);
        // Value 1 hides the fill and 2 shows it; anything else raises.
        m_p->visivel = Faixa(valor, 1, 2, "tipo de preenchimento") == 2;
    }

private:
    Alvo m_a;
    PreenchimentoGrafico* m_p;
};

class CMarcador final : public IMarcadorGrafico {
public:
    CMarcador(Alvo a, MarcadorGrafico* m) : m_a(std::move(a)), m_m(m) {}
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        switch (numero) {
        case 8: m_m->visivel = Faixa(valor, 1, 2, "tipo de marcador") == 2; break;
        case 10: m_m->simbolo = Faixa(valor, 1, 9, "símbolo"); break;
        // Marker sizes run from 2 to 72 points. Properties 12 and 14 go through Cor, so a negative
        // int or one above 0xFFFFFF raises.
        case 16: m_m->tamanho = Faixa(valor, 2, 72, "tamanho do marcador"); break;
        case 12: m_m->corPreenchimento = Cor(valor); break;
        case 14: m_m->corLinha = Cor(valor); break;
        default: NumeroDesconhecido("IMarcadorGrafico", numero);
        }
    }

private:
    Alvo m_a;
    MarcadorGrafico* m_m;
};

class CFormato final : public IFormatoGrafico {
public:
    // Line, fill and marker all live inside the TextoGrafico. A format reached from a title, an
    // axis, the legend, an area or a group edits that object's own three fields.
    CFormato(Alvo a, TextoGrafico* t) : m_a(std::move(a)), m_t(t) {}
    std::shared_ptr<ILinhaGrafico> Linha() override
    {
        m_a.Verificar();
        // The line handle shares this object's Alvo, so it stays tied to the same worksheet check
        // and chart record.
        return std::make_shared<CLinha>(m_a, &m_t->linha);
    }
    std::shared_ptr<IPreenchimentoGrafico> Preenchimento() override
    {
        m_a.Verificar();
        return std::make_shared<CPreenchimento>(m_a, &m_t->preenchimento);
    }
    std::shared_ptr<IMarcadorGrafico> Marcador() override
    {
        m_a.Verificar();
        return std::make_shared<CMarcador>(m_a, &m_t->marcador);
    }

private:
    Alvo m_a;
    TextoGrafico* m_t;
};

class CTexto final : public ITextoGrafico {
public:
    CTexto(Alvo a, TextoGrafico* t) : m_a(std::move(a)), m_t(t) {}
    std::shared_ptr<IFonteGrafico> Fonte() override
    {
        m_a.Verificar();
        return std::make_shared<CFonte>(m_a, &m_t->fonte);
    }
    std::shared_ptr<IOrientacaoTexto> Orientacao() override
    {
        m_a.Verificar();
        // Orientation and format take the whole TextoGrafico, while the font takes only its fonte
        // field.
        return std::make_shared<COrientacao>(m_a, m_t);
    }
    std::shared_ptr<IFormatoGrafico> Formato() override
    {
        m_a.Verificar();
        return std::make_shared<CFormato>(m_a, m_t);
    }
    void DefinirFormatoNumero(std::string_view formato) override
    {
        m_a.Verificar();
        // Formats over 255 characters raise; an empty format is accepted and stored.
        if (formato.size() > 255) Invalido("formato de número longo demais");
        m_t->formatoNumero = formato;
    }

private:
    Alvo m_a;
    TextoGrafico* m_t;
};

class CTitulo final : public ITituloGrafico {
public:
    CTitulo(Alvo a, TituloGrafico* t) : m_a(std::move(a)), m_t(t) {}
    void DefinirTexto(std::string_view texto) override
    {
        m_a.Verificar();
        // Titles may hold up to 32767 characters; an empty text is accepted.
        if (texto.size() > 32767) Invalido("título longo demais");
        m_t->texto = std::string(texto);
    }
    std::shared_ptr<ITextoGrafico> Texto() override
    {
        m_a.Verificar();
        return std::make_shared<CTexto>(m_a, &m_t->estilo);
    }

private:
    Alvo m_a;
    TituloGrafico* m_t;
};

class CEscala final : public IEscalaEixo {
public:
    CEscala(Alvo a, EixoGrafico* e) : m_a(std::move(a)), m_e(e) {}
    void DefinirMinimo(double valor) override
    {
        m_a.Verificar();
        // Only NaN and infinities are refused; any finite minimum is stored directly on the axis
        // record the escala shares with its CEixo.
        m_e->minimo = Finito(valor, "mínimo");
    }
    void DefinirMaximo(double valor) override
    {
        m_a.Verificar();
        m_e->maximo = Finito(valor, "máximo");
    }
    void DefinirPropriedade(int numero, int) override
    {
        m_a.Verificar();
        // Properties 28 and 30 are accepted with any value and leave nothing in the record.
        if (numero != 28 && numero != 30) NumeroDesconhecido("IEscalaEixo", numero);
    }

private:
    Alvo m_a;
    EixoGrafico* m_e;
};

class CEixo final : public IEixoGrafico {
public:
    CEixo(Alvo a, EixoGrafico* e) : m_a(std::move(a)), m_e(e) {}
    std::shared_ptr<ITextoGrafico> Texto() override
    {
        m_a.Verificar();
        // Axis labels are styled through the axis's own rotulos text, not the chart-wide text
        // objects.
        return std::make_shared<CTexto>(m_a, &m_e->rotulos);
    }
    std::shared_ptr<IEscalaEixo> Escala() override
    {
        m_a.Verificar();
        return std::make_shared<CEscala>(m_a, m_e);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        switch (numero) {
        // Any nonzero value shows the axis, and 0 hides it.
        case 8: m_e->visivel = valor != 0; break;
        case 12: m_e->posicaoRotulos = Faixa(valor, 0, 3, "posição dos rótulos"); break;
        case 14: m_e->marcaPrincipal = Faixa(valor, 0, 3, "marca do eixo"); break;
        // Property 16 is accepted with any value and nothing is stored.
        case 16: break;
        // Stored in the range 1 to 3 but, as the table notes, not written into the chart part.
        case 21: m_e->unidadeBase = Faixa(valor, 1, 3, "unidade do eixo"); break;
        default: NumeroDesconhecido("IEixoGrafico", numero);
        }
    }

private:
    Alvo m_a;
    EixoGrafico* m_e;
};

class CSerie final : public ISerieGrafico {
public:
    CSerie(Alvo a, SerieGrafico* s) : m_a(std::move(a)), m_s(s) {}
    // All three setters go through Definir, so name, categories and values are checked and
    // qualified the same way.
    void DefinirNome(std::string_view referencia) override { Definir(m_s->nome, referencia); }
    void DefinirCategorias(std::string_view referencia) override { Definir(m_s->categorias, referencia); }
    void DefinirValores(std::string_view referencia) override { Definir(m_s->valores, referencia); }

private:
    void Definir(std::string& destino, std::string_view referencia)
    {
        m_a.Verificar();
        // ReferenciaArquivo raises on a bad reference before the assignment, so destino keeps its
        // old text in that case.
        destino = CGrafico::ReferenciaArquivo(referencia, m_a.planilha->NomeInterno());
    }
    Alvo m_a;
    SerieGrafico* m_s;
};

class CSeries final : public ISeriesGrafico {
public:
    explicit CSeries(Alvo a) : m_a(std::move(a)) {}
    std::shared_ptr<ISerieGrafico> Adicionar() override
    {
        m_a.Verificar();
        // At most 255 series per chart: the 256th call to Adicionar raises and adds nothing.
        if (m_a.grafico->series.size() >= 255) Invalido("séries demais no gráfico");
        // The series is default-constructed in the record before any reference is set, so it
        // exists even if no setter is ever called.
        return std::make_shared<CSerie>(m_a, &m_a.grafico->series.emplace_back());
    }

private:
    Alvo m_a;
};

class CLegenda final : public ILegendaGrafico {
public:
    explicit CLegenda(Alvo a) : m_a(std::move(a)) {}
    std::shared_ptr<ITextoGrafico> Texto() override
    {
        m_a.Verificar();
        // The legend's text style is one TextoGrafico on the chart record; every legend handle
        // edits that same one.
        return std::make_shared<CTexto>(m_a, &m_a.grafico->legenda);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        if (numero != 7) NumeroDesconhecido("ILegendaGrafico", numero);
        // Any nonzero value shows the legend, and 0 hides it.
        m_a.grafico->legendaVisivel = valor != 0;
    }

private:
    Alvo m_a;
};

class CAreaGrafico final : public IAreaGrafico {
public:
    explicit CAreaGrafico(Alvo a) : m_a(std::move(a)) {}
    std::shared_ptr<ITextoGrafico> Texto() override
    {
        m_a.Verificar();
        return std::make_shared<CTexto>(m_a, &m_a.grafico->areaGrafico);
    }

private:
    Alvo m_a;
};

class CAreaPlotagem final : public IAreaPlotagem {
public:
    explicit CAreaPlotagem(Alvo a) : m_a(std::move(a)) {}
    std::shared_ptr<ITextoGrafico> Texto() override
    {
        m_a.Verificar();
        return std::make_shared<CTexto>(m_a, &m_a.grafico->areaPlotagem);
    }

private:
    Alvo m_a;
};

class CRotulos final : public IRotulosDados {
public:
    CRotulos(Alvo a, RotulosGrafico* r) : m_a(std::move(a)), m_r(r) {}
    std::shared_ptr<ITextoGrafico> Texto() override
    {
        m_a.Verificar();
        return std::make_shared<CTexto>(m_a, &m_r->estilo);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        switch (numero) {
        // Accepts any combination of five flag bits, 0 to 31. Showing value and category, for
        // example, is 1 + 4 = 5.
        case 10: m_r->conteudo = Faixa(valor, 0, 31, "conteúdo dos rótulos"); break;
        // Any position from 0 to 9 inclusive is stored as given.
        case 12: m_r->posicao = Faixa(valor, 0, 9, "posição dos rótulos"); break;
        default: NumeroDesconhecido("IRotulosDados", numero);
        }
    }

private:
    Alvo m_a;
    RotulosGrafico* m_r;
};

class CSerieFormato final : public ISerieFormato {
public:
    CSerieFormato(Alvo a, TendenciaGrafico* t) : m_a(std::move(a)), m_t(t) {}
    std::shared_ptr<ILinhaGrafico> Linha() override
    {
        m_a.Verificar();
        return std::make_shared<CLinha>(m_a, &m_t->linha);
    }
    std::shared_ptr<ITituloGrafico> Rotulo() override
    {
        m_a.Verificar();
        // The trend line's label reuses the title handle, so it has the same 32767-character
        // limit.
        return std::make_shared<CTitulo>(m_a, &m_t->rotulo);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        switch (numero) {
        // Trend types 1 to 6, from linear to moving average, as the table lists.
        case 8: m_t->tipo = Faixa(valor, 1, 6, "tipo de tendência"); break;
        case 21: m_t->equacao = valor != 0; break;
        case 23: m_t->r2 = valor != 0; break;
        default: NumeroDesconhecido("ISerieFormato", numero);
        }
    }
    void DefinirPropriedadeReal(int numero, double valor) override
    {
        m_a.Verificar();
        // The value is checked before the property number, so a bad value raises "previsão
        // inválida" even for an unknown number. The negated range also refuses NaN.
        if (!(valor >= 0.0 && valor < 1e9)) Invalido("previsão inválida");
        switch (numero) {
        case 15: m_t->adiante = valor; break;
        case 17: m_t->atras = valor; break;
        default: NumeroDesconhecido("ISerieFormato", numero);
        }
    }

private:
    Alvo m_a;
    TendenciaGrafico* m_t;
};

class CGrupo final : public IGrupoGrafico {
public:
    CGrupo(Alvo a, GrupoGrafico* g) : m_a(std::move(a)), m_g(g) {}
    std::shared_ptr<ITextoGrafico> Texto() override
    {
        m_a.Verificar();
        return std::make_shared<CTexto>(m_a, &m_g->estilo);
    }
    std::shared_ptr<IRotulosDados> RotulosDados() override
    {
        m_a.Verificar();
        // The data-labels record is made only on first request, so a group has none until
        // RotulosDados is called; later calls return handles on that same record.
        if (!m_g->rotulos) m_g->rotulos.emplace();
        return std::make_shared<CRotulos>(m_a, &*m_g->rotulos);
    }
    std::shared_ptr<ISerieFormato> FormatoSerie(int serie) override
    {
        m_a.Verificar();
        // Series numbers count from 1 to 255, matching the cap on series per chart; 0 raises
        // before tendencias is indexed.
        Faixa(serie, 1, 255, "série");
        return std::make_shared<CSerieFormato>(m_a, &m_g->tendencias[serie]);
    }
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        if (numero != 10) NumeroDesconhecido("IGrupoGrafico", numero);
        // Any nonzero value puts the group's series on the secondary value axis.
        m_g->secundario = valor != 0;
    }

private:
    Alvo m_a;
    GrupoGrafico* m_g;
};

class COpcoes final : public IOpcoesGrafico {
public:
    explicit COpcoes(Alvo a) : m_a(std::move(a)) {}
    void DefinirPropriedade(int numero, int valor) override
    {
        m_a.Verificar();
        if (numero != 34) NumeroDesconhecido("IOpcoesGrafico", numero);
        // Only property 34 is known; any nonzero value gives rounded corners.
        m_a.grafico->cantosArredondados = valor != 0;
    }

private:
    Alvo m_a;
};

} // namespace

// Holds the same two pointers that each accessor copies into a fresh Alvo for the handle it
// returns.
CGrafico::CGrafico(std::shared_ptr<CPlanilha> planilha, std::shared_ptr<ModeloGrafico> grafico)
    : m_planilha(std::move(planilha)), m_grafico(std::move(grafico))
{
}

// Checks and rewrites a series reference. It converts the text to the file's formula dialect,
// counts the references in a first pass, checks that only separators lie between them, then
// qualifies each reference that has no sheet.
std::string CGrafico::ReferenciaArquivo(std::string_view referencia, const std::string& planilha)
{
    std::string arquivo = DialetoFormula::ParaArquivo(referencia);
    int quantas = 0;
    // Here the callback only counts and returns false. resto is the text between the references,
    // which the loop below scans for anything but separators.
    const std::string resto = ReferenciasFormula::Transformar(arquivo, [&](ReferenciasFormula::Referencia&) {
        ++quantas;
        return false;
    });
    // Nothing but references, separated by the union operator (and the parentheses around a union).
    for (std::size_t i = 0; i < resto.size(); ++i) {
        // A "#REF!" in the remainder is skipped whole: i moves by 4 here, and the loop's ++i
        // passes its fifth character. A deleted reference is thus tolerated among the others.
        if (resto.compare(i, 5, "#REF!") == 0) {
            i += 4;
            continue;
        }
        // Only commas, parentheses and spaces may remain, so a remainder holding "+" or a number
        // makes the whole reference invalid.
        if (resto[i] != ',' && resto[i] != '(' && resto[i] != ')' && resto[i] != ' ')
            Invalido("referência inválida: \"" + std::string(referencia) + "\"");
    }
    // Text with no reference at all raises, even when it is empty or only separators.
    if (quantas == 0) Invalido("referência inválida: \"" + std::string(referencia) + "\"");
    arquivo = ReferenciasFormula::Transformar(arquivo, [&](ReferenciasFormula::Referencia& r) {
        // References that already name a sheet keep it; only the bare ones get the worksheet's
        // internal name and are marked citada.
        if (r.planilha.empty()) {
            r.planilha = planilha;
            r.citada = true;
        }
        return true;
    });
    // quantas > 1 guarantees the text is not empty, so front() is valid. Two references joined by
    // a comma get one pair of parentheses around the whole, unless the text already starts with
    // "(".
    if (quantas > 1 && arquivo.front() != '(') arquivo = "(" + arquivo + ")";
    return arquivo;
}

std::shared_ptr<ISeriesGrafico> CGrafico::Series()
{
    // Each accessor checks the worksheet before building its handle, so a failed check returns
    // nothing.
    m_planilha->Verificar();
    return std::make_shared<CSeries>(Alvo{m_planilha, m_grafico});
}

std::shared_ptr<ITituloGrafico> CGrafico::Titulo()
{
    m_planilha->Verificar();
    return std::make_shared<CTitulo>(Alvo{m_planilha, m_grafico}, &m_grafico->titulo);
}

std::shared_ptr<IEixoGrafico> CGrafico::EixoCategorias(int indice)
{
    m_planilha->Verificar();
    // Only indices 0 and 1 are accepted, so 2 or -1 raise before the axis array is touched.
    return std::make_shared<CEixo>(Alvo{m_planilha, m_grafico},
                                   &m_grafico->eixosCategorias[Faixa(indice, 0, 1, "eixo")]);
}

std::shared_ptr<IEixoGrafico> CGrafico::EixoValores(int indice)
{
    m_planilha->Verificar();
    return std::make_shared<CEixo>(Alvo{m_planilha, m_grafico}, &m_grafico->eixosValores[Faixa(indice, 0, 1, "eixo")]);
}

std::shared_ptr<IAreaGrafico> CGrafico::AreaGrafico()
{
    m_planilha->Verificar();
    return std::make_shared<CAreaGrafico>(Alvo{m_planilha, m_grafico});
}

std::shared_ptr<IAreaPlotagem> CGrafico::AreaPlotagem()
{
    m_planilha->Verificar();
    return std::make_shared<CAreaPlotagem>(Alvo{m_planilha, m_grafico});
}

std::shared_ptr<ILegendaGrafico> CGrafico::Legenda()
{
    m_planilha->Verificar();
    return std::make_shared<CLegenda>(Alvo{m_planilha, m_grafico});
}

std::shared_ptr<IGrupoGrafico> CGrafico::Grupo(int grupo)
{
    m_planilha->Verificar();
    // Group numbers count from 1 to 255, and the same range applies to series numbers in
    // FormatoSerie.
    return std::make_shared<CGrupo>(Alvo{m_planilha, m_grafico}, &m_grafico->grupos[Faixa(grupo, 1, 255, "grupo")]);
}

std::shared_ptr<IOpcoesGrafico> CGrafico::Opcoes()
{
    m_planilha->Verificar();
    return std::make_shared<COpcoes>(Alvo{m_planilha, m_grafico});
}
