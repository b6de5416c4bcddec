#pragma once

// The program's main window: the MDI frame that holds every model window, table editor and results window. Its
// whole command surface is the ribbon (tabs, the tab row's controls, the application button with the backstage or,
// under two themes, a classic menu) and the quick access bar; it has no menu bar, toolbar or status bar. It handles
// the ribbon-state and appearance commands itself, keeps the two stage combos the table editor fills, and writes
// the four theme settings when it closes.

#include "aplicacao/fita/CPersonalizacaoFita.h"
#include "aplicacao/fita/ITemaJanela.h"
#include "aplicacao/fita/Temas.h"
#include "plataforma/kit/fita/RibbonDef.h"
#include "plataforma/kit/fita/RibbonGaleriaItens.h"
#include "plataforma/quadro/MainFrame.h"

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <memory>

class BackstageMontivel;
class QComboBox;
class CThemeDlg;
namespace kit {
class RibbonActionRegistry;
class RibbonBar;
class RibbonShortcutManager;
} // namespace kit

class CMainFrame : public quadro::MainFrame, public ITemaJanela {
    Q_OBJECT
public:
    explicit CMainFrame(quadro::Application& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // False when the ribbon could not be built (the program then ends its start-up).
    bool Criada() const override { return m_bCriada; }

    // The item collections of the font group's and the quick access bar's galleries, made once, before the
    // ribbon, and kept for the frame's life: a rebuilt ribbon shows the same ones.
    void CriarGalerias();
    kit::RibbonGalerias& Galerias() { return m_galerias; }
    // Builds (again) the ribbon, the tab row's controls and the quick access bar; false when it cannot.
    bool CriarRibbon();
    // A new backstage view over the same pages, behind the application button.
    void CriarBackstage();
    // Drops every change to the ribbon and the quick access bar and applies theme 6, colour 2, accent 6, back 3.
    void OnRibbonReset();

    kit::RibbonBar* Fita() const { return m_pRibbonBar; }
    kit::RibbonActionRegistry& Registro() const { return *m_registro; }
    kit::RibbonShortcutManager* Atalhos() const { return m_atalhos; }
    BackstageMontivel* Backstage() const { return m_backstage.get(); }
    CThemeDlg* DialogoTema() const { return m_dlgTema.get(); }
    // The stage combos of "Empreendimento" and "Permutas"; the table editor fills the one it uses. Asked of the
    // ribbon each time: a customised ribbon is rebuilt with new controls.
    QComboBox* ComboEtapa() const;
    QComboBox* ComboEtapaPermuta() const;
    // The menu the application button opens under the themes that show no backstage (null otherwise).
    QMenu* MenuClassico() const { return m_menuClassico; }

    const ConfiguracaoTema& Tema() const { return m_tema; }
    int CodigoKit() const { return m_codigoKit; }
    // The ribbon's font height in pixels (0: the system's).
    int AlturaFonteFita() const { return m_alturaFonte; }
    bool MiniBarraSelecao() const { return m_bMiniBarraSelecao; }

    // Opens the options sheet on a page (0 general, 2 quick access); tests put a recorder in its place.
    using AberturaOpcoes = std::function<void(int pagina)>;
    void DefinirAberturaOpcoes(AberturaOpcoes abrir) { m_abrirOpcoes = std::move(abrir); }

    // ITemaJanela.
    void DefinirAparencia(const AparenciaTema& aparencia) override;
    void DefinirMenuClassico(bool classico) override;
    void DefinirImagemFundo(int fundo) override;
    void DefinirVisibilidadeComando(int id, bool visivel) override;
    void DefinirEstiloDicas(int estilo) override;
    void CarregarIcones(bool escuros) override;
    void AplicarCorEstado() override;
    void RetematizarFilhas() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void RegistrarComandos();
    void AbrirOpcoes(int pagina);
    void AlternarFita();
    void DefinirAlturaFonte(int pixels96);
    int AlturaEscalada(int pixels96) const;
    void AlternarDireitaParaEsquerda();
    void AlternarTemaMoldura();
    void MostrarMenuClassico();
    void MontarMenuClassico();
    void BackstageAberto();
    void BackstageFechado();

    kit::RibbonGalerias m_galerias;
    std::unique_ptr<kit::RibbonDef> m_specPadrao;
    // The user's arrangement of the ribbon for this run (empty until the customise page first opens).
    CPersonalizacaoFita m_personalizacao;
    kit::RibbonActionRegistry* m_registro = nullptr;
    kit::RibbonBar* m_pRibbonBar = nullptr;
    kit::RibbonShortcutManager* m_atalhos = nullptr;
    int m_nEstadoVS = 0;
    bool m_bMiniBarraSelecao = true;
    bool m_bBloqueioDwm = false;
    bool m_bTemaMoldura = true;
    bool m_bAnimacao = true;
    bool m_bAutoIcones = true;
    int m_alturaFonte = 0;
    std::unique_ptr<BackstageMontivel> m_backstage;
    std::unique_ptr<CThemeDlg> m_dlgTema;
    ConfiguracaoTema m_tema;
    const AparenciaTema* m_aparencia = nullptr;
    int m_codigoKit = 0;
    int m_imagemFundo = 0;
    bool m_bNovoBackstage = true;
    bool m_bCriada = false;
    QPointer<QMenu> m_menuClassico;
    QSize m_minimoSemBackstage;
    AberturaOpcoes m_abrirOpcoes;
};
