// Every calculation block against the cell layout transcribed in dados/celulas_blocos.txt (written from the model
// file's layout tables, not from the code): a distinct value in every field's cell must come back in that field
// after store -> close -> open, and the block's writer must put each field back into the same cell.

#include "testes/modelo/ApoioBlocos.h"

#include "modelo/registros/CamposPropriedades.h"
#include "modelo/registros/InstantaneoModelo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using apoio::ModeloAcessivel;
using apoio::ModeloNovo;

// A field's value: numbers of every type compare as doubles (ints and bools are exact in a double), texts as UTF-8.
struct Valor : std::variant<double, std::string> {
    // The constructors are implicit so the flatteners below can list mixed record fields in one
    // brace list; every number is widened to a double, and a bool becomes 1.0 or 0.0, so a true
    // field compares equal to an expected 1.0.
    Valor(double x) : variant(x) {}
    Valor(int x) : variant(static_cast<double>(x)) {}
    Valor(bool x) : variant(x ? 1.0 : 0.0) {}
    Valor(std::string x) : variant(std::move(x)) {}
};
using Valores = std::vector<Valor>;

// Google Test calls this to print a Valor in a failure message: numbers are printed bare and texts
// in quotes, so a text "1" and the number 1 look different in the output.
void PrintTo(const Valor& v, std::ostream* os)
{
    // The variant holds one of two alternatives, so when it is not a double it must be a string
    // and std::get cannot throw here.
    if (const double* x = std::get_if<double>(&v))
        *os << *x;
    else
        *os << '"' << std::get<std::string>(v) << '"';
}

// One line of the layout file. The row of a field at index i is linha + faixa * i (plus the item
// number for list records). tipo says how the cell is written and what the record must hold: "d"
// real, "i" integer, "r" a whole number written as a real, "i1" integer read back one higher, "b"
// and "b1" flags, "t" text.
struct CelulaFixture {
    int linha;
    // Row step from one stage (or loan) to the next; with faixa 0 the field has a single cell.
    int faixa;
    int coluna;
    std::string tipo;
};

// Reads whitespace-separated lines "bloco linha faixa coluna tipo", skipping blank lines and lines
// starting with '#', and groups the cells by block in file order. That order is the contract with
// the flatteners: cell j of a block is compared with field j of the flattened record, so a field
// added to a record needs its line at the same position here.
std::map<std::string, std::vector<CelulaFixture>> LerFixture()
{
    std::map<std::string, std::vector<CelulaFixture>> blocos;
    std::ifstream arquivo(std::string(MONTIVEL_TESTES_DADOS) + "/modelo/dados/celulas_blocos.txt");
    // A missing file only records a failure and yields an empty map; the test then stops at the
    // lookup of the first block.
    EXPECT_TRUE(arquivo.good());
    for (std::string linha; std::getline(arquivo, linha);) {
        if (linha.empty() || linha[0] == '#') continue;
        std::istringstream ss(linha);
        std::string bloco;
        CelulaFixture c;
        ss >> bloco >> c.linha >> c.faixa >> c.coluna >> c.tipo;
        // operator[] creates the block's vector on its first line, so blocks may be listed in any
        // order, but a block's own lines must stay in record order.
        blocos[bloco].push_back(c);
    }
    return blocos;
}

// Both overloads turn record texts into UTF-8 std::string, the form ValorDistinto builds, so text
// fields compare byte for byte.
std::string U8(const std::wstring& s) { return LargoParaUtf8(s); }
std::string U8(const TextoLargo& s) { return s.Utf8(); }

// Each block: how to read it through the model and list its fields in record order, and (when the block has a
// writer) how to write the record just read back to the file.
struct CasoBloco {
    // Name of the block in the layout file; it must match the first word of its lines there.
    std::string bloco;
    // Indices tested: stages, loans or list positions, depending on the block.
    std::vector<int> indices;
    // Reads the block for one index through the model and returns its fields flattened in layout
    // order.
    std::function<Valores(ModeloAcessivel&, int)> ler;
    // Reads the record now and returns a closure that writes that snapshot later; null when the
    // block has no writer, in which case only the read direction is checked.
    std::function<std::function<void(ModeloAcessivel&)>(ModeloAcessivel&, int)> capturar;
    int item = 0;     // list records: item number added to the row
    int linhaQtd = 0; // list records: first row of the stage counts in column 16
};

// Builds a reader: a value-initialized record is filled by the model's read call, which must
// return 1, and then flattened.
template <class R, class Ler, class Achatar>
auto Leitor(Ler ler, Achatar achatar)
{
    // Captured by copy, so the returned lambda owns its read and flatten callables after Casos()
    // returns.
    return [=](ModeloAcessivel& m, int i) {
        R r{};
        EXPECT_EQ(ler(m, i, r), 1);
        return achatar(r);
    };
}

// Builds a capture: the record is read at capture time, when the cells still hold the distinct
// values, and copied into the closure, so clearing the cells afterwards does not change what the
// writer stores.
template <class R, class Ler, class Gravar>
auto Captura(Ler ler, Gravar gravar)
{
    return [=](ModeloAcessivel& m, int i) -> std::function<void(ModeloAcessivel&)> {
        R r{};
        ler(m, i, r);
        // The writer call must return 1; its failure is reported under the block and index trace
        // of the caller.
        return [=](ModeloAcessivel& mm) { EXPECT_EQ(gravar(mm, i, r), 1); };
    };
}

