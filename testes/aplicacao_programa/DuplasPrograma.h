#pragma once

// Test doubles of the program's neighbours: the editor library (its new-model call runs the library's own code
// over the test's file dialog), and a table editor and a results window that are plain views.

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/IBibliotecaEditor.h"
#include "aplicacao/documento/IEditorTabelas.h"
#include "aplicacao/documento/IJanelaResultados.h"
#include "editor/NovoModelo.h"
#include "editor/assistente/CWizardEmpImob.h"
#include "plataforma/quadro/View.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <optional>

class EditorDuplo : public IBibliotecaEditor {
public:
    EditorDuplo(quadro::IFileDialogService& arquivos, quadro::IMessageService& mensagens)
        : m_arquivos(arquivos), m_mensagens(mensagens)
    {
    }

    // When set, mode 0 skips the library's dialog and hands back this path as chosen.
    std::optional<QString> caminhoImposto;
    int chamadasNovo = 0;

    bool TemAbout() const override { return false; }
    void AboutDlg(const QString&) override {}
    int NovoModeloEmpImob(p_Propriedades& p, int modo) override
    {
        ++chamadasNovo;
        if (caminhoImposto && modo == kModoNovoModelo) {
            p.TipoEstudo = 1;
            p.QtdEtapas = 1;
            p.DataEstudo = p.DataReferenciaObra = DataParaSerial(15, 1, 2024);
            p.CabecalhoAlterado = p.TextosAlterados = 1;
            p.CaminhoEscolhido = TextoLargo(caminhoImposto->toStdWString());
            return 1;
        }
        return NovoModeloEmpImobCom(p, modo, {m_arquivos, m_mensagens, {15, 1, 2024}, {}, &Concluir});
    }
    // The wizard as a user finishes it with only the development's name filled in.
    static int Concluir(CWizardEmpImob& assistente)
    {
        assistente.show();
        assistente.findChild<QLineEdit*>(QStringLiteral("editNomeEmpreendimento"))->setText(QStringLiteral("Estudo"));
        assistente.next();
        assistente.button(QWizard::FinishButton)->click();
        return assistente.result();
    }
    int TaxaDesconto(p_TaxaDesconto&) override { return 0; }
    int Tributos(p_Impostos&) override { return 0; }
    int Wizard(p_Propriedades&) override { return 0; }
    int CUBEtapa(int, CUBETAPA&, std::unique_ptr<Arranjo<TextoLargo>>&) override { return 0; }
    int DefinirVarMC(funcMC&, MCOpcoesIn&, const TextoLargo*) override { return 0; }
    int GerarVarMC(MCOpcoesIn&, FuncaoAmostrasMC) override { return 0; }

private:
    quadro::IFileDialogService& m_arquivos;
    quadro::IMessageService& m_mensagens;
};

// A view standing for a table editor or a results window: it keeps the kind it was created with; as a table
// editor it has an unsaved flag and saves on FileSave, telling the document that the stored inputs changed.
class VistaDupla : public quadro::View {
public:
    VistaDupla(CMontivelDoc& doc, int tipo, int* salvamentos)
        : quadro::View(doc), m_doc(doc), tipo(tipo), tabela(salvamentos)
    {
        if (tabela)
            onCommand(quadro::ids::FileSave, [this, salvamentos] {
                ++*salvamentos;
                alterada = false;
                m_doc.EntradasAlteradas();
            });
    }
    CMontivelDoc& m_doc;
    int tipo;
    bool tabela;
    bool alterada = false;
};

class TabelasDuplas : public IEditorTabelas {
public:
    bool Disponivel() const override { return true; }
    quadro::View* CriarVista(CMontivelDoc& doc) override
    {
        ++criadas;
        return new VistaDupla(doc, doc.TipoTabela(), &salvamentos);
    }
    int TipoTabela(const quadro::View& v) const override
    {
        const auto* d = dynamic_cast<const VistaDupla*>(&v);
        return d && d->tabela ? d->tipo : -1;
    }
    bool AlteracoesNaoSalvas(const quadro::View& v) const override
    {
        const auto* d = dynamic_cast<const VistaDupla*>(&v);
        return d && d->alterada;
    }
    void LimparAlteracoes(quadro::View& v) override
    {
        if (auto* d = dynamic_cast<VistaDupla*>(&v)) d->alterada = false;
    }
    int criadas = 0;
    int salvamentos = 0;
};

class ResultadosDuplos : public IJanelaResultados {
public:
    bool Disponivel() const override { return true; }
    quadro::View* CriarVista(CMontivelDoc& doc) override
    {
        ++criadas;
        return new VistaDupla(doc, doc.TipoResultado(), nullptr);
    }
    int criadas = 0;
};
