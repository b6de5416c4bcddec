// The eight exports of libcorvimed.so. The dialogs the later versions bring answer for now that they are not
// available; the new-model call and the About box work.
#include "editor/ExportacoesCorvimed.h"
#include "editor/NovoModelo.h"
#include "editor/TextosEditor.h"
#include "modelo/Datas.h"
#include "plataforma/quadro/QtFileDialogService.h"
#include "plataforma/quadro/QtMessageService.h"

#include <QApplication>
#include <exception>

#define CORVIMED_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

QWidget* JanelaAtiva() { return QApplication::activeWindow(); }

// Nothing may unwind into the program through a C boundary.
template <typename F>
int Protegido(F&& f)
{
    try {
        return f();
    } catch (...) {
        // Nothing may cross the library boundary: the program sees only "not confirmed".
        return 0;
    }
}

int Indisponivel()
{
    quadro::QtMessageService mensagens;
    mensagens.setParentWindow(JanelaAtiva());
    mensagens.show(QString::fromUtf8(kMsgFuncaoIndisponivel), quadro::IMessageService::Icon::Information);
    return 0;
}

}  // namespace

CORVIMED_EXPORT void AboutDlg(const TextoLargo* versao)
{
    Protegido([&] {
        quadro::QtMessageService mensagens;
        mensagens.setParentWindow(JanelaAtiva());
        mensagens.show(TextoSobre(versao ? QString::fromStdWString(versao->Texto()) : QString()),
                       quadro::IMessageService::Icon::Information);
        return 0;
    });
}

CORVIMED_EXPORT int NovoModeloEmpImob(p_Propriedades* propriedades, int modo)
{
    if (!propriedades)
        return 0;
    return Protegido([&] {
        quadro::QtMessageService mensagens;
        quadro::QtFileDialogService arquivos(mensagens);
        mensagens.setParentWindow(JanelaAtiva());
        arquivos.setParentWindow(JanelaAtiva());
        return NovoModeloEmpImobCom(*propriedades, modo, arquivos, mensagens, DataLocalHoje());
    });
}

CORVIMED_EXPORT int TaxaDesconto(p_TaxaDesconto*) { return Protegido(Indisponivel); }
CORVIMED_EXPORT int Tributos(p_Impostos*) { return Protegido(Indisponivel); }
CORVIMED_EXPORT int Wizard(p_Propriedades*) { return Protegido(Indisponivel); }
CORVIMED_EXPORT int CUBEtapa(int, CUBETAPA*, std::unique_ptr<Arranjo<TextoLargo>>*) { return Protegido(Indisponivel); }
CORVIMED_EXPORT int DefinirVarMC(funcMC*, MCOpcoesIn*, const TextoLargo*) { return Protegido(Indisponivel); }
CORVIMED_EXPORT int GerarVarMC(MCOpcoesIn*, FuncaoAmostrasMC) { return Protegido(Indisponivel); }
