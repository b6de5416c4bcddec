// The table core on real model files: every table kind saved and read back (by the model and by openpyxl), the
// swapped values that travel with their rows, the row cap, damaged counts, paste and copy, the stored results and
// a commit that fails.

#include "tabelas/CTabelaLista.h"

#include "calculo/DominiosValidacao.h"
#include "modelo/registros/InstantaneoModelo.h"

#include "testes/comum/AlocacaoRecusada.h"
#include "testes/modelo/ApoioBlocos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using tabelas::CTabelaLista;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

constexpr const char* kDados = "MVL_DATA";

// Saves the table, closes the workbook and reads the file with openpyxl.
apoio::PastaLida SalvarELer(CTabelaLista& t, apoio::ModeloNovo& m)
{
    EXPECT_TRUE(t.Salvar(*m.modelo));
    EXPECT_FALSE(t.AlteracoesNaoSalvas());
    EXPECT_EQ(m.modelo->FecharPlanilha(), 1);
    apoio::PastaLida lida = apoio::LerComOpenpyxl(m.Caminho());
    EXPECT_EQ(m.modelo->AbrirModelo(), 1);
    return lida;
}

void Digitar(CTabelaLista& t, int linha, const std::vector<QString>& textos)
{
    for (int c = 0; c < static_cast<int>(textos.size()); ++c)
        ASSERT_TRUE(t.Editar(linha, c, textos[static_cast<std::size_t>(c)])) << "coluna " << c;
}

TEST(TabelaLista, CadaTipoDeTabelaGravaNasCelulasDoArquivo)
{
    apoio::ModeloNovo m(3, 2);
    const int s = 1;

    CTabelaLista produtos(tabelas::Produtos, 2);
    produtos.Carregar(*m.modelo, s);
    ASSERT_EQ(produtos.Linhas(), 1);
    EXPECT_FALSE(produtos.AlteracoesNaoSalvas());
    ASSERT_TRUE(produtos.Incluir());
    Digitar(produtos, 0, {"Apto", "Tipo A", "2Q", "12", "55,5", "4.000", "4500,25", "5000", "4.750,50"});
    Digitar(produtos, 1, {"Casa", "B", "3Q", "3", "120", "1", "2", "3", "4"});
    apoio::PastaLida f = SalvarELer(produtos, m);
    EXPECT_EQ(f.Numero(kDados, 1 + s, 16), 2);
    EXPECT_EQ(f.Texto(kDados, 1001, 17), "Apto");
    EXPECT_EQ(f.Texto(kDados, 1001, 19), "2Q");
    EXPECT_EQ(f.Numero(kDados, 1001, 20), 12);
    EXPECT_EQ(f.Numero(kDados, 1001, 21), 55.5);
    EXPECT_EQ(f.Numero(kDados, 1001, 22), 4000);
    EXPECT_EQ(f.Numero(kDados, 1001, 23), 4500.25);
    EXPECT_EQ(f.Numero(kDados, 1001, 25), 4750.5);
    EXPECT_EQ(f.Texto(kDados, 1002, 17), "Casa");
    EXPECT_EQ(f.Numero(kDados, 1002, 24), 3);

    // The swap table of a feasibility study shows 12 columns and stores the three swapped-unit counts; the base
    // columns are locked.
    CTabelaLista permuta(tabelas::PermutaProdutos, 2);
    EXPECT_FALSE(permuta.Carregar(*m.modelo, s).vazia);
    ASSERT_EQ(permuta.Colunas(), 12);
    EXPECT_EQ(permuta.TextoExibido(0, 0), "Apto");
    EXPECT_FALSE(permuta.Editar(0, 4, "99"));
    EXPECT_FALSE(permuta.PodeIncluir());
    EXPECT_FALSE(permuta.Incluir());
    EXPECT_FALSE(permuta.PodeExcluir({0}));
    Digitar(permuta, 1, {"Casa", "B", "3Q"});
    ASSERT_TRUE(permuta.Editar(0, 9, "2"));
    ASSERT_TRUE(permuta.Editar(0, 10, "3"));
    ASSERT_TRUE(permuta.Editar(0, 11, "4"));
    f = SalvarELer(permuta, m);
    EXPECT_EQ(f.Numero(kDados, 1001, 26), 2);
    EXPECT_EQ(f.Numero(kDados, 1001, 27), 3);
    EXPECT_EQ(f.Numero(kDados, 1001, 28), 4);
    EXPECT_EQ(f.Numero(kDados, 1001, 21), 55.5);
    EXPECT_EQ(CTabelaLista(tabelas::PermutaProdutos, 1).Colunas(), 10);
    EXPECT_EQ(CTabelaLista(tabelas::PermutaProdutos, 3).Colunas(), 10);

    CTabelaLista cub(tabelas::ItensCUB, 2);
    cub.Carregar(*m.modelo, s);
    Digitar(cub, 0, {"Torre <A> & \"B\"", "1.250,75", "Não", "0,85", "12,5"});
    f = SalvarELer(cub, m);
    EXPECT_EQ(f.Numero(kDados, 21 + s, 16), 1);
    EXPECT_EQ(f.Texto(kDados, 1001, 29), "Torre <A> & \"B\"");
    EXPECT_EQ(f.Numero(kDados, 1001, 30), 1250.75);
    EXPECT_EQ(f.Numero(kDados, 1001, 31), 0);
    EXPECT_EQ(f.Numero(kDados, 1001, 32), 0.85);
    EXPECT_EQ(f.Numero(kDados, 1001, 33), 0.125);
    CTabelaLista cubPermuta(tabelas::PermutaItensCUB, 2);
    cubPermuta.Carregar(*m.modelo, s);
    EXPECT_EQ(cubPermuta.TextoExibido(0, 4), "12,50");
    ASSERT_TRUE(cubPermuta.Editar(0, 5, "30"));
    f = SalvarELer(cubPermuta, m);
    EXPECT_DOUBLE_EQ(f.Numero(kDados, 1001, 34), 0.3);

    CTabelaLista fora(tabelas::ItensForaCUB, 2);
    fora.Carregar(*m.modelo, s);
    EXPECT_EQ(fora.TextoExibido(0, 3), "Sim"); // a new item counts in the coefficient
    Digitar(fora, 0, {"Muro", "10", "150", "Sim", "2", "500", "10"});
    f = SalvarELer(fora, m);
    EXPECT_EQ(f.Numero(kDados, 41 + s, 16), 1);
    EXPECT_EQ(f.Texto(kDados, 1001, 35), "Muro");
    EXPECT_EQ(f.Numero(kDados, 1001, 36), 10);
    EXPECT_EQ(f.Numero(kDados, 1001, 37), 150);
    EXPECT_EQ(f.Numero(kDados, 1001, 38), 1);
    EXPECT_DOUBLE_EQ(f.Numero(kDados, 1001, 39), 0.02);
    EXPECT_EQ(f.Numero(kDados, 1001, 40), 500);
    EXPECT_DOUBLE_EQ(f.Numero(kDados, 1001, 41), 0.1);
    CTabelaLista foraPermuta(tabelas::PermutaItensForaCUB, 2);
    foraPermuta.Carregar(*m.modelo, s);
    ASSERT_TRUE(foraPermuta.Editar(0, 7, "50"));
    f = SalvarELer(foraPermuta, m);
    EXPECT_EQ(f.Numero(kDados, 1001, 42), 0.5);

    CTabelaLista insumos(tabelas::Insumos, 2);
    insumos.Carregar(*m.modelo, s);
    Digitar(insumos, 0, {"Cimento", "saco", "40000", "35,90"});
    f = SalvarELer(insumos, m);
    EXPECT_EQ(f.Numero(kDados, 61 + s, 16), 1);
    EXPECT_EQ(f.Texto(kDados, 1001, 60), "Cimento");
    EXPECT_EQ(f.Texto(kDados, 1001, 61), "saco");
    EXPECT_EQ(f.Numero(kDados, 1001, 62), 40000);
    EXPECT_EQ(f.Numero(kDados, 1001, 63), 35.9);

    for (int tipo : {tabelas::ObraSimilar, tabelas::CronogramaExistente}) {
        SCOPED_TRACE(tipo);
        CTabelaLista lista(tipo, 2);
        lista.Carregar(*m.modelo, 0);
        ASSERT_TRUE(lista.Incluir());
        Digitar(lista, 0, {"Fundação", "10,5"});
        Digitar(lista, 1, {"Estrutura", "89,5"});
        f = SalvarELer(lista, m);
        const int linha = tipo == tabelas::ObraSimilar ? 1 : 2;
        const int valores = tipo == tabelas::ObraSimilar ? 45 : 46;
        EXPECT_EQ(f.Numero(kDados, linha, 44), 2);
        EXPECT_EQ(f.Numero(kDados, 2, valores), 89.5);
        EXPECT_EQ(f.Texto(kDados, 1, valores + 2), "Fundação");
        CTabelaLista relida(tipo, 2);
        relida.Carregar(*m.modelo, 0);
        EXPECT_EQ(relida.Linhas(), 2);
        EXPECT_EQ(relida.TextoExibido(1, 1), "89,50");
    }
}