// Every flattener lists its record's fields in the row order of the block in the layout file;
// reordering either side breaks the field-by-field comparison, and a field missing on one side
// fails the size assertion.
Valores Vendas(const p_VendasEtapa& r)
{
    return {r.Inicio,        r.Prazo,
            r.PrazoPeriodo1, r.PercentualPeriodo1,
            r.PrazoPeriodo2, r.PercentualPeriodo2,
            r.PrazoPeriodo3, r.PercentualPeriodo3,
            r.PrazoPeriodo4, r.PercentualPeriodo4};
}
Valores VendasRelatorio(const p_VendasEtapaRelatorio& r)
{
    return {r.Inicio,        r.Prazo,
            r.Distribuicao,  r.PrecoVendas,
            r.PrazoPeriodo1, r.PercentualPeriodo1,
            r.PrazoPeriodo2, r.PercentualPeriodo2,
            r.PrazoPeriodo3, r.PercentualPeriodo3,
            r.PrazoPeriodo4, r.PercentualPeriodo4};
}
// Arrays are expanded element by element in place, so each element takes its own cell in the
// layout order; the explicit double casts choose the double constructor of Valor for the
// non-double fields.
Valores Recebimentos(const p_Recebimentos& r)
{
    Valores v{r.ModoRecebimento};
    for (double p : r.PercentualCondicao) v.push_back(p);
    v.insert(v.end(), {r.Reservado14, double(r.ParcelasMensais), double(r.ParcelasSemestrais), double(r.ParcelasAnuais),
                       double(r.ParcelasFinanciamento)});
    for (int m : r.MesExtra) v.push_back(m);
    v.insert(v.end(),
             {double(r.Reservado22), double(r.MesesAVista), double(r.ParcelasRepasse), double(r.InicioRepasse)});
    for (int j : r.JurosCondicao) v.push_back(j);
    v.insert(v.end(), {double(r.Reservado40),         double(r.AmortizacaoMensais), double(r.AmortizacaoFinanciamento),
                       r.TaxaValorizacaoMensal,       r.CorrecaoMensalAteChaves,    r.CorrecaoMensalAposChaves,
                       r.JurosMensalAteChaves,        r.JurosMensalAposChaves,      r.TaxaMensalAteChaves,
                       r.TaxaMensalAposChaves,        double(r.UsarValorizacao),    double(r.IndiceAteChaves),
                       double(r.IndiceAposChaves),    r.TaxaValorizacaoAnual,       double(r.CarenciaJuros),
                       double(r.Securitizacao),       r.PercentualSecuritizado,     r.TaxaDescontoSecuritizacao,
                       double(r.InicioSecuritizacao), double(r.PrazoSecuritizacao)});
    return v;
}
Valores OpcoesPermuta(const p_OpcoesPermuta& r)
{
    return {r.PermutaAreaComercializavel, r.PermutaItensOrcamento, r.PermutaItensInsumos, r.Torna,
            r.PercPermutaTerreno};
}
Valores PermutaEtapa(const p_PermutaEtapa& r)
{
    return {r.TipoPermutaTerreno, r.TipoPermutaOrcamento, r.TipoPermutaInsumos, r.PercPermutaEtapa};
}
// p_Obras is flattened two ways: this list holds the fields stored on the page once (read with
// index -1), ObrasEtapa those stored per stage.
Valores ObrasPagina(const p_Obras& r)
{
    return {r.MesesPreObras,           r.InicioProjetos,          r.PrazoProjetos,      r.DemaisPrazos,
            r.OrcamentoDataDiferente,  r.AtualizarAteDataProjeto, r.CorrigirCustoObras, r.DataOrcamento,
            r.IndiceCorrecaoOrcamento, r.CarenciaCorrecao};
}
Valores ObrasEtapa(const p_Obras& r)
{
    return {r.InicioObra, r.PrazoObra, r.DistribuicaoObra, r.InflexaoObra, r.FormaObra};
}
Valores Cronograma(const p_CronogramaEtapa& r) { return {r.TipoCronograma, r.Inflexao, r.Forma, r.Inicio, r.Prazo}; }
Valores PrazosObra(const p_PrazosObra& r)
{
    return {r.OrcamentoDataDiferente, r.AtualizarAteDataProjeto, r.CorrigirCustoObras, r.DataOrcamento,
            r.CarenciaCorrecao};
}
Valores Terreno(const p_Terreno& r)
{
    return {r.AreaTerreno,
            r.CoefAproveitamentoBasico,
            r.CoefAproveitamentoMaximo,
            r.CoefOutorgaOnerosa,
            r.CoefAdotado,
            r.PrecoMinimo,
            r.PrecoMedio,
            r.PrecoMaximo,
            r.PrecoArbitrado,
            r.PrecoAdotado,
            r.ReferenciaValorMercado,
            r.PercentualVGVTerreno,
            r.ValorVenal};
}
Valores Aquisicao(const p_AquisicaoTerreno& r)
{
    return {r.FormaPagamentoTerreno,
            r.InicioPagamentoTerreno,
            r.PrazoPagamentoTerreno,
            r.JurosParcelasTerreno,
            r.ReservadoAquisicao,
            r.PercentualSinalTerreno,
            r.TaxaJurosTerreno,
            r.DespesasCartoriais,
            r.ValorOutorgaOnerosa,
            r.DespesasJuridicas,
            r.PercDespesasJuridicas,
            r.Licencas,
            r.PercLicencas,
            r.Comissao,
            r.PercComissao,
            r.ObrasTerreno,
            r.PercObrasTerreno,
            r.TaxasTerreno,
            r.PercTaxasTerreno,
            r.OutrasDespesasTerreno,
            r.PercOutrasDespesasTerreno};
}
// The two fixed amounts come first, then every installment value and every installment percentage,
// matching the layout file's order for this block.
Valores ParcelasTerreno(const p_ParcelasTerreno& r)
{
    Valores v{r.DespesasCartoriais, r.ValorOutorgaOnerosa};
    for (double x : r.Valores) v.push_back(x);
    for (double x : r.Percentuais) v.push_back(x);
    return v;
}
Valores Condicoes(const p_CondicoesAquisicaoTerreno& r)
{
    return {r.InicioPagamento, r.PrazoPagamento, r.PercentualSinal, double(r.JurosParcelas), r.TaxaJurosAnual};
}
// PercParcela3 sits between the two expense arrays, because the layout places its cell there.
Valores FinTerreno(const p_FinanciamentoTerreno& r)
{
    Valores v{r.PercParcela1, r.PercParcela2, r.JurosCarencia, r.JurosAmortizacao};
    for (double x : r.PercDespesas) v.push_back(x);
    v.push_back(r.PercParcela3);
    for (double x : r.ValorDespesas) v.push_back(x);
    v.insert(v.end(), {double(r.FinanciaTerreno), r.Montante, double(r.InicioLiberacao), double(r.ParcelasLiberacao),
                       double(r.InicioAmortizacao), double(r.PrazoAmortizacao), double(r.SistemaAmortizacao)});
    return v;
}
// The widest block: the projects installment percentages are expanded in the middle of the list,
// where their cells lie in the layout.
Valores Despesas(const p_Despesas& r)
{
    Valores v{r.InicioDespesasEstande, r.PrazoEstande,
              r.PercManutencaoEstande, r.ValorManutencaoEstande,
              r.PercRegistros,         r.ValorRegistros,
              r.PercAlvaras,           r.ValorAlvaras,
              r.PercLicencasEstande,   r.ValorLicencasEstande,
              r.PercTaxaIncorporacao,  r.ValorTaxaIncorporacao,
              r.PercRegularizacoes,    r.ValorRegularizacoes,
              r.PercOutrosEstande,     r.ValorOutrosEstande,
              r.ProjetosForaOrcamento, r.InicioPagamentoProjetos,
              r.ParcelasProjetos};
    for (double x : r.PercParcelaProjetos) v.push_back(x);
    v.insert(v.end(), {r.PercArquitetura,
                       r.ValorArquitetura,
                       r.PercEstrutura,
                       r.ValorEstrutura,
                       r.PercInstalacoes,
                       r.ValorInstalacoes,
                       r.PercPaisagismo,
                       r.ValorPaisagismo,
                       r.PercEspeciais,
                       r.ValorEspeciais,
                       r.PercArCondicionado,
                       r.ValorArCondicionado,
                       r.PercOutrosProjetos,
                       r.ValorOutrosProjetos,
                       double(r.InicioDespesasAdm),
                       double(r.TerminoDespesasAdm),
                       r.PercAdmIncorporacao,
                       r.ValorAdmIncorporacao,
                       r.PercAdmConstrucao,
                       r.ValorAdmConstrucao,
                       r.PercAdmCentral,
                       r.ValorAdmCentral,
                       r.PercOutrosAdm,
                       r.ValorOutrosAdm,
                       double(r.ModoCorretagem),
                       double(r.OnusComissao),
                       double(r.OnusGerencia),
                       r.PercComissaoVendas,
                       r.ValorComissaoVendas,
                       r.PercGerencia,
                       r.ValorGerencia,
                       r.PercPremios,
                       r.ValorPremios,
                       double(r.PrazoPagamentoCorretor),
                       double(r.CorretagemParcelada),
                       double(r.ParcelasCorretagem),
                       double(r.ModoPPM),
                       double(r.InicioDespesasPPM),
                       double(r.TerminoDespesasPPM),
                       r.PercVerbaTotalPPM,
                       r.ValorVerbaTotalPPM,
                       r.PercLancamento,
                       r.Reservado64,
                       r.PercLancamento30,
                       r.Perc30a60,
                       r.Perc60a90,
                       r.PercMaterialEstande,
                       r.ValorMaterialEstande,
                       r.ValorEventos,
                       r.PercEventos,
                       r.ValorMaquetes,
                       r.PercMaquetes,
                       r.ValorFolders,
                       r.PercFolders,
                       r.ValorBrindes,
                       r.PercBrindes,
                       r.ValorOutrosMaterial,
                       r.PercOutrosMaterial,
                       double(r.PrazoPagamentoMaterial),
                       r.PercVerbaSinteticaPPM,
                       r.ValorVerbaSinteticaPPM,
                       double(r.InicioSeguros),
                       double(r.ParcelasSeguros),
                       r.PercRiscoEngenharia,
                       r.PercConclusaoObra,
                       r.PercResponsabilidadeCivil,
                       r.PercGOC,
                       r.PercPTTS,
                       r.PercOutrosSeguros,
                       r.ValorContratoUnidade,
                       r.ValorIndividualizacaoUnidade,
                       r.ValorConvencaoCondominio,
                       r.ValorHabiteSe,
                       r.ValorOutrosLegalizacao,
                       double(r.PrazoPagamentoLegalizacao),
                       r.CondominioUnidade,
                       r.PercCondominioNaoVendidas,
                       r.PercInadimplencia});
    return v;
}
Valores FinProducao(const p_FinanciamentoProducao& r)
{
    Valores v{r.EtapaFinanciada,   r.PercentualFinanciamento, r.MesFormalizacao,
              r.LiberacaoRecursos, r.SistemaAmortizacao,      r.PrazoAmortizacao};
    for (double x : r.PercentualParcela) v.push_back(x);
    v.insert(v.end(), {r.JurosAmortizacao, double(r.Carencia), r.JurosCarencia});
    for (double x : r.PercentualDespesa) v.push_back(x);
    for (double x : r.ValorDespesa) v.push_back(x);
    return v;
}
Valores Emprestimo(const p_Emprestimo& r)
{
    Valores v;
    for (double x : r.PercentualParcela) v.push_back(x);
    v.insert(v.end(), {r.JurosCarencia, r.JurosAmortizacao});
    for (double x : r.PercentualDespesa) v.push_back(x);
    for (double x : r.ValorDespesa) v.push_back(x);
    v.insert(v.end(), {double(r.ConsiderarEmprestimo), r.Montante, double(r.MesLiberacao), double(r.Parcelas),
                       double(r.SistemaAmortizacao), double(r.MesInicioAmortizacao), double(r.PrazoAmortizacao)});
    return v;
}
// Text fields are converted to UTF-8 first; counts are widened to double so they compare with the
// integers written to their cells.
Valores Produto(const CProdutoRecord& r)
{
    return {U8(r.tipo),
            U8(r.subTipo),
            U8(r.tipologia),
            double(r.quantidade),
            r.area,
            r.valorMinimo,
            r.valorMedio,
            r.valorMaximo,
            r.valorArbitrado,
            double(r.unidadesPermutadasTerreno),
            double(r.unidadesPermutadasOrcamento),
            double(r.unidadesPermutadasInsumos)};
}
Valores ItemCUB(const CItemCUBRecord& r)
{
    return {U8(r.descricao), r.areaConstruida,     double(r.noCoeficiente), r.fatorAreaEquivalente,
            r.bdi,           r.percentualPermutado};
}
Valores ItemForaCUB(const CItemForaCUBRecord& r)
{
    return {U8(r.descricao), r.areaConstruida, r.unitario, double(r.noCoeficiente),
            r.percentualCUB, r.valorAbsoluto,  r.bdi,      r.percentualPermutado};
}
Valores Insumo(const CInsumoRecord& r)
{
    return {U8(r.descricao), U8(r.unidade), double(r.quantidade), r.custoUnitario};
}
// Name, label and description are texts; the other fields except the statistical ones are integers
// widened to double.
Valores Variavel(const MCVariavel& r)
{
    return {double(r.Distribuicao), double(r.Etapa), double(r.Origem), double(r.Item),
            double(r.EscolhaValor), r.Media,         r.DesvioPadrao,   r.LimiteInferior,
            r.LimiteSuperior,       U8(r.Nome),      U8(r.Rotulo),     U8(r.Descricao),
            r.ValorModelo};
}

