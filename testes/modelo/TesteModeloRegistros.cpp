// Every field of the development data, discount rate, taxes and both result records survives store -> close ->
// open -> load with a distinct value, and lies in the cell that an independent transcription of the layout names
// (dados/celulas_propriedades.txt; the member/row lists below for the smaller records).

#include "ApoioModelo.h"

#include "modelo/registros/CamposPropriedades.h"

#include <cmath>

namespace {

using namespace apoio;

// One entry of the layout map: the field's name, the row and column of its first cell, and the row
// step between consecutive elements of a table field. A step of 0 marks a single-cell field, and
// the round-trip test then checks just one element.
struct LinhaCelula {
    std::string nome;
    int linha, coluna, passo;
};

// Reads the map one line at a time and skips blank lines and lines that start with '#'. Every
// other line is split on whitespace into name, row, column and step, in that order. If the file
// cannot be opened, the loop ends at once and the map comes back empty; the size assertion in the
// round-trip test then fails instead of comparing nothing.
std::vector<LinhaCelula> LerMapaPropriedades()
{
    std::ifstream f(std::string(MONTIVEL_TESTES_DADOS) + "/modelo/dados/celulas_propriedades.txt");
    std::vector<LinhaCelula> mapa;
    std::string linha;
    while (std::getline(f, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        std::istringstream ss(linha);
        LinhaCelula c;
        // Tokens are read in the member order of LinhaCelula, so the map file's columns must stay
        // in that order.
        ss >> c.nome >> c.linha >> c.coluna >> c.passo;
        mapa.push_back(c);
    }
    return mapa;
}

// Distinct, non-integral values for doubles (exact round trip is checked) and distinct ints.
struct Gerador {
    // Incremented before each value is made, so the first value a Gerador hands out uses k = 1.
    int k = 0;
    int Inteiro() { return 1000 + ++k; }
    double Real() { return ++k + 1.0 / 3.0; }
};

// Walks every field descriptor and writes a fresh value through its accessor: a single int, a
// single double, or every element of an int or double table. Tables are filled at whatever size
// they already have, so DimensionarTabelas must run first, or the table fields stay short and are
// never exercised.
void PreencherDistintos(p_Propriedades& p)
{
    Gerador g;
    for (const CampoPropriedades& c : CamposPropriedades()) {
        // Header-page fields are left as the caller set them, so the stage count, dates and kind
        // of study are not overwritten by counter values.
        if (c.pagina == PaginaPropriedades::Cabecalho) continue;
        // The accessor is a variant with four alternatives, and each branch calls it to get a
        // pointer into `p`. The last branch uses std::get, which throws if the variant holds
        // anything other than the real-table accessor.
        if (auto* a = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso))
            *(*a)(p) = g.Inteiro();
        else if (auto* b = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso))
            *(*b)(p) = g.Real();
        else if (auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso))
            for (int& v : *(*ti)(p)) v = g.Inteiro();
        else
            for (double& v : *std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso)(p)) v = g.Real();
    }
}

// The value of element s of a field, by the field's name, as a double.
double ValorCampo(p_Propriedades& p, const CampoPropriedades& c, int s)
{
    // For single fields, `s` is ignored. For table fields it indexes the vector directly, so the
    // caller must keep `s` below the table's size.
    if (auto* a = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) return *(*a)(p);
    if (auto* b = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso)) return *(*b)(p);
    if (auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) return (*(*ti)(p))[s];
    return (*std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso)(p))[s];
}

// Sets the changed flag of every page to `valor`. With 1, a store writes every page. With 0, the
// record matches what a successful store or a fresh load leaves behind.
void MarcarTodas(p_Propriedades& p, int valor)
{
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) p.FlagAlterada(static_cast<PaginaPropriedades>(i)) = valor;
}

// Uses ten stages and the largest loan count, so every element of every table field has a cell
// that must round-trip.
TEST(ModeloRegistros, PropriedadesIdaEVoltaComDezEtapasEDezEmprestimos)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("propriedades.mvlx");
    p_Propriedades original;
    {
        // Kind of study 1 with kMaxEtapas stages; the helper creates the model file at `caminho`.
        auto m = NovoModelo(ui, caminho, 1, kMaxEtapas);
        p_Propriedades p = m->Propriedades();
        p.DataEstudo = 45001;
        p.DataReferenciaObra = 45002;
        p.Tipologia = 5;
        // The loan count must be set before DimensionarTabelas, so that the loan-page tables are
        // sized to kMaxEmprestimos.
        p.NumeroEmprestimos = kMaxEmprestimos;
        p.DimensionarTabelas();
        PreencherDistintos(p);
        MarcarTodas(p, 1);
        // The copy is taken with all flags at 1. The comparison after reloading resets them to 0,
        // because a load does not bring flags back.
        original = p;
        m->DefinirPropriedades(p);
        ASSERT_EQ(m->GravarPropriedades(), 1);
        // A successful store clears the flag of each page it wrote.
        for (int i = 0; i < kQtdPaginasPropriedades; ++i)
            EXPECT_EQ(m->Propriedades().FlagAlterada(static_cast<PaginaPropriedades>(i)), 0) << "página " << i;
        ASSERT_EQ(m->FecharPlanilha(), 1);
    }

    // Cells, against the independent map.
    const PastaLida arquivo = LerComOpenpyxl(caminho);
    const std::vector<LinhaCelula> mapa = LerMapaPropriedades();
    // The map has one entry more than the descriptor list: the loan count, which is checked on its
    // own at (1,12) further down.
    ASSERT_EQ(mapa.size(), CamposPropriedades().size() + 1); // + the loan count, stored apart
    int verificadas = 0;
    for (const CampoPropriedades& c : CamposPropriedades()) {
        SCOPED_TRACE(c.nome);
        auto it = std::find_if(mapa.begin(), mapa.end(), [&](const LinhaCelula& l) { return l.nome == c.nome; });
        ASSERT_NE(it, mapa.end()) << "campo fora do mapa";
        // Loan-page tables hold kMaxEmprestimos elements and every other table holds kMaxEtapas;
        // element `s` lies `passo * s` rows below the first one.
        const bool tabela = it->passo != 0;
        const int qtd = !tabela ? 1 : c.pagina == PaginaPropriedades::Emprestimos ? kMaxEmprestimos : kMaxEtapas;
        for (int s = 0; s < qtd; ++s) {
            int linha = it->linha + it->passo * s;
            // The last stage's S-curve shape is kept off stage 1's CUB value.
            if (std::string(c.nome) == "FormasObra" && s == kMaxEtapas - 1) {
                // The map's row for stage 10 would put the shape in column 7 of a row that must
                // stay empty. The shape is expected in its own row instead.
                EXPECT_EQ(arquivo.Celula("MVL_DATA", linha, 7), nullptr) << "a forma não pode cair sobre o CUB";
                linha = CModeloEmpImob::kLinhaFormaObraUltimaEtapa;
            }
            EXPECT_EQ(arquivo.Numero("MVL_DATA", linha, it->coluna), ValorCampo(original, c, s))
                << "etapa " << s << " em (" << linha << "," << it->coluna << ")";
            ++verificadas;
        }
    }
    // The loan count is stored apart from the descriptor list, at row 1 of column 12.
    EXPECT_EQ(arquivo.Numero("MVL_DATA", 1, 12), kMaxEmprestimos);
    // The lower bound catches a map or descriptor list that has lost most of its entries while
    // every remaining cell still matches.
    EXPECT_GT(verificadas, 1500);

    // And back into a fresh record.
    auto m = Reabrir(ui, caminho);
    ASSERT_EQ(m->LerPropriedades(), 1);
    p_Propriedades esperado = original;
    MarcarTodas(esperado, 0);
    // ModeloEmUso is derived from the path and not stored, so it is taken from the reopened model.
    esperado.ModeloEmUso = m->Propriedades().ModeloEmUso;
    esperado.ValorTerrenoReferencia = 0; // placed by the program, never stored
    // The whole record is compared at once, including every table element and its size.
    EXPECT_TRUE(m->Propriedades() == esperado);
    EXPECT_TRUE(ui.mensagens.empty());
}

