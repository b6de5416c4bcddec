// The new-model wizard and the call around it, over recorded dialogs: what the pages show and refuse, what reaches
// the record (and only when everything succeeded), which paths are refused, and that nothing at the chosen path is
// deleted by the library.
#include "AjudaEditor.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/NovoModelo.h"
#include "editor/RecusaDominio.h"
#include "editor/TextosEditor.h"
#include "editor/assistente/CNovoEstudoEmpImob.h"
#include "editor/assistente/CNovoModelo.h"
#include "editor/assistente/CWizardEmpImob.h"
#include "editor/assistente/DatasAssistente.h"
#include "testes/comum/ProcessosFilhos.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }

const DiaMesAno kHoje{15, 1, 2024};

struct Servicos {
    quadro::RecordingMessageService mensagens;
    quadro::RecordingFileDialogService arquivos{&mensagens};
};

void Texto(QWidget& w, const char* nome, const QString& texto)
{
    auto* e = Achar<QLineEdit>(&w, nome);
    ASSERT_NE(e, nullptr) << nome;
    e->setText(texto);
}

// Finishes the wizard as a user does: show, Next, Finish; the result it ended with (0 while it stays open).
int Concluir(CWizardEmpImob& w)
{
    if (!w.isVisible()) w.show();
    if (w.currentPage() == w.Pagina1()) w.next();
    w.button(QWizard::FinishButton)->click();
    return w.isVisible() ? 0 : w.result();
}

// The wizard finished with only the development's name given.
int ConcluirComNome(CWizardEmpImob& w)
{
    w.show();
    w.next();
    Texto(w, "editNomeEmpreendimento", QStringLiteral("Aurora"));
    return Concluir(w);
}

QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AssistenteNovoModelo, NovoModeloRecebeAsRespostasEOCaminho)
{
    QTemporaryDir tmp;
    Servicos s;
    s.arquivos.scriptAnswers({tmp.filePath(QStringLiteral("Loteamento"))});
    p_Propriedades p{};
    const auto preencher = [](CWizardEmpImob& w) {
        w.show();
        Texto(w, "editAutor", QStringLiteral("Ana Souza"));
        Texto(w, "editNomeModelo", QStringLiteral("Loteamento Sul"));
        Achar<QDateEdit>(&w, "dataEstudo")->setDate(QDate(2024, 1, 1));
        Achar<QDateEdit>(&w, "dataTrabalho")->setDate(QDate(2024, 3, 15));
        Achar<QRadioButton>(&w, "radioViabilidade")->click();
        Achar<QPlainTextEdit>(&w, "editInformacoes")->setPlainText(QString(250, QLatin1Char('x')));
        Fotografar(&w, QStringLiteral("assistente_pagina1"));
        w.next();
        Texto(w, "editNomeEmpreendimento", QStringLiteral("Residencial Aurora"));
        Texto(w, "editLogradouro", QStringLiteral("Rua das Flores"));
        Texto(w, "editNumero", QStringLiteral("100"));
        Texto(w, "editCEP", QStringLiteral("01234-567"));
        Texto(w, "editMunicipio", QStringLiteral("Campinas"));
        Texto(w, "editUF", QStringLiteral("SPX")); // two characters at most
        Escolher(Achar<QComboBox>(&w, "comboTipologia"), 3);
        Achar<QSpinBox>(&w, "spinEtapas")->setValue(4);
        Fotografar(&w, QStringLiteral("assistente_pagina2"));
        return Concluir(w);
    };
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, {s.arquivos, s.mensagens, kHoje, {}, preencher}), 1);
    EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();

    ASSERT_EQ(s.arquivos.requests().size(), 1u);
    const auto& pedido = s.arquivos.requests()[0];
    EXPECT_TRUE(pedido.save);
    EXPECT_EQ(pedido.defaultSuffix, QStringLiteral("mvlx"));
    EXPECT_EQ(pedido.proposed, QStringLiteral("Involutivo - Montivel"));
    EXPECT_TRUE(pedido.filter.contains(QStringLiteral("*.mvlx")));
    EXPECT_EQ(QString::fromStdWString(p.CaminhoEscolhido.Texto()),
              QDir::cleanPath(tmp.filePath(QStringLiteral("Loteamento.mvlx"))));

    const wchar_t* textos[kQtdTextosModelo] = {
        L"Ana Souza", L"Loteamento Sul", nullptr, L"Residencial Aurora", L"Rua das Flores",
        L"100",       L"01234-567",      nullptr, L"Campinas",           L"SP"};
    for (int i = 0; i < kQtdTextosModelo; ++i) {
        if (textos[i]) {
            EXPECT_EQ(p.TextosSaida[i].Texto(), textos[i]) << i;
        }
    }
    EXPECT_EQ(p.TextosSaida[TextoInfoComplementar].Texto(), std::wstring(200, L'x'));
    EXPECT_TRUE(p.TextosSaida[TextoBairro].Nulo()); // nothing typed: no text
    // 1 January 2024 is serial day 45292 of the 1900 system; 15 March 2024 is 74 days later.
    EXPECT_EQ(p.DataEstudo, 45292.0);
    EXPECT_EQ(p.DataReferenciaObra, 45366.0);
    EXPECT_EQ(p.TipoEstudo, 2);
    EXPECT_EQ(p.Tipologia, 3);
    EXPECT_EQ(p.QtdEtapas, 4);
    EXPECT_EQ(p.TextosAlterados, 1);
    EXPECT_EQ(p.CabecalhoAlterado, 1);
}