TEST(TabelaLista, ValoresPermutadosAcompanhamSuasLinhas)
{
    apoio::ModeloNovo m(2, 2);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarQtdItensCUB(0, 5), 1);
    for (int i = 1; i <= 5; ++i)
        ASSERT_EQ(mod.GravarItemCUB(i, 0, {L"Item " + std::to_wstring(i), 10.0 * i, 1, 1, 0, i / 10.0}), 1);

    CTabelaLista cub(tabelas::ItensCUB, 2);
    cub.Carregar(mod, 0);
    ASSERT_TRUE(cub.Excluir({1}));
    ASSERT_TRUE(cub.Salvar(mod));
    CTabelaLista permuta(tabelas::PermutaItensCUB, 2);
    permuta.Carregar(mod, 0);
    ASSERT_EQ(permuta.Linhas(), 4);
    const double esperados[] = {10, 30, 40, 50};
    for (int l = 0; l < 4; ++l) EXPECT_DOUBLE_EQ(permuta.Celula(l, 5).numero, esperados[l]) << l;

    // Grow again: the new item does not inherit what item 5 held before the shrink.
    cub.Carregar(mod, 0);
    ASSERT_TRUE(cub.Incluir());
    ASSERT_TRUE(cub.Salvar(mod));
    EXPECT_EQ(mod.LerItemCUB(5, 0).percentualPermutado, 0.0);
    EXPECT_EQ(mod.LerItemCUB(4, 0).percentualPermutado, 0.5);

    // The products' swapped units likewise.
    ASSERT_EQ(mod.GravarQtdProdutos(1, 3), 1);
    for (int i = 1; i <= 3; ++i) {
        CProdutoRecord p;
        p.tipo = L"P" + std::to_wstring(i);
        p.unidadesPermutadasTerreno = i;
        p.unidadesPermutadasOrcamento = 10 * i;
        p.unidadesPermutadasInsumos = 100 * i;
        ASSERT_EQ(mod.GravarProduto(i, 1, p, 2, 3), 1);
    }
    CTabelaLista produtos(tabelas::Produtos, 2);
    produtos.Carregar(mod, 1);
    ASSERT_TRUE(produtos.Excluir({0}));
    ASSERT_TRUE(produtos.Incluir());
    ASSERT_TRUE(produtos.Salvar(mod));
    mod.CarregarProdutosEtapa(1);
    EXPECT_EQ(mod.LerProduto(1, 1).tipo, L"P2");
    EXPECT_EQ(mod.LerProduto(1, 1).unidadesPermutadasTerreno, 2);
    EXPECT_EQ(mod.LerProduto(2, 1).unidadesPermutadasInsumos, 300);
    EXPECT_EQ(mod.LerProduto(3, 1), CProdutoRecord{});
}

TEST(TabelaLista, LimiteDe999LinhasPorEtapa)
{
    apoio::ModeloNovo m(2, 1);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarQtdInsumos(1, 1), 1);
    ASSERT_EQ(mod.GravarInsumo(1, 1, {L"Primeiro da etapa 2", L"un", 7, 1.5}), 1);

    CTabelaLista t(tabelas::Insumos, 1);
    t.Carregar(mod, 0);
    EXPECT_EQ(t.MaxInserir(), tabelas::kMaxLinhasEtapa - 1);
    EXPECT_FALSE(t.Incluir(tabelas::kMaxLinhasEtapa)); // one too many: nothing added
    EXPECT_EQ(t.Linhas(), 1);
    ASSERT_TRUE(t.Incluir(tabelas::kMaxLinhasEtapa - 1));
    EXPECT_FALSE(t.PodeIncluir());
    EXPECT_EQ(t.MaxInserir(), 0);
    EXPECT_FALSE(t.Incluir());
    ASSERT_TRUE(t.Editar(998, 0, "Último"));
    ASSERT_TRUE(t.Salvar(mod));
    ASSERT_EQ(mod.CarregarInsumosEtapa(1), 1);
    EXPECT_EQ(mod.LerInsumo(1, 1), (CInsumoRecord{L"Primeiro da etapa 2", L"un", 7, 1.5}));
    ASSERT_EQ(mod.CarregarInsumosEtapa(0), 1);
    EXPECT_EQ(mod.QtdInsumos(), 999);
    EXPECT_EQ(mod.LerInsumo(999, 0).descricao, L"Último");
}

TEST(TabelaLista, QuantidadeDanificadaELimitadaEAvisada)
{
    apoio::ModeloNovo m(1, 1);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarQtdItensForaCUB(0, 3), 1);
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(mod.GravarItemForaCUB(i, 0, {L"F" + std::to_wstring(i), 1.0 * i}), 1);
    for (int qtd : {5000, -3}) {
        SCOPED_TRACE(qtd);
        m.Dados().GravarInteiro(41, 16, qtd);
        CTabelaLista t(tabelas::ItensForaCUB, 1);
        const tabelas::ResultadoCarga r = t.Carregar(mod, 0);
        EXPECT_TRUE(r.qtdInvalida);
        EXPECT_TRUE(r.mensagem.contains("inválida"));
        ASSERT_EQ(t.Linhas(), 3);
        EXPECT_EQ(t.TextoExibido(2, 0), "F3");
        ASSERT_TRUE(t.Salvar(mod));
        EXPECT_EQ(mod.CarregarItensForaCUBEtapa(0), 1);
        EXPECT_EQ(mod.QtdItensForaCUB(), 3);
    }
}

TEST(TabelaLista, EtapaVazia)
{
    apoio::ModeloNovo m(1, 1);
    CTabelaLista base(tabelas::Produtos, 1);
    EXPECT_FALSE(base.Carregar(*m.modelo, 0).vazia);
    EXPECT_EQ(base.Linhas(), 1);
    EXPECT_FALSE(base.AlteracoesNaoSalvas());
    for (int tipo : {tabelas::PermutaProdutos, tabelas::PermutaItensCUB, tabelas::PermutaItensForaCUB}) {
        CTabelaLista t(tipo, 1);
        const tabelas::ResultadoCarga r = t.Carregar(*m.modelo, 0);
        EXPECT_TRUE(r.vazia);
        EXPECT_TRUE(r.mensagem.startsWith("Não existem")) << r.mensagem.toStdString();
        EXPECT_EQ(t.Linhas(), 0);
    }
    // Saving the single new row stores one empty product.
    ASSERT_TRUE(base.Salvar(*m.modelo));
    m.modelo->CarregarProdutosEtapa(0);
    EXPECT_EQ(m.modelo->QtdProdutos(), 1);
}

