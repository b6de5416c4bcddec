/*
 * Lays out two fixed result sheets from the stored inputs: the tax sheet, rows 1 to 59 over ten
 * columns, and the discount-rate sheet, rows 1 to 7 over eight columns. Tables of rows pair a
 * sheet row with its label and an accessor into p_Impostos, so the build loops only place cells.
 * The few rows whose label carries a number, or whose value sits in other columns, are written by
 * hand. Cells pass through Escrever, which turns an Estilo into alignment, weight, wrapping and
 * colours. Shares are stored as fractions and shown times 100, and the Selic and the discount rate
 * also get a monthly equivalent.
 */
#include "resultados/folhas/FolhasImpostosTaxas.h"

#include "modelo/registros/TaxasEquivalentes.h"
#include "plataforma/formato/CFormatoNumero.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"
#include "resultados/folhas/AuxiliaresFolha.h"
#include "resultados/vocabulario/Vocabulario.h"

namespace {

// Sheet kinds passed to TituloFolha so that each sheet gets its own title.
constexpr int kTipoImpostos = 12;
constexpr int kTipoTaxasDesconto = 13;
// Both sheets get this fixed row count, although the tax sheet's last row in use is 59 and the
// discount sheet's is 7.
constexpr int kLinhasFolha = 62;
// Unit codes handed to FolhaResultado::FormatoNumero for the annual and the monthly rate cells of
// the discount sheet.
constexpr int kUnidadeAoAno = 4;
constexpr int kUnidadeAoMes = 5;

// Columns captioned by their letters, A 30 wide and the others 85.
void ColunasEstreitaPrimeiro(FolhaResultado& folha, int quantidade)
{
    folha::CriarColunas(folha, quantidade, 30, 85);
    folha.AdicionarLinhas(kLinhasFolha);
}

// The cell styles of these two sheets.
enum class Estilo {
    Titulo,
    Secao,
    Cabecalho,
    Rotulo,
    RotuloLinhaUnica,
    Valor,
    Codigo,
    TextoDireita
};

// Starts from the body look (left, regular, wrapped, body colours) and lets each style change only
// what differs. Secao and Cabecalho share alignment and weight and differ only in fill. Intervals
// are {first column, first row, last column, last row}, so {9, 4, 9, 5} is column 9 over rows 4
// and 5.
void Escrever(FolhaResultado& folha, const IntervaloFolha& intervalo, const ValorCelula& valor, Estilo estilo)
{
    int alinhamento = AlinharEsquerda;
    bool negrito = false;
    bool quebra = true;
    CorRgb fundo = folha::kFundoCorpo;
    CorRgb texto = folha::kTextoCorpo;
    switch (estilo) {
    case Estilo::Titulo:
        alinhamento = AlinharCentro;
        negrito = true;
        fundo = folha::kFundoTitulo;
        texto = folha::kTextoTitulo;
        break;
    case Estilo::Secao:
    case Estilo::Cabecalho:
        alinhamento = AlinharCentro;
        negrito = true;
        fundo = estilo == Estilo::Secao ? folha::kFundoCabecalho1 : folha::kFundoCabecalho2;
        break;
    case Estilo::Rotulo: break;
    // Used for the SPE rows, whose long names stay on one line instead of wrapping.
    case Estilo::RotuloLinhaUnica: quebra = false; break;
    case Estilo::Valor:
        alinhamento = AlinharDireita;
        quebra = false;
        break;
    case Estilo::Codigo: alinhamento = AlinharCentro; break;
    case Estilo::TextoDireita: alinhamento = AlinharDireita; break;
    }
    folha.EscreverCelulaMesclada(intervalo, valor, alinhamento, kVerticalMeio, true, negrito, quebra, fundo, texto);
}

// One row of the taxes sheet whose label spans columns 3-8 and whose value stands in column 9.
struct LinhaImposto {
    int linha;
    const char* rotulo;
    // An accessor rather than a field, so one table row can show a share through Percentual or a
    // raw amount, count or month.
    ValorCelula (*valor)(const p_Impostos&);
};

// Shares are stored as fractions, so 0.0465 becomes 4.65 in the cell.
ValorCelula Percentual(double fracao) { return fracao * 100.0; }

// Rows 9-12 and 17-59 in the order of the sheet; the rows whose label or value is laid out otherwise are written
// apart (MontarPlanilhaImpostos).
constexpr LinhaImposto kLinhasSpe[] = {
    {9, "IRPJ - Imposto de Renda Pessoa Jurídica", [](const p_Impostos& i) { return Percentual(i.RetIrpj); }},
    {10, "CSLL - Contribuição Social sobre o Lucro Líquido", [](const p_Impostos& i) { return Percentual(i.RetCsll); }},
    {11, "PIS - Programa de Integração Social", [](const p_Impostos& i) { return Percentual(i.RetPis); }},
    {12, "COFINS - Contribuição para o Financiamento da Seguridade Social",
     [](const p_Impostos& i) { return Percentual(i.RetCofins); }},
};

// Rows 26 and 29 have no fixed label, because the loop builds theirs from the stored amount. Row
// 28 and the text rows 35, 42, 46, 52 and 57 are left out here and written by their own code
// below.
constexpr LinhaImposto kLinhas[] = {
    {17, "COFINS", [](const p_Impostos& i) { return Percentual(i.Cofins); }},
    {18, "COFINS - Contribuição para o Financiamento da Seguridade Social",
     [](const p_Impostos& i) { return Percentual(i.RetCofins); }},
    {19, "PIS", [](const p_Impostos& i) { return Percentual(i.Pis); }},
    {20, "PIS Para - RET / SPE", [](const p_Impostos& i) { return Percentual(i.RetPis); }},
    {23, "Imposto de renda pessoa jurídica (IRPJ)", [](const p_Impostos& i) { return Percentual(i.IrLucroReal); }},
    {24, "Imposto de renda adicional", [](const p_Impostos& i) { return Percentual(i.IrAdicional); }},
    {25, "Contribuição Social (CSLL)", [](const p_Impostos& i) { return Percentual(i.CsllLucroReal); }},
    {26, nullptr, [](const p_Impostos& i) { return ValorCelula(i.LimiteAdicionalIr); }},
    {27, "Prejuízos de anos anteriores a compensar(p / Lucro anual < 0)",
     [](const p_Impostos& i) { return Percentual(i.PrejuizosCompensar); }},
    {29, nullptr, [](const p_Impostos& i) { return ValorCelula(i.ReceitaLucroRealObrigatorio); }},
    {31, "Imposto de renda pessoa jurídica (IRPJ)", [](const p_Impostos& i) { return Percentual(i.IrLucroPresumido); }},
    {32, "Contribuição Social (CSLL)", [](const p_Impostos& i) { return Percentual(i.CsllLucroPresumido); }},
    {36, "IPTU Anual - ($)", [](const p_Impostos& i) { return ValorCelula(i.ValorIptu); }},
    {37, "IPTU Anual - % do Valor Venal ou de Mercado", [](const p_Impostos& i) { return Percentual(i.PercIptu); }},
    {38, "IPTU Anual - % do Valor Venal ou de Mercado - ($)",
     [](const p_Impostos& i) { return ValorCelula(i.IptuCalculado); }},
    {39, "Início do pagamento de IPTU(mês)", [](const p_Impostos& i) { return ValorCelula(i.InicioIptu); }},
    {40, "Número de Parcelas(meses)", [](const p_Impostos& i) { return ValorCelula(i.ParcelasIptu); }},
    {41, "IPTU Anual - Unid.Imobiliárias não vendidas",
     [](const p_Impostos& i) { return Percentual(i.PercIptuNaoVendidas); }},
    {43, "ITBI / ITIV - ($)", [](const p_Impostos& i) { return ValorCelula(i.ValorItbi); }},
    {44, "ITBI / ITIV - % Valor Venal ou Mercado", [](const p_Impostos& i) { return Percentual(i.PercItbi); }},
    {45, "ITBI / ITIV Anual - % do Valor Venal ou de Mercado - ($)",
     [](const p_Impostos& i) { return ValorCelula(i.ItbiCalculado); }},
    {47, "FORO Anual - ($)", [](const p_Impostos& i) { return ValorCelula(i.ValorForo); }},
    {48, "FORO Anual - % Valor Venal ou Mercado", [](const p_Impostos& i) { return Percentual(i.PercForo); }},
    {49, "FORO Anual - % do Valor Venal ou de Mercado - ($)",
     [](const p_Impostos& i) { return ValorCelula(i.ForoCalculado); }},
    {50, "Início do pagamento do FORO(mês)", [](const p_Impostos& i) { return ValorCelula(i.InicioForo); }},
    {51, "Número de Parcelas(meses)", [](const p_Impostos& i) { return ValorCelula(i.ParcelasForo); }},
    {53, "Laudêmio - ($)", [](const p_Impostos& i) { return ValorCelula(i.ValorLaudemio); }},
    {54, "% do Valor Venal ou de Mercado", [](const p_Impostos& i) { return Percentual(i.PercLaudemio); }},
    {55, "Laudêmio Anual - % do Valor Venal ou de Mercado - ($)",
     [](const p_Impostos& i) { return ValorCelula(i.LaudemioCalculado); }},
    {58, "Alíquota do ISS - QN", [](const p_Impostos& i) { return Percentual(i.AliquotaIssqn); }},
    {59, "% de Mão de obra no orçamento das Obras", [](const p_Impostos& i) { return Percentual(i.PercMaoObra); }},
};

// Rows whose value is a text in columns 8-9 (the reference of a land fee, the form of the ISSQN).
struct LinhaTexto {
    int linha;
    const char* rotulo;
    int (*codigo)(const p_Impostos&);
    // Chooses the decoder: true reads the code through TextoIssqn, and false looks it up in the
    // NomesBaseValorTributo vocabulary.
    bool issqn;
};

constexpr LinhaTexto kLinhasTexto[] = {
    {35, "IPTU Anual - Referência", [](const p_Impostos& i) { return i.ModoIptu; }, false},
    {42, "ITBI / ITIV - Referência", [](const p_Impostos& i) { return i.ModoItbi; }, false},
    {46, "FORO Anual - Referência", [](const p_Impostos& i) { return i.ModoForo; }, false},
    {52, "Laudêmio - Referência", [](const p_Impostos& i) { return i.ModoLaudemio; }, false},
    {57, "ISS - QN", [](const p_Impostos& i) { return i.FormaIssqn; }, true},
};

// Gives the caption that follows "REGIME DE TRIBUTAÇÃO: ". An unknown code leaves that caption
// bare.
QString TextoRegime(int regime)
{
    switch (regime) {
    case 0: return QStringLiteral("(Menor imposto)\n Somatório de IRPJ, CSLL, PIS e COFINS");
    case 1: return QStringLiteral("SPE");
    case 2: return QStringLiteral("Lucro Presumido");
    case 3: return QStringLiteral("Lucro Real");
    default: return {};
    }
}

// An unknown form gives a single space rather than an empty text.
QString TextoIssqn(int forma)
{
    switch (forma) {
    case 0: return QStringLiteral("No orçamento das Obras");
    case 1: return QStringLiteral("Fora do orçamento das Obras");
    default: return QStringLiteral(" ");
    }
}

// Money inside a label's text ("R$ " already there), in the same form as every number of the sheet.
QString Dinheiro(double valor)
{
    CFormatoNumero formato(2, CFormatoNumero::SemUnidade);
    formato.Formatar(valor);
    return formato.Texto();
}

} // namespace

