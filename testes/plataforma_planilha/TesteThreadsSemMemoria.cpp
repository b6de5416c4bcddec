// The engine's threads when memory runs out: a save and an open of a sheet large enough for every thread the engine
// has (the package's deflating workers, the thread that inflates a large member, the one that applies its rows),
// refused at each allocation in turn. Each refusal is made in a child process of its own, whose workers start afresh
// as on a program's first save. No process ends: what runs out of memory on a thread, or in starting one, comes to
// the caller as std::bad_alloc, or the work goes on without that thread; and the file is whole, as it was or with
// the change.
#include "AuxiliarTeste.h"

#include "plataforma/planilha/CMotorPlanilha.h"
#include "testes/comum/AlocacaoRecusada.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <new>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kLinhas = 20000; // a sheet member of about a megabyte: cut into blocks, inflated and applied in parallel

// How a child ended: 0 went through, 1 said memory ran out, 2 raised another error, 4 read a value wrong; above
// that, or a signal, it did not end as it should.
enum Fim {
    Feito = 0,
    SemMemoria = 1,
    OutroErro = 2,
    ValorErrado = 4
};

// acao() in a forked child, its result the child's exit status; -1 when the child did not end by itself (a
// signal: std::terminate's abort among them).
int EmFilho(const std::function<int()>& acao)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(acao());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int SemExcecao(const std::function<int()>& acao)
{
    try {
        return acao();
    } catch (const std::bad_alloc&) {
        return SemMemoria;
    } catch (...) {
        return OutroErro;
    }
}

// The big sheet, column 1 holding `marca` in every row: what a reader checks to tell the file whole.
void GravarFolha(IPlanilha& folha, double marca)
{
    for (int l = 1; l <= kLinhas; ++l) {
        folha.GravarReal(l, 1, marca);
        folha.GravarReal(l, 2, -l);
    }
}

// The mark the whole sheet holds in the file, or -1 when any value is missing or wrong (or the file does not open).
double MarcaNoArquivo(const std::string& arquivo)
{
    try {
        CMotorPlanilha motor;
        auto folha = motor.AbrirPasta(arquivo, arquivo)->PlanilhaPorIndice(1);
        const double marca = folha->LerReal(1, 1);
        for (int l = 1; l <= kLinhas; ++l)
            if (folha->LerReal(l, 1) != marca || folha->LerReal(l, 2) != -l) return -1;
        return marca;
    } catch (const std::exception&) {
        return -1;
    }
}

// Every refusal from 1 to one past the operation's allocations, counted first in a child with memory to spare.
std::size_t Alocacoes(const std::function<void()>& preparar, const std::function<void()>& operacao)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return 0;
    EmFilho([&] {
        preparar();
        const std::size_t antes = AlocacoesFeitas();
        operacao();
        const std::size_t feitas = AlocacoesFeitas() - antes;
        return ::write(tubo[1], &feitas, sizeof feitas) == sizeof feitas ? 0 : 1;
    });
    std::size_t feitas = 0;
    if (::read(tubo[0], &feitas, sizeof feitas) != sizeof feitas) feitas = 0;
    ::close(tubo[0]);
    ::close(tubo[1]);
    return feitas;
}

class ThreadsSemMemoria : public testing::Test {
protected:
    void SetUp() override
    {
        // Written by a child: the writer's workers are then the child's, and every child forked below starts its
        // own, as a program does on its first save.
        ASSERT_EQ(EmFilho([&] {
                      return SemExcecao([&] {
                          CMotorPlanilha motor;
                          auto nova = motor.NovaPasta(arquivo);
                          GravarFolha(*nova->AdicionarPlanilha("Dados"), 1);
                          nova->Fechar();
                          return int(Feito);
                      });
                  }),
                  Feito);
        original = LerArquivo(arquivo);
        ASSERT_FALSE(original.empty());
    }

    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("grande.xlsx");
    std::string original;
};

TEST_F(ThreadsSemMemoria, SalvarUmaFolhaGrandeSemMemoriaEmCadaAlocacao)
{
    // Opened and changed with memory to spare (by an engine the child keeps to its end); only the save is refused.
    const auto preparar = [&] {
        auto pasta = (new CMotorPlanilha)->AbrirPasta(arquivo, arquivo);
        GravarFolha(*pasta->PlanilhaPorIndice(1), 2);
        return pasta;
    };
    std::shared_ptr<IPastaTrabalho> pastaAberta;
    const std::size_t total = Alocacoes([&] { pastaAberta = preparar(); }, [&] { pastaAberta->GravarComo(arquivo); });
    ASSERT_GT(total, 10u);
    GravarArquivo(arquivo, original);

    int semMemoria = 0;
    for (std::size_t n = 1; n <= total + 1; ++n) {
        SCOPED_TRACE("alocação " + std::to_string(n) + " de " + std::to_string(total));
        const int fim = EmFilho([&] {
            return SemExcecao([&] {
                auto pasta = preparar();
                RecusarAlocacaoNumero(n);
                pasta->GravarComo(arquivo);
                RecusarAlocacaoNumero(0);
                return int(Feito);
            });
        });
        ASSERT_TRUE(fim == Feito || fim == SemMemoria) << "the child ended with " << fim;
        semMemoria += fim == SemMemoria;
        const double marca = MarcaNoArquivo(arquivo);
        EXPECT_TRUE(marca == 1 || marca == 2) << "the file is not whole";
        if (fim == Feito) {
            EXPECT_EQ(marca, 2);
        }
        GravarArquivo(arquivo, original);
    }
    EXPECT_GT(semMemoria, int(total / 2));
}

TEST_F(ThreadsSemMemoria, AbrirUmaFolhaGrandeSemMemoriaEmCadaAlocacao)
{
    const auto abrir = [&] {
        CMotorPlanilha motor;
        auto folha = motor.AbrirPasta(arquivo, arquivo)->PlanilhaPorIndice(1);
        for (int l = 1; l <= kLinhas; ++l)
            if (folha->LerReal(l, 1) != 1 || folha->LerReal(l, 2) != -l) return int(ValorErrado);
        return int(Feito);
    };
    const std::size_t total = Alocacoes([] {}, [&] { abrir(); });
    ASSERT_GT(total, 10u);

    int semMemoria = 0;
    for (std::size_t n = 1; n <= total + 1; ++n) {
        SCOPED_TRACE("alocação " + std::to_string(n) + " de " + std::to_string(total));
        const int fim = EmFilho([&] {
            return SemExcecao([&] {
                RecusarAlocacaoNumero(n);
                const int lido = abrir();
                RecusarAlocacaoNumero(0);
                return lido;
            });
        });
        ASSERT_TRUE(fim == Feito || fim == SemMemoria) << "the child ended with " << fim;
        semMemoria += fim == SemMemoria;
    }
    EXPECT_EQ(LerArquivo(arquivo), original);
    EXPECT_GT(semMemoria, int(total / 2));
}

} // namespace