// Builds the cases in a fixed order. etapas {0, 5, 9} are the first, a middle and the last of the
// ten stages of ModeloNovo m(10); unico {0} is for pages holding a single record, whose reader
// ignores the index.
std::vector<CasoBloco> Casos()
{
    using M = ModeloAcessivel;
    const std::vector<int> etapas{0, 5, 9};
    const std::vector<int> etapasObra{0, 4, 8}; // stage 10's shape has its own test
    const std::vector<int> unico{0};
    std::vector<CasoBloco> c;
    // No writer for this block, so only the read direction is checked.
    c.push_back({"p_VendasEtapa", etapas,
                 Leitor<p_VendasEtapa>([](M& m, int i, p_VendasEtapa& r) { return m.LerVendasEtapa(i, &r); }, Vendas),
                 nullptr});
    // The report record is both read and written back; its writer is the stage sales writer, fed
    // the report record.
    c.push_back(
        {"p_VendasEtapaRelatorio", etapas,
         Leitor<p_VendasEtapaRelatorio>(
             [](M& m, int i, p_VendasEtapaRelatorio& r) { return m.LerVendasEtapaRelatorio(i, &r); }, VendasRelatorio),
         Captura<p_VendasEtapaRelatorio>(
             [](M& m, int i, p_VendasEtapaRelatorio& r) { return m.LerVendasEtapaRelatorio(i, &r); },
             [](M& m, int i, const p_VendasEtapaRelatorio& r) { return m.GravarVendasEtapa(i, r); })});
    c.push_back({"p_Recebimentos", etapas,
                 Leitor<p_Recebimentos>([](M& m, int i, p_Recebimentos& r) { return m.LerRecebimentosEtapa(i, &r); },
                                        Recebimentos),
                 Captura<p_Recebimentos>(
                     [](M& m, int i, p_Recebimentos& r) { return m.LerRecebimentosEtapa(i, &r); },
                     [](M& m, int i, const p_Recebimentos& r) { return m.GravarRecebimentosEtapa(i, r); })});
    c.push_back({"p_OpcoesPermuta", unico,
                 Leitor<p_OpcoesPermuta>([](M& m, int, p_OpcoesPermuta& r) { return m.LerPermuta(&r); }, OpcoesPermuta),
                 Captura<p_OpcoesPermuta>([](M& m, int, p_OpcoesPermuta& r) { return m.LerPermuta(&r); },
                                          [](M& m, int, const p_OpcoesPermuta& r) { return m.GravarPermuta(r); })});
    c.push_back(
        {"p_PermutaEtapa", etapas,
         Leitor<p_PermutaEtapa>([](M& m, int i, p_PermutaEtapa& r) { return m.LerListaPermuta(i, &r); }, PermutaEtapa),
         Captura<p_PermutaEtapa>([](M& m, int i, p_PermutaEtapa& r) { return m.LerListaPermuta(i, &r); },
                                 [](M& m, int i, const p_PermutaEtapa& r) { return m.GravarListaPermuta(i, r); })});
    // Index -1 selects the page part of p_Obras in both the read and the write.
    c.push_back({"p_ObrasPagina", unico,
                 Leitor<p_Obras>([](M& m, int, p_Obras& r) { return m.LerObras(-1, &r); }, ObrasPagina),
                 Captura<p_Obras>([](M& m, int, p_Obras& r) { return m.LerObras(-1, &r); },
                                  [](M& m, int, const p_Obras& r) { return m.GravarObras(-1, r); })});
    // The same record read at a stage index, checked against the per-stage cells only.
    c.push_back({"p_ObrasEtapa", etapasObra,
                 Leitor<p_Obras>([](M& m, int i, p_Obras& r) { return m.LerObras(i, &r); }, ObrasEtapa),
                 Captura<p_Obras>([](M& m, int i, p_Obras& r) { return m.LerObras(i, &r); },
                                  [](M& m, int i, const p_Obras& r) { return m.GravarObras(i, r); })});
    c.push_back({"p_CronogramaEtapa", etapasObra,
                 Leitor<p_CronogramaEtapa>(
                     [](M& m, int i, p_CronogramaEtapa& r) { return m.LerCronogramaEtapa(i, &r); }, Cronograma),
                 nullptr});
    c.push_back({"p_PrazosObra", unico,
                 Leitor<p_PrazosObra>([](M& m, int, p_PrazosObra& r) { return m.LerPrazosObra(&r); }, PrazosObra),
                 nullptr});
    c.push_back({"p_Terreno", unico,
                 Leitor<p_Terreno>([](M& m, int, p_Terreno& r) { return m.LerTerreno(&r); }, Terreno),
                 Captura<p_Terreno>([](M& m, int, p_Terreno& r) { return m.LerTerreno(&r); },
                                    [](M& m, int, const p_Terreno& r) { return m.GravarTerreno(r); })});
    c.push_back({"p_AquisicaoTerreno", unico,
                 Leitor<p_AquisicaoTerreno>([](M& m, int, p_AquisicaoTerreno& r) { return m.LerAquisicaoTerreno(&r); },
                                            Aquisicao),
                 Captura<p_AquisicaoTerreno>(
                     [](M& m, int, p_AquisicaoTerreno& r) { return m.LerAquisicaoTerreno(&r); },
                     [](M& m, int, const p_AquisicaoTerreno& r) { return m.GravarAquisicaoTerreno(r); })});
    c.push_back({"p_ParcelasTerreno", unico,
                 Leitor<p_ParcelasTerreno>(
                     [](M& m, int, p_ParcelasTerreno& r) { return m.LerValoresAquisicaoTerreno(&r); }, ParcelasTerreno),
                 nullptr});
    c.push_back(
        {"p_CondicoesAquisicaoTerreno", unico,
         Leitor<p_CondicoesAquisicaoTerreno>(
             [](M& m, int, p_CondicoesAquisicaoTerreno& r) { return m.LerCondicoesAquisicaoTerreno(&r); }, Condicoes),
         nullptr});
    c.push_back({"p_FinanciamentoTerreno", unico,
                 Leitor<p_FinanciamentoTerreno>(
                     [](M& m, int, p_FinanciamentoTerreno& r) { return m.LerFinanciamentoTerreno(&r); }, FinTerreno),
                 Captura<p_FinanciamentoTerreno>(
                     [](M& m, int, p_FinanciamentoTerreno& r) { return m.LerFinanciamentoTerreno(&r); },
                     [](M& m, int, const p_FinanciamentoTerreno& r) { return m.GravarFinanciamentoTerreno(r); })});
    c.push_back({"p_Despesas", unico,
                 Leitor<p_Despesas>([](M& m, int, p_Despesas& r) { return m.LerDespesas(&r); }, Despesas),
                 Captura<p_Despesas>([](M& m, int, p_Despesas& r) { return m.LerDespesas(&r); },
                                     [](M& m, int, const p_Despesas& r) { return m.GravarDespesas(r); })});
    c.push_back(
        {"p_FinanciamentoProducao", etapas,
         Leitor<p_FinanciamentoProducao>(
             [](M& m, int i, p_FinanciamentoProducao& r) { return m.LerFinanciamentoProducao(&r, i); }, FinProducao),
         Captura<p_FinanciamentoProducao>(
             [](M& m, int i, p_FinanciamentoProducao& r) { return m.LerFinanciamentoProducao(&r, i); },
             [](M& m, int i, const p_FinanciamentoProducao& r) { return m.GravarFinanciamentoProducao(r, i); })});
    // Loans are checked at the first and last index, 0 and 9.
    c.push_back({"p_Emprestimo",
                 {0, 9},
                 Leitor<p_Emprestimo>([](M& m, int i, p_Emprestimo& r) { return m.LerEmprestimos(&r, i); }, Emprestimo),
                 Captura<p_Emprestimo>([](M& m, int i, p_Emprestimo& r) { return m.LerEmprestimos(&r, i); },
                                       [](M& m, int i, const p_Emprestimo& r) { return m.GravarEmprestimo(r, i); })});

    // List records: stage in `indices`, item 1 and item 999; the stage's count is set to 999 first.
    auto lista = [&](std::string nome, int linhaQtd, auto carregar, auto ler, auto gravar, auto achatar, int item) {
        // A list case runs over the stages in etapas for one fixed item; item is kept in the case
        // so the row formula in the test adds it to every cell's row, and linhaQtd tells the test
        // where the stage's count of items is written.
        CasoBloco caso{nome, etapas, nullptr, nullptr, item, linhaQtd};
        // The stage's list must be loaded (return 1) before an item can be read from it.
        caso.ler = [=](M& m, int s) {
            EXPECT_EQ(carregar(m, s), 1);
            return achatar(ler(m, item, s));
        };
        // The stage is loaded and the item read now; the writing closure loads the stage again on
        // the model it is given, because the write goes through that model's loaded list.
        caso.capturar = [=](M& m, int s) -> std::function<void(M&)> {
            carregar(m, s);
            auto r = ler(m, item, s);
            return [=](M& mm) {
                carregar(mm, s);
                EXPECT_EQ(gravar(mm, item, s, r), 1);
            };
        };
        return caso;
    };
    // Items 1 and 999 are the first and last slots of a 999-item stage; with the count set to 999
    // (see the test), item 999 reaches the bottom row of each stage's band.
    for (int item : {1, 999}) {
        c.push_back(lista(
            "CProdutoRecord", 1, [](M& m, int s) { return m.CarregarProdutosEtapa(s); },
            [](M& m, int i, int s) { return m.LerProduto(i, s); },
            // The swap table of a feasibility study writes every column.
            [](M& m, int i, int s, const CProdutoRecord& r) { return m.GravarProduto(i, s, r, 2, 3); }, Produto, item));
        c.push_back(lista(
            "CItemCUBRecord", 21, [](M& m, int s) { return m.CarregarItensCUBEtapa(s); },
            [](M& m, int i, int s) { return m.LerItemCUB(i, s); },
            [](M& m, int i, int s, const CItemCUBRecord& r) { return m.GravarItemCUB(i, s, r); }, ItemCUB, item));
        c.push_back(lista(
            "CItemForaCUBRecord", 41, [](M& m, int s) { return m.CarregarItensForaCUBEtapa(s); },
            [](M& m, int i, int s) { return m.LerItemForaCUB(i, s); },
            [](M& m, int i, int s, const CItemForaCUBRecord& r) { return m.GravarItemForaCUB(i, s, r); }, ItemForaCUB,
            item));
        c.push_back(lista(
            "CInsumoRecord", 61, [](M& m, int s) { return m.CarregarInsumosEtapa(s); },
            [](M& m, int i, int s) { return m.LerInsumo(i, s); },
            [](M& m, int i, int s, const CInsumoRecord& r) { return m.GravarInsumo(i, s, r); }, Insumo, item));
    }

    // Indices 0 and 3 are positions in a list of four Monte Carlo variables, not stages; the test
    // writes the count 4 at row 1, column 50 before reading.
    CasoBloco mc{"MCVariavel", {0, 3}, nullptr, nullptr};
    mc.ler = [](M& m, int k) {
        std::vector<MCVariavel> lista;
        EXPECT_EQ(m.LerVariaveisMC(lista), 1);
        // The reader must return exactly four variables; at() would throw for an index past the
        // list.
        EXPECT_EQ(lista.size(), 4u);
        return Variavel(lista.at(k));
    };
    // The whole list is captured and written back, so both checked positions go through the same
    // writer.
    mc.capturar = [](M& m, int) -> std::function<void(M&)> {
        std::vector<MCVariavel> lista;
        m.LerVariaveisMC(lista);
        return [=](M& mm) { EXPECT_EQ(mm.GravarVariaveisMC(lista), 1); };
    };
    c.push_back(mc);
    return c;
}