void MontarPlanilhaImpostos(FolhaResultado& folha, const IFonteResultados& fonte)
{
    // Reads only the stored tax inputs; nothing on this sheet depends on a calculated result.
    const p_Impostos& imp = fonte.Entradas().Impostos;
    ColunasEstreitaPrimeiro(folha, 10);

    Escrever(folha, {3, 1, 9, 2}, TituloFolha(kTipoImpostos, fonte.TipoEstudo()), Estilo::Titulo);
    Escrever(folha, {3, 4, 8, 5}, QStringLiteral("REGIME DE TRIBUTAÇÃO: ") + TextoRegime(imp.Regime),
             Estilo::Cabecalho);
    // The regime is shown one-based beside its caption, so regime 2 (Lucro Presumido) shows 3.
    Escrever(folha, {9, 4, 9, 5}, imp.Regime + 1, Estilo::Codigo);

    const struct {
        IntervaloFolha faixa;
        const char* texto;
        Estilo estilo;
    } titulos[] = {
        {{1, 7, 2, 13}, "SPE", Estilo::Secao},
        {{3, 7, 9, 8}, "Alíquotas", Estilo::Cabecalho},
        {{1, 15, 2, 20}, "Sobre o Faturamento\n operacional bruto", Estilo::Secao},
        {{3, 15, 9, 16}, "Alíquotas", Estilo::Cabecalho},
        {{1, 22, 2, 32}, "Sobre o Lucro Tributável", Estilo::Secao},
        {{3, 22, 9, 22}, "Lucro Real", Estilo::Cabecalho},
        {{3, 30, 9, 30}, "Lucro Presumido", Estilo::Cabecalho},
        {{1, 34, 2, 55}, "Sobre a Propriedade dos Bens", Estilo::Secao},
        {{3, 34, 9, 34}, "Impostos sobre o Terreno", Estilo::Cabecalho},
        {{1, 57, 2, 59}, "Sobre o Custo das Obras", Estilo::Secao},
    };
    // Section captions span columns 1-2 over the rows of their group, and headers span columns
    // 3-9.
    for (const auto& t : titulos) Escrever(folha, t.faixa, folha::Utf8(t.texto), t.estilo);

    // Adds up the four SPE shares already in percent for row 13, e.g. 1.0 + 0.5 + 0.25 + 1.25
    // gives 3.0.
    double totalSpe = 0.0;
    for (const LinhaImposto& l : kLinhasSpe) {
        Escrever(folha, {3, l.linha, 8, l.linha}, folha::Utf8(l.rotulo), Estilo::RotuloLinhaUnica);
        const ValorCelula valor = l.valor(imp);
        // Every kLinhasSpe accessor goes through Percentual, so the value holds the double that
        // std::get reads here.
        totalSpe += std::get<double>(valor);
        Escrever(folha, {9, l.linha, 9, l.linha}, valor, Estilo::Valor);
    }
    // Written directly rather than through Escrever: it looks like Cabecalho but does not wrap, a
    // mix that the Estilo enum lacks.
    folha.EscreverCelulaMesclada({3, 13, 8, 13}, QStringLiteral("Alíquota Total"), AlinharCentro, kVerticalMeio, true,
                                 true, false, folha::kFundoCabecalho2, folha::kTextoCorpo);
    Escrever(folha, {9, 13, 9, 13}, totalSpe, Estilo::Valor);

    for (const LinhaImposto& l : kLinhas) {
        QString rotulo = l.rotulo ? folha::Utf8(l.rotulo) : QString();
        // Rows 26 and 29 store monthly amounts while their labels quote the yearly figure. A
        // LimiteAdicionalIr of 20000 puts 240000 in the label, and column 9 still shows 20000.
        if (l.linha == 26)
            rotulo = QStringLiteral("IR adicional - Limites para lucro ate R$ %1 /ano")
                         .arg(Dinheiro(imp.LimiteAdicionalIr * 12.0));
        else if (l.linha == 29)
            rotulo = QStringLiteral("Lucro Real obrigatório para receita anual superior a %1")
                         .arg(Dinheiro(imp.ReceitaLucroRealObrigatorio * 12.0));
        Escrever(folha, {3, l.linha, 8, l.linha}, rotulo, Estilo::Rotulo);
        Escrever(folha, {9, l.linha, 9, l.linha}, l.valor(imp), Estilo::Valor);
    }

    // The Selic: its monthly equivalent beside the annual rate.
    Escrever(folha, {3, 28, 7, 28},
             QStringLiteral("Índice de correção para compensação de recolhimento a maior - Selic"), Estilo::Rotulo);
    // Row 28 is laid out apart because its label stops at column 7, leaving column 8 for the
    // monthly equivalent and column 9 for the annual rate, both in percent.
    Escrever(folha, {8, 28, 8, 28}, TaxaMensalDeAnual(imp.IndiceCorrecao) * 100.0, Estilo::Valor);
    Escrever(folha, {9, 28, 9, 28}, imp.IndiceCorrecao * 100.0, Estilo::Valor);

    for (const LinhaTexto& l : kLinhasTexto) {
        Escrever(folha, {3, l.linha, 7, l.linha}, folha::Utf8(l.rotulo), Estilo::Rotulo);
        const int codigo = l.codigo(imp);
        const QString texto = l.issqn
                                  ? TextoIssqn(codigo)
                                  : folha::Utf8(vocabulario::texto(vocabulario::Tabela::NomesBaseValorTributo, codigo));
        // Texts fill merged columns 8-9, right-aligned, because these labels stop at column 7.
        Escrever(folha, {8, l.linha, 9, l.linha}, texto, Estilo::TextoDireita);
    }
}