TEST(TabelaLista, ColarTextoTabulado)
{
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarQtdItensCUB(0, 3), 1);
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(mod.GravarItemCUB(i, 0, {L"Velho", 1, 1, 2, 0.1, 0.2}), 1);

    struct Caso {
        const char* nome;
        int tipo, linha, coluna;
        QString texto;
        std::vector<std::tuple<int, int, QString>> esperado; // row, column, shown text
        int recusadas = 0;
    };
    const Caso casos[] = {
        // A text the cell does not take (a word in a number column, a number in a "Sim"/"Não" one) leaves it as it
        // was, and counts as refused; an empty cell is the empty value.
        {"duas linhas de duas celulas",
         tabelas::ItensCUB,
         0,
         0,
         "Bloco A\t10\nBloco B\txx\n",
         {{0, 0, "Bloco A"}, {0, 1, "10,00"}, {1, 0, "Bloco B"}, {1, 1, "1,00"}, {0, 3, "2,00"}, {2, 0, "Velho"}},
         1},
        {"tab final, CRLF e celula vazia",
         tabelas::ItensCUB,
         0,
         0,
         "A\t\t3,5\t\r\nB\t1.234,56\t\r\n",
         {{0, 0, "A"}, {0, 1, "0,00"}, {0, 2, "Sim"}, {0, 3, "2,00"}, {1, 1, "1.234,56"}, {1, 2, "Sim"}},
         1},
        {"sim, Sim e Não como digitados",
         tabelas::ItensCUB,
         0,
         2,
         "sim\nSim\n Não ",
         {{0, 2, "Sim"}, {1, 2, "Sim"}, {2, 2, "Não"}}},
        {"linha vazia avanca", tabelas::ItensCUB, 0, 0, "X\n\nZ", {{0, 0, "X"}, {1, 0, "Velho"}, {2, 0, "Z"}}},
        {"alem da ultima linha e coluna", tabelas::ItensCUB, 2, 4, "5\t6\t7\n8\t9", {{2, 4, "5,00"}, {2, 3, "2,00"}}},
        {"celulas bloqueadas puladas",
         tabelas::PermutaItensCUB,
         0,
         0,
         "Novo\t99\t\t\t\t40",
         {{0, 0, "Novo"}, {0, 1, "1,00"}, {0, 5, "40,00"}},
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CTabelaLista t(c.tipo, 2);
        t.Carregar(mod, 0);
        const int linhas = t.Linhas();
        int recusadas = -1;
        ASSERT_TRUE(t.Colar(c.linha, c.coluna, c.texto, &recusadas));
        EXPECT_EQ(recusadas, c.recusadas);
        EXPECT_TRUE(t.AlteracoesNaoSalvas());
        EXPECT_EQ(t.Linhas(), linhas);
        for (const auto& [l, col, texto] : c.esperado) EXPECT_EQ(t.TextoExibido(l, col), texto) << l << "," << col;
        // Undo puts every cell back and the table is saved again.
        ASSERT_TRUE(t.Desfazer());
        EXPECT_FALSE(t.AlteracoesNaoSalvas());
        EXPECT_EQ(t.TextoExibido(0, 0), "Velho");
        EXPECT_FALSE(t.PodeDesfazer());
    }
    CTabelaLista inteiro(tabelas::Insumos, 2);
    inteiro.Carregar(mod, 0);
    ASSERT_TRUE(inteiro.Colar(0, 2, "40000"));
    EXPECT_EQ(inteiro.Celula(0, 2).numero, 40000);
    EXPECT_FALSE(inteiro.Colar(5, 0, "fora"));
}

TEST(TabelaLista, CopiarEColarReproduzCadaValor)
{
    apoio::ModeloNovo m(1, 2);
    CTabelaLista t(tabelas::ItensForaCUB, 2);
    t.Carregar(*m.modelo, 0);
    ASSERT_TRUE(t.Incluir(2));
    // Within every column's range (the BDI and the share of the CUB up to 100 %), with every digit a double holds.
    const double numeros[] = {0.1 + 0.2, 12.34567891, 1e-7, 42.125, 1.0 / 3.0, 98.7654321095};
    int k = 0;
    for (int l = 0; l < 3; ++l)
        for (int c : {1, 2, 4, 5, 6}) ASSERT_TRUE(t.DefinirNumero(l, c, numeros[k++ % 6] * (l + 1)));
    ASSERT_TRUE(t.DefinirTexto(0, 0, "<b>A & B</b>"));
    ASSERT_TRUE(t.DefinirTexto(1, 0, "Com\ttab"));
    ASSERT_TRUE(t.DefinirNumero(2, 3, 0));

    const CTabelaLista::Copia copia = t.Copiar(0, 0, 2, 6);
    EXPECT_TRUE(copia.html.contains("&lt;b&gt;A &amp; B&lt;/b&gt;"));
    EXPECT_FALSE(copia.html.contains("<b>"));

    CTabelaLista destino(tabelas::ItensForaCUB, 2);
    destino.Carregar(*m.modelo, 0);
    ASSERT_TRUE(destino.Incluir(2));
    ASSERT_TRUE(destino.Colar(0, 0, copia.texto));
    for (int l = 0; l < 3; ++l)
        for (int c = 1; c < 7; ++c) EXPECT_EQ(destino.Celula(l, c).numero, t.Celula(l, c).numero) << l << "," << c;
    EXPECT_EQ(destino.TextoExibido(0, 0), "<b>A & B</b>");
    EXPECT_EQ(destino.TextoExibido(1, 0), "Com tab");
    EXPECT_EQ(destino.TextoExibido(2, 3), "Não");
}

TEST(TabelaLista, SalvarZeraOsResultadosGravados)
{
    apoio::ModeloNovo m(1, 1);
    CModeloEmpImob& mod = *m.modelo;
    {
        ResultadosModelo resultados = mod.Resultados();
        resultados.Involutivo.Presente = 1;
        resultados.Calculado = 1;
        mod.ArmazenarResultados(std::move(resultados));
    }
    mod.GravarResultados();
    ASSERT_EQ(mod.GravarArquivo(), 1);

    CTabelaLista t(tabelas::Produtos, 1);
    t.Carregar(mod, 0);
    ASSERT_TRUE(t.Editar(0, 0, "Apto"));
    ASSERT_TRUE(t.Salvar(mod));
    m.Reabrir();
    mod.LerResultados();
    EXPECT_EQ(mod.Involutivo().Presente, 0);
    EXPECT_EQ(mod.Viabilidade().Presente, 0);
}

TEST(TabelaLista, CommitQueFalhaMantemAsAlteracoes)
{
    apoio::ModeloNovo m(1, 1);
    CTabelaLista t(tabelas::Insumos, 1);
    t.Carregar(*m.modelo, 0);
    ASSERT_TRUE(t.Editar(0, 0, "Areia"));
    // A directory where the file was: the commit cannot write over it (not even as root).
    std::filesystem::remove(m.Caminho());
    std::filesystem::create_directory(m.Caminho());
    std::ofstream(m.Caminho() + "/ocupado") << "x";
    EXPECT_FALSE(t.Salvar(*m.modelo));
    EXPECT_TRUE(t.AlteracoesNaoSalvas());
    EXPECT_EQ(t.TextoExibido(0, 0), "Areia");
    EXPECT_FALSE(m.interacao.mensagens.empty());
    std::filesystem::remove_all(m.Caminho());
}

// Every cell of a stage's list as a fresh table loads it.
std::vector<std::vector<QString>> ListaCarregada(CModeloEmpImob& modelo, int tipo, int etapa)
{
    CTabelaLista t(tipo, 2);
    t.Carregar(modelo, etapa);
    std::vector<std::vector<QString>> linhas(static_cast<std::size_t>(t.Linhas()));
    for (int l = 0; l < t.Linhas(); ++l)
        for (int c = 0; c < t.Colunas(); ++c) linhas[static_cast<std::size_t>(l)].push_back(t.TextoExibido(l, c));
    return linhas;
}

// The table's rows from `de` to `para`: new ones at the end, or the last ones deleted.
void MudarQuantidade(CTabelaLista& t, int de, int para)
{
    if (para > de) {
        ASSERT_TRUE(t.Incluir(para - de));
    } else if (para < de) {
        std::vector<int> excluir;
        for (int l = para; l < de; ++l) excluir.push_back(l);
        ASSERT_TRUE(t.Excluir(excluir));
    }
}