TEST(AssistenteNovoModelo, OQueJaVemNoRegistroFicaEOPadraoEInvolutivoHoje)
{
    QTemporaryDir tmp;
    Servicos s;
    s.arquivos.scriptAnswers({tmp.filePath(QStringLiteral("x.mvlx"))});
    p_Propriedades p{};
    p.TextosSaida[TextoAutor] = TextoLargo(L"Nome dado");
    p.CaminhoEscolhido = TextoLargo(L"/já/escolhido.mvlx");
    const auto soNome = [](CWizardEmpImob& w) {
        w.show();
        Texto(w, "editAutor", QStringLiteral("Outro"));
        w.next();
        Texto(w, "editNomeEmpreendimento", QStringLiteral("E"));
        return Concluir(w);
    };
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, {s.arquivos, s.mensagens, kHoje, {}, soNome}), 1);
    EXPECT_EQ(p.TextosSaida[TextoAutor].Texto(), L"Nome dado");
    EXPECT_EQ(p.CaminhoEscolhido.Texto(), L"/já/escolhido.mvlx");
    // What the first page shows selected is what is stored: an involutive study of one stage, dated today.
    EXPECT_EQ(p.TipoEstudo, 1);
    EXPECT_EQ(p.QtdEtapas, 1);
    EXPECT_EQ(p.Tipologia, 0);
    EXPECT_EQ(p.DataEstudo, 45306.0);
    EXPECT_EQ(p.DataReferenciaObra, 45306.0);
}

// A model has 1 to 10 stages; the spin goes to 20, and a count past 10 gets the editor's refusal.
QString EtapasRecusadas(int etapas)
{
    return MensagemForaDoDominio(etapas, QStringLiteral("Total de etapas"),
                                 DominioCampo{{2, 0}, 1.0, 10.0, false, 1.0, true});
}

