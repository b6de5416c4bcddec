/*
 * Builds and rebuilds the backstage over three pages that live as long as this object. It keeps
 * the recent-file page, the application's recent list and the pinned paths in the settings in
 * step. The constructor reads the pins. AtualizarRecentes pushes the list into the page, and
 * RecentesAlterados pulls the page's edits back into the list and the settings. AbrirRecente turns
 * a chosen entry into the list's own open command. m_preenchendo marks a refill, so the change
 * handler ignores the changes the refill itself causes.
 */
#include "aplicacao/fita/BackstageMontivel.h"

#include "aplicacao/fita/CBackstagePagePrint.h"
#include "aplicacao/fita/CBackstagePageSave.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/kit/fita/BackstagePageRecent.h"
#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/ISettings.h"
#include "plataforma/quadro/Paths.h"
#include "plataforma/quadro/RecentFileList.h"

#include <QMenu>

namespace ids = quadro::ids;

BackstageMontivel::BackstageMontivel(quadro::Application& app, kit::RibbonActionRegistry& registro, QObject* parent)
    : QObject(parent), m_app(app), m_registro(registro)
{
    // The page's texts come from the application's string table, keyed by command id.
    const quadro::StringTable& t = app.strings();
    kit::BackstagePageRecent::Texts textos;
    textos.pin = t.caption(ID_RECENTE_FIXAR);
    textos.unpin = t.caption(ID_RECENTE_DESAFIXAR);
    textos.remove = t.caption(ID_RECENTE_REMOVER);
    m_recente = new kit::BackstagePageRecent(textos);
    m_recente->setObjectName(QStringLiteral("paginaRecente"));
    connect(m_recente, &kit::BackstagePageRecent::entriesChanged, this, &BackstageMontivel::RecentesAlterados);
    connect(m_recente, &kit::BackstagePageRecent::entryOpened, this, &BackstageMontivel::AbrirRecente);

    // The print page asks for the active child frame's widget each time it needs it, so it follows
    // whichever model is active; it gets null when no frame is open.
    m_imprimir = new CBackstagePagePrint(*app.services().printing, [this]() -> QWidget* {
        quadro::ChildFrame* f = m_app.activeChildFrame();
        return f ? f->widget() : nullptr;
    });
    // Like the backstage's other buttons, this one posts its command: the mail command then finds the document.
    m_salvar = new CBackstagePageSave(t, [this] { m_app.router().execute(ids::FileSendMail); });

    // Without a settings service no pins are loaded and m_fixados stays empty.
    if (quadro::ISettings* s = app.services().settings)
        m_fixados = s->value(QString::fromLatin1(quadro::RecentFileList::kSection), QString::fromLatin1(kChaveFixados))
                        .toStringList();
}

BackstageMontivel::~BackstageMontivel()
{
    // The view may hold the pages as its children: take them back before it goes, then delete them.
    if (m_vista) {
        m_vista->clear();
        delete m_vista;
    }
    // The pages are deleted here, not by the view. A QPointer member already reads null if its
    // page was destroyed elsewhere, and deleting null does nothing.
    delete m_recente;
    delete m_imprimir;
    delete m_salvar;
}

kit::BackstageView* BackstageMontivel::Criar(kit::RibbonBar& fita)
{
    // The new view is created before the old one is dropped, parented to the ribbon's window.
    auto* vista = new kit::BackstageView(m_registro, fita.window());
    if (m_vista) {
        m_vista->closeBackstage();
        m_vista->clear();
        // The old view is closed and emptied at once, so its pages are handed back, but it is only
        // deleted by the event loop later.
        m_vista->deleteLater();
    }
    m_vista = vista;
    // The order of this list is the order of the command column.
    for (int id : {ids::FileNew, ids::FileOpen, ID_BACKSTAGE_SALVAR, ID_BACKSTAGE_SALVAR_COMO, ids::FileClose})
        vista->addCommand(id);
    vista->addTab(ID_BACKSTAGE_RECENTE, m_recente);
    vista->addTab(ID_BACKSTAGE_IMPRIMIR, m_imprimir);
    vista->addTab(ID_BACKSTAGE_SALVAR_ENVIAR, m_salvar);
    vista->addSeparator();
    for (int id : {ID_EXIBIR_NOTAS, ID_OPCOES, ids::AppExit}) vista->addCommand(id);
    // No one handles "Exibir Notas", and the program says so too, whatever a later handler might claim.
    m_registro.setEnabledByProgram(ID_EXIBIR_NOTAS, false);
    // Every opening refreshes the recent page, because the list can change while the backstage is
    // closed.
    connect(vista, &kit::BackstageView::opened, this, &BackstageMontivel::AtualizarRecentes);
    connect(vista, &kit::BackstageView::tabChanged, this, [this](quadro::CommandId id) {
        // The print preview is refreshed only when its tab is chosen.
        if (id == ID_BACKSTAGE_IMPRIMIR && m_imprimir) m_imprimir->Atualizar();
    });
    fita.setBackstage(vista);
    // Filled once now as well, so the page is current before its first opening.
    AtualizarRecentes();
    return vista;
}