// Memory runs out half-way through a table's store, at the text of one row: the store fails, the workbook holds the
// list as it was, and the study saved afterwards (the table closed without saving) holds that list, whole, never the
// new count over a mix of new and old rows. Or, with memory back, the same store goes through, whole.
TEST(TabelaLista, SemMemoriaAMeioDaGravacaoAListaFicaComoEra)
{
    struct Caso {
        const char* nome;
        int tipo;
        int colunaNumero;           // a number column, changed in every row
        int antes, depois;          // rows stored first, rows of the store that fails
        int linhaLonga;             // the row whose long text's allocation is refused
        bool naPlanilha;            // refused in the worksheet's own copy of the text, once the conversion is done
        bool soNaMemoria = false;   // the list as it was never reached the file (its commit failed)
        bool antesRepetido = false; // every row as it was held one long text, which the worksheet keeps once
    };
    const Caso casos[] = {
        {"produtos: a lista cresce", tabelas::Produtos, 3, 4, 6, 2, false},
        {"produtos: recusado na planilha", tabelas::Produtos, 3, 4, 6, 2, true},
        {"produtos ainda não gravados no arquivo", tabelas::Produtos, 3, 4, 6, 2, true, true},
        {"um texto longo de todas as linhas, ainda não gravado", tabelas::Produtos, 3, 4, 6, 0, true, true, true},
        {"itens do CUB: a lista encolhe", tabelas::ItensCUB, 1, 5, 3, 1, true},
        {"itens fora do CUB: a última linha", tabelas::ItensForaCUB, 1, 3, 3, 2, false},
        {"insumos", tabelas::Insumos, 2, 3, 4, 2, true},
        {"obra similar", tabelas::ObraSimilar, 1, 3, 5, 3, false},
        {"cronograma existente", tabelas::CronogramaExistente, 1, 2, 4, 1, true},
    };
    // 3000 characters, 600 of them two bytes long in UTF-8: the conversion takes 3001 bytes and then 6001, the
    // worksheet's copy 3601, sizes nothing else in the store asks for.
    QString longo;
    for (int i = 0; i < 3000; ++i) longo += i % 5 == 0 ? QStringLiteral("é") : QStringLiteral("x");
    const QString repetido = QStringLiteral("Cláusula repetida. ").repeated(20);
    for (const Caso& caso : casos) {
        for (const bool comMemoriaDeVolta : {false, true}) {
            SCOPED_TRACE(std::string(caso.nome) + (comMemoriaDeVolta ? ", gravada de novo" : ", estudo salvo"));
            apoio::ModeloNovo m(2, 2);
            const int etapa = 1;
            CTabelaLista t(caso.tipo, 2);
            t.Carregar(*m.modelo, etapa);
            ASSERT_TRUE(t.Incluir(caso.antes - t.Linhas()));
            for (int l = 0; l < caso.antes; ++l) {
                ASSERT_TRUE(t.Editar(l, 0, caso.antesRepetido ? repetido : QStringLiteral("Antes %1").arg(l + 1)));
                ASSERT_TRUE(t.Editar(l, caso.colunaNumero, QString::number(l + 1)));
            }
            if (caso.soNaMemoria) {
                // A folder where the file was: the commit cannot write over it.
                std::filesystem::remove(m.Caminho());
                std::filesystem::create_directory(m.Caminho());
                ASSERT_EQ(t.Gravar(*m.modelo), CTabelaLista::Gravacao::FalhaCommit);
                std::filesystem::remove(m.Caminho());
            } else {
                ASSERT_TRUE(t.Salvar(*m.modelo));
            }
            const auto antes = ListaCarregada(*m.modelo, caso.tipo, etapa);
            ASSERT_EQ(antes.size(), std::size_t(caso.antes));

            ASSERT_NO_FATAL_FAILURE(MudarQuantidade(t, caso.antes, caso.depois));
            for (int l = 0; l < caso.depois; ++l) {
                ASSERT_TRUE(t.Editar(l, 0, l == caso.linhaLonga ? longo : QStringLiteral("Depois %1").arg(l + 1)));
                ASSERT_TRUE(t.Editar(l, caso.colunaNumero, QString::number(100 + l)));
            }
            RecusarAlocacao(caso.naPlanilha ? 3601 : 3001);
            EXPECT_THROW(t.Gravar(*m.modelo), std::bad_alloc);
            const bool recusada = !RecusaPendente();
            RecusarAlocacao(0);
            ASSERT_TRUE(recusada) << "memory never ran out";
            EXPECT_TRUE(t.AlteracoesNaoSalvas());
            EXPECT_EQ(ListaCarregada(*m.modelo, caso.tipo, etapa), antes);

            if (!comMemoriaDeVolta) {
                // The study saved and opened again holds the list as it was.
                m.Reabrir();
                EXPECT_EQ(ListaCarregada(*m.modelo, caso.tipo, etapa), antes);
                continue;
            }
            // The edits were kept: with memory back they are stored, whole.
            ASSERT_TRUE(t.Salvar(*m.modelo));
            m.Reabrir();
            const auto depois = ListaCarregada(*m.modelo, caso.tipo, etapa);
            ASSERT_EQ(depois.size(), std::size_t(caso.depois));
            for (int l = 0; l < caso.depois; ++l) {
                SCOPED_TRACE(l);
                for (int c = 0; c < t.Colunas(); ++c)
                    EXPECT_EQ(depois[std::size_t(l)][std::size_t(c)], t.TextoExibido(l, c)) << "coluna " << c;
            }
        }
    }
}

// Memory runs out at each allocation of a list's store in turn, and stays out through everything after it: the
// taking back of the cells already written included, which must therefore ask for nothing. The list reads as it
// was after every failure, and the study saved and opened again holds it whole, never the new count over a mix of
// new, blank and old rows. With memory back the store goes through.
TEST(TabelaLista, SemMemoriaAteOFimDaGravacaoDesfeitaSemAlocar)
{
    struct Caso {
        const char* nome;
        int tipo;
        int antes, depois; // rows stored first, rows of the store that fails
    };
    const Caso casos[] = {
        {"produtos: a lista cresce", tabelas::Produtos, 3, 5},
        {"itens do CUB: a lista encolhe", tabelas::ItensCUB, 4, 2},
        {"insumos: o mesmo número de linhas", tabelas::Insumos, 3, 3},
        {"obra similar: textos e valores", tabelas::ObraSimilar, 3, 4},
    };
    // Short texts, a long one held once by every row, and long ones of their own: each way a cell keeps a text.
    const QString comum = QStringLiteral("Cláusula comum a todas as linhas. ").repeated(10);
    const auto texto = [&](const char* prefixo, int l) {
        if (l % 3 == 1) return comum;
        if (l % 3 == 2) return QStringLiteral("%1 %2 ").arg(prefixo).arg(l + 1).repeated(40);
        return QStringLiteral("%1 %2").arg(prefixo).arg(l + 1);
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        apoio::ModeloNovo m(2, 2);
        CModeloEmpImob& mod = *m.modelo;
        const int etapa = 1;
        CTabelaLista t(caso.tipo, 2);
        t.Carregar(mod, etapa);
        ASSERT_TRUE(t.Incluir(caso.antes - t.Linhas()));
        for (int l = 0; l < caso.antes; ++l) {
            ASSERT_TRUE(t.Editar(l, 0, texto("Antes", l)));
            ASSERT_TRUE(t.Editar(l, 1, QString::number(l + 1)));
        }
        ASSERT_TRUE(t.Salvar(mod));
        const auto antes = ListaCarregada(mod, caso.tipo, etapa);
        ASSERT_EQ(antes.size(), std::size_t(caso.antes));

        ASSERT_NO_FATAL_FAILURE(MudarQuantidade(t, caso.antes, caso.depois));
        for (int l = 0; l < caso.depois; ++l) {
            ASSERT_TRUE(t.Editar(l, 0, texto("Depois", l + 1)));
            ASSERT_TRUE(t.Editar(l, 1, QString::number(100 + l)));
        }
        // The list's own writer, without the commit that follows it in a table's save: what fails is the store
        // alone, and the next allocation is tried on the same list as it was.
        std::vector<tabelas::RegistroLinha> registros = t.Registros();
        const auto gravar = [&] {
            std::vector<CProdutoRecord> produtos;
            std::vector<CItemCUBRecord> itensCUB;
            std::vector<CInsumoRecord> insumos;
            std::vector<double> valores;
            std::vector<std::wstring> itens;
            for (const tabelas::RegistroLinha& r : registros) {
                if (const auto* p = std::get_if<CProdutoRecord>(&r)) produtos.push_back(*p);
                if (const auto* c = std::get_if<CItemCUBRecord>(&r)) itensCUB.push_back(*c);
                if (const auto* i = std::get_if<CInsumoRecord>(&r)) insumos.push_back(*i);
                if (const auto* v = std::get_if<tabelas::ItemLista>(&r)) {
                    valores.push_back(v->valor);
                    itens.push_back(v->texto.Texto());
                }
            }
            switch (caso.tipo) {
            case tabelas::Produtos: return mod.GravarProdutosEtapa(etapa, produtos, 2, tabelas::Produtos);
            case tabelas::ItensCUB: return mod.GravarItensCUBEtapa(etapa, itensCUB);
            case tabelas::Insumos: return mod.GravarInsumosEtapa(etapa, insumos);
            default: return mod.GravarObraSimilar(false, valores, itens);
            }
        };
        int falhas = 0;
        for (std::size_t n = 1;; ++n) {
            SCOPED_TRACE("recusada desde a alocação " + std::to_string(n));
            bool semMemoria = false;
            int gravado = 0;
            RecusarAlocacoesDesdeNumero(n);
            try {
                gravado = gravar();
            } catch (const std::bad_alloc&) {
                semMemoria = true;
            }
            const bool recusou = !RecusaPendente();
            RecusarAlocacoesDesdeNumero(0);
            if (!recusou) {
                // Done before the n-th allocation: with memory there the store went through, whole.
                ASSERT_EQ(gravado, 1);
                break;
            }
            ASSERT_TRUE(semMemoria) << "memory ran out and the store said nothing";
            ++falhas;
            ASSERT_EQ(ListaCarregada(mod, caso.tipo, etapa), antes);
            // Now and then the study is saved and opened again: the file holds the list as it was.
            if (n % 25 == 1) {
                m.Reabrir();
                ASSERT_EQ(ListaCarregada(mod, caso.tipo, etapa), antes);
            }
        }
        EXPECT_GT(falhas, 10);
        m.Reabrir();
        const auto depois = ListaCarregada(mod, caso.tipo, etapa);
        ASSERT_EQ(depois.size(), std::size_t(caso.depois));
        for (int l = 0; l < caso.depois; ++l)
            for (int c = 0; c < t.Colunas(); ++c)
                EXPECT_EQ(depois[std::size_t(l)][std::size_t(c)], t.TextoExibido(l, c)) << l << ", " << c;
    }
}

} // namespace

