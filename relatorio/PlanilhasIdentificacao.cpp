/*
 * Fills the cover, identification and land worksheets: fixed texts, the project's name, file,
 * study date and address, values prepared earlier, and the land and acquisition fields through
 * tables of row, column and field. Land payments go in a band from row 21 that grows to one row
 * per month.
 */
#include "relatorio/PlanilhasIdentificacao.h"

#include "relatorio/EscritaCelulas.h"
#include "relatorio/TextosRelatorio.h"

#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/LeituraCodigos.h"

#include <iterator>
#include <string>

namespace {

// The macros only shorten the table entries and are undefined right after them.
#define T(membro) MONTIVEL_CAMPO(p_Terreno, membro)
#define A(membro) MONTIVEL_CAMPO(p_AquisicaoTerreno, membro)

// Report cell (row, column) of each land field.
const CampoCelula<p_Terreno> kCamposTerreno[] = {
    {4, 6, T(AreaTerreno)},              // F4
    {7, 7, T(CoefAproveitamentoBasico)}, // G7
    {8, 7, T(CoefAproveitamentoMaximo)}, // G8
    {9, 7, T(CoefOutorgaOnerosa)},       // G9
    {13, 7, T(ValorVenal)},              // G13
};

// Rows 12 to 17 pair a value in L with its percentage in M; rows 9 and 10 have a value only.
const CampoCelula<p_AquisicaoTerreno> kCamposAquisicao[] = {
    {9, 12, A(DespesasCartoriais)},         // L9
    {10, 12, A(ValorOutorgaOnerosa)},       // L10
    {12, 12, A(DespesasJuridicas)},         // L12
    {12, 13, A(PercDespesasJuridicas)},     // M12
    {13, 12, A(Licencas)},                  // L13
    {13, 13, A(PercLicencas)},              // M13
    {14, 12, A(Comissao)},                  // L14
    {14, 13, A(PercComissao)},              // M14
    {15, 12, A(ObrasTerreno)},              // L15
    {15, 13, A(PercObrasTerreno)},          // M15
    {16, 12, A(TaxasTerreno)},              // L16
    {16, 13, A(PercTaxasTerreno)},          // M16
    {17, 12, A(OutrasDespesasTerreno)},     // L17
    {17, 13, A(PercOutrasDespesasTerreno)}, // M17
};

#undef T
#undef A

// Payment month i goes to row 21 + i: its index in column B, group g in column C + g.
constexpr int kLinhaPagamentos = 21;
constexpr int kColunaMesPagamentos = 2; // B

std::string TextoTipoEstudo(int tipoEstudo)
{
    // Any kind other than 1 and 2, such as 3 or 0, takes the third text.
    const int i = tipoEstudo == 1 ? 0 : tipoEstudo == 2 ? 1 : 2;
    return kTipoEstudoIdentificacao[i];
}

} // namespace

void EscreverEndereco(IPlanilha& f, const CModeloEmpImob& m, int linha, int coluna)
{
    // Six fields go one per row down one column: from row 7, column 5, they fill E7 to E12.
    const TextoModelo textos[] = {TextoLogradouro, TextoNumeroComplemento, TextoBairro, TextoCidade, TextoUF, TextoCEP};
    // Post-increment writes the first field on the given row itself.
    for (TextoModelo t : textos) EscreverTexto(f, {linha++, coluna}, m.Textos()[t].Utf8());
}

void PreencherCapa(IPlanilha& f, int tipoEstudo)
{
    EscreverTexto(f, "C2", kCapaEmpresa);
    EscreverTexto(f, "C3", tipoEstudo == 1 ? kCapaInvolutivo : kCapaViabilidade);
    EscreverTexto(f, "C4", kCapaVersaoRelatorio);
    EscreverTexto(f, "C5", kCapaVersaoPrograma);
    EscreverTexto(f, "C6", kCapaEmpresa);
    EscreverTexto(f, "C7", kCapaPrograma);
}

void PreencherIdentificacao(IPlanilha& f, const CModeloEmpImob& m, const DadosPreparados& d, int tipoEstudo, int etapas)
{
    EscreverTexto(f, "E3", m.Textos()[TextoNomeEmpreendimento].Utf8());
    EscreverTexto(f, "E4", CModeloEmpImob::NomeArquivoDoCaminho(m.Caminho()));
    EscreverReal(f, "E5", m.Propriedades().DataEstudo);
    EscreverTexto(f, "E6", TextoTipoEstudo(tipoEstudo));
    EscreverEndereco(f, m, 7, 5);
    EscreverInteiro(f, "C19", etapas);
    EscreverInteiro(f, "E19", d.totalProdutos);
    // An empty VGV matrix writes 0 instead of summing a row it lacks.
    EscreverReal(f, "F19", d.vgv.rows() > 0 && d.vgv.cols() > 0 ? d.vgv.row(0).sum() : 0.0);
    EscreverTexto(f, "H17", d.textoRegime);
    EscreverReal(f, "C22", d.taxaAnual);
    EscreverTexto(f, "E22", d.textoMetodo);
    EscreverTexto(f, "G24", d.textoFormaPagamento);
    // Kind 1 takes the land value from the involutive data; other kinds from the feasibility
    // parameters.
    EscreverReal(f, "G25", tipoEstudo == 1 ? m.Involutivo().ValorTerreno : m.Viabilidade().Parametros.ValorTerreno);
}

void PreencherTerreno(IPlanilha& f, CModeloEmpImob& m, const Eigen::MatrixXd& pagamentos)
{
    // Both records start zeroed, so whatever the reads leave untouched is written as 0.
    p_Terreno terreno{};
    m.LerTerreno(&terreno);
    p_AquisicaoTerreno aquisicao{};
    m.LerAquisicaoTerreno(&aquisicao);
    EscreverCampos<p_Terreno>(f, kCamposTerreno, terreno);
    // The adopted coefficient is shown counted from 1.
    EscreverInteiro(f, "G10", CoeficienteAdotado(terreno.CoefAdotado) + 1);
    EscreverCampos<p_AquisicaoTerreno>(f, kCamposAquisicao, aquisicao);

    const int meses = static_cast<int>(pagamentos.rows());
    // Rows are inserted at row 22, two fewer than the months: 5 months insert 3 rows, so the band
    // runs from row 21 to row 25.
    if (meses >= 3) {
        const std::string linha = std::to_string(kLinhaPagamentos + 1);
        f.Linhas(linha + ":" + linha)->Inserir(meses - 2);
    }
    // With no payment groups even the month numbers are skipped, and the inserted rows stay blank.
    if (pagamentos.cols() == 0) return;
    for (int mes = 0; mes < meses; ++mes) {
        const int linha = kLinhaPagamentos + mes;
        EscreverInteiro(f, {linha, kColunaMesPagamentos}, mes);
        for (Eigen::Index g = 0; g < pagamentos.cols(); ++g)
            EscreverReal(f, {linha, kColunaMesPagamentos + 1 + static_cast<int>(g)}, pagamentos(mes, g));
    }
}
