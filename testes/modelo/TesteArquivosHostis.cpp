// Hostile studies made from sound ones: what a file cannot be trusted to hold is refused when it is opened, with
// the place it was found, before anything multiplies it.

#include "testes/modelo/ApoioBlocos.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Rewrites the shared texts of a saved study: `marca` becomes `texto` (Python's zipfile, an independent writer).
void TrocarTextoCompartilhado(const std::string& arquivo, const std::string& marca, std::size_t repeticoes)
{
    const std::string programa =
        "import sys, zipfile, shutil\n"
        "o, m, n = sys.argv[1], sys.argv[2].encode(), int(sys.argv[3])\n"
        "with zipfile.ZipFile(o) as a, zipfile.ZipFile(o + '.t', 'w', zipfile.ZIP_DEFLATED) as b:\n"
        "    for i in a.infolist():\n"
        "        d = a.read(i.filename)\n"
        "        if i.filename == 'xl/sharedStrings.xml': d = d.replace(m, b'k' * n)\n"
        "        b.writestr(i, d)\n"
        "shutil.move(o + '.t', o)\n";
    const std::string script = arquivo + ".py";
    std::ofstream(script) << programa;
    const std::string linha = std::string(MONTIVEL_PYTHON) + " '" + script + "' '" + arquivo + "' '" + marca + "' " +
                              std::to_string(repeticoes);
    ASSERT_EQ(std::system(linha.c_str()), 0) << linha;
    std::remove(script.c_str());
}

// Every product of a full stage shares one kind of a megabyte: a few hundred kilobytes on disk, gigabytes once
// each product holds its own copy. The open refuses it and names the sheet and the first cell that uses it.
TEST(ArquivosHostis, TextoCompartilhadoAlemDoLimiteRecusadoNaAbertura)
{
    apoio::ModeloNovo m(2, 2);
    CModeloEmpImob& mod = *m.modelo;
    constexpr int kItens = 999;
    ASSERT_EQ(mod.GravarQtdProdutos(1, kItens), 1);
    for (int i = 1; i <= kItens; ++i) {
        CProdutoRecord p;
        p.tipo = L"MARCADOR-HOSTIL";
        p.quantidade = 1;
        ASSERT_EQ(mod.GravarProduto(i, 1, p, 2, 0), 1);
    }
    ASSERT_EQ(mod.FecharPlanilha(), 1);
    TrocarTextoCompartilhado(m.Caminho(), "MARCADOR-HOSTIL", std::size_t{1} << 20);
    EXPECT_LT(std::filesystem::file_size(m.Caminho()), 400u * 1024);

    m.interacao.mensagens.clear();
    EXPECT_EQ(mod.AbrirModelo(), 0);
    ASSERT_EQ(m.interacao.mensagens.size(), 1u);
    const std::string& mensagem = m.interacao.mensagens[0];
    EXPECT_NE(mensagem.find("\"MVL_DATA\", célula Q1001"), std::string::npos) << mensagem;
    EXPECT_NE(mensagem.find("32.767 caracteres"), std::string::npos) << mensagem;
    EXPECT_FALSE(mod.PlanilhaAberta());
}

} // namespace