namespace {

TEST(TabelaLista, FormulasDasCelulasDeTextoEOQueSeGrava)
{
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    CTabelaLista t(tabelas::Produtos, 2);
    t.Carregar(mod, 0);
    ASSERT_TRUE(t.Incluir(2));
    ASSERT_TRUE(t.Editar(0, 4, "55,5"));
    ASSERT_TRUE(t.Editar(1, 4, "10"));
    ASSERT_TRUE(t.Editar(2, 4, "4"));
    ASSERT_TRUE(t.Editar(0, 0, "=E1*2"));
    ASSERT_TRUE(t.Editar(1, 0, "=SUM(E1:E3)"));
    ASSERT_TRUE(t.Editar(2, 0, "=1/0"));
    ASSERT_TRUE(t.Editar(2, 1, "=B3&\"x\""));
    ASSERT_TRUE(t.Editar(2, 2, "=IF(E3>3,\"grande\",\"pequeno\")"));
    EXPECT_EQ(t.TextoExibido(0, 0), "111");
    EXPECT_EQ(t.TextoExibido(1, 0), "69,5");
    EXPECT_EQ(t.TextoExibido(2, 0), "#DIV/0!");
    EXPECT_EQ(t.TextoExibido(2, 1), "#REF!"); // a cycle
    EXPECT_EQ(t.TextoEdicao(1, 0), "=SUM(E1:E3)");
    // A change reaches the formulas that read it.
    ASSERT_TRUE(t.Editar(0, 4, "1"));
    EXPECT_EQ(t.TextoExibido(0, 0), "2");
    EXPECT_EQ(t.TextoExibido(1, 0), "15");
    // Deleting the first row moves the formulas up and shrinks the range.
    ASSERT_TRUE(t.Excluir({0}));
    EXPECT_EQ(t.TextoEdicao(0, 0), "=SUM(E1:E2)");
    EXPECT_EQ(t.TextoExibido(0, 0), "14");
    // The file holds what the cells show; a formula that gives an error keeps its typed text.
    ASSERT_TRUE(t.Salvar(mod));
    ASSERT_EQ(mod.CarregarProdutosEtapa(0), 1);
    EXPECT_EQ(mod.LerProduto(1, 0).tipo, L"14");
    EXPECT_EQ(mod.LerProduto(2, 0).tipo, L"=1/0");
    EXPECT_EQ(mod.LerProduto(2, 0).subTipo, L"=B2&\"x\"");
    EXPECT_EQ(mod.LerProduto(2, 0).tipologia, L"grande");
}

// The hostile studies, generated: every product of a full stage shares one kind as long as a cell may hold, and
// their names hold a formula past the format's limit. The shared kind is converted once for the whole table (one
// buffer, not 999 copies of it); the formulas are refused before they are parsed, and the load says why.
TEST(TabelaLista, TextoCompartilhadoUmaVezEFormulaLongaRecusada)
{
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    constexpr int kItens = 999;
    std::wstring formula = L"=1";
    while (formula.size() < 10000) formula += L"+1";
    ASSERT_EQ(mod.GravarQtdProdutos(0, kItens), 1);
    for (int i = 1; i <= kItens; ++i) {
        CProdutoRecord p;
        p.tipo = std::wstring(32767, L'k');
        p.subTipo = formula;
        p.quantidade = 1;
        ASSERT_EQ(mod.GravarProduto(i, 0, p, 2, tabelas::Produtos), 1);
    }
    m.Reabrir();

    CTabelaLista t(tabelas::Produtos, 2);
    const tabelas::ResultadoCarga r = t.Carregar(mod, 0);
    ASSERT_EQ(t.Linhas(), kItens);
    EXPECT_EQ(t.Celula(0, 0).texto.size(), 32767);
    EXPECT_EQ(t.Celula(0, 0).texto.constData(), t.Celula(kItens - 1, 0).texto.constData());
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("linha 1"))) << r.mensagem.toStdString();
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("8.192 caracteres"))) << r.mensagem.toStdString();
    EXPECT_EQ(t.TextoExibido(5, 1), "#NAME?");
    // What a save stores for it is the typed text, as for any formula that gives an error.
    EXPECT_EQ(t.TextoGravado(5, 1), QString::fromStdWString(formula));
    EXPECT_EQ(t.TomarAvisoFormula(), QString());

    // Typed or pasted, it is refused the same way, and said once.
    ASSERT_TRUE(t.Editar(3, 2, QString::fromStdWString(formula)));
    EXPECT_TRUE(t.TomarAvisoFormula().contains(QStringLiteral("linha 4")));
    EXPECT_EQ(t.TomarAvisoFormula(), QString());
}

} // namespace

namespace {

// `quantos` rows of stage 1's products, each a flat of 10 units and 70 m² at `valorMedio`.
void GravarApartamentos(CModeloEmpImob& mod, int quantos, double valorMedio = 0)
{
    CProdutoRecord p;
    p.tipo = L"Apto";
    p.quantidade = 10;
    p.area = 70;
    p.valorMedio = valorMedio;
    ASSERT_EQ(mod.GravarQtdProdutos(0, quantos), 1);
    for (int i = 1; i <= quantos; ++i) ASSERT_EQ(mod.GravarProduto(i, 0, p, 2, tabelas::PermutaProdutos), 1);
}

} // namespace