void BackstageMontivel::AtualizarRecentes()
{
    if (!m_recente) return;
    QList<kit::BackstagePageRecent::Entry> entradas;
    // An entry is pinned when its absolute path is in m_fixados; comparing absolute paths lets two
    // spellings of one file match.
    for (const QString& caminho : m_app.recentFiles().paths())
        entradas.push_back({caminho, m_fixados.contains(quadro::absolutePath(caminho))});
    // The flag is up while setEntries runs, so an entriesChanged it emits does not write the list
    // back.
    m_preenchendo = true;
    m_recente->setEntries(entradas);
    m_preenchendo = false;
}

void BackstageMontivel::RecentesAlterados()
{
    if (m_preenchendo) return;
    const QList<kit::BackstagePageRecent::Entry> entradas = m_recente->entries();
    QStringList ficam;
    QStringList fixados;
    for (const auto& e : entradas) {
        // ficam collects every entry still shown, pinned or not; fixados collects only the pinned
        // ones.
        ficam << quadro::absolutePath(e.path);
        if (e.pinned) fixados << quadro::absolutePath(e.path);
    }
    quadro::RecentFileList& lista = m_app.recentFiles();
    // The loop walks a copy because removePath changes the list. Example: list {a, b, c} with page
    // {a, c} removes only b.
    for (const QString& caminho : QStringList(lista.paths()))
        if (!ficam.contains(quadro::absolutePath(caminho))) lista.removePath(caminho);
    // The pins are replaced wholesale by what the page shows, so unpinning or removing an entry
    // drops its pin.
    m_fixados = fixados;
    GravarFixados();
    if (quadro::ISettings* s = m_app.services().settings) {
        // The shortened list and the pins are written and synced at once rather than at exit.
        lista.write(*s);
        s->sync();
    }
}

void BackstageMontivel::GravarFixados()
{
    if (quadro::ISettings* s = m_app.services().settings) {
        const QString secao = QString::fromLatin1(quadro::RecentFileList::kSection);
        // An empty pin list removes the key instead of storing an empty value.
        if (m_fixados.isEmpty())
            s->remove(secao, QString::fromLatin1(kChaveFixados));
        else
            s->setValue(secao, QString::fromLatin1(kChaveFixados), m_fixados);
    }
}

void BackstageMontivel::AbrirRecente(const QString& caminho)
{
    const QStringList& paths = m_app.recentFiles().paths();
    // Only the first FileMruLast − FileMruFirst + 1 entries have a command. A match further down,
    // or no match at all, does nothing. Example: the third entry runs FileMruFirst + 2.
    for (int i = 0; i < paths.size() && ids::FileMruFirst + i <= ids::FileMruLast; ++i) {
        if (quadro::absolutePath(paths[i]) != quadro::absolutePath(caminho)) continue;
        // The backstage is closed before the open command runs; it stays open when no entry
        // matches.
        if (m_vista) m_vista->closeBackstage();
        m_app.router().execute(ids::FileMruFirst + i);
        return;
    }
}

QMenu* BackstageMontivel::MenuRecentes(int linha, QWidget* pai)
{
    // Returns null once the recent page no longer exists.
    return m_recente ? m_recente->createContextMenu(linha, pai) : nullptr;
}