// The last stage's shape is read where the file has it: older files kept it at (61,7), over stage 1's CUB value;
// a store moves it to its own row and leaves (61,7) alone.
TEST(ModeloRegistros, FormaDaUltimaEtapaEmArquivoAntigo)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("forma.mvlx");
    // The file is built by hand in the older layout: version 2 in Info, with the last stage's
    // shape only at (61,7).
    CriarPasta(caminho, {"Info", "MVL_DATA", "MVL_DATA_MC", "MVL_DATA_RESULTADOS"}, [](PlanilhasCriadas& pl) {
        pl["Info"]->GravarInteiro(2, 1, 2);
        // A stage count of 10 at (12,1) makes index 9 a valid stage.
        pl["MVL_DATA"]->GravarInteiro(12, 1, kMaxEtapas);
        pl["MVL_DATA"]->GravarReal(16, 7, 1.5); // stage 1's shape
        pl["MVL_DATA"]->GravarReal(61, 7, 2.5); // stage 10's shape, also stage 1's CUB value in an older file
    });
    auto m = Reabrir(ui, caminho);
    ASSERT_EQ(m->LerPropriedades(), 1);
    EXPECT_EQ(m->Propriedades().FormasObra[0], 1.5);
    EXPECT_EQ(m->Propriedades().FormasObra[9], 2.5);

    {
        p_Propriedades registro = m->Propriedades();
        registro.FormasObra[9] = 3.5;
        // Only the page flagged 1 is written, and FormasObra belongs to the works page.
        registro.ObrasAlteradas = 1;
        m->DefinirPropriedades(std::move(registro));
    }
    ASSERT_EQ(m->GravarPropriedades(), 1);
    // The new value is read from the dedicated row, not from (61,7).
    EXPECT_EQ(m->LerFormaObraEtapa(9), 3.5);
    ASSERT_EQ(m->FecharPlanilha(), 1);
    const PastaLida arq = LerComOpenpyxl(caminho);
    // The store does not clear the old cell, so whatever else lives at (61,7) keeps its value.
    EXPECT_EQ(arq.Numero("MVL_DATA", 61, 7), 2.5);
    EXPECT_EQ(arq.Numero("MVL_DATA", CModeloEmpImob::kLinhaFormaObraUltimaEtapa, 7), 3.5);
}

// A page is written only when its flag is exactly 1. Any other non-zero value is neither written
// nor cleared.
TEST(ModeloRegistros, PaginasSoGravamComFlagIgualA1)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    auto m = NovoModelo(ui, pasta.Arquivo("flags.mvlx"), 1, 3);
    p_Propriedades p = m->Propriedades();
    p.DimensionarTabelas();
    p.AreaTerreno = 777;
    p.CoefAdotado = 2;
    // A flag of 2 skips the land page, so 777 never reaches the file.
    p.TerrenoAlterado = 2; // not "changed"
    m->DefinirPropriedades(p);
    ASSERT_EQ(m->GravarPropriedades(), 1);
    // The flag is left at 2, not reset to 0, because the page was not stored.
    EXPECT_EQ(m->Propriedades().TerrenoAlterado, 2);
    // Reloading replaces the in-memory values with the file's, which still holds 0 for the land
    // area.
    m->LerPropriedades();
    EXPECT_EQ(m->Propriedades().AreaTerreno, 0.0);
    p = m->Propriedades();
    p.AreaTerreno = 777;
    p.CoefAdotado = 2;
    p.TerrenoAlterado = 1;
    m->DefinirPropriedades(p);
    ASSERT_EQ(m->GravarPropriedades(), 1);
    p = m->Propriedades();
    // Zeroing memory before the reload shows that 777 and 2 come from the file and not from the
    // record.
    p.AreaTerreno = 0;
    p.CoefAdotado = 0;
    m->DefinirPropriedades(p);
    m->LerPropriedades();
    EXPECT_EQ(m->Propriedades().AreaTerreno, 777.0);
    EXPECT_EQ(m->Propriedades().CoefAdotado, 2); // kept in a real cell, read back as the integer
}

// A record whose per-stage vectors are shorter than the stage count is refused whole: nothing written.
TEST(ModeloRegistros, TabelasMaisCurtasQueAsEtapasSaoRecusadas)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    auto m = NovoModelo(ui, pasta.Arquivo("curtas.mvlx"), 1, 4);
    p_Propriedades p = m->Propriedades();
    p.DimensionarTabelas();
    p.AreaTerreno = 321;
    p.TerrenoAlterado = 1;
    p.InicioVendas.resize(3);
    p.VendasAlteradas = 1;
    m->DefinirPropriedades(p);
    EXPECT_EQ(m->GravarPropriedades(), 0);
    EXPECT_EQ(m->Propriedades().TerrenoAlterado, 1);
    m->LerPropriedades();
    // The land area is still 0 in the file, so no page of the refused record was written.
    EXPECT_EQ(m->Propriedades().AreaTerreno, 0.0);
    // Reloading sizes the sales table back to the model's four stages.
    EXPECT_EQ(m->Propriedades().InicioVendas.size(), 4u);

    p = m->Propriedades();
    // A loan count of 11 with the loan page flagged is refused by the store.
    p.NumeroEmprestimos = 11;
    p.EmprestimosAlterados = 1;
    m->DefinirPropriedades(p);
    EXPECT_EQ(m->GravarPropriedades(), 0);
    p.EmprestimosAlterados = 0;
    // A stage count of 0 with the header flagged is refused as well; the loan flag is cleared
    // first, so only the header can cause this refusal.
    p.QtdEtapas = 0;
    p.CabecalhoAlterado = 1;
    m->DefinirPropriedades(p);
    EXPECT_EQ(m->GravarPropriedades(), 0);
}

