// The eight exports of libcorvimed.so and the library's start-up.
#include "editor/CCorvimedApp.h"
#include "editor/ExportacaoComum.h"
#include "editor/ExportacoesCorvimed.h"
#include "editor/NovoModelo.h"
#include "editor/TextosEditor.h"
#include "editor/dialogos/CDlgTaxaDesconto.h"
#include "editor/dialogos/CDlgTributos.h"
#include "editor/dialogos/ExportacoesCUBSobre.h"
#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/montecarlo/ExportacoesMonteCarlo.h"
#include "modelo/registros/Datas.h"
#include "plataforma/quadro/QtFileDialogService.h"
#include "plataforma/quadro/QtMessageService.h"

#define CORVIMED_EXPORT extern "C" __attribute__((visibility("default")))

// Bound by the loader when the library loads (the library is linked with -z now): a libplanilha.so beside the
// library without Start makes the load fail before any code of ours runs.
extern "C" IMotorPlanilha* Start();
extern "C" __attribute__((used)) FuncaoStart const volatile kStartLigado = &Start;

namespace {

// Runs when the library is loaded. The loader has already found the engine beside the library (a needed library
// under the library's own RPATH); start-up takes it again by absolute path from the folder dladdr names, so the
// engine it holds is the one in its own folder.
__attribute__((constructor)) void IniciarBiblioteca()
{
    CCorvimedApp::Instancia().InitInstance(reinterpret_cast<const void*>(&IniciarBiblioteca));
}

// Every export: the library started, no exception out.
template <typename F>
int Exportacao(F&& f) noexcept
{
    if (!CCorvimedApp::Instancia().Iniciada()) return 0;
    return ProtegerExportacao(std::forward<F>(f));
}

} // namespace

CORVIMED_EXPORT void AboutDlg(const TextoLargo* versao)
{
    Exportacao([&] {
        AboutDlgCom(
            versao ? QString::fromStdWString(versao->Texto()) : QString(), [](QDialog& d) { return d.exec(); },
            JanelaAtiva());
        return 0;
    });
}

CORVIMED_EXPORT int NovoModeloEmpImob(p_Propriedades* propriedades, int modo)
{
    if (!propriedades) return 0;
    return Exportacao([&] {
        // Messages go over whichever window is active when they come: the wizard's own refusals over the wizard.
        quadro::QtMessageService mensagens;
        quadro::QtFileDialogService arquivos(mensagens);
        arquivos.setParentWindow(JanelaAtiva());
        return NovoModeloEmpImobCom(
            *propriedades, modo,
            {arquivos, mensagens, DataLocalHoje(), CCorvimedApp::Instancia().PastaBiblioteca(), {}, JanelaAtiva()});
    });
}

CORVIMED_EXPORT int Wizard(p_Propriedades* propriedades)
{
    if (!RegistroEditavel(propriedades)) return 0;
    return Exportacao([&] {
        quadro::QtMessageService mensagens(QString::fromUtf8(kTituloMensagensJanela));
        QWidget* dono = JanelaAtiva();
        mensagens.setParentWindow(dono);
        CFrmEmpreendimentos janela(*propriedades, mensagens, dono);
        mensagens.setParentWindow(&janela);
        return janela.exec() == QDialog::Accepted ? 1 : 0;
    });
}

// A dialog over the caller's record, owned by the calling thread's active window, with the messages over it.
template <typename Dialogo, typename Registro>
int ExecutarSobre(Registro* registro)
{
    if (!registro) return 0;
    return Exportacao([&] {
        quadro::QtMessageService mensagens;
        Dialogo dialogo(*registro, mensagens, JanelaAtiva());
        mensagens.setParentWindow(&dialogo);
        return dialogo.exec() == QDialog::Accepted ? 1 : 0;
    });
}

CORVIMED_EXPORT int TaxaDesconto(p_TaxaDesconto* taxa) { return ExecutarSobre<CDlgTaxaDesconto>(taxa); }
CORVIMED_EXPORT int Tributos(p_Impostos* impostos) { return ExecutarSobre<CDlgTributos>(impostos); }
CORVIMED_EXPORT int CUBEtapa(int etapas, CUBETAPA* cub, std::unique_ptr<Arranjo<TextoLargo>>* descricoes)
{
    if (!RegistroEditavel(etapas, cub)) return 0;
    return Exportacao([&] {
        quadro::QtMessageService mensagens;
        mensagens.setParentWindow(JanelaAtiva());
        return CUBEtapaCom(
            etapas, *cub, descricoes,
            [&](QDialog& d) {
                mensagens.setParentWindow(&d);
                return d.exec();
            },
            mensagens, JanelaAtiva());
    });
}
CORVIMED_EXPORT int DefinirVarMC(funcMC* funcoes, MCOpcoesIn* variaveis, const TextoLargo*)
{
    if (!funcoes || !RegistroEditavel(variaveis)) return 0;
    return Exportacao([&] {
        quadro::QtMessageService mensagens;
        mensagens.setParentWindow(JanelaAtiva());
        return DefinirVarMCCom(
            *funcoes, variaveis, mensagens, [](QDialog& d) { return d.exec(); }, JanelaAtiva());
    });
}
CORVIMED_EXPORT int GerarVarMC(MCOpcoesIn* variaveis, FuncaoAmostrasMC sumidouro)
{
    if (!variaveis || !sumidouro || !RegistroEditavel(variaveis)) return 0;
    return Exportacao([&] {
        quadro::QtMessageService mensagens;
        mensagens.setParentWindow(JanelaAtiva());
        return GerarVarMCCom(
            *variaveis, sumidouro, mensagens, [](QDialog& d) { return d.exec(); }, JanelaAtiva());
    });
}
