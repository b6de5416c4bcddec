// The editor library's new-model call over recorded dialogs: what it asks and what it puts into the record.
#include "AmbientePrograma.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/NovoModelo.h"
#include "editor/TextosEditor.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const DiaMesAno kHoje{15, 1, 2024};

TEST(EditorNovoModelo, EscolhaDeCaminhoPreencheUmEstudoNovo)
{
    QTemporaryDir tmp;
    ServicosGravados s;
    s.arquivos.scriptAnswers({tmp.filePath(QStringLiteral("Loteamento"))});
    p_Propriedades p{};
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, s.arquivos, s.mensagens, kHoje), 1);

    ASSERT_EQ(s.arquivos.requests().size(), 1u);
    const auto& pedido = s.arquivos.requests()[0];
    EXPECT_TRUE(pedido.save);
    EXPECT_EQ(pedido.defaultSuffix, QStringLiteral("mvlx"));
    EXPECT_EQ(pedido.proposed, QStringLiteral("Involutivo - Montivel"));
    EXPECT_TRUE(pedido.filter.contains(QStringLiteral("*.mvlx")));

    EXPECT_EQ(QString::fromStdWString(p.CaminhoEscolhido.Texto()),
              QDir::cleanPath(tmp.filePath(QStringLiteral("Loteamento.mvlx"))));
    EXPECT_EQ(p.TextosSaida[TextoNomeModelo].Texto(), L"Loteamento");
    EXPECT_EQ(p.TipoEstudo, 1);
    EXPECT_EQ(p.QtdEtapas, 1);
    // 15 Jan 2024 is serial day 45306 in the 1900 date system (the spreadsheet's own count).
    EXPECT_EQ(p.DataEstudo, 45306.0);
    EXPECT_EQ(p.DataReferenciaObra, 45306.0);
    EXPECT_EQ(p.TextosAlterados, 1);
    EXPECT_EQ(p.CabecalhoAlterado, 1);
    EXPECT_TRUE(s.mensagens.entries().empty());
}

TEST(EditorNovoModelo, OQueJaVemNoRegistroNaoESobrescrito)
{
    QTemporaryDir tmp;
    ServicosGravados s;
    s.arquivos.scriptAnswers({tmp.filePath(QStringLiteral("x.mvlx"))});
    p_Propriedades p{};
    p.TextosSaida[TextoNomeModelo] = TextoLargo(L"Nome dado");
    p.CaminhoEscolhido = TextoLargo(L"/já/escolhido.mvlx");
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, s.arquivos, s.mensagens, kHoje), 1);
    EXPECT_EQ(p.TextosSaida[TextoNomeModelo].Texto(), L"Nome dado");
    EXPECT_EQ(p.CaminhoEscolhido.Texto(), L"/já/escolhido.mvlx");
}

TEST(EditorNovoModelo, CancelamentoPastaInvalidaEPropriedadesNaoMudamORegistro)
{
    QTemporaryDir tmp;
    const QString existente = tmp.filePath(QStringLiteral("existente.mvlx"));
    ASSERT_TRUE(Escrever(existente, "anterior"));
    struct Caso {
        const char* nome;
        int modo;
        std::optional<QString> escolha;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"cancelado", kModoNovoModelo, std::nullopt, {}},
        {"caminho vazio", kModoNovoModelo, QString(), {}},
        {"pasta inexistente", kModoNovoModelo, tmp.filePath(QStringLiteral("falta/x.mvlx")), {Utf8(kMsgNaoFoiPossivelCriar)}},
        {"modo desconhecido", 1, std::nullopt, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ServicosGravados s;
        if (c.modo == kModoNovoModelo)
            s.arquivos.scriptAnswers({c.escolha});
        p_Propriedades p{};
        EXPECT_EQ(NovoModeloEmpImobCom(p, c.modo, s.arquivos, s.mensagens, kHoje), 0);
        EXPECT_EQ(p, p_Propriedades{});
        EXPECT_EQ(s.mensagens.messages(), c.mensagens);
    }

    // Properties of the open model: shown, nothing asked, nothing changed. An existing file is never removed by the
    // dialog itself (the engine replaces it only when the new model is written).
    ServicosGravados s;
    p_Propriedades p{};
    p.TipoEstudo = 2;
    p.QtdEtapas = 3;
    const p_Propriedades antes = p;
    EXPECT_EQ(NovoModeloEmpImobCom(p, kModoPropriedades, s.arquivos, s.mensagens, kHoje), 0);
    EXPECT_EQ(p, antes);
    EXPECT_TRUE(s.arquivos.requests().empty());
    ASSERT_EQ(s.mensagens.messages().size(), 1);
    EXPECT_TRUE(s.mensagens.messages()[0].contains(QStringLiteral("Etapas: 3")));
    EXPECT_TRUE(QFile::exists(existente));
}

}  // namespace