// The tail of a store: with a result present and nothing flagged nothing happens; otherwise the results are
// cleared everywhere (the data sheet's flag too) and the land-fee money values recomputed with the declared value.
TEST(ModeloRegistros, CaudaDoArmazenamento)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("cauda.mvlx");
    // Kind 1 with two stages. ValorVenal 500000 is stored with the land page so that later fee
    // recomputations have a declared value.
    auto m = NovoModelo(ui, caminho, 1, 2);
    p_Propriedades p = m->Propriedades();
    p.DimensionarTabelas();
    p.ValorVenal = 500000;
    p.TerrenoAlterado = 1;
    m->DefinirPropriedades(p);
    ASSERT_EQ(m->GravarPropriedades(), 1);

    {
        ResultadosModelo resultados = m->Resultados();
        resultados.Involutivo.Presente = 1;
        resultados.Involutivo.ValorTerreno = 1e6;
        resultados.Calculado = 1;
        m->ArmazenarResultados(std::move(resultados));
    }
    // The calculated flag and the involutive result reach the file before any tax change.
    m->GravarEstadoCalculo();
    m->GravarResultados();
    // The new tax settings live only in memory. The following store has no page flagged, because
    // the store above cleared the land flag.
    p_Impostos t = m->Impostos();
    t.ModoItbi = 1;
    t.PercItbi = 0.02;
    t.ModoIptu = 2;
    t.PercIptu = 0.01;
    t.IptuCalculado = 9;
    t.ModoForo = 0;
    t.ValorForo = 300;
    t.ModoLaudemio = 7;
    t.LaudemioCalculado = 55;
    m->DefinirImpostos(t);
    // A result is present and nothing is flagged, so nothing is stored, nothing is cleared and the
    // fees are not recomputed: ITBI stays 0.
    ASSERT_EQ(m->GravarPropriedades(), 1);
    EXPECT_EQ(m->Involutivo().Presente, 1);
    EXPECT_EQ(m->Impostos().ItbiCalculado, 0.0);

    {
        // With the result gone, the next store runs the tail: results are cleared and the land-fee
        // money values are recomputed.
        ResultadosModelo resultados = m->Resultados();
        resultados.Involutivo.Presente = 0;
        m->ArmazenarResultados(std::move(resultados));
    }
    ASSERT_EQ(m->GravarPropriedades(), 1);
    // ITBI mode 1 is the percentage of the declared value: 500000 * 0.02 = 10000. Foro mode 0
    // keeps its fixed 300, and IPTU mode 2 needs a market value from a result, so it gives 0.
    EXPECT_EQ(m->Impostos().ItbiCalculado, 10000.0);
    EXPECT_EQ(m->Impostos().IptuCalculado, 0.0); // no result, so no market value
    EXPECT_EQ(m->Impostos().ForoCalculado, 300.0);
    EXPECT_EQ(m->Impostos().LaudemioCalculado, 55.0); // unknown mode keeps its value
    EXPECT_EQ(m->Calculado(), 0);
    EXPECT_EQ(m->Involutivo(), ResultadoInvolutivo{});
    ASSERT_EQ(m->FecharPlanilha(), 1);

    const PastaLida arq = LerComOpenpyxl(caminho);
    // Rows 28, 21, 32 and 38 of column 13 are the ITBI, IPTU, foro and laudêmio money values in
    // the taxes map below.
    EXPECT_EQ(arq.Numero("MVL_DATA", 28, 13), 10000.0);
    EXPECT_EQ(arq.Numero("MVL_DATA", 21, 13), 0.0);
    EXPECT_EQ(arq.Numero("MVL_DATA", 32, 13), 300.0);
    EXPECT_EQ(arq.Numero("MVL_DATA", 38, 13), 55.0);
    EXPECT_EQ(arq.Numero("MVL_DATA", 20, 1), 0.0);
    EXPECT_EQ(arq.Numero("MVL_DATA_RESULTADOS", 1, 1), 0.0);
    EXPECT_EQ(arq.Numero("MVL_DATA_RESULTADOS", 1, 2), 0.0);
    // Settings rows were not touched by the money-values-only store.
    EXPECT_EQ(arq.Numero("MVL_DATA", 25, 13), 0.0);
}

// ---- Discount rate ----

struct CampoTaxaTeste {
    // Exactly one of the two member pointers is set in each entry; the other is null.
    double p_TaxaDesconto::*real;
    int p_TaxaDesconto::*inteiro;
    int linha;
};

// Field k at row k of column 2, transcribed from the record's documented layout.
const CampoTaxaTeste kMapaTaxa[] = {
    {nullptr, &p_TaxaDesconto::Metodo, 1},
    {&p_TaxaDesconto::TaxaJustificada, nullptr, 2},
    {&p_TaxaDesconto::TaxaArbitrada, nullptr, 3},
    {&p_TaxaDesconto::TmaRemuneracao, nullptr, 4},
    {&p_TaxaDesconto::TmaRisco, nullptr, 5},
    {&p_TaxaDesconto::CapmLivreRisco, nullptr, 6},
    {&p_TaxaDesconto::CapmRetornoMercado, nullptr, 7},
    {&p_TaxaDesconto::CapmPremioInformado, nullptr, 8},
    {&p_TaxaDesconto::CapmPremioCalculado, nullptr, 9},
    {nullptr, &p_TaxaDesconto::CapmModoPremio, 10},
    {&p_TaxaDesconto::CapmBeta, nullptr, 11},
    {&p_TaxaDesconto::CapmRiscoPais, nullptr, 12},
    {&p_TaxaDesconto::CapmInflacao, nullptr, 13},
    {&p_TaxaDesconto::WaccCustoTerceiros, nullptr, 14},
    {&p_TaxaDesconto::WaccCustoProprio, nullptr, 15},
    {&p_TaxaDesconto::WaccPartTerceiros, nullptr, 16},
    {&p_TaxaDesconto::WaccPartProprio, nullptr, 17},
    {&p_TaxaDesconto::WaccAliquotaIR, nullptr, 18},
    {&p_TaxaDesconto::TdarLivreRisco, nullptr, 19},
    {&p_TaxaDesconto::TdarRiscosExogenos, nullptr, 20},
    {&p_TaxaDesconto::TdarValorEconomico, nullptr, 21},
    {&p_TaxaDesconto::TdarDesvioPadrao, nullptr, 22},
    {&p_TaxaDesconto::TdarQtdDesvios, nullptr, 23},
    {&p_TaxaDesconto::TdarTaxa, nullptr, 24},
    {&p_TaxaDesconto::CapmTdarReservado1, nullptr, 25},
    {&p_TaxaDesconto::CapmTdarReservado2, nullptr, 26},
    {&p_TaxaDesconto::CapmTdarValorEconomico, nullptr, 27},
    {&p_TaxaDesconto::CapmTdarDesvioPadrao, nullptr, 28},
    {&p_TaxaDesconto::CapmTdarQtdDesvios, nullptr, 29},
    {&p_TaxaDesconto::CapmTdarTaxa, nullptr, 30},
    {&p_TaxaDesconto::TdiLivreRisco, nullptr, 31},
    {&p_TaxaDesconto::TdiRiscosExogenos, nullptr, 32},
    {&p_TaxaDesconto::TdiTaxaCalculada, nullptr, 33},
    {&p_TaxaDesconto::MtirReinvestimento, nullptr, 34},
    {&p_TaxaDesconto::MtirFinanciamento, nullptr, 35},
};