void MontarPlanilhaTaxasDesconto(FolhaResultado& folha, const IFonteResultados& fonte)
{
    // A local copy, because TaxaUtilizada changes the record it is called on; the inputs held by
    // the source are left as they are.
    p_TaxaDesconto taxa = fonte.Entradas().TaxaDesconto; // TaxaUtilizada notes the CAPM premium it computes
    // The annual rate as a fraction; the rows below show it times 100 beside its monthly
    // equivalent.
    const double anual = taxa.TaxaUtilizada();
    ColunasEstreitaPrimeiro(folha, 8);

    Escrever(folha, {1, 1, 6, 2}, TituloFolha(kTipoTaxasDesconto, fonte.TipoEstudo()), Estilo::Titulo);
    Escrever(folha, {1, 4, 5, 5},
             QStringLiteral("Taxas de Desconto utilizada: ") +
                 folha::Utf8(vocabulario::texto(vocabulario::Tabela::RotulosMetodoTaxa, taxa.Metodo)),
             Estilo::Cabecalho);
    // The method code is shown one-based, as the regime is on the tax sheet.
    Escrever(folha, {6, 4, 6, 5}, taxa.Metodo + 1, Estilo::Codigo);
    Escrever(folha, {1, 7, 4, 7}, QStringLiteral("Taxa de Desconto para o Fluxo de Caixa"), Estilo::Cabecalho);
    Escrever(folha, {5, 7, 5, 7}, anual * 100.0, Estilo::Valor);
    // Gives the annual rate cell at row 7, column 5 two decimals and the annual unit; column 6
    // below gets the monthly unit the same way.
    folha.FormatoNumero(7, 5, 2, kUnidadeAoAno);
    Escrever(folha, {6, 7, 6, 7}, TaxaMensalDeAnual(anual) * 100.0, Estilo::Valor);
    folha.FormatoNumero(7, 6, 2, kUnidadeAoMes);
}
