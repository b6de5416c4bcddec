#pragma once

// "Selecionar Tema": the modeless dialog that chooses the main window's theme, colour, accent and ribbon
// background. It keeps two selections: the current one (what the lists show) and the applied one (what was last
// sent to the window, restored on "Cancelar"). With "Visualizar" on, every choice is sent at once; with it off,
// only "Aplicar" and "OK" send.
//
// Object names: "listaTema", "listaCor", "listaDestaque", "comboFundo", "rotuloCor", "rotuloDestaque",
// "rotuloFundo", "checkVisualizar", "botaoOK", "botaoAplicar", "botaoCancelar".

#include "aplicacao/fita/Temas.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class CThemeDlg : public QDialog {
    Q_OBJECT
public:
    // Receives the theme message (wParam, lParam) synchronously and answers it.
    using Receptor = std::function<long(quint32 wParam, quint32 lParam)>;

    static constexpr int IDD = 105;

    CThemeDlg();
    ~CThemeDlg() override;

    // Creates the dialog's window, hidden, owned by `dono`, sending its messages to `receptor`. 1 on success.
    int Create(int idDialogo, QWidget* dono, Receptor receptor);

    bool IsModified() const;
    void SetHiddenThemes(quint32 mascara);
    void SetThemeSelection(int tema, int cor, int destaque, int fundo, bool notificar);
    void SetPreview(bool ligado);
    void FillThemeList();
    void FillColorLists();
    long NotifyTheme(const ConfiguracaoTema& selecao);
    void UpdateButtons();
    int SelectTheme(const ConfiguracaoTema& selecao, bool notificar);

    ConfiguracaoTema atual() const { return m_atual; }
    ConfiguracaoTema aplicada() const { return m_aplicada; }
    bool preview() const { return m_preview; }
    quint32 mascara() const { return m_mascara; }
    // Only for creation: the background the frame starts with (set before Create).
    void definirFundoAtual(int fundo) { m_atual.fundo = fundo; }

    void accept() override; // "OK"
    void reject() override; // "Cancelar" and Escape

private:
    void OnSelChangeTheme();
    void OnSelChangeColor();
    void OnPreviewClicked();
    void OnApply();
    // Fills a list and selects `valor`, or 0 when `valor` is outside it; returns the value then selected.
    int PreencherLista(QListWidget* lista, QLabel* rotulo, const QStringList& itens, int valor);

    QPushButton* m_ok = nullptr;
    QPushButton* m_aplicar = nullptr;
    QPushButton* m_cancelar = nullptr;
    QCheckBox* m_visualizar = nullptr;
    QComboBox* m_fundo = nullptr;
    QListWidget* m_temas = nullptr;
    QListWidget* m_cores = nullptr;
    QListWidget* m_destaques = nullptr;
    QLabel* m_rotuloFundo = nullptr;
    QLabel* m_rotuloCor = nullptr;
    QLabel* m_rotuloDestaque = nullptr;

    bool m_preview = false;
    ConfiguracaoTema m_atual{0, -1, -1, -1};
    quint32 m_mascara = 0;
    ConfiguracaoTema m_aplicada{0, -1, -1, -1};
    Receptor m_receptor;
    bool m_criado = false;
    bool m_preenchendo = false; // lists being filled by code: their change signals are not the user's
};
