// The program made twice in one process, as the program tests do: the editor library is loaded again after the first
// program let it go, and lands elsewhere when something took its old place meanwhile (a thread's stack, a workbook's
// memory). Qt keeps what the library handed it the first time (the icon names its windows asked the theme for);
// the development-data window opened by the second program must find them still there.
#include "ProgramaReal.h"
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <link.h>
#include <sys/mman.h>

namespace {

// Where the editor library lies in memory now: its first and past-the-last byte (0, 0 when it is not loaded).
struct Faixa {
    std::uintptr_t inicio = 0, fim = 0;
};
Faixa FaixaDoEditor()
{
    Faixa f;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* dados) {
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libcorvimed.so")) return 0;
            auto& faixa = *static_cast<Faixa*>(dados);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_LOAD) continue;
                const std::uintptr_t inicio = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
                const std::uintptr_t fim = inicio + info->dlpi_phdr[i].p_memsz;
                if (faixa.inicio == 0 || inicio < faixa.inicio) faixa.inicio = inicio;
                if (fim > faixa.fim) faixa.fim = fim;
            }
            return 1;
        },
        &f);
    return f;
}

// Opens the development-data window and saves it; whether it was seen.
bool AbrirDadosEmpreendimento(ProgramaReal& p)
{
    bool viu = false;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QStringLiteral("CFrmEmpreendimentos") || viu) return;
        viu = true;
        QTimer::singleShot(0, w, [w] { w->findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger(); });
    });
    relogio.start(5);
    p.app.router().execute(ID_DADOS_TERRENO);
    return viu;
}

TEST(EditorRecarregado, SegundoProgramaAbreDadosDoEmpreendimentoComOEditorEmOutroLugar)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));

    Faixa antiga;
    {
        ProgramaReal p(arquivo);
        ASSERT_TRUE(p.app.InitInstance());
        antiga = FaixaDoEditor();
        ASSERT_NE(antiga.inicio, 0u);
        EXPECT_TRUE(AbrirDadosEmpreendimento(p));
        EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();
        p.app.closeAllDocuments();
        p.app.ExitInstance();
    }
    // Whatever the process maps next may take the library's old place; here that happens for sure (and fails
    // harmlessly when the library is still there).
    const std::size_t tamanho = antiga.fim - antiga.inicio;
    void* ocupada = mmap(reinterpret_cast<void*>(antiga.inicio), tamanho, PROT_NONE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    {
        ProgramaReal p(arquivo);
        ASSERT_TRUE(p.app.InitInstance());
        EXPECT_TRUE(AbrirDadosEmpreendimento(p));
        EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();
        p.app.closeAllDocuments();
        p.app.ExitInstance();
    }
    if (ocupada != MAP_FAILED) munmap(ocupada, tamanho);
}

} // namespace