TEST(AssistenteNovoModelo, ConcluirRecusaNomeVazioEEtapasForaDe1A10EAceitaAsPontas)
{
    struct Caso {
        const char* nome;
        int etapas;
        QString mensagem;
    };
    const Caso casos[] = {
        {"", 2, Utf8(kMsgNomeEmpreendimentoInvalido)},
        {"   ", 2, Utf8(kMsgNomeEmpreendimentoInvalido)},
        {"Aurora", 11, EtapasRecusadas(11)},
        {"Aurora", 15, EtapasRecusadas(15)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.etapas));
        Servicos s;
        s.arquivos.scriptAnswers({QDir::temp().filePath(QStringLiteral("nunca.mvlx"))});
        p_Propriedades p{};
        bool ficouAberto = false;
        const auto tentar = [&](CWizardEmpImob& w) {
            w.show();
            // A kind and a date chosen, then the wizard is cancelled: the record learns nothing of them.
            Achar<QRadioButton>(&w, "radioPermuta")->click();
            Achar<QDateEdit>(&w, "dataEstudo")->setDate(QDate(2020, 5, 5));
            w.next();
            Texto(w, "editNomeEmpreendimento", Utf8(c.nome));
            Achar<QSpinBox>(&w, "spinEtapas")->setValue(c.etapas);
            EXPECT_EQ(Concluir(w), 0);
            ficouAberto = w.isVisible() && w.currentPage() == w.Pagina2();
            w.reject();
            return w.result();
        };
        EXPECT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, {s.arquivos, s.mensagens, kHoje, {}, tentar}), 0);
        EXPECT_TRUE(ficouAberto);
        EXPECT_EQ(s.mensagens.messages(), QStringList{c.mensagem});
        EXPECT_TRUE(s.arquivos.requests().empty());
        EXPECT_EQ(p, p_Propriedades{});
    }
    // The ends are taken.
    for (int etapas : {1, 10}) {
        SCOPED_TRACE(etapas);
        QTemporaryDir tmp;
        Servicos s;
        s.arquivos.scriptAnswers({tmp.filePath(QStringLiteral("Etapas"))});
        p_Propriedades p{};
        const auto concluir = [&](CWizardEmpImob& w) {
            w.show();
            w.next();
            Texto(w, "editNomeEmpreendimento", QStringLiteral("Aurora"));
            Achar<QSpinBox>(&w, "spinEtapas")->setValue(etapas);
            return Concluir(w);
        };
        ASSERT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, {s.arquivos, s.mensagens, kHoje, {}, concluir}), 1);
        EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();
        EXPECT_EQ(p.QtdEtapas, etapas);
    }
}

TEST(AssistenteNovoModelo, CaminhoQueNaoRecebeOModeloNaoMudaNadaENaoApagaNada)
{
    QTemporaryDir tmp;
    const QString existente = tmp.filePath(QStringLiteral("existente.mvlx"));
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("modelo anterior");
    }
    const QString arquivoComum = tmp.filePath(QStringLiteral("arquivo"));
    {
        QFile f(arquivoComum);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("pasta.mvlx")));
    struct Caso {
        const char* nome;
        int modo;
        std::optional<QString> escolha;
        bool mensagem;
    };
    const Caso casos[] = {
        {"dialogo cancelado", kModoNovoModelo, std::nullopt, false},
        {"caminho vazio", kModoNovoModelo, QString(), false},
        {"pasta inexistente", kModoNovoModelo, tmp.filePath(QStringLiteral("falta/x.mvlx")), true},
        {"pasta que e um arquivo", kModoNovoModelo, arquivoComum + QStringLiteral("/x.mvlx"), true},
        {"caminho que e uma pasta", kModoNovoModelo, tmp.filePath(QStringLiteral("pasta.mvlx")), true},
        {"modo desconhecido", 5, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Servicos s;
        s.mensagens.setDefaultAnswer(quadro::IMessageService::Answer::Yes); // "replace it?"
        s.arquivos.scriptAnswers({c.escolha});
        p_Propriedades p{};
        int assistentes = 0;
        const auto concluir = [&](CWizardEmpImob& w) {
            ++assistentes;
            return ConcluirComNome(w);
        };
        EXPECT_EQ(NovoModeloEmpImobCom(p, c.modo, {s.arquivos, s.mensagens, kHoje, {}, concluir}), 0);
        EXPECT_EQ(p, p_Propriedades{});
        EXPECT_EQ(s.mensagens.messages(), c.mensagem ? QStringList{Utf8(kMsgNaoFoiPossivelCriar)} : QStringList{});
        EXPECT_EQ(assistentes, c.modo == 5 ? 0 : 1);
    }

    // An existing model at the path: asked before, kept in place (the program replaces it once the new one is
    // written), and the call succeeds.
    Servicos s;
    s.mensagens.scriptAnswers({quadro::IMessageService::Answer::Yes});
    s.arquivos.scriptAnswers({existente});
    p_Propriedades p{};
    EXPECT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, {s.arquivos, s.mensagens, kHoje, {}, ConcluirComNome}), 1);
    EXPECT_EQ(s.mensagens.questions().size(), 1);
    EXPECT_EQ(Bytes(existente), QByteArray("modelo anterior"));
    EXPECT_EQ(QString::fromStdWString(p.CaminhoEscolhido.Texto()), QDir::cleanPath(existente));
}

