// The watch over the children of the tests that fork (the streaming saves here, the charts out of memory): a child
// that stops making progress is ended and named, one that is only slow is waited for to its end, however long.

#include "testes/comum/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

// Burns about `ms` of processor time: work that takes longer the busier the machine.
void Trabalhar(std::chrono::milliseconds ms)
{
    const auto inicio = processos_filhos::ProcessadorUsado(::getpid());
    volatile unsigned long soma = 0;
    while (processos_filhos::ProcessadorUsado(::getpid()) - inicio < ms)
        for (unsigned long i = 0; i < 100000; ++i) soma = soma + i;
}

TEST(FilhosVigiados, LentoChegaAoFimETravadoEhEncerrado)
{
    // Tight limits, so that a hang is caught in seconds: a child that works is still never taken for hung, however
    // busy the machine, since the limits weigh the processor time it used, not the time it took.
    const processos_filhos::Vigia vigia{std::chrono::seconds(3), std::chrono::seconds(2)};
    const struct Caso {
        const char* nome;
        int (*acao)(const std::function<void()>&);
        processos_filhos::Desfecho esperado;
    } casos[] = {
        // Eight steps, twice the limit per step in all: the limit is per step, not on the whole.
        {"lento, passo a passo",
         [](const std::function<void()>& passo) {
             for (int i = 0; i < 8; ++i) {
                 Trabalhar(std::chrono::milliseconds(500));
                 passo();
             }
             return 7;
         },
         {7, false, 8}},
        {"termina por um sinal",
         [](const std::function<void()>& passo) {
             passo();
             std::abort();
             return 0;
         },
         {-SIGABRT, false, 1}},
        // It waits for what never comes: no processor used.
        {"parado à espera",
         [](const std::function<void()>& passo) {
             passo();
             int canal[2];
             if (::pipe(canal) != 0) return 1;
             char c;
             return int(::read(canal[0], &c, 1));
         },
         {-SIGKILL, true, 1}},
        // It turns in a loop: the processor, but no step.
        {"girando sem passo",
         [](const std::function<void()>& passo) {
             passo();
             passo();
             for (;;) Trabalhar(std::chrono::milliseconds(100));
             return 0;
         },
         {-SIGKILL, true, 2}},
    };
    // All at once, so that the slow child runs beside the others until they are ended.
    const auto fins = processos_filhos::ExecutarVigiados(
        std::size(casos), std::size(casos),
        [&](std::size_t i, const std::function<void()>& passo) { return casos[i].acao(passo); }, {}, vigia);
    ASSERT_EQ(fins.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(fins[i].estado, casos[i].esperado.estado);
        EXPECT_EQ(fins[i].travado, casos[i].esperado.travado);
        EXPECT_EQ(fins[i].passos, casos[i].esperado.passos);
    }
}

} // namespace