// An integer field is widened to double so both kinds compare against the number read from the
// cell.
double Valor(p_TaxaDesconto& t, const CampoTaxaTeste& c) { return c.real ? t.*c.real : t.*c.inteiro; }

TEST(ModeloRegistros, TaxaDescontoIdaEVolta)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("taxa.mvlx");
    p_TaxaDesconto original;
    // Reals get linha * 0.01 + 1/7, which is distinct and non-integral; for example, row 3 gives
    // 0.1728571.... Integers get 3 + linha, so Metodo becomes 4.
    for (const CampoTaxaTeste& c : kMapaTaxa) {
        if (c.real)
            original.*c.real = c.linha * 0.01 + 1.0 / 7.0;
        else
            original.*c.inteiro = 3 + c.linha;
    }
    {
        auto m = NovoModelo(ui, caminho, 1, 1);
        {
            p_TaxaDesconto alterada = m->TaxaDesconto();
            // Assigning the whole record means the store sees every field changed at once.
            alterada = original;
            m->DefinirTaxaDesconto(std::move(alterada));
        }
        ASSERT_EQ(m->GravarTaxaDesconto(), 1);
        ASSERT_EQ(m->FecharPlanilha(), 1);
    }
    const PastaLida arq = LerComOpenpyxl(caminho);
    for (const CampoTaxaTeste& c : kMapaTaxa)
        EXPECT_EQ(arq.Numero("MVL_DATA", c.linha, 2), Valor(original, c)) << "linha " << c.linha;
    auto m = Reabrir(ui, caminho);
    ASSERT_EQ(m->LerTaxaDesconto(), 1);
    // The reloaded record must equal the original in every field, including those outside the map.
    EXPECT_EQ(m->TaxaDesconto(), original);
}

// Each block store writes only its own rates, not the method or the arbitrated rate.
TEST(ModeloRegistros, TaxaDescontoBlocosTDAREAnual)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    auto m = NovoModelo(ui, pasta.Arquivo("tdar.mvlx"), 1, 1);
    p_TaxaDesconto t = m->TaxaDesconto();
    t.Metodo = 5;
    t.TdarTaxa = 0.15;
    t.CapmTdarTaxa = 0.16;
    t.TaxaArbitrada = 0.99; // outside both blocks: never written by them
    m->DefinirTaxaDesconto(t);
    // Writes only the TDAR block; the next call writes only the CAPM-TDAR block.
    ASSERT_EQ(m->GravarResultadoTDAR(), 1);
    ASSERT_EQ(m->GravarResultadoTDARCAPM(), 1);
    // The solver's trial rate counts without any read.
    t.TdarTaxa = 0.2;
    m->DefinirTaxaDesconto(t);
    // With argument 0 the rate comes from the record in memory: method 5 takes TdarTaxa. With
    // argument 1 the record is reloaded from the file first, as SemPlanilhaDeDados shows.
    EXPECT_EQ(m->TaxaDescontoAnual(0), 0.2);
    // Reloaded: the stored blocks, and nothing else (method and arbitrated rate were never stored).
    EXPECT_EQ(m->TaxaDescontoAnual(1), 0.0);
    // The record in memory now holds what the reload read, so the trial rate 0.2 is replaced by
    // the stored 0.15.
    t = m->TaxaDesconto();
    EXPECT_EQ(t.TdarTaxa, 0.15);
    EXPECT_EQ(t.CapmTdarTaxa, 0.16);
    EXPECT_EQ(t.TaxaArbitrada, 0.0);
    t.Metodo = 6;
    m->DefinirTaxaDesconto(t);
    // Method 6 takes the CAPM-TDAR rate, 0.16.
    EXPECT_EQ(m->TaxaDescontoAnual(0), 0.16);
}