// The distinct value of field j of a block at index i, and what the record field then holds.
struct ValorCampo {
    // What is written to the cell.
    Valor gravado;
    // What the record field must hold after reading that cell.
    Valor esperado;
};
// Gives field j at index i a value that differs from every other field of the same record and
// carries the index. For j = 2, i = 5: inteiro = 10 * 3 + 5 + 7 = 42 and real = 3 + 0.125 + 5/1024
// = 3.129882812 5, exact in binary since eighths and 1024ths are powers of two, so EXPECT_EQ on
// doubles is sound.
ValorCampo ValorDistinto(const CelulaFixture& c, std::size_t j, int i)
{
    const int inteiro = 10 * static_cast<int>(j + 1) + i + 7;
    const double real = static_cast<double>(j + 1) + 0.125 + i / 1024.0;
    if (c.tipo == "d") return {real, real};
    if (c.tipo == "i" || c.tipo == "r") return {double(inteiro), double(inteiro)};
    // An "i1" field reads one higher than its cell: writing 42 must give 43 in the record, and the
    // writer must put 42 back.
    if (c.tipo == "i1") return {double(inteiro), double(inteiro + 1)};
    if (c.tipo == "b") return {3.0, 1.0}; // any value but 0 is "yes"
    if (c.tipo == "b1") return {1.0, 1.0};
    // Texts carry the field and index plus non-ASCII letters, so a wrong field or a lost UTF-8
    // conversion shows in the comparison.
    const std::string texto = "campo " + std::to_string(j) + " ação " + std::to_string(i);
    return {texto, texto};
}