TEST(AssistenteNovoModelo, PastaDeTrabalhoDoModeloCopiadaOuRecusada)
{
    QTemporaryDir biblioteca, destino;
    const QString alvo = destino.filePath(QStringLiteral("Planilha.xlsb"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    // No template beside the library: said, 0, the record and the existing file as they were.
    {
        Servicos s;
        s.mensagens.setDefaultAnswer(quadro::IMessageService::Answer::Yes);
        s.arquivos.scriptAnswers({alvo});
        p_Propriedades p{};
        EXPECT_EQ(NovoModeloEmpImobCom(p, 1, {s.arquivos, s.mensagens, kHoje, biblioteca.path(), ConcluirComNome}), 0);
        EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(kMsgNaoFoiPossivelCriar)});
        EXPECT_EQ(p, p_Propriedades{});
        EXPECT_EQ(Bytes(alvo), QByteArray("anterior"));
        ASSERT_EQ(s.arquivos.requests().size(), 1u);
        EXPECT_EQ(s.arquivos.requests()[0].defaultSuffix, QStringLiteral("xlsb"));
    }
    ASSERT_TRUE(QDir(biblioteca.path()).mkpath(QStringLiteral("Form")));
    {
        QFile f(QDir(biblioteca.path()).filePath(Utf8(kModeloPastaTrabalho)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("modelo de planilha");
    }
    Servicos s;
    s.mensagens.setDefaultAnswer(quadro::IMessageService::Answer::Yes);
    s.arquivos.scriptAnswers({alvo});
    p_Propriedades p{};
    EXPECT_EQ(NovoModeloEmpImobCom(p, 1, {s.arquivos, s.mensagens, kHoje, biblioteca.path(), ConcluirComNome}), 1);
    EXPECT_EQ(Bytes(alvo), QByteArray("modelo de planilha"));
    EXPECT_EQ(p.CabecalhoAlterado, 1);
}

// The workbook's folder for the tests of links: the template beside a library folder, the user's own workbook in a
// folder of its own, and a shared folder (sticky and writable by all) where links are planted. Needs root, to give
// links and folders to other users.
struct PastasDeLinks {
    static constexpr uid_t kOutro = 1; // daemon
    QTemporaryDir biblioteca, raiz;
    QString vitima = raiz.filePath(QStringLiteral("vitima"));
    QString arquivo = vitima + QStringLiteral("/Planilha.xlsb");
    QString compartilhada = raiz.filePath(QStringLiteral("compartilhada"));

    bool Montar()
    {
        QFile modelo(QDir(biblioteca.path()).filePath(Utf8(kModeloPastaTrabalho)));
        // The other user must reach the shared folder.
        return ::chmod(QFile::encodeName(raiz.path()).constData(), 0755) == 0 &&
               QDir(biblioteca.path()).mkpath(QStringLiteral("Form")) && modelo.open(QIODevice::WriteOnly) &&
               modelo.write("modelo de planilha") > 0 && QDir().mkpath(vitima) && QDir().mkpath(compartilhada) &&
               ::chmod(QFile::encodeName(compartilhada).constData(), 01777) == 0 && PorDeVolta();
    }
    // Whether the user's folder holds its workbook as it was and nothing more; put back so for the next attempt.
    bool VitimaIntacta()
    {
        const QStringList entradas = QDir(vitima).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const bool intacta = Bytes(arquivo) == "anterior" && entradas == QStringList{QStringLiteral("Planilha.xlsb")};
        for (const QString& e : entradas) QFile::remove(QDir(vitima).filePath(e));
        return PorDeVolta() && intacta;
    }
    bool PorDeVolta()
    {
        QFile f(arquivo);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("anterior") == 8;
    }
    // The link `nome` in the shared folder, to `alvo`, owned by `dono`.
    bool Plantar(const QString& nome, const QString& alvo, uid_t dono) const
    {
        const QString link = compartilhada + QLatin1Char('/') + nome;
        QFile::remove(link);
        return QFile::link(alvo, link) && ::lchown(QFile::encodeName(link).constData(), dono, dono) == 0;
    }
    // The workbook made from the template at `escolha`, as the wizard's caller asks for it.
    int Criar(Servicos& s, const QString& escolha, p_Propriedades& p, const ExecutarAssistente& executar) const
    {
        s.mensagens.setDefaultAnswer(quadro::IMessageService::Answer::Yes); // "replace it?"
        s.arquivos.scriptAnswers({escolha});
        return NovoModeloEmpImobCom(p, 1, {s.arquivos, s.mensagens, kHoje, biblioteca.path(), executar});
    }
};

// A link in a shared folder is followed by the template's copy only when it is the user's own (or the folder
// owner's): another user's link there, to the user's workbook or to its folder, carries no copy over that workbook,
// and the message says why.
TEST(AssistenteNovoModelo, PastaDeTrabalhoNaoSegueLinkDeOutroUsuarioNaPastaCompartilhada)
{
    if (::geteuid() != 0) GTEST_SKIP() << "só root pode dar um link a outro usuário";
    PastasDeLinks pastas;
    ASSERT_TRUE(pastas.Montar());
    struct Caso {
        const char* nome;
        const char* link; // in the shared folder
        bool paraAPasta;  // the link names the user's folder; otherwise its workbook
        uid_t dono;
        const char* escolha; // in the shared folder
        bool segue;
    };
    const Caso casos[] = {
        {"link de outro usuário para o arquivo", "Planilha.xlsb", false, PastasDeLinks::kOutro, "Planilha.xlsb", false},
        {"link de outro usuário para a pasta", "d", true, PastasDeLinks::kOutro, "d/Planilha.xlsb", false},
        {"link do próprio usuário para o arquivo", "Planilha.xlsb", false, ::geteuid(), "Planilha.xlsb", true},
        {"link do próprio usuário para a pasta", "d", true, ::geteuid(), "d/Planilha.xlsb", true},
        // ".." after the link goes up from the folder it names, so only a walk that judges the link keeps the copy
        // out of the user's folder.
        {"link de outro usuário seguido de ..", "d", true, PastasDeLinks::kOutro, "d/../vitima/Planilha.xlsb", false},
        {"link do próprio usuário seguido de ..", "d", true, ::geteuid(), "d/../vitima/Planilha.xlsb", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(pastas.Plantar(Utf8(c.link), c.paraAPasta ? pastas.vitima : pastas.arquivo, c.dono));
        Servicos s;
        p_Propriedades p{};
        const int criado =
            pastas.Criar(s, pastas.compartilhada + QLatin1Char('/') + Utf8(c.escolha), p, ConcluirComNome);
        EXPECT_TRUE(QFileInfo(pastas.compartilhada + QLatin1Char('/') + Utf8(c.link)).isSymLink());
        if (c.segue) {
            EXPECT_EQ(criado, 1);
            EXPECT_EQ(s.mensagens.messages(), QStringList{});
            EXPECT_EQ(Bytes(pastas.arquivo), QByteArray("modelo de planilha"));
        } else {
            EXPECT_EQ(criado, 0);
            EXPECT_EQ(p, p_Propriedades{});
            EXPECT_EQ(s.mensagens.messages().size(), 1);
            const QString mensagem = s.mensagens.messages().value(0);
            EXPECT_TRUE(mensagem.startsWith(Utf8(kMsgNaoFoiPossivelCriar) + QLatin1Char('\n')))
                << mensagem.toStdString();
            EXPECT_TRUE(mensagem.contains(QStringLiteral("é de outro usuário"))) << mensagem.toStdString();
            EXPECT_TRUE(pastas.VitimaIntacta());
        }
        ASSERT_TRUE(pastas.PorDeVolta());
    }
}

// Another user keeps in the shared folder a folder "p" of its own, open to all, and a link "lnk" to the user's
// folder, and swaps the two as fast as it can while the user makes workbooks in "p": each lands in the folder "p"
// was when the path was walked, or is refused; the user's workbook is never replaced. The other user stops when the
// copies are done, or by itself after a bounded number of swaps.
TEST(AssistenteNovoModelo, PastaDeTrabalhoNaoVaiParaAPastaDoUsuarioQuandoOutroTrocaPastaPorLink)
{
    if (::geteuid() != 0) GTEST_SKIP() << "só root pode montar pastas de outro usuário";
    PastasDeLinks pastas;
    ASSERT_TRUE(pastas.Montar());
    const QByteArray real = QFile::encodeName(pastas.compartilhada + QStringLiteral("/p"));
    const QByteArray link = QFile::encodeName(pastas.compartilhada + QStringLiteral("/lnk"));
    ASSERT_TRUE(QDir().mkdir(QString::fromLocal8Bit(real)));
    ASSERT_EQ(::chmod(real.constData(), 0777), 0);
    ASSERT_EQ(::lchown(real.constData(), PastasDeLinks::kOutro, PastasDeLinks::kOutro), 0);
    ASSERT_TRUE(pastas.Plantar(QStringLiteral("lnk"), pastas.vitima, PastasDeLinks::kOutro));
    const auto trocar = [&] {
        return ::renameat2(AT_FDCWD, real.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
    };
    if (trocar() != 0) GTEST_SKIP() << "o sistema de arquivos não troca entradas: " << std::strerror(errno);
    ASSERT_EQ(trocar(), 0);

    constexpr int kCopias = 100;
    constexpr long kMaximoTrocas = 20'000'000;
    processos_filhos::Repeticao outro(PastasDeLinks::kOutro, kMaximoTrocas, [&] { return trocar() == 0; });
    ASSERT_TRUE(outro.Iniciada());
    const auto aceitar = [](CWizardEmpImob&) { return int(QDialog::Accepted); };
    int criadas = 0;
    int substituidas = 0;
    for (int i = 0; i < kCopias; ++i) {
        Servicos s;
        p_Propriedades p{};
        criadas += pastas.Criar(s, QString::fromLocal8Bit(real) + QStringLiteral("/Planilha.xlsb"), p, aceitar);
        if (!pastas.VitimaIntacta()) ++substituidas;
    }
    EXPECT_EQ(outro.Parar(), 0);
    EXPECT_EQ(substituidas, 0) << criadas << " de " << kCopias << " criadas";
}

TEST(AssistenteNovoModelo, PropriedadesMostramORegistroEDevolvemSoOQueMudou)
{
    Servicos s;
    p_Propriedades p{};
    const wchar_t* entrada[kQtdTextosModelo] = {L"Ana", L"Modelo A",  L"Notas",  L"Aurora",   L"Rua A",
                                                L"10",  L"12345-000", L"Centro", L"Campinas", L"SP"};
    for (int i = 0; i < kQtdTextosModelo; ++i) p.TextosEntrada[i] = TextoLargo(entrada[i]);
    p.TextosSaida[TextoCEP] = TextoLargo(L"já do chamador");
    p.DataEstudo = 45292;         // 1 Jan 2024
    p.DataReferenciaObra = 45000; // 15 Mar 2023
    p.TipoEstudo = 3;
    p.Tipologia = 9; // outside the list
    p.QtdEtapas = 7;

    bool viu = false;
    const auto editar = [&](CWizardEmpImob& w) {
        w.show();
        EXPECT_EQ(w.Pagina1()->title(), QStringLiteral("Propriedades do Modelo"));
        EXPECT_EQ(Achar<QDateEdit>(&w, "dataEstudo")->date(), QDate(2024, 1, 1));
        EXPECT_EQ(Achar<QDateEdit>(&w, "dataTrabalho")->date(), QDate(2023, 3, 15));
        EXPECT_TRUE(Achar<QRadioButton>(&w, "radioPermuta")->isChecked());
        EXPECT_EQ(Achar<QLineEdit>(&w, "editAutor")->text(), QStringLiteral("Ana"));
        Achar<QPlainTextEdit>(&w, "editInformacoes")->clear();
        w.next();
        auto* etapas = Achar<QSpinBox>(&w, "spinEtapas");
        EXPECT_FALSE(etapas->isEnabled());
        EXPECT_EQ(etapas->value(), 7);
        EXPECT_EQ(Achar<QComboBox>(&w, "comboTipologia")->currentIndex(), -1);
        EXPECT_EQ(Achar<QLineEdit>(&w, "editUF")->text(), QStringLiteral("SP"));
        Texto(w, "editUF", QStringLiteral("MG"));
        Texto(w, "editCEP", QStringLiteral("99999-999"));
        viu = true;
        return Concluir(w);
    };
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoPropriedades, {s.arquivos, s.mensagens, kHoje, {}, editar}), 1);
    EXPECT_TRUE(viu);
    EXPECT_TRUE(s.arquivos.requests().empty());
    // Emptied: an empty text, not null, so the model stores the change; the caller's own slot stays.
    EXPECT_FALSE(p.TextosSaida[TextoInfoComplementar].Nulo());
    EXPECT_TRUE(p.TextosSaida[TextoInfoComplementar].Vazio());
    EXPECT_EQ(p.TextosSaida[TextoUF].Texto(), L"MG");
    EXPECT_EQ(p.TextosSaida[TextoCEP].Texto(), L"já do chamador");
    EXPECT_EQ(p.TextosSaida[TextoAutor].Texto(), L"Ana");
    EXPECT_EQ(p.DataEstudo, 45292.0);
    EXPECT_EQ(p.DataReferenciaObra, 45000.0);
    EXPECT_EQ(p.TipoEstudo, 3);
    EXPECT_EQ(p.Tipologia, 9);
    EXPECT_EQ(p.QtdEtapas, 7);
    EXPECT_EQ(p.CabecalhoAlterado, 1);
    EXPECT_TRUE(p.CaminhoEscolhido.Nulo());
}

TEST(AssistenteNovoModelo, DatasSemCalendarioFicamComoEstavamSeNaoForemEscolhidas)
{
    // Serial 60 is the fictitious 29 February 1900, 0 is no date: no picker shows them, and an unedited picker must
    // not replace them with today.
    const struct {
        double serial;
        QDate data;
    } tabela[] = {{1, QDate(1900, 1, 1)},  {59, QDate(1900, 2, 28)},   {60, QDate()},
                  {61, QDate(1900, 3, 1)}, {45292, QDate(2024, 1, 1)}, {0, QDate()}};
    for (const auto& t : tabela) {
        EXPECT_EQ(DataDeSerial(t.serial), t.data) << t.serial;
        if (t.data.isValid()) {
            EXPECT_EQ(SerialDeData(t.data), t.serial);
        }
    }

    Servicos s;
    p_Propriedades p{};
    p.DataEstudo = 60;
    p.DataReferenciaObra = 0;
    p.TipoEstudo = 1;
    p.QtdEtapas = 2;
    p.TextosEntrada[TextoNomeEmpreendimento] = TextoLargo(L"Aurora");
    const auto mudarTrabalho = [](CWizardEmpImob& w) {
        w.show();
        Achar<QDateEdit>(&w, "dataTrabalho")->setDate(QDate(2025, 2, 1));
        return Concluir(w);
    };
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoPropriedades, {s.arquivos, s.mensagens, kHoje, {}, mudarTrabalho}), 1);
    EXPECT_EQ(p.DataEstudo, 60.0);
    EXPECT_EQ(p.DataReferenciaObra, double(DataParaSerial(1, 2, 2025)));
}