// A new rate or new tax settings make both result families stale: both records, the results sheet and the data
// sheet's calculated flag are cleared.
TEST(ModeloRegistros, TaxaEImpostosLimpamOsDoisResultados)
{
    // Three kinds of store: the full discount rate, the full taxes (GravarImpostos(0)), and only
    // the land-fee money values (GravarImpostos(1)).
    enum class Gravacao {
        Taxa,
        Impostos,
        SoValores
    };
    const struct {
        const char* nome;
        Gravacao gravacao;
        int tipoEstudo;
        bool limpa;
    } casos[] = {
        {"taxa, involutivo", Gravacao::Taxa, 1, true},
        {"taxa, viabilidade", Gravacao::Taxa, 2, true},
        {"impostos, involutivo", Gravacao::Impostos, 1, true},
        {"impostos, permuta", Gravacao::Impostos, 3, true},
        {"só valores das taxas do terreno", Gravacao::SoValores, 2, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        InteracaoGravada ui;
        const std::string caminho = pasta.Arquivo("limpa.mvlx");
        {
            auto m = NovoModelo(ui, caminho, c.tipoEstudo, 1);
            {
                ResultadosModelo resultados = m->Resultados();
                // Kind 1 carries an involutive result and every other kind carries a viability
                // result, so each case starts with exactly one family present.
                resultados.Involutivo.Presente = c.tipoEstudo == 1;
                resultados.Viabilidade.Presente = c.tipoEstudo != 1;
                resultados.Viabilidade.TIR = 0.01;
                resultados.Calculado = 1;
                m->ArmazenarResultados(std::move(resultados));
            }
            m->GravarEstadoCalculo();
            ASSERT_EQ(m->GravarResultados(), 1);
            switch (c.gravacao) {
            case Gravacao::Taxa: ASSERT_EQ(m->GravarTaxaDesconto(), 1); break;
            case Gravacao::Impostos: ASSERT_EQ(m->GravarImpostos(0), 1); break;
            case Gravacao::SoValores: ASSERT_EQ(m->GravarImpostos(1), 1); break;
            }
            // Only the full rate and full tax stores clear both families; the values-only store
            // leaves the present one alone.
            EXPECT_EQ(m->Involutivo().Presente == 0 && m->Viabilidade().Presente == 0, c.limpa);
            ASSERT_EQ(m->FecharPlanilha(), 1);
        }
        const PastaLida arq = LerComOpenpyxl(caminho);
        // (20,1) of the data sheet holds the calculated flag, and (1,1) of the results sheet holds
        // its copy.
        EXPECT_EQ(arq.Numero("MVL_DATA", 20, 1), c.limpa ? 0.0 : 1.0);
        EXPECT_EQ(arq.Numero("MVL_DATA_RESULTADOS", 1, 1), c.limpa ? 0.0 : 1.0);
        auto m = Reabrir(ui, caminho);
        EXPECT_EQ(m->Calculado(), c.limpa ? 0 : 1);
        // A viability result survives only when nothing was cleared and the study is not kind 1.
        EXPECT_EQ(m->Viabilidade().Presente, c.limpa || c.tipoEstudo == 1 ? 0 : 1);
    }
}

// ---- Taxes ----

struct CampoImpostoTeste {
    // Exactly one of the two member pointers is set in each entry.
    double p_Impostos::*real;
    int p_Impostos::*inteiro;
    int linha;
};

// Column 13, transcribed from the record's documented layout.
const CampoImpostoTeste kMapaImpostos[] = {
    {nullptr, &p_Impostos::Regime, 1},
    {&p_Impostos::RetIrpj, nullptr, 2},
    {&p_Impostos::RetCsll, nullptr, 3},
    {&p_Impostos::RetPis, nullptr, 4},
    {&p_Impostos::RetCofins, nullptr, 5},
    {&p_Impostos::Cofins, nullptr, 6},
    {&p_Impostos::Pis, nullptr, 7},
    {&p_Impostos::IrLucroReal, nullptr, 8},
    {&p_Impostos::IrAdicional, nullptr, 9},
    {&p_Impostos::CsllLucroReal, nullptr, 10},
    {&p_Impostos::LimiteAdicionalIr, nullptr, 11},
    {&p_Impostos::PrejuizosCompensar, nullptr, 12},
    {&p_Impostos::IndiceCorrecao, nullptr, 13},
    {&p_Impostos::ReceitaLucroRealObrigatorio, nullptr, 14},
    {&p_Impostos::IrLucroPresumido, nullptr, 15},
    {&p_Impostos::CsllLucroPresumido, nullptr, 16},
    {nullptr, &p_Impostos::ModoIptu, 17},
    {&p_Impostos::ValorIptu, nullptr, 18},
    {nullptr, &p_Impostos::IptuReservado, 19},
    {&p_Impostos::PercIptu, nullptr, 20},
    {&p_Impostos::IptuCalculado, nullptr, 21},
    {nullptr, &p_Impostos::InicioIptu, 22},
    {nullptr, &p_Impostos::ParcelasIptu, 23},
    {&p_Impostos::PercIptuNaoVendidas, nullptr, 24},
    {nullptr, &p_Impostos::ModoItbi, 25},
    {&p_Impostos::ValorItbi, nullptr, 26},
    {&p_Impostos::PercItbi, nullptr, 27},
    {&p_Impostos::ItbiCalculado, nullptr, 28},
    {nullptr, &p_Impostos::ModoForo, 29},
    {&p_Impostos::ValorForo, nullptr, 30},
    {&p_Impostos::PercForo, nullptr, 31},
    {&p_Impostos::ForoCalculado, nullptr, 32},
    {nullptr, &p_Impostos::InicioForo, 33},
    {nullptr, &p_Impostos::ParcelasForo, 34},
    {nullptr, &p_Impostos::ModoLaudemio, 35},
    {&p_Impostos::ValorLaudemio, nullptr, 36},
    {&p_Impostos::PercLaudemio, nullptr, 37},
    {&p_Impostos::LaudemioCalculado, nullptr, 38},
    {nullptr, &p_Impostos::FormaIssqn, 39},
    {&p_Impostos::AliquotaIssqn, nullptr, 40},
    {&p_Impostos::PercMaoObra, nullptr, 41},
};

// Reals get linha + 0.125 and integers 50 + linha; for example, row 17 (ModoIptu) gets 67 and row
// 18 (ValorIptu) gets 18.125. No mode ends up 0, 1 or 2.
p_Impostos ImpostosDistintos()
{
    p_Impostos t;
    for (const CampoImpostoTeste& c : kMapaImpostos) {
        if (c.real)
            t.*c.real = c.linha + 0.125;
        else
            t.*c.inteiro = 50 + c.linha;
    }
    t.CofinsParRet = -1; // never stored; reset to the RET share on load
    t.PisParRet = -2;
    return t;
}

TEST(ModeloRegistros, ImpostosIdaEVolta)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("impostos.mvlx");
    const p_Impostos original = ImpostosDistintos();
    {
        auto m = NovoModelo(ui, caminho, 1, 1);
        {
            p_Impostos alterados = m->Impostos();
            alterados = original;
            m->DefinirImpostos(std::move(alterados));
        }
        ASSERT_EQ(m->GravarImpostos(0), 1);
        ASSERT_EQ(m->FecharPlanilha(), 1);
    }
    const PastaLida arq = LerComOpenpyxl(caminho);
    p_Impostos copia = original;
    for (const CampoImpostoTeste& c : kMapaImpostos) {
        const double v = c.real ? copia.*c.real : copia.*c.inteiro;
        EXPECT_EQ(arq.Numero("MVL_DATA", c.linha, 13), v) << "linha " << c.linha;
    }
    // The map ends at row 41, and nothing is written below it.
    EXPECT_EQ(arq.Celula("MVL_DATA", 42, 13), nullptr);

    auto m = Reabrir(ui, caminho);
    {
        p_Impostos alterados = m->Impostos();
        // A non-zero CofinsParRet set in memory must be overwritten by the load, not kept.
        alterados.CofinsParRet = 77;
        m->DefinirImpostos(std::move(alterados));
    }
    ASSERT_EQ(m->LerImpostos(), 1);
    p_Impostos esperado = original;
    esperado.CofinsParRet = original.RetCofins;
    esperado.PisParRet = original.RetPis;
    EXPECT_EQ(m->Impostos(), esperado);
    // RegimeTributacao gives the regime stored at row 1.
    EXPECT_EQ(m->RegimeTributacao(), original.Regime);

    p_TaxasTerreno tt;
    // Reads the land-fee subset of column 13 straight into a separate record.
    ASSERT_EQ(m->LerTaxasTerreno(&tt), 1);
    EXPECT_EQ(tt.ModoIptu, original.ModoIptu);
    EXPECT_EQ(tt.IptuReservado, original.IptuReservado);
    EXPECT_EQ(tt.PercIptuNaoVendidas, original.PercIptuNaoVendidas);
    EXPECT_EQ(tt.ItbiCalculado, original.ItbiCalculado);
    EXPECT_EQ(tt.ParcelasForo, original.ParcelasForo);
    EXPECT_EQ(tt.LaudemioCalculado, original.LaudemioCalculado);
    EXPECT_EQ(tt.ValorIptuExecucao, 0.0); // the run's values are not the reader's
    p_ISSQN iss;
    ASSERT_EQ(m->LerISSQN(&iss), 1);
    // The three ISSQN cells, rows 39 to 41, read into their own record.
    EXPECT_EQ(iss, (p_ISSQN{original.FormaIssqn, original.AliquotaIssqn, original.PercMaoObra}));

    // Only the four money values move with a values-only store or load.
    {
        p_Impostos alterados = m->Impostos();
        // Everything is zeroed except the four money values, so a store that wrote any settings
        // would put zeros over the stored ones.
        alterados = p_Impostos{};
        alterados.IptuCalculado = 1.5;
        alterados.ItbiCalculado = 2.5;
        alterados.ForoCalculado = 3.5;
        alterados.LaudemioCalculado = 4.5;
        m->DefinirImpostos(std::move(alterados));
    }
    ASSERT_EQ(m->GravarImpostos(1), 1);
    {
        p_Impostos alterados = m->Impostos();
        alterados = p_Impostos{};
        m->DefinirImpostos(std::move(alterados));
    }
    // A values-only load brings back only the four money values; Regime stays at the 0 of the
    // zeroed record.
    ASSERT_EQ(m->LerImpostos(1), 1);
    EXPECT_EQ(m->Impostos().ItbiCalculado, 2.5);
    EXPECT_EQ(m->Impostos().Regime, 0);
    // A full load restores the settings and still sees 4.5, which the values-only store wrote.
    ASSERT_EQ(m->LerImpostos(), 1);
    EXPECT_EQ(m->Impostos().Regime, original.Regime);
    EXPECT_EQ(m->Impostos().LaudemioCalculado, 4.5);
}