// Texts go through GravarTexto, "d" and "r" through GravarReal (an "r" value is whole), and the
// integer and flag kinds through GravarInteiro after truncating the double.
void GravarCelula(IPlanilha& p, int linha, const CelulaFixture& c, const Valor& v)
{
    if (c.tipo == "t")
        p.GravarTexto(linha, c.coluna, std::get<std::string>(v));
    else if (c.tipo == "d" || c.tipo == "r")
        p.GravarReal(linha, c.coluna, std::get<double>(v));
    else
        p.GravarInteiro(linha, c.coluna, static_cast<int>(std::get<double>(v)));
}

// Blanks the cell before the writer runs, so whatever is found afterwards can only have come from
// the writer.
void LimparCelula(IPlanilha& p, int linha, const CelulaFixture& c)
{
    if (c.tipo == "t")
        p.GravarTexto(linha, c.coluna, "");
    else
        p.GravarInteiro(linha, c.coluna, 0);
}

// Checks the writer against the value first written, not the record's value: an "i1" cell must
// hold 42 again though the record held 43, and a "b" cell holds 1 though 3 was written, since the
// record kept only true.
void ConferirCelula(IPlanilha& p, int linha, const CelulaFixture& c, const Valor& gravado)
{
    SCOPED_TRACE("célula (" + std::to_string(linha) + "," + std::to_string(c.coluna) + ")");
    if (c.tipo == "t") {
        EXPECT_EQ(p.LerTexto(linha, c.coluna), std::get<std::string>(gravado));
    } else if (c.tipo == "d") {
        EXPECT_EQ(p.LerReal(linha, c.coluna), std::get<double>(gravado));
    } else if (c.tipo == "b") {
        EXPECT_EQ(p.LerInteiro(linha, c.coluna), 1); // a bool is stored as 1
    } else {
        EXPECT_EQ(p.LerInteiro(linha, c.coluna), static_cast<int>(std::get<double>(gravado)));
    }
}