TEST(TabelaLista, NumeroForaDoIntervaloDaColunaRecusadoDigitadoOuColado)
{
    // The limits of the data pages for the same kind of figure: counts 0-99.999, areas and money up to
    // 9.999.999.999,99, coefficients up to 999,9999, shares (as shown) up to 100. Typed or pasted, a value beyond
    // is refused with the column and its range, and the cell keeps its value.
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_NO_FATAL_FAILURE(GravarApartamentos(mod, 1, 5000));
    ASSERT_EQ(mod.GravarQtdItensCUB(0, 1), 1);
    ASSERT_EQ(mod.GravarItemCUB(1, 0, {L"Torre", 100, 1, 1, 0.2, 0.1}), 1);
    ASSERT_EQ(mod.GravarQtdItensForaCUB(0, 1), 1);
    ASSERT_EQ(mod.GravarItemForaCUB(1, 0, {L"Muro", 10, 200, 1, 0.05, 300, 0.1, 0}), 1);

    const struct {
        int tipo, coluna;
        const char* digitado;
        const char* mensagem; // empty: taken
    } casos[] = {
        {tabelas::Produtos, 3, "-5",
         "-5 está fora do intervalo da coluna \"Quantidade\", que aceita números inteiros de 0 a 99.999. A célula "
         "manteve o "
         "valor."},
        {tabelas::Produtos, 3, "100000", "que aceita números inteiros de 0 a 99.999"},
        {tabelas::Produtos, 3, "99999", ""},
        {tabelas::Produtos, 4, "99999999999999999999", "coluna \"Área\", que aceita valores de 0 a 9.999.999.999,99"},
        {tabelas::Produtos, 4, "9.999.999.999,99", ""},
        {tabelas::Produtos, 6, "-0,01", "coluna \"Vr. Médio\", que aceita valores de 0 a 9.999.999.999,99"},
        {tabelas::Produtos, 8, "0", ""},
        {tabelas::ItensCUB, 1, "10000000000", "coluna \"Área Construída\""},
        {tabelas::ItensCUB, 3, "-1", "coluna \"Fator Área Equivalente\", que aceita valores de 0 a 999,9999"},
        {tabelas::ItensCUB, 4, "100,0001", "coluna \"BDI (%)\", que aceita valores de 0 % a 100 %"},
        {tabelas::ItensCUB, 4, "100", ""},
        {tabelas::PermutaItensCUB, 5, "-10", "coluna \"% do Orcamento Permutado\""},
        {tabelas::ItensForaCUB, 2, "-200", "coluna \"Unitário\""},
        {tabelas::ItensForaCUB, 4, "150", "coluna \"% do CUB\", que aceita valores de 0 % a 100 %"},
        {tabelas::ItensForaCUB, 5, "12345678901", "coluna \"Valores absolutos\""},
        {tabelas::PermutaItensForaCUB, 7, "100", ""},
        {tabelas::PermutaItensCUB, 5, "150", "coluna \"% do Orcamento Permutado\", que aceita valores de 0 % a 100 %"},
        {tabelas::PermutaItensForaCUB, 7, "100,0001", "que aceita valores de 0 % a 100 %"},
        {tabelas::Insumos, 2, "-1.000", "-1.000 está fora do intervalo da coluna \"Quantidade\""},
        {tabelas::Insumos, 2, "100000000000000000000",
         "100.000.000.000.000.000.000 está fora do intervalo da coluna \"Quantidade\", que aceita números inteiros de "
         "0 a "
         "999.999.999"},
        {tabelas::Insumos, 2, "999999999", ""},
        {tabelas::Insumos, 3, "-500", "coluna \"Custo Unitário\""},
        {tabelas::ObraSimilar, 1, "-50", "coluna \"Valor\", que aceita valores de 0 a 9.999.999.999,99"},
        {tabelas::CronogramaExistente, 1, "-100", "coluna \"Valor\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.coluna) + " " + c.digitado);
        const QString digitado = QString::fromUtf8(c.digitado);
        const bool aceito = *c.mensagem == 0;
        for (bool colar : {false, true}) {
            CTabelaLista t(c.tipo, 2);
            t.Carregar(mod, 0);
            const double antes = t.Celula(0, c.coluna).numero;
            int recusadas = -1;
            QString motivo;
            if (colar) {
                ASSERT_TRUE(t.Colar(0, c.coluna, digitado, &recusadas, &motivo));
                EXPECT_EQ(recusadas, aceito ? 0 : 1);
            } else {
                EXPECT_EQ(t.Editar(0, c.coluna, digitado), aceito);
                motivo = aceito ? QString() : t.MotivoRecusa(0, c.coluna, digitado);
            }
            if (aceito) {
                EXPECT_TRUE(motivo.isEmpty()) << motivo.toStdString();
                continue;
            }
            EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.mensagem))) << motivo.toStdString();
            EXPECT_EQ(t.Celula(0, c.coluna).numero, antes);
            EXPECT_FALSE(t.AlteracoesNaoSalvas());
        }
    }

    // Units given in exchange come out of the product's units, the swaps a table hides counted too.
    CTabelaLista permuta(tabelas::PermutaProdutos, 2);
    permuta.Carregar(mod, 0);
    ASSERT_TRUE(permuta.Editar(0, 9, "6"));
    ASSERT_TRUE(permuta.Editar(0, 10, "4"));
    EXPECT_FALSE(permuta.Editar(0, 11, "1"));
    EXPECT_EQ(permuta.MotivoRecusa(0, 11, "1"),
              "As unidades permutadas do produto (11) não podem passar da sua quantidade (10). A célula manteve o "
              "valor.");
    int recusadas = 0;
    QString motivo;
    ASSERT_TRUE(permuta.Colar(0, 9, "7", &recusadas, &motivo));
    EXPECT_EQ(recusadas, 1);
    EXPECT_TRUE(motivo.startsWith("Linha 1: As unidades permutadas do produto (11)")) << motivo.toStdString();
    EXPECT_EQ(permuta.Celula(0, 9).numero, 6);
    ASSERT_TRUE(permuta.Salvar(mod));
    CTabelaLista produtos(tabelas::Produtos, 2);
    produtos.Carregar(mod, 0);
    EXPECT_FALSE(produtos.Editar(0, 3, "9"));
    EXPECT_EQ(produtos.MotivoRecusa(0, 3, "9"),
              "As unidades permutadas do produto (10) não podem passar da sua quantidade (9). A célula manteve o "
              "valor.");
    EXPECT_TRUE(produtos.Editar(0, 3, "12"));
}

TEST(TabelaLista, TextoAlemDoQueACelulaDoArquivoGuardaRecusado)
{
    // A cell of the file holds 32.767 characters: a longer text is refused where typed or pasted (the save would
    // fail with no word of why), naming the limit; the cell keeps its text. Characters, not UTF-16 units.
    apoio::ModeloNovo m(1, 2);
    CTabelaLista t(tabelas::Produtos, 2);
    t.Carregar(*m.modelo, 0);
    ASSERT_TRUE(t.Editar(0, 1, "Curto"));
    const QString longo(32768, QLatin1Char('a'));
    EXPECT_FALSE(t.Editar(0, 1, longo));
    EXPECT_EQ(t.MotivoRecusa(0, 1, longo),
              "A coluna \"Sub tipo\" aceita textos de até 32.767 caracteres, o máximo de uma célula do arquivo; o "
              "texto tem 32.768. A célula manteve o valor.");
    EXPECT_EQ(t.TextoExibido(0, 1), "Curto");
    int recusadas = 0;
    QString motivo;
    ASSERT_TRUE(t.Colar(0, 0, "Novo\t" + longo, &recusadas, &motivo));
    EXPECT_EQ(recusadas, 1);
    EXPECT_TRUE(motivo.contains("32.767")) << motivo.toStdString();
    EXPECT_EQ(t.TextoExibido(0, 0), "Novo");
    EXPECT_EQ(t.TextoExibido(0, 1), "Curto");

    // 32.767 letters outside the basic plane are 65.534 UTF-16 units and still fit; so does every plain letter.
    QString astrais;
    for (int i = 0; i < 32767; ++i) astrais += QString::fromUcs4(U"\U0001F600", 1);
    EXPECT_TRUE(t.Editar(0, 2, astrais));
    EXPECT_TRUE(t.Editar(0, 1, QString(32767, QLatin1Char('b'))));
    EXPECT_TRUE(t.Salvar(*m.modelo));
}

