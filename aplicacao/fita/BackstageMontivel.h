#pragma once

// The main window's backstage: the command column ("Novo", "Abrir", "Salvar", "Salvar como", "Fechar"), the tabs
// "Recente", "&Imprimir" and "Salvar && Envia&r" with their pages, a separator, then "Exibir Notas" (always
// disabled), "Op&ções" and "Sair". The pages are made once and live as long as this object; each Criar builds a new
// view over the same pages and puts it behind the ribbon's application button (the theme code rebuilds it so).
//
// "Recente" shows the application's recent-file list. Pins are kept beside it in the settings (section "Recent File
// List", key "Pinned"); removing an entry removes it from the application's list; opening one runs the list's own
// command (FileMruFirst + its place), so it opens exactly as the list's other users open it.

#include "aplicacao/fita/CBackstagePagePrint.h"
#include "aplicacao/fita/CBackstagePageSave.h"
#include "plataforma/kit/fita/BackstagePageRecent.h"
#include "plataforma/kit/fita/BackstageView.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QMenu;
namespace kit {
class RibbonActionRegistry;
class RibbonBar;
} // namespace kit
namespace quadro {
class Application;
}

class BackstageMontivel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kChaveFixados = "Pinned";

    BackstageMontivel(quadro::Application& app, kit::RibbonActionRegistry& registro, QObject* parent = nullptr);
    ~BackstageMontivel() override;

    // Builds a new view with the column in order, attaches it to `fita`'s application button and returns it; the
    // previous view (if any) is dropped after handing its pages back.
    kit::BackstageView* Criar(kit::RibbonBar& fita);

    kit::BackstageView* Vista() const { return m_vista; }
    kit::BackstagePageRecent* PaginaRecente() const { return m_recente; }
    CBackstagePagePrint* PaginaImprimir() const { return m_imprimir; }
    CBackstagePageSave* PaginaSalvarEnviar() const { return m_salvar; }

    // Refills "Recente" from the application's list (done whenever the backstage opens).
    void AtualizarRecentes();
    // The right-click menu of an entry of "Recente": "&Fixar" or "&Unpin", then "&Remover"; the caller owns it.
    QMenu* MenuRecentes(int linha, QWidget* pai = nullptr);

private:
    void RecentesAlterados();
    void AbrirRecente(const QString& caminho);
    void GravarFixados();

    quadro::Application& m_app;
    kit::RibbonActionRegistry& m_registro;
    QPointer<kit::BackstageView> m_vista;
    QPointer<kit::BackstagePageRecent> m_recente;
    QPointer<CBackstagePagePrint> m_imprimir;
    QPointer<CBackstagePageSave> m_salvar;
    QStringList m_fixados;
    bool m_preenchendo = false;
};