// For every case and index: write the distinct values into the layout's cells, reopen, compare
// each field the reader returns, then, for blocks with a writer, capture the record, clear the
// cells, write, reopen and check every cell holds its original value.
TEST(BlocosCelulas, CadaCampoNaCelulaDaTabelaIdaEVolta)
{
    const auto fixture = LerFixture();
    ModeloNovo m(10);
    for (const CasoBloco& caso : Casos()) {
        const auto it = fixture.find(caso.bloco);
        ASSERT_NE(it, fixture.end()) << caso.bloco;
        const std::vector<CelulaFixture>& celulas = it->second;
        for (int i : caso.indices) {
            SCOPED_TRACE(caso.bloco + " índice " + std::to_string(i) + " item " + std::to_string(caso.item));
            // Row of a cell at index i; e.g. base row 30, step 2, index 5 and item 0 give row 40.
            // Non-list cases have item 0.
            auto linha = [&](const CelulaFixture& c) { return c.linha + c.faixa * i + caso.item; };
            // Each stage's item count sits in column 16 of the row linhaQtd + i; 999 lets the list
            // readers reach item 999.
            if (caso.linhaQtd > 0) m.Dados().GravarInteiro(caso.linhaQtd + i, 16, 999);
            if (caso.bloco == "MCVariavel") m.Dados().GravarInteiro(1, 50, 4);

            std::vector<ValorCampo> valores;
            for (std::size_t j = 0; j < celulas.size(); ++j) {
                valores.push_back(ValorDistinto(celulas[j], j, i));
                GravarCelula(m.Dados(), linha(celulas[j]), celulas[j], valores.back().gravado);
            }
            // Values only count once they survive storing, closing and opening the file.
            m.Reabrir();

            const Valores lidos = caso.ler(*m.modelo, i);
            // Fails when the flattener and the layout file disagree on the number of fields,
            // before the loop would index past either.
            ASSERT_EQ(lidos.size(), celulas.size());
            for (std::size_t j = 0; j < celulas.size(); ++j)
                EXPECT_EQ(lidos[j], valores[j].esperado) << "campo " << j << " (linha da tabela " << celulas[j].linha
                                                         << ", coluna " << celulas[j].coluna << ")";

            if (!caso.capturar) continue;
            // Captured before the cells are cleared, because the capture reads them.
            auto gravar = caso.capturar(*m.modelo, i);
            for (const CelulaFixture& c : celulas) LimparCelula(m.Dados(), linha(c), c);
            gravar(*m.modelo);
            // Reopened so the cells are checked as stored in the file, not as held in memory.
            m.Reabrir();
            for (std::size_t j = 0; j < celulas.size(); ++j)
                ConferirCelula(m.Dados(), linha(celulas[j]), celulas[j], valores[j].gravado);
        }
    }
}

