/*
 * Builds the model window's frame with its variable list and filter box, each wrapped in a hidden
 * tool window made here. When the frame is activated, it is maximised and made the active MDI
 * subwindow.
 */
#include "aplicacao/programa/CChildFrame.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A small floating tool window owned by the frame: it goes with the frame and never shows on its own.
QWidget* BarraFlutuante(QWidget* dono, int id, const QString& titulo, QWidget* conteudo, QSize tamanho, int x)
{
    // A Qt::Tool window with the frame as parent stays on top of the frame and is deleted with it.
    auto* barra = new QWidget(dono, Qt::Tool);
    // The object names carry the numeric ids, so a bar can be found by name.
    barra->setObjectName(QStringLiteral("barra_%1").arg(id));
    barra->setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(barra);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(conteudo);
    barra->resize(tamanho);
    const QScreen* tela = QGuiApplication::primaryScreen();
    // The bar sits a third of the way down the primary screen at the given x; with no screen, it
    // goes to the top edge.
    const int y = tela ? tela->geometry().height() / 3 : 0;
    barra->move(x, y);
    barra->hide();
    return barra;
}

} // namespace

// The list and the edit are created without a parent; each bar's layout reparents its own into the
// bar.
CChildFrame::CChildFrame(QWidget* parent)
    : quadro::ChildFrame(parent), m_listaCampos(new QListWidget), m_editFiltro(new QLineEdit)
{
    setObjectName(QStringLiteral("janelaModelo"));
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"), QIcon::fromTheme(QStringLiteral("text-x-generic"))));
    m_listaCampos->setObjectName(QStringLiteral("lista_%1").arg(kIdListaCampos));
    m_listaCampos->setUniformItemSizes(true);
    m_listaCampos->setAccessibleName(QStringLiteral("Lista de variáveis"));
    m_editFiltro->setObjectName(QStringLiteral("edit_%1").arg(kIdEditFiltro));
    // Sizes of the two bars' dialogs (77 x 129 and 95 x 18 dialog units) in pixels.
    m_barraCampos =
        BarraFlutuante(this, kIdBarraCampos, QStringLiteral("Field Chooser"), m_listaCampos, QSize(124, 216), 100);
    m_barraFiltro =
        BarraFlutuante(this, kIdBarraFiltro, QStringLiteral("Filter Text"), m_editFiltro, QSize(150, 34), 400);
}

void CChildFrame::activateFrame()
{
    // The frame is maximised on every activation, whatever state was asked for. It then becomes
    // the active subwindow if it has an area, and takes focus.
    showMaximized();
    if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    setFocus();
}
