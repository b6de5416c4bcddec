/*
 * Draws the splash image in code and keeps the window shown in one static pointer, so ShowSplash
 * creates at most one and HideSplash, the timer and FilterAppMessage all end that same one.
 * SetEnabled must come before ShowSplash to take effect, and DefinirJanelaPrincipal names the
 * window repainted afterwards.
 */
#include "aplicacao/programa/CSplashWnd.h"

#include "aplicacao/documento/TextosPrograma.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_imagem(Imagem())
{
    setObjectName(QStringLiteral("splash"));
    // close() in HideSplash then deletes the widget.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_imagem.size());
    // Centres it on the primary screen: on 1920×1080, centre (959,539) minus the image's (239,139)
    // puts the corner at (720,400).
    if (QScreen* tela = QGuiApplication::primaryScreen()) move(tela->geometry().center() - rect().center());
    m_timer = startTimer(kDuracaoMs);
}

CSplashWnd::~CSplashWnd()
{
    // HideSplash has usually cleared the pointer already; this covers deletion by any other route.
    if (s_atual == this) s_atual = nullptr;
}

QPixmap CSplashWnd::Imagem()
{
    QPixmap imagem(480, 280);
    QPainter p(&imagem);
    QLinearGradient fundo(0, 0, 0, imagem.height());
    fundo.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    fundo.setColorAt(1, QColor(0x2e, 0x75, 0xb6));
    p.fillRect(imagem.rect(), fundo);
    p.setPen(Qt::white);
    QFont fonte = p.font();
    fonte.setPointSize(30);
    fonte.setBold(true);
    p.setFont(fonte);
    p.drawText(QRect(0, 70, imagem.width(), 60), Qt::AlignCenter, QString::fromUtf8(kTituloAplicacao));
    fonte.setPointSize(11);
    fonte.setBold(false);
    p.setFont(fonte);
    p.drawText(QRect(0, 140, imagem.width(), 30), Qt::AlignCenter,
               QStringLiteral("Estudo econômico de empreendimentos imobiliários"));
    p.drawText(QRect(0, 230, imagem.width(), 30), Qt::AlignCenter, QStringLiteral("Carregando…"));
    return imagem;
}

void CSplashWnd::SetEnabled(bool habilitado) { s_habilitado = habilitado; }

void CSplashWnd::ShowSplash(QWidget* parent)
{
    if (!s_habilitado || s_atual) return;
    s_atual = new CSplashWnd(parent);
    s_atual->show();
    s_atual->repaint();
}

void CSplashWnd::HideSplash()
{
    // The pointer is cleared before close(), so the destructor and any event filtered meanwhile
    // see no splash.
    CSplashWnd* atual = s_atual;
    if (!atual) return;
    s_atual = nullptr;
    atual->killTimer(atual->m_timer);
    atual->close();
    // Repaints the main window where the splash covered it.
    if (s_principal) s_principal->update();
}

bool CSplashWnd::FilterAppMessage(QEvent* evento)
{
    // With no splash, every event goes on untouched.
    if (!s_atual || !evento) return false;
    switch (evento->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so no shortcut fires: the key press that follows hides the splash and goes no further.
        evento->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: HideSplash(); return true;
    default: return false;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_imagem);
}

void CSplashWnd::timerEvent(QTimerEvent*) { HideSplash(); }