// The development-data editor stores the same pages through its own cell map. What it stores must be what the
// calculation's readers read: every editor field gets a distinct value, the record is stored, and each block field
// of the layout must come back with the value of the editor field in its cell.
TEST(BlocosCelulas, OQueOEditorGravaEOQueOsLeitoresLeem)
{
    // The second test checks the editor's stored pages against the same layout file and the
    // calculation readers.
    const auto fixture = LerFixture();
    ModeloNovo m(10);
    // A copy of the properties is edited and handed back with DefinirPropriedades before storing.
    p_Propriedades p = m.modelo->Propriedades();
    // Ten loans, so the loan tables take ten values like the stage tables.
    p.NumeroEmprestimos = 10;
    // For each (row, column) the editor stores, the value it must put there.
    std::map<std::pair<int, int>, double> valorNaCelula;
    int j = 0;
    // Field j gets inteiro(s) = 16j + s + 1 and real(s) = j + s/16 + 0.5 at stage s; for j = 3, s
    // = 2 that is 51 and 3.625. With s below 16 the integers of different fields never meet, and
    // sixteenths and halves are exact doubles.
    for (const CampoPropriedades& c : CamposPropriedades()) {
        ++j;
        // Row step between consecutive stages (or loans) of the field's page; table element s goes
        // to row linha + passo * s.
        const int passo = PassoBandaPagina(c.pagina);
        const int qtd = 10; // ten stages, ten loans
        auto inteiro = [&](int s) { return 16 * j + s + 1; };
        auto real = [&](int s) { return j + s / 16.0 + 0.5; };
        if (auto* ai = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) {
            // Integer fields of the header and loans pages get no value and no expected cell; a
            // block cell there is then only accepted if listed in semCampoNoEditor.
            if (c.pagina == PaginaPropriedades::Cabecalho || c.pagina == PaginaPropriedades::Emprestimos) continue;
            *(*ai)(p) = inteiro(0);
            valorNaCelula[{c.linha, c.coluna}] = inteiro(0);
        } else if (auto* ar = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso)) {
            if (c.pagina == PaginaPropriedades::Cabecalho) continue;
            *(*ar)(p) = real(0);
            valorNaCelula[{c.linha, c.coluna}] = real(0);
        } else if (auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
            std::vector<int>& v = *(*ti)(p);
            // Resized to ten so every stage or loan has an element and an expected cell.
            v.resize(qtd);
            for (int s = 0; s < qtd; ++s) {
                v[s] = inteiro(s);
                valorNaCelula[{c.linha + passo * s, c.coluna}] = inteiro(s);
            }
        } else {
            // The last alternative must be the table of reals; std::get throws if the variant
            // holds anything else.
            std::vector<double>& v = *std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso)(p);
            v.resize(qtd);
            for (int s = 0; s < qtd; ++s) {
                v[s] = real(s);
                valorNaCelula[{c.linha + passo * s, c.coluna}] = real(s);
            }
        }
    }
    // Every page is marked as changed and the text and header flags cleared before storing.
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) p.FlagAlterada(static_cast<PaginaPropriedades>(i)) = 1;
    p.TextosAlterados = 0;
    p.CabecalhoAlterado = 0;
    m.modelo->DefinirPropriedades(p);
    // The store must succeed, and reopening makes the readers see what reached the file.
    ASSERT_EQ(m.modelo->GravarPropriedades(), 1);
    m.Reabrir();

    // Band rows the editor page does not edit: read by the calculation's record, never written by the editor.
    const std::set<std::pair<int, int>> semCampoNoEditor{{14, 9}, {22, 9}, {40, 9}};
    std::set<std::string> blocosConferidos;
    for (const CasoBloco& caso : Casos()) {
        // List records and Monte Carlo variables are skipped, leaving exactly the 17 single-record
        // and per-stage blocks of Casos().
        if (caso.linhaQtd > 0 || caso.bloco == "MCVariavel") continue; // lists and Monte Carlo: not editor pages
        // at() throws when a block of Casos() has no lines in the layout file.
        const std::vector<CelulaFixture>& celulas = fixture.at(caso.bloco);
        blocosConferidos.insert(caso.bloco);
        for (int i : caso.indices) {
            SCOPED_TRACE(caso.bloco + " índice " + std::to_string(i));
            const Valores lidos = caso.ler(*m.modelo, i);
            for (std::size_t k = 0; k < celulas.size(); ++k) {
                const CelulaFixture& c = celulas[k];
                // Keyed by base row, so an exempt band row is accepted at every index.
                const std::pair<int, int> celula{c.linha, c.coluna};
                // The expected value is looked up at the cell of index i, the row the reader used.
                const auto it = valorNaCelula.find({c.linha + c.faixa * i, c.coluna});
                if (it == valorNaCelula.end()) {
                    EXPECT_TRUE(semCampoNoEditor.count(celula))
                        << "o editor não grava a célula (" << c.linha << "+" << c.faixa << "s," << c.coluna << ")";
                    continue;
                }
                double esperado = it->second;
                // The editor keeps the budget date as a real serial day; the works terms take its whole day.
                if (caso.bloco == "p_PrazosObra" && c.linha == 8) esperado = std::trunc(esperado);
                // The editor stores the cell value, so the reader's one-higher rule for "i1"
                // applies here too.
                if (c.tipo == "i1") esperado += 1;
                // A "b" flag is true for any nonzero cell.
                if (c.tipo == "b") esperado = esperado != 0;
                // A "b1" flag is true only for a cell holding exactly 1.
                if (c.tipo == "b1") esperado = esperado == 1;
                EXPECT_EQ(lidos[k], Valor(esperado))
                    << "campo " << k << " célula (" << c.linha << "+" << c.faixa << "s," << c.coluna << ")";
            }
        }
    }
    // Guards against cases silently dropping out: 17 blocks of Casos() are neither lists nor Monte
    // Carlo.
    EXPECT_EQ(blocosConferidos.size(), 17u);
}