TEST(ModeloRegistros, RegraDasTaxasDoTerreno)
{
    // Each case gives a mode, whether it is known, and the money value it should yield.
    struct Caso {
        int modo;
        bool definido;
        double esperado;
    };
    const Caso casos[] = {
        {0, true, 1200.0}, {1, true, 400000 * 0.02}, {2, true, 900000 * 0.02}, {3, false, 0}, {-1, false, 0}};
    for (const Caso& c : casos) {
        // The sentinel -7 shows that an unknown mode leaves the output untouched.
        double valor = -7;
        EXPECT_EQ(ValorTaxaTerreno(c.modo, 1200.0, 0.02, 400000, 900000, valor), c.definido) << c.modo;
        EXPECT_EQ(valor, c.definido ? c.esperado : -7.0) << c.modo;
    }
}

TEST(ModeloRegistros, SemPlanilhaDeDados)
{
    InteracaoGravada ui;
    // No file is opened, so each operation that needs the data sheet fails. Some of them return 0
    // and others throw ErroPlanilha.
    CModeloEmpImob m(Motor(), ui, "/nao/existe.mvlx", kVersaoProduto);
    {
        p_TaxaDesconto alterada = m.TaxaDesconto();
        alterada.TaxaArbitrada = 0.3;
        alterada.Metodo = 1;
        m.DefinirTaxaDesconto(std::move(alterada));
    }
    EXPECT_EQ(m.LerTaxaDesconto(), 0);
    EXPECT_EQ(m.TaxaDescontoAnual(1), 0.0);
    // With argument 0 the record in memory is used, so method 1 gives the arbitrated 0.3 even
    // without a file.
    EXPECT_EQ(m.TaxaDescontoAnual(0), 0.3);
    EXPECT_EQ(m.GravarResultadoTDAR(), 0);
    EXPECT_EQ(m.GravarResultadoTDARCAPM(), 0);
    EXPECT_THROW(m.GravarTaxaDesconto(), ErroPlanilha);
    EXPECT_EQ(m.LerImpostos(), 0);
    EXPECT_EQ(m.GravarImpostos(0), 0);
    EXPECT_EQ(m.RegimeTributacao(), 0);
    p_TaxasTerreno tt;
    EXPECT_THROW(m.LerTaxasTerreno(&tt), ErroPlanilha);
    EXPECT_EQ(m.LerPropriedades(), 0);
    EXPECT_EQ(m.GravarPropriedades(), 0);
    EXPECT_EQ(m.GravarResultados(), 0);
    EXPECT_EQ(m.LerResultados(), 0);
    EXPECT_EQ(m.LerCabecalho(), 0);
}

// ---- Results ----

template <class R>
struct CampoResultado {
    // Exactly one of the two member pointers is set; R is the result record the field belongs to.
    double R::*real;
    int R::*inteiro;
    int linha;
};
using CampoInv = CampoResultado<ResultadoInvolutivo>;
using CampoViab = CampoResultado<ResultadoViabilidade>;

// Column 2 of the results sheet, transcribed from the documented layout.
const CampoInv kMapaInvolutivo[] = {
    {nullptr, &ResultadoInvolutivo::Presente, 1},
    {nullptr, &ResultadoInvolutivo::ResultadoMC, 2},
    {nullptr, &ResultadoInvolutivo::Iteracoes, 3},
    {&ResultadoInvolutivo::VPL, nullptr, 4},
    {&ResultadoInvolutivo::ValorTerreno, nullptr, 5},
    {&ResultadoInvolutivo::TotalObras, nullptr, 6},
    {nullptr, &ResultadoInvolutivo::MesesAntesObras, 7},
    {&ResultadoInvolutivo::ResumoDespesas1, nullptr, 8},
    {nullptr, &ResultadoInvolutivo::ResumoDespesas2, 9},
    {&ResultadoInvolutivo::ResumoDespesas3, nullptr, 10},
    {&ResultadoInvolutivo::ResumoDespesas4, nullptr, 11},
    {&ResultadoInvolutivo::ResumoDespesas5, nullptr, 12},
    {&ResultadoInvolutivo::TaxaMensal, nullptr, 13},
    {&ResultadoInvolutivo::TIR, nullptr, 14},
    {&ResultadoInvolutivo::VGVLiquidoCorretagem, nullptr, 15},
};

