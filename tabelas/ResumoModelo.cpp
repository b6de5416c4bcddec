/*
 * Gathers a study's summary from the model and lays it out as a 4-column, 44-row sheet.
 * LerDadosResumo must run first: it loads the header and texts, then copies the identification
 * texts, the study kind, that kind's stored result and the present-value vector into DadosResumo.
 * MontarResumo then writes only from that data. Rows 0-6 hold identification, row 7 the study
 * kind, row 8 the headline result and row 9 a subheading. The cash-flow lines start at row 10.
 */
#include "tabelas/ResumoModelo.h"

#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/TaxasEquivalentes.h"
#include "plataforma/formato/CFormatoNumero.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CorRgb kFundoRotulo = Rgb(249, 249, 249);
constexpr CorRgb kFundo = Rgb(255, 255, 255);
constexpr CorRgb kTexto = Rgb(0, 0, 0);

const char* const kRotulosIdentificacao[7] = {"Nome Empreendimento", "Logradouro", "Número", "CEP", "Bairro",
                                              "Município",           "UF"};

QString Utf8(const char* texto) { return QString::fromUtf8(texto); }

void Rotulo(FolhaResultado& f, int linha, const QString& texto)
{
    f.EscreverCelula(linha, 0, texto, AlinharEsquerda, kVerticalMeio, true, true, false, kFundoRotulo, kTexto);
}

void Celula(FolhaResultado& f, int linha, int coluna, const ValorCelula& valor, bool negrito = false)
{
    // Columns 2 and 3 hold figures and align right; the label and content columns align left.
    f.EscreverCelula(linha, coluna, valor, coluna >= 2 ? AlinharDireita : AlinharEsquerda, kVerticalMeio, true, negrito,
                     false, kFundo, kTexto);
}

void Dinheiro(FolhaResultado& f, int linha, int coluna, double valor)
{
    Celula(f, linha, coluna, valor);
    f.FormatoNumero(linha, coluna, 2, 2);
}

void Percentual(FolhaResultado& f, int linha, int coluna, double valor)
{
    Celula(f, linha, coluna, valor);
    f.FormatoNumero(linha, coluna, 2, 1);
}

// "100,00 %": the share in the user's number format, a space and the sign.
QString PercentualComEspaco(double valor)
{
    CFormatoNumero numero(2, CFormatoNumero::SemUnidade);
    numero.Formatar(valor);
    return numero.Texto() + QStringLiteral(" %");
}

// Any kind other than 1 or 2, including 0 and out-of-range values, is named as the land-swap
// estimate.
QString NomeTipoEstudo(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("Avaliação pelo Método Involutivo");
    case 2: return QStringLiteral("Estudos de Viabilidade");
    default: return QStringLiteral("Estimativa do valor do terreno para permuta");
    }
}

} // namespace

DadosResumo LerDadosResumo(CModeloEmpImob& modelo)
{
    DadosResumo d;
    // The header and texts are loaded before Textos() is indexed below.
    modelo.LerCabecalho();
    modelo.LerTextos();
    const int campos[7] = {
        TextoNomeEmpreendimento, TextoLogradouro, TextoNumeroComplemento, TextoCEP, TextoBairro, TextoCidade, TextoUF};
    // campos maps the seven slots, in order, to the model's text ids; the result must match the
    // row order of kRotulosIdentificacao.
    for (int i = 0; i < 7; ++i)
        d.textos[std::size_t(i)] = QString::fromStdWString(modelo.Textos()[std::size_t(campos[i])].Texto());
    d.tipoEstudo = modelo.Propriedades().TipoEstudo;
    // Only kind 1 reads the involutive result. Every other kind reads the feasibility one, and the
    // field it doesn't use stays 0.0.
    if (d.tipoEstudo == 1) {
        d.resultadoPresente = modelo.Involutivo().Presente != 0;
        d.valorTerreno = modelo.Involutivo().ValorTerreno;
    } else {
        d.resultadoPresente = modelo.Viabilidade().Presente != 0;
        d.tirMensal = modelo.Viabilidade().TIR;
    }
    d.vpl = modelo.VPL();
    return d;
}