TEST(TabelaLista, ColagemNomeiaCadaCelulaRecusada)
{
    // A paste with several refused cells names each, with its row and its own reason (the first few, then how
    // many more), not only the first; what the cells took stays taken.
    apoio::ModeloNovo m(1, 2);
    CTabelaLista t(tabelas::Produtos, 2);
    t.Carregar(*m.modelo, 0);
    ASSERT_TRUE(t.Incluir(1));
    int recusadas = 0;
    QString motivo;
    ASSERT_TRUE(t.Colar(0, 3, "-1\t-2\tabc\t-4\t1\t-6\n7\t-8\t-9", &recusadas, &motivo));
    EXPECT_EQ(recusadas, 7);
    const QString fora = QStringLiteral("%1 está fora do intervalo da coluna \"%2\", que aceita %3. A "
                                        "célula manteve o valor.");
    const QString dinheiro = QStringLiteral("valores de 0 a 9.999.999.999,99");
    EXPECT_EQ(motivo,
              QStringList({
                              "Linha 1: " + fora.arg("-1", "Quantidade", "números inteiros de 0 a 99.999"),
                              "Linha 1: " + fora.arg("-2", "Área", dinheiro),
                              "Linha 1: \"abc\" não é um número: a coluna \"Vr. Mínimo\" aceita apenas números.",
                              "Linha 1: " + fora.arg("-4", "Vr. Médio", dinheiro),
                              "Linha 1: " + fora.arg("-6", "Vr. Arbitrado", dinheiro),
                              "Mais 2 células não aceitaram o texto colado.",
                          })
                  .join('\n'));
    EXPECT_EQ(t.TextoExibido(0, 7), "1,00");
    EXPECT_EQ(t.TextoExibido(1, 3), "7");
    EXPECT_EQ(t.Celula(0, 3).numero, 0);

    // A locked cell is named too; one more beyond the named ones is said in the singular.
    CTabelaLista permuta(tabelas::PermutaItensCUB, 2);
    apoio::ModeloNovo n(1, 2);
    ASSERT_EQ(n.modelo->GravarQtdItensCUB(0, 1), 1);
    ASSERT_EQ(n.modelo->GravarItemCUB(1, 0, {L"Torre", 100, 1, 1, 0.2, 0.1}), 1);
    permuta.Carregar(*n.modelo, 0);
    ASSERT_TRUE(permuta.Colar(0, 1, "5\t\t\t\t150", &recusadas, &motivo));
    EXPECT_EQ(recusadas, 2);
    EXPECT_EQ(motivo, "Linha 1: A coluna \"Área Construída\" é bloqueada e não muda.\nLinha 1: " +
                          fora.arg("150 %", "% do Orcamento Permutado", "valores de 0 % a 100 %"));
    ASSERT_TRUE(t.Colar(0, 3, "-1\t-1\t-1\t-1\t-1\t-1", &recusadas, &motivo));
    EXPECT_EQ(recusadas, 6);
    EXPECT_TRUE(motivo.endsWith("\nMais 1 célula não aceitou o texto colado.")) << motivo.toStdString();
}

namespace {

// One row in every list of stage 1, each figure inside its column's domain, with units enough for every swap column
// to reach its end alone.
void SemearUmaLinhaPorLista(CModeloEmpImob& mod)
{
    CProdutoRecord p;
    p.quantidade = 99999;
    ASSERT_EQ(mod.GravarQtdProdutos(0, 1), 1);
    ASSERT_EQ(mod.GravarProduto(1, 0, p, 2, tabelas::PermutaProdutos), 1);
    ASSERT_EQ(mod.GravarQtdItensCUB(0, 1), 1);
    ASSERT_EQ(mod.GravarItemCUB(1, 0, {L"Torre", 100, 1, 1, 0.2, 0}), 1);
    ASSERT_EQ(mod.GravarQtdItensForaCUB(0, 1), 1);
    ASSERT_EQ(mod.GravarItemForaCUB(1, 0, {L"Muro", 10, 200, 1, 0.05, 300, 0.1, 0}), 1);
    ASSERT_EQ(mod.GravarQtdInsumos(0, 1), 1);
    ASSERT_EQ(mod.GravarInsumo(1, 0, {L"Cimento", L"saco", 100, 30}), 1);
    ASSERT_EQ(mod.GravarObraSimilar(false, {10}, {L"Mês 1"}), 1);
    ASSERT_EQ(mod.GravarCronogramaExistente(false, {10}, {L"Mês 1"}), 1);
}

} // namespace

TEST(TabelaLista, OQueCadaColunaAceitaACalculoTambemAceita)
{
    // The columns and the check before a calculation name the same kinds: each end a column takes, stored, is not
    // refused before "Calcular" (a value the table took would otherwise stop the calculation with no way to see
    // why it was taken).
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    SemearUmaLinhaPorLista(mod);
    int vistas = 0;
    for (int tipo = 0; tipo < tabelas::kQtdTiposTabela; ++tipo) {
        const tabelas::LayoutTabela layout = tabelas::LayoutDaTabela(tipo, 2);
        for (int c = 0; c < static_cast<int>(layout.colunas.size()); ++c) {
            const tabelas::ColunaTabela& col = layout.colunas[static_cast<std::size_t>(c)];
            if (!col.dominio || col.bloqueada) continue;
            for (double fim : {col.dominio->MinimoExibido(), col.dominio->MaximoExibido()}) {
                SCOPED_TRACE(std::to_string(tipo) + " " + col.titulo + " " + std::to_string(fim));
                CTabelaLista t(tipo, 2);
                t.Carregar(mod, 0);
                ASSERT_TRUE(t.DefinirNumero(0, c, fim));
                const tabelas::RegistroLinha r = t.Registros().front();
                InstantaneoModelo s;
                s.QtdEtapas = 1;
                s.Etapas.resize(1);
                s.Etapas[0].ValorCUB = 1000;
                std::vector<FiguraRecusada> recusadas;
                if (const auto* produto = std::get_if<CProdutoRecord>(&r))
                    recusadas = FigurasRecusadasProduto(*produto, 1, 0);
                else if (const auto* item = std::get_if<CItemCUBRecord>(&r))
                    s.Etapas[0].ItensCUB = {*item};
                else if (const auto* fora = std::get_if<CItemForaCUBRecord>(&r))
                    s.Etapas[0].ItensForaCUB = {*fora};
                else if (const auto* insumo = std::get_if<CInsumoRecord>(&r))
                    s.Etapas[0].Insumos = {*insumo};
                else
                    (tipo == tabelas::ObraSimilar ? s.ObraSimilar
                                                  : s.CronogramaExistente) = {std::get<tabelas::ItemLista>(r).valor};
                for (const FiguraRecusada& f : FigurasRecusadasInstantaneo(s)) recusadas.push_back(f);
                EXPECT_TRUE(recusadas.empty()) << MensagemFigurasRecusadas(recusadas);
                ++vistas;
            }
        }
    }
    EXPECT_EQ(vistas, 46); // every number column of the nine tables, at both ends
}