// The documented cells, plus the free rows chosen for the five fields that had none (34, 35, 41, 42, 43).
const CampoViab kMapaViabilidade[] = {
    {nullptr, &ResultadoViabilidade::Presente, 20},
    {nullptr, &ResultadoViabilidade::Reservado, 21},
    {&ResultadoViabilidade::ResumoDespesas4, nullptr, 30},
    {&ResultadoViabilidade::ResumoDespesas5, nullptr, 31},
    {&ResultadoViabilidade::VGVTotal, nullptr, 32},
    {&ResultadoViabilidade::TotalUnidades, nullptr, 33},
    {nullptr, &ResultadoViabilidade::Iteracoes, 34},
    {&ResultadoViabilidade::VPL, nullptr, 35},
    {&ResultadoViabilidade::VGVLiquidoCorretagem, nullptr, 36},
    {&ResultadoViabilidade::ResumoDespesas1, nullptr, 37},
    {&ResultadoViabilidade::ResumoDespesas2, nullptr, 38},
    {&ResultadoViabilidade::ResumoDespesas3, nullptr, 39},
    {&ResultadoViabilidade::TotalObras, nullptr, 41},
    {nullptr, &ResultadoViabilidade::MesesAntesObras, 42},
    {&ResultadoViabilidade::TotalArea, nullptr, 44},
    {&ResultadoViabilidade::VGVPorArea, nullptr, 45},
    {&ResultadoViabilidade::VGVPorUnidade, nullptr, 46},
    {&ResultadoViabilidade::TaxaMensal, nullptr, 47},
    {&ResultadoViabilidade::TIR, nullptr, 48},
};
// A viability parameter stored in column 2 of the results sheet, in rows that fall between the
// result rows.
struct CampoParam {
    double p_Viabilidade::*real;
    int p_Viabilidade::*inteiro;
    int linha;
};
// Rows 22 to 29, 40, 43 and 49 to 51 sit in the gaps left by kMapaViabilidade.
const CampoParam kMapaParametros[] = {
    {&p_Viabilidade::Indice, nullptr, 49},
    {&p_Viabilidade::ValorTerreno, nullptr, 40},
    {nullptr, &p_Viabilidade::PermutaPresente, 43},
    {nullptr, &p_Viabilidade::PermutaTerreno, 22},
    {nullptr, &p_Viabilidade::PermutaOrcamento, 23},
    {nullptr, &p_Viabilidade::PermutaInsumos, 24},
    {&p_Viabilidade::ParteDinheiro, nullptr, 25},
    {&p_Viabilidade::PercDinheiro, nullptr, 26},
    {&p_Viabilidade::PercPermuta, nullptr, 27},
    {&p_Viabilidade::PercDinheiroEfetivo, nullptr, 28},
    {&p_Viabilidade::PercPermutaEtapas, nullptr, 29},
    {&p_Viabilidade::TerrenoEmDinheiro, nullptr, 50},
    {nullptr, &p_Viabilidade::FormaPagamento, 51},
};

// Each entry is base + 100 * row + column + 1/3; for example, base 1e5 at (1,2) gives
// 100102.333.... Entries stay distinct while the matrix has fewer than 100 columns.
Eigen::MatrixXd MatrizDistinta(int linhas, int colunas, double base)
{
    Eigen::MatrixXd m(linhas, colunas);
    for (int i = 0; i < linhas; ++i)
        for (int j = 0; j < colunas; ++j) m(i, j) = base + i * 100 + j + 1.0 / 3.0;
    return m;
}

TEST(ModeloRegistros, ResultadoInvolutivoIdaEVolta)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("involutivo.mvlx");
    ResultadoInvolutivo r;
    for (const CampoInv& c : kMapaInvolutivo) {
        if (c.real)
            r.*c.real = c.linha * 1000.0 + 0.2;
        else
            r.*c.inteiro = c.linha + 40;
    }
    // The loop above set Presente to 41; the result must be flagged 1 to be stored as present.
    r.Presente = 1;
    // A 6 x 27 cash flow and 27 present values, the shapes an involutive result stores.
    const Eigen::MatrixXd fluxo = MatrizDistinta(6, 27, 1e5);
    Eigen::VectorXd vpl = Eigen::VectorXd::LinSpaced(27, 1.5, 27.5);
    {
        auto m = NovoModelo(ui, caminho, 1, 2);
        {
            ResultadosModelo resultados = m->Resultados();
            resultados.Involutivo = r;
            // A viability value set alongside must not be stored for a kind-1 model, and it comes
            // back as an empty record.
            resultados.Viabilidade.TIR = 5; // the other family is not stored for a kind-1 model
            resultados.FluxoCaixa = fluxo;
            resultados.VPL = vpl;
            resultados.Calculado = 1;
            resultados.ValorA = 11.5;
            resultados.ValorB = 12.5;
            resultados.ValorVenal = 13.5;
            m->ArmazenarResultados(std::move(resultados));
        }
        m->DefinirResultadoMC(r.ResultadoMC);
        m->GravarEstadoCalculo();
        ASSERT_EQ(m->GravarResultados(), 1);
        ASSERT_EQ(m->FecharPlanilha(), 1);
    }
    const PastaLida arq = LerComOpenpyxl(caminho);
    const std::string res = "MVL_DATA_RESULTADOS";
    for (const CampoInv& c : kMapaInvolutivo)
        EXPECT_EQ(arq.Numero(res, c.linha, 2), c.real ? r.*c.real : r.*c.inteiro) << "linha " << c.linha;
    // The land value is also written at row 23 of column 2.
    EXPECT_EQ(arq.Numero(res, 23, 2), r.ValorTerreno);
    // Column 1 holds the calculated flag, ValorA, ValorB and ValorVenal in rows 1 to 4.
    EXPECT_EQ(arq.Numero(res, 1, 1), 1.0);
    EXPECT_EQ(arq.Numero(res, 2, 1), 11.5);
    EXPECT_EQ(arq.Numero(res, 3, 1), 12.5);
    EXPECT_EQ(arq.Numero(res, 4, 1), 13.5);
    // Column 3 holds the cash-flow rows and columns and the number of present values; the present
    // values go in column 4, and the cash flow starts at column 5.
    EXPECT_EQ(arq.Numero(res, 1, 3), 6);
    EXPECT_EQ(arq.Numero(res, 2, 3), 27);
    EXPECT_EQ(arq.Numero(res, 3, 3), 27);
    for (int k = 0; k < 27; ++k) EXPECT_EQ(arq.Numero(res, k + 1, 4), vpl[k]);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 27; ++j) ASSERT_EQ(arq.Numero(res, i + 1, j + 5), fluxo(i, j)) << i << "," << j;
    // Row 20 of column 2 is the viability presence, and it stays unwritten.
    EXPECT_EQ(arq.Celula(res, 20, 2), nullptr);

    auto m = Reabrir(ui, caminho);
    EXPECT_EQ(m->Involutivo(), r);
    EXPECT_EQ(m->Viabilidade(), ResultadoViabilidade{});
    EXPECT_EQ(m->FluxoCaixa(), fluxo);
    EXPECT_EQ(m->VPL(), vpl);
    // An involutive result has no financing matrix, so it comes back empty.
    EXPECT_EQ(m->Financiamento().size(), 0);
    EXPECT_EQ(m->Resultados().ValorA, 11.5);
    EXPECT_EQ(m->Resultados().ValorVenal, 13.5);
}

