// Reading a workbook when no thread can start (the address space has no room left for a stack, as when memory runs
// short): the large member is inflated and its rows applied on the reading thread, and every value comes back.
#include "AuxiliarTeste.h"

#include "plataforma/planilha/CMotorPlanilha.h"
#include "testes/comum/LimiteMemoria.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

TEST(LeituraSemThreads, MembroGrandeLidoInteiroSemThreadNenhuma)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than any cap would leave";
#endif
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("grande.xlsx");
    constexpr int kLinhas = 20000; // a sheet member of about a megabyte: inflated and applied in parallel
    // Written by a child of its own: the writer's threads would leave their stacks behind in this process, and a
    // child forked from it would start its threads on those, with no new room needed.
    std::fflush(nullptr);
    const pid_t escritor = ::fork();
    ASSERT_GE(escritor, 0);
    if (escritor == 0) {
        try {
            CMotorPlanilha motor;
            auto nova = motor.NovaPasta(arquivo);
            auto folha = nova->AdicionarPlanilha("Dados");
            for (int l = 1; l <= kLinhas; ++l) {
                folha->GravarReal(l, 1, l * 0.5);
                folha->GravarReal(l, 2, -l);
            }
            nova->Fechar();
        } catch (const std::exception&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int gravado = 0;
    ASSERT_EQ(::waitpid(escritor, &gravado, 0), escritor);
    ASSERT_TRUE(WIFEXITED(gravado) && WEXITSTATUS(gravado) == 0);

    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Room for the reading itself, none for a thread's stack.
        if (!LimitarEspacoAcimaDoUso(std::size_t{4} << 20)) ::_exit(6);
        int status = 0;
        try {
            CMotorPlanilha motor;
            auto lida = motor.AbrirPasta(arquivo, arquivo)->PlanilhaPorIndice(1);
            for (int l = 1; l <= kLinhas && status == 0; ++l)
                if (lida->LerReal(l, 1) != l * 0.5 || lida->LerReal(l, 2) != -l) status = 2;
        } catch (const std::system_error&) {
            status = 3;
        } catch (const std::exception&) {
            status = 4;
        }
        ::_exit(status);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: a value read wrong; 3: a thread that could not start ended the read; "
                                         "4: another error";
}

} // namespace