TEST(TabelaLista, ACelulaEOCalculoRecusamComAMesmaFrase)
{
    // One refusal sentence: a figure one step beyond either end of its column, typed into the table or found stored
    // before "Calcular", reads alike (the value, the column, the range), whoever says it.
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    SemearUmaLinhaPorLista(mod);
    // The figure the check before a calculation finds, by the column's title.
    const auto fixar = [](auto& registro, const std::string& titulo, double armazenado) {
        using R = std::decay_t<decltype(registro)>;
        for (const CampoRegistro<R>& c : CamposRegistro<R>()) {
            if (titulo != c.rotulo) continue;
            if (c.real)
                registro.*c.real = armazenado;
            else
                registro.*c.inteiro = static_cast<int>(armazenado);
            return true;
        }
        return false;
    };
    const QString celula = QStringLiteral(" A célula manteve o valor.");
    const std::string calculo = " \nCorrija o valor antes de calcular.";
    int vistas = 0;
    for (int tipo = 0; tipo < tabelas::kQtdTiposTabela; ++tipo) {
        CTabelaLista t(tipo, 2);
        t.Carregar(mod, 0);
        ASSERT_EQ(t.Linhas(), 1) << tipo;
        for (int c = 0; c < t.Colunas(); ++c) {
            const tabelas::ColunaTabela& col = t.Coluna(c);
            if (!col.dominio || col.bloqueada) continue;
            const DominioCampo& d = *col.dominio;
            const double passo = d.inteiro ? 1.0 : std::pow(10.0, -d.digitos.decimais);
            for (double exibido : {d.MinimoExibido() - passo, d.MaximoExibido() + passo}) {
                SCOPED_TRACE(std::to_string(tipo) + " " + col.titulo + " " + std::to_string(exibido));
                const QString naCelula =
                    t.MotivoRecusa(0, c, t.Numeros().format(exibido, d.inteiro ? 0 : d.digitos.decimais, false));
                ASSERT_TRUE(naCelula.endsWith(celula)) << naCelula.toStdString();

                tabelas::RegistroLinha r = t.Registros().front();
                InstantaneoModelo s;
                s.QtdEtapas = 1;
                s.Etapas.resize(1);
                s.Etapas[0].ValorCUB = 1000;
                std::vector<FiguraRecusada> recusadas;
                const double armazenado = exibido / d.escala;
                if (auto* produto = std::get_if<CProdutoRecord>(&r)) {
                    ASSERT_TRUE(fixar(*produto, col.titulo, armazenado));
                    recusadas = FigurasRecusadasProduto(*produto, 1, 0);
                } else if (auto* item = std::get_if<CItemCUBRecord>(&r)) {
                    ASSERT_TRUE(fixar(*item, col.titulo, armazenado));
                    s.Etapas[0].ItensCUB = {*item};
                } else if (auto* fora = std::get_if<CItemForaCUBRecord>(&r)) {
                    ASSERT_TRUE(fixar(*fora, col.titulo, armazenado));
                    s.Etapas[0].ItensForaCUB = {*fora};
                } else if (auto* insumo = std::get_if<CInsumoRecord>(&r)) {
                    ASSERT_TRUE(fixar(*insumo, col.titulo, armazenado));
                    s.Etapas[0].Insumos = {*insumo};
                } else {
                    (tipo == tabelas::ObraSimilar ? s.ObraSimilar : s.CronogramaExistente) = {armazenado};
                }
                for (const FiguraRecusada& f : FigurasRecusadasInstantaneo(s)) recusadas.push_back(f);
                ASSERT_EQ(recusadas.size(), 1u);
                const std::string antesDeCalcular = MensagemFigurasRecusadas(recusadas);
                const std::size_t inicio = antesDeCalcular.find(": ");
                ASSERT_NE(inicio, std::string::npos);
                ASSERT_TRUE(antesDeCalcular.ends_with(calculo)) << antesDeCalcular;
                EXPECT_EQ(antesDeCalcular.substr(inicio + 2, antesDeCalcular.size() - calculo.size() - inicio - 2),
                          naCelula.chopped(celula.size()).toStdString());
                ++vistas;
            }
        }
    }
    EXPECT_EQ(vistas, 46);
}

namespace {

// A fraction typed or pasted into a whole-number column (products' and inputs' "Quantidade", the swapped units) is
// refused with the column's "números inteiros" range, as a negative is: the cell keeps its value, never 12 or 13
// for 12,5. A whole number the engine read as the end of the int range shows as the bound it is.
TEST(TabelaLista, FracaoNumaColunaInteiraRecusadaEValorNoLimiteMostradoComoTal)
{
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_NO_FATAL_FAILURE(GravarApartamentos(mod, 2));
    m.Dados().GravarReal(2, 20, 3.5e9);
    ASSERT_EQ(mod.GravarQtdInsumos(0, 1), 1);
    ASSERT_EQ(mod.GravarInsumo(1, 0, {L"Cimento", L"saco", 8, 30.0}), 1);

    const struct {
        int tipo, coluna;
        const char* digitado;
        const char* faixa;
    } casos[] = {
        {tabelas::Produtos, 3, "12,5", "números inteiros de 0 a 99.999"},
        {tabelas::Produtos, 3, "12,7", "números inteiros de 0 a 99.999"},
        {tabelas::Produtos, 3, "32,5", "números inteiros de 0 a 99.999"},
        {tabelas::PermutaProdutos, 9, "2,5", "números inteiros de 0 a 99.999"},
        {tabelas::Insumos, 2, "12,5", "números inteiros de 0 a 999.999.999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.digitado);
        const QString digitado = QString::fromUtf8(c.digitado);
        for (bool colar : {false, true}) {
            CTabelaLista t(c.tipo, 2);
            t.Carregar(mod, 0);
            const double antes = t.Celula(0, c.coluna).numero;
            QString motivo;
            if (colar) {
                int recusadas = -1;
                ASSERT_TRUE(t.Colar(0, c.coluna, digitado, &recusadas, &motivo));
                EXPECT_EQ(recusadas, 1);
            } else {
                EXPECT_FALSE(t.Editar(0, c.coluna, digitado));
                motivo = t.MotivoRecusa(0, c.coluna, digitado);
            }
            EXPECT_TRUE(motivo.contains(digitado + QString::fromUtf8(" está fora do intervalo da coluna")))
                << motivo.toStdString();
            EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.faixa))) << motivo.toStdString();
            EXPECT_EQ(t.Celula(0, c.coluna).numero, antes);
            EXPECT_FALSE(t.AlteracoesNaoSalvas());
        }
    }

    CTabelaLista produtos(tabelas::Produtos, 2);
    produtos.Carregar(mod, 0);
    EXPECT_EQ(produtos.TextoExibido(0, 3), "10");
    EXPECT_EQ(produtos.TextoExibido(1, 3), "2.147.483.647 ou mais");
}

} // namespace

#include "tabelas/CModeloGradeTabela.h"

#include <QLocale>
#include <clocale>

namespace {

// A quantity the engine could only read as the end of the int range is the cell's own until the user gives another,
// under the Brazilian and the C locale: the cell entered and left (the grid hands back the text it opened the editor
// with) keeps it, with nothing to save and nothing said; a sound quantity typed is taken, an impossible one refused
// as typed; a message that names a capped figure says "2.147.483.647 ou mais".
TEST(TabelaLista, ValorNoLimiteEntradoESaidoFicaComoGuardado)
{
    const QLocale antes;
    const struct {
        const char* processo;
        QLocale qt;
    } locais[] = {{"pt_BR.UTF-8", QLocale(QLocale::Portuguese, QLocale::Brazil)}, {"C", QLocale::c()}};
    apoio::ModeloNovo m(1, 2);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_NO_FATAL_FAILURE(GravarApartamentos(mod, 2));
    m.Dados().GravarReal(2, 20, 3.5e9); // product 2's quantity
    m.Dados().GravarReal(1, 26, 3.5e9); // product 1's units given for the land
    constexpr int kQuantidade = 3;
    for (const auto& l : locais) {
        SCOPED_TRACE(l.processo);
        std::setlocale(LC_ALL, l.processo);
        QLocale::setDefault(l.qt);
        CTabelaLista t(tabelas::Produtos, 2);
        t.Carregar(mod, 0);
        tabelas::CModeloGradeTabela grade(t);
        const QModelIndex celula = grade.index(1, kQuantidade);
        EXPECT_EQ(grade.data(celula, Qt::DisplayRole).toString(), "2.147.483.647 ou mais");
        EXPECT_TRUE(grade.setData(celula, grade.data(celula, Qt::EditRole), Qt::EditRole));
        EXPECT_EQ(t.Celula(1, kQuantidade).numero, 2147483647.0);
        EXPECT_FALSE(t.AlteracoesNaoSalvas());
        EXPECT_EQ(grade.data(celula, Qt::DisplayRole).toString(), "2.147.483.647 ou mais");

        EXPECT_FALSE(t.Editar(1, kQuantidade, QStringLiteral("3.000.000.000")));
        EXPECT_TRUE(t.MotivoRecusa(1, kQuantidade, QStringLiteral("3.000.000.000"))
                        .startsWith(QString::fromUtf8("3.000.000.000 está fora do intervalo da coluna")));
        EXPECT_EQ(t.Celula(1, kQuantidade).numero, 2147483647.0);
        EXPECT_TRUE(t.Editar(1, kQuantidade, QStringLiteral("12")));
        EXPECT_EQ(t.Celula(1, kQuantidade).numero, 12.0);

        // Product 1 gives the land more units than any quantity typed: the message names them as the bound they are.
        EXPECT_FALSE(t.Editar(0, kQuantidade, QStringLiteral("9")));
        EXPECT_EQ(t.MotivoRecusa(0, kQuantidade, QStringLiteral("9")),
                  QString::fromUtf8("As unidades permutadas do produto (2.147.483.647 ou mais) não podem passar da sua "
                                    "quantidade (9). A célula manteve o valor."));
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(antes);
}

} // namespace