// The default covers kind 1 and any other value. Kind 0 is titled "Método Involutivo" here but
// named the swap estimate by NomeTipoEstudo.
QString TituloImpressaoResumo(int tipoEstudo)
{
    switch (tipoEstudo) {
    case 2: return QStringLiteral("Estudo de Viabilidade");
    case 3: return QStringLiteral("Estudo de Viabilidade para permuta do terreno");
    default: return QStringLiteral("Método Involutivo");
    }
}

void MontarResumo(FolhaResultado& f, const DadosResumo& d)
{
    const int larguras[4] = {180, 280, 140, 200};
    const char* const titulos[4] = {"Descriçao", "Conteúdo", "Quantidade", "Valor"};
    for (int c = 0; c < 4; ++c) {
        f.AdicionarColuna(larguras[c]);
        f.DefinirTituloColuna(c, Utf8(titulos[c]));
    }
    f.AdicionarLinhas(kLinhasResumo);

    // Identification and study kind: their number cells stay empty.
    for (int i = 0; i < 7; ++i) {
        Rotulo(f, i, Utf8(kRotulosIdentificacao[i]));
        Celula(f, i, 1, d.textos[std::size_t(i)]);
        Celula(f, i, 2, std::monostate{});
        Celula(f, i, 3, std::monostate{});
    }
    Rotulo(f, 7, QStringLiteral("Tipo de Estudo"));
    Celula(f, 7, 1, NomeTipoEstudo(d.tipoEstudo));
    Celula(f, 7, 2, std::monostate{});
    Celula(f, 7, 3, std::monostate{});

    // The headline result; zero until the study kind's result is stored.
    const bool involutivo = d.tipoEstudo == 1;
    Rotulo(f, 8,
           involutivo ? QStringLiteral("Resultado da avaliação")
                      : QStringLiteral("Taxa Interna de Retorno - mensal / anual"));
    // The content column of rows 8-9 gets a single space rather than being left empty.
    Celula(f, 8, 1, QStringLiteral(" "));
    if (involutivo) {
        Dinheiro(f, 8, 2, d.resultadoPresente ? d.valorTerreno : 0.0);
        Celula(f, 8, 3, QStringLiteral(" "));
    } else {
        const double r = d.resultadoPresente ? d.tirMensal : 0.0;
        // tirMensal is a fraction; for example, 0.01 shows as 1.00 in column 2, and column 3 shows
        // the annual equivalent from TaxaAnualDeMensal, scaled the same way.
        Percentual(f, 8, 2, r * 100.0);
        Percentual(f, 8, 3, d.resultadoPresente ? TaxaAnualDeMensal(r) * 100.0 : 0.0);
    }

    Rotulo(f, 9, QStringLiteral("Resumo do Fluxo de Caixa "));
    Celula(f, 9, 1, QStringLiteral(" "));
    Celula(f, 9, 2, QStringLiteral("% do VPL"), true);
    Celula(f, 9, 3, QStringLiteral("VPL"), true);

    // The cash-flow lines. A file may hold any number of present values: at most the 34 lines are shown.
    const Eigen::Index n = d.resultadoPresente ? std::min<Eigen::Index>(d.vpl.size(), kLinhasFluxoResumo) : 0;
    const double receita = n > 0 ? d.vpl(0) : 0.0;
    for (int i = 0; i < kLinhasFluxoResumo; ++i) {
        const int linha = 10 + i;
        const double v = i < n ? d.vpl(i) : 0.0;
        const double parte = i >= n ? 0.0 : i == 0 ? 100.0 : receita != 0.0 ? v / receita * 100.0 : 0.0;
        // Labels come from each cash-flow descriptor's resumo text, so they follow the descriptor
        // table rather than this file.
        Rotulo(f, linha, Utf8(RotuloColunaFluxo(i, &DescritorColunaFluxo::resumo)));
        Celula(f, linha, 1, QString());
        Celula(f, linha, 2, PercentualComEspaco(parte));
        Dinheiro(f, linha, 3, v);
    }
}
