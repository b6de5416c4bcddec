#pragma once

// The view of the table-editor window: one list table of the open model in the formula grid, the stage chosen in
// the ribbon's stage combo, the commands to add, insert, delete, copy, paste, print and save, and the unsaved flag
// that the document's close check asks about.

#include "tabelas/CGridWnd.h"
#include "tabelas/CModeloGradeTabela.h"
#include "tabelas/CTabelaLista.h"

#include "plataforma/quadro/IPrintableView.h"
#include "plataforma/quadro/View.h"

#include <QPointer>

#include <functional>
#include <memory>

class CModeloEmpImob;
class QComboBox;
class QDialog;

namespace tabelas {

// What the view needs of the program around it.
struct AmbienteTabela {
    CModeloEmpImob* modelo = nullptr;
    int tipoTabela = Produtos;
    // The stored inputs changed: the document closes the results window and updates its views.
    std::function<void()> entradasAlteradas;
    // The ribbon's stage combo of the command (12571 or 12572); null when there is none.
    std::function<QComboBox*(quadro::CommandId)> comboEtapa;
    // Runs a modal dialog; tests drive the dialog instead.
    std::function<int(QDialog&)> executarDialogo;
};

class CGridView : public quadro::View, public quadro::IPrintableView {
    Q_OBJECT
public:
    CGridView(quadro::Document& documento, AmbienteTabela ambiente);
    ~CGridView() override;

    void onInitialUpdate() override;

    int TipoTabela() const { return m_tabela.TipoTabela(); }
    bool AlteracoesNaoSalvas() const { return m_tabela.AlteracoesNaoSalvas(); }
    void LimparAlteracoes() { m_tabela.LimparAlteracoes(); }
    CTabelaLista& Tabela() { return m_tabela; }
    CGridWnd& Grade() { return *m_grade; }
    CModeloGradeTabela& ModeloGrade() { return m_modeloGrade; }
    int EtapaAtual() const { return m_tabela.Etapa(); }

    // The commands, public for the tests and the context menu.
    void OnIncluirDados();
    void OnInserirDados();
    void OnExcluirDados();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditUndo();
    bool OnFileSave();
    void OnSelecionarEtapa();
    void OnInserirFuncao();
    void Imprimir(bool visualizar);
    // The pages of the print command: the table scaled to the page's width.
    void paintPrintout(QPrinter& impressora) override;
    void ExibirMenuContexto(const QPoint& global);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void RegistrarComandos();
    void CarregarTabela(int etapa);
    QComboBox* ComboEtapa() const;
    quadro::CommandId IdComboEtapa() const;
    void Executar(quadro::CommandId id);
    int ExecutarDialogo(QDialog& dialogo);

    AmbienteTabela m_ambiente;
    CTabelaLista m_tabela;
    CModeloGradeTabela m_modeloGrade;
    CGridWnd* m_grade = nullptr;
    int m_qtdEtapas = 1;
    // Chooses a function for the insert-function command: the start text ("=SUM("), empty when cancelled.
    std::function<QString()> m_escolherFuncao;
};

} // namespace tabelas