// A stored study kind outside the three is none of them: no radio is selected, the kind comes back as stored (the
// check before a calculation names it), and a kind picked replaces it.
TEST(AssistenteNovoModelo, TipoDeEstudoForaDosTresNaoEscolheNenhumEVoltaComoEstava)
{
    for (int escolha : {-1, 2}) {
        SCOPED_TRACE(escolha);
        Servicos s;
        p_Propriedades p{};
        p.TipoEstudo = 7;
        p.QtdEtapas = 2;
        p.TextosEntrada[TextoNomeEmpreendimento] = TextoLargo(L"Aurora");
        const auto ver = [&](CWizardEmpImob& w) {
            w.show();
            for (const char* radio : {"radioInvolutivo", "radioViabilidade", "radioPermuta"})
                EXPECT_FALSE(Achar<QRadioButton>(&w, radio)->isChecked()) << radio;
            if (escolha == 2) Achar<QRadioButton>(&w, "radioViabilidade")->click();
            return Concluir(w);
        };
        ASSERT_EQ(NovoModeloEmpImobCom(p, kModoPropriedades, {s.arquivos, s.mensagens, kHoje, {}, ver}), 1);
        EXPECT_EQ(p.TipoEstudo, escolha == 2 ? 2 : 7);
    }
}

} // namespace