TEST(ModeloRegistros, ResultadoViabilidadeIdaEVolta)
{
    // Kinds 2 and 3 both store the viability family.
    for (int tipo : {2, 3}) {
        SCOPED_TRACE(::testing::Message() << "tipo de estudo " << tipo);
        PastaTemporaria pasta;
        InteracaoGravada ui;
        const std::string caminho = pasta.Arquivo("viabilidade.mvlx");
        ResultadoViabilidade r;
        for (const CampoViab& c : kMapaViabilidade) {
            if (c.real)
                r.*c.real = c.linha * 1000.0 + 0.7;
            else
                r.*c.inteiro = c.linha + 60;
        }
        for (const CampoParam& c : kMapaParametros) {
            if (c.real)
                r.Parametros.*c.real = c.linha * 10.0 + 0.3;
            else
                r.Parametros.*c.inteiro = c.linha + 70;
        }
        r.Presente = 1;
        r.Parametros.TipoEstudo = tipo;
        // A 4 x 27 cash flow, a 4 x 7 financing matrix and 34 present values.
        const Eigen::MatrixXd fluxo = MatrizDistinta(4, 27, 2e5);
        const Eigen::MatrixXd financ = MatrizDistinta(4, 7, 3e5);
        Eigen::VectorXd vpl = Eigen::VectorXd::LinSpaced(34, 0.5, 33.5);
        {
            auto m = NovoModelo(ui, caminho, tipo, 2);
            {
                ResultadosModelo resultados = m->Resultados();
                resultados.Viabilidade = r;
                resultados.Viabilidade.VGVLiquidoPermutas = 123; // not stored
                resultados.Involutivo.TIR = 5;
                resultados.FluxoCaixa = fluxo;
                resultados.Financiamento = financ;
                resultados.VPL = vpl;
                resultados.Calculado = 1;
                m->ArmazenarResultados(std::move(resultados));
            }
            m->GravarEstadoCalculo();
            ASSERT_EQ(m->GravarResultados(), 1);
            ASSERT_EQ(m->FecharPlanilha(), 1);
        }
        const PastaLida arq = LerComOpenpyxl(caminho);
        const std::string res = "MVL_DATA_RESULTADOS";
        for (const CampoViab& c : kMapaViabilidade)
            EXPECT_EQ(arq.Numero(res, c.linha, 2), c.real ? r.*c.real : r.*c.inteiro) << "linha " << c.linha;
        for (const CampoParam& c : kMapaParametros)
            EXPECT_EQ(arq.Numero(res, c.linha, 2), c.real ? r.Parametros.*c.real : r.Parametros.*c.inteiro)
                << "linha " << c.linha;
        // Rows 10 to 14 of column 3 hold the cash-flow and financing dimensions and the number of
        // present values.
        EXPECT_EQ(arq.Numero(res, 10, 3), 4);
        EXPECT_EQ(arq.Numero(res, 11, 3), 27);
        EXPECT_EQ(arq.Numero(res, 12, 3), 4);
        EXPECT_EQ(arq.Numero(res, 13, 3), 7);
        EXPECT_EQ(arq.Numero(res, 14, 3), 34);
        // Present values go in column 4 starting at row 100, the cash flow in columns 45 to 71,
        // and the financing in columns 75 to 81.
        for (int k = 0; k < 34; ++k) EXPECT_EQ(arq.Numero(res, 100 + k, 4), vpl[k]);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 27; ++j) ASSERT_EQ(arq.Numero(res, i + 1, j + 45), fluxo(i, j));
            for (int j = 0; j < 7; ++j) ASSERT_EQ(arq.Numero(res, i + 1, j + 75), financ(i, j));
        }
        // Row 1 of column 2 is the involutive presence, and it stays unwritten.
        EXPECT_EQ(arq.Celula(res, 1, 2), nullptr);

        auto m = Reabrir(ui, caminho);
        ResultadoViabilidade esperado = r;
        esperado.Parametros.TipoEstudo = 0; // not stored
        // The whole viability record, its parameters included, must come back as stored.
        EXPECT_EQ(m->Viabilidade(), esperado);
        EXPECT_EQ(m->Involutivo(), ResultadoInvolutivo{});
        EXPECT_EQ(m->FluxoCaixa(), fluxo);
        EXPECT_EQ(m->Financiamento(), financ);
        EXPECT_EQ(m->VPL(), vpl);
    }
}

// A store with no result family present writes zeros for the calculated flag and the series
// counts, and clears the series in memory.
TEST(ModeloRegistros, GravarSemResultadoZeraContagens)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("vazio.mvlx");
    {
        auto m = NovoModelo(ui, caminho, 1, 1);
        {
            ResultadosModelo resultados = m->Resultados();
            resultados.Calculado = 1;
            m->ArmazenarResultados(std::move(resultados));
        }
        // The calculated flag reaches the file as 1 here, so the zero read later comes from
        // GravarResultados.
        m->GravarEstadoCalculo();
        {
            ResultadosModelo resultados = m->Resultados();
            resultados.ValorA = 3;
            resultados.FluxoCaixa = MatrizDistinta(2, 27, 0);
            resultados.VPL = Eigen::VectorXd::Ones(27);
            m->ArmazenarResultados(std::move(resultados));
        }
        ASSERT_EQ(m->GravarResultados(), 1);
        EXPECT_EQ(m->Calculado(), 0);
        EXPECT_EQ(m->FluxoCaixa().size(), 0);
        ASSERT_EQ(m->FecharPlanilha(), 1);
    }
    const PastaLida arq = LerComOpenpyxl(caminho);
    // Column 1 rows 1 to 4 and column 3 rows 1 to 3 are all zero, even though ValorA and a cash
    // flow were in memory.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(arq.Numero("MVL_DATA_RESULTADOS", r, 1), 0.0) << r;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(arq.Numero("MVL_DATA_RESULTADOS", r, 3), 0.0) << r;
    EXPECT_EQ(arq.Numero("MVL_DATA", 20, 1), 0.0);

    // A stored count of 0 leaves the series in memory as they were.
    auto m = Reabrir(ui, caminho);
    {
        ResultadosModelo resultados = m->Resultados();
        resultados.VPL = Eigen::VectorXd::Constant(3, 9.0);
        resultados.FluxoCaixa = MatrizDistinta(1, 27, 0);
        m->ArmazenarResultados(std::move(resultados));
    }
    // Stored counts of 0 make the load skip the series, so the 3-element present values and the
    // 1-row cash flow set in memory stay as they were.
    ASSERT_EQ(m->LerResultados(), 1);
    EXPECT_EQ(m->VPL(), Eigen::VectorXd::Constant(3, 9.0));
    EXPECT_EQ(m->FluxoCaixa().rows(), 1);
    // A series that does not fit its band is refused before anything is written.
    {
        ResultadosModelo resultados = m->Resultados();
        resultados.Involutivo.Presente = 1;
        // A cash flow of 28 columns is one more than the 27 the band holds, so the store throws
        // ErroModelo.
        resultados.FluxoCaixa = MatrizDistinta(2, 28, 0);
        m->ArmazenarResultados(std::move(resultados));
    }
    EXPECT_THROW(m->GravarResultados(), ErroModelo);
}

} // namespace