// The involutive appraisal value took a cell no block had: neither the calculation's blocks nor the development-
// data editor, at any stage or loan of their bands, may reach it.
TEST(BlocosCelulas, ValorInvolutivoNumaCelulaLivre)
{
    // The involutive value's cell: its row from the model class, column 3.
    constexpr int linha = CModeloEmpImob::kLinhaValorInvolutivoTerreno;
    constexpr int coluna = 3;
    // Whether a band starting at linhaBase with step faixa in column col lands on the involutive
    // cell at some index: same column, base at or above it, and a distance that is a multiple of
    // the step; step 0 means one cell. E.g. base 10, step 20 reaches row 70 at index 3. No upper
    // bound on the index is applied.
    auto alcanca = [](int linhaBase, int faixa, int col) {
        if (col != coluna || linhaBase > linha) return false;
        return faixa == 0 ? linhaBase == linha : (linha - linhaBase) % faixa == 0;
    };
    // Every block cell of the layout file.
    for (const auto& [bloco, celulas] : LerFixture())
        for (const CelulaFixture& c : celulas)
            EXPECT_FALSE(alcanca(c.linha, c.faixa, c.coluna)) << bloco << " linha " << c.linha;

    // The editor's layout file puts the column before the step: "nome linha coluna faixa".
    std::ifstream arquivo(std::string(MONTIVEL_TESTES_DADOS) + "/modelo/dados/celulas_propriedades.txt");
    ASSERT_TRUE(arquivo.good());
    int campos = 0;
    for (std::string texto; std::getline(arquivo, texto);) {
        if (texto.empty() || texto[0] == '#') continue;
        std::istringstream ss(texto);
        std::string nome;
        int l = 0, c = 0, faixa = 0;
        ss >> nome >> l >> c >> faixa;
        ++campos;
        EXPECT_FALSE(alcanca(l, faixa, c)) << nome;
    }
    // Fails when the file is missing, empty or cut short, which would otherwise pass with nothing
    // checked.
    EXPECT_GT(campos, 300);
    // The editor's own field table, with the page's band step, must stay clear of the cell too.
    for (const CampoPropriedades& c : CamposPropriedades())
        EXPECT_FALSE(alcanca(c.linha, PassoBandaPagina(c.pagina), c.coluna)) << c.linha << "," << c.coluna;
}

} // namespace
