#pragma once

// The splash window that covers the first second of start-up. At most one is shown; it goes when its timer ends
// (1050 ms), when HideSplash is called, or at the first key or mouse button press, which it swallows so that the
// press reaches no window.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QEvent;

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDuracaoMs = 1050;

    ~CSplashWnd() override;

    static void SetEnabled(bool habilitado);
    // Shows the splash unless it is disabled or one is already shown.
    static void ShowSplash(QWidget* parent = nullptr);
    static void HideSplash();
    // Every event of the application passes here first: with a splash shown, a key or button press hides it and is
    // consumed (true).
    static bool FilterAppMessage(QEvent* evento);
    static CSplashWnd* Atual() { return s_atual; }
    // The window repainted once the splash is gone (the main window).
    static void DefinirJanelaPrincipal(QWidget* janela) { s_principal = janela; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void timerEvent(QTimerEvent* evento) override;

private:
    explicit CSplashWnd(QWidget* parent);
    static QPixmap Imagem();

    QPixmap m_imagem;
    int m_timer = 0;
    static inline bool s_habilitado = true;
    static inline CSplashWnd* s_atual = nullptr;
    static inline QPointer<QWidget> s_principal;
};
