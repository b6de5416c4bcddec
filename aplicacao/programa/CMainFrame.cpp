#include "aplicacao/programa/CMainFrame.h"

#include "tabelas/IdsTabelas.h"

#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/BackstageMontivel.h"
#include "aplicacao/fita/COpcoesDlg.h"
#include "aplicacao/fita/CPersonalizacaoFita.h"
#include "aplicacao/fita/CThemeDlg.h"
#include "aplicacao/fita/FitaMontivel.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/fita/ImagemFundoFita.h"
#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/kit/fita/BarraAcessoRapido.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/kit/fita/RibbonShortcutManager.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/kit/fita/RibbonTooltip.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ISettings.h"
#include "tabelas/IdsTabelas.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

namespace ids = quadro::ids;

namespace {

// Font heights of the "Fonte" items at 96 dpi (0: the system's).
struct ItemFonte {
    int id;
    int pixels;
};
constexpr ItemFonte kItensFonte[] = {
    {ID_FONTE_SISTEMA, 0}, {ID_FONTE_NORMAL, 11}, {ID_FONTE_GRANDE, 13}, {ID_FONTE_EXTRA_GRANDE, 16}};

// The Visual Studio state colours: none (the look's own), blue while open, orange while debugging.
struct ItemEstado {
    int id;
    int estado;
};
constexpr ItemEstado kItensEstado[] = {{ID_ESTADO_FECHADO, 0}, {ID_ESTADO_ABERTO, 1}, {ID_ESTADO_DEPURACAO, 2}};

QColor CorEstado(int estado)
{
    switch (estado) {
    case 1: return QColor(0, 122, 204);
    case 2: return QColor(202, 81, 0);
    default: return QColor();
    }
}

// Actions the theme code shows or hides per look; made up front so that their state exists before any control.
constexpr int kAcoesIniciais[] = {12025, 12521, 12095, 12096, 12098, 12097, 12099, 1031, 12091,
                                  12092, 10301, 12294, 12018, 12017, 1034,  59393, 59398};

} // namespace

CMainFrame::CMainFrame(quadro::Application& app, QWidget* parent) : quadro::MainFrame(app, parent)
{
    setObjectName(QStringLiteral("janelaPrincipal"));
    setBaseTitle(QString::fromUtf8(kTituloAplicacao));
    // The icon theme first: the program's icon is looked up in it (without it, the fallback always won).
    kit::RibbonStyle::ensureIconTheme();
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"), QIcon::fromTheme(QStringLiteral("office-chart-bar"))));
    resize(1280, 800);
    kit::RibbonStyle::resetFont(); // the font height lasts for the run: each frame starts at the system's

    if (quadro::ISettings* s = app.services().settings) m_tema = LerConfiguracaoTema(*s);

    FitaMontivel::RegistrarTextos(app.strings());
    m_registro = new kit::RibbonActionRegistry(app.updatePass(), app.strings(), this);
    FitaMontivel::RegistrarIcones(*m_registro);
    for (int id : kAcoesIniciais) m_registro->action(id);
    RegistrarComandos();

    m_backstage = std::make_unique<BackstageMontivel>(app, *m_registro);
    CriarGalerias();
    if (!CriarRibbon()) return;

    m_atalhos = new kit::RibbonShortcutManager(this, *m_registro);
    m_atalhos->setTable(FitaMontivel::Aceleradores());
    m_pRibbonBar->setShortcutManager(m_atalhos);

    kit::RibbonTooltipManager& dicas = m_pRibbonBar->tooltips();
    dicas.setDelay(900);
    dicas.setMaximumWidth(180 * logicalDpiX() / 96);
    dicas.setShowIcons(true);

    m_dlgTema = std::make_unique<CThemeDlg>();
    m_dlgTema->Create(CThemeDlg::IDD, this, [this](quint32 w, quint32 l) { return OnSetTheme(*this, m_tema, w, l); });
    m_dlgTema->SetHiddenThemes(kMascaraTemasOcultos);
    m_dlgTema->SetThemeSelection(m_tema.tema, m_tema.cor, m_tema.destaque, m_tema.fundo, true);
    // A stored set the dialog does not show applies nothing: the window still needs a backstage behind its button.
    if (!m_pRibbonBar->backstage() && !m_menuClassico) CriarBackstage();

    m_bCriada = true;
}

CMainFrame::~CMainFrame()
{
    // The child windows go while the frame is still whole: their last activation signals reach it.
    const QList<QMdiSubWindow*> janelas = mdiArea()->subWindowList();
    for (QMdiSubWindow* janela : janelas) delete janela;
    // The backstage's pages go before the window's children (the view among them).
    m_backstage.reset();
    delete m_dlgTema.release();
}

void CMainFrame::CriarGalerias()
{
    // Made even though no command of the font group has a handler (its controls stay disabled) and nothing adds to
    // the undo list: the controls show the items as the ribbon lays them out.
    m_galerias.criar();
}

bool CMainFrame::CriarRibbon()
{
    if (!m_registro) return false;
    if (!m_specPadrao) m_specPadrao = std::make_unique<kit::RibbonDef>(FitaMontivel::Fita());
    if (!m_pRibbonBar) {
        m_pRibbonBar = new kit::RibbonBar(*m_registro, this);
        m_pRibbonBar->setObjectName(QStringLiteral("fitaPrincipal"));
        m_pRibbonBar->setGalleryItems(&m_galerias);
        setMenuWidget(m_pRibbonBar);
        connect(m_pRibbonBar, &kit::RibbonBar::applicationButtonClicked, this, [this] {
            if (m_menuClassico) MostrarMenuClassico();
        });
    }
    m_pRibbonBar->build(*m_specPadrao);
    if (kit::BarraAcessoRapido* barra = m_pRibbonBar->quickAccessBar())
        barra->setMenuCommands(FitaMontivel::ComandosMenuAcessoRapido());
    return true;
}

QComboBox* CMainFrame::ComboEtapa() const { return m_pRibbonBar ? m_pRibbonBar->comboBox(ID_COMBO_ETAPA) : nullptr; }

QComboBox* CMainFrame::ComboEtapaPermuta() const
{
    return m_pRibbonBar ? m_pRibbonBar->comboBox(ID_COMBO_ETAPA_PERMUTA) : nullptr;
}

void CMainFrame::CriarBackstage()
{
    kit::BackstageView* vista = m_backstage->Criar(*m_pRibbonBar);
    connect(vista, &kit::BackstageView::opened, this, &CMainFrame::BackstageAberto);
    connect(vista, &kit::BackstageView::closed, this, &CMainFrame::BackstageFechado);
}

void CMainFrame::BackstageAberto()
{
    // While the backstage covers the window it needs room for its column and a page.
    m_minimoSemBackstage = minimumSize();
    const int escala = logicalDpiX();
    setMinimumSize(QSize(500 * escala / 96, 400 * escala / 96).expandedTo(m_minimoSemBackstage));
}

void CMainFrame::BackstageFechado() { setMinimumSize(m_minimoSemBackstage); }

void CMainFrame::OnRibbonReset()
{
    if (!m_pRibbonBar) return;
    m_specPadrao = std::make_unique<kit::RibbonDef>(FitaMontivel::Fita());
    m_personalizacao = CPersonalizacaoFita();
    CriarRibbon();
    if (kit::BarraAcessoRapido* barra = m_pRibbonBar->quickAccessBar()) barra->resetToDefault();
    if (m_dlgTema) {
        const ConfiguracaoTema& r = kConfiguracaoReinicioFita;
        m_dlgTema->SetThemeSelection(r.tema, r.cor, r.destaque, r.fundo, true);
    }
}

void CMainFrame::RegistrarComandos()
{
    for (int id : {ID_RIBBON_EXPANDIR, ID_RIBBON_MINIMIZAR, ID_RIBBON_ALTERNAR_ACESSO_RAPIDO, ID_RIBBON_ALTERNAR})
        onCommand(id, [this] { AlternarFita(); });
    onUpdate(ID_RIBBON_EXPANDIR, [this](quadro::CommandState& s) {
        s.enable();
        s.setVisible(m_pRibbonBar && m_pRibbonBar->isMinimised());
    });
    onUpdate(ID_RIBBON_MINIMIZAR, [this](quadro::CommandState& s) {
        s.enable();
        s.setVisible(!m_pRibbonBar || !m_pRibbonBar->isMinimised());
    });

    onCommand(ID_PERSONALIZAR, [this] { AbrirOpcoes(COpcoesDlg::PaginaGeral); });
    onCommand(ID_OPCOES, [this] { AbrirOpcoes(COpcoesDlg::PaginaGeral); });
    onCommand(ID_PERSONALIZAR_ACESSO_RAPIDO, [this] { AbrirOpcoes(COpcoesDlg::PaginaAcessoRapido); });

    onCommand(ID_ANIMACAO, [this] { m_bAnimacao = !m_bAnimacao; });
    onUpdate(ID_ANIMACAO, [this](quadro::CommandState& s) {
        s.enable();
        s.setCheck(m_bAnimacao);
    });
    onCommand(ID_DIREITA_PARA_ESQUERDA, [this] { AlternarDireitaParaEsquerda(); });
    onUpdate(ID_DIREITA_PARA_ESQUERDA, [this](quadro::CommandState& s) {
        s.enable();
        s.setCheck(layoutDirection() == Qt::RightToLeft);
    });
    // Desktop composition is the window system's business here: the command exists but stays disabled.
    onCommand(ID_TRANSPARENCIA_JANELA, [] {});
    onUpdate(ID_TRANSPARENCIA_JANELA, [](quadro::CommandState& s) {
        s.enable(false);
        s.setCheck(false);
    });
    onCommand(ID_TEMA_JANELAS, [this] { AlternarTemaMoldura(); });
    onUpdate(ID_TEMA_JANELAS, [this](quadro::CommandState& s) {
        s.enable();
        s.setCheck(m_bTemaMoldura);
    });
    onCommand(ID_AUTO_REDIMENSIONAR_ICONES, [this] {
        m_bAutoIcones = !m_bAutoIcones;
        if (m_pRibbonBar) m_pRibbonBar->update();
    });
    onUpdate(ID_AUTO_REDIMENSIONAR_ICONES, [this](quadro::CommandState& s) {
        s.enable();
        s.setCheck(m_bAutoIcones);
    });

    for (const ItemFonte& f : kItensFonte) {
        onCommand(f.id, [this, f] { DefinirAlturaFonte(f.pixels); });
        onUpdate(f.id, [this, f](quadro::CommandState& s) {
            s.enable();
            s.setRadio(AlturaEscalada(f.pixels) == m_alturaFonte);
        });
    }
    for (const ItemEstado& e : kItensEstado) {
        onCommand(e.id, [this, e] {
            m_nEstadoVS = e.estado;
            AplicarCorEstado();
        });
        onUpdate(e.id, [this, e](quadro::CommandState& s) {
            s.enable(m_tema.tema == 12);
            s.setRadio(m_nEstadoVS == e.estado);
        });
    }
    onCommand(ID_NOVO_BACKSTAGE, [this] {
        m_bNovoBackstage = !m_bNovoBackstage;
        if (!m_pRibbonBar || !m_pRibbonBar->backstage()) m_bNovoBackstage = false;
    });
    onUpdate(ID_NOVO_BACKSTAGE, [this](quadro::CommandState& s) {
        s.enable(m_codigoKit == 12 || m_codigoKit == 16);
        s.setCheck(m_bNovoBackstage);
    });
    onCommand(ID_OPCOES_TEMA, [this] {
        if (m_dlgTema) {
            m_dlgTema->show();
            m_dlgTema->raise();
        }
    });
    // Kept enabled on purpose: the fax item and "Change Styles" do nothing.
    onCommand(ID_FAX, [] {});
    onCommand(ID_MUDAR_ESTILOS, [] {});
}

void CMainFrame::AlternarFita()
{
    if (!m_pRibbonBar) return;
    m_pRibbonBar->setMinimised(!m_pRibbonBar->isMinimised());
    application().updatePass().requestUpdate();
}

int CMainFrame::AlturaEscalada(int pixels96) const { return pixels96 * logicalDpiY() / 96; }

void CMainFrame::DefinirAlturaFonte(int pixels96)
{
    m_alturaFonte = AlturaEscalada(pixels96);
    // The ribbon's controls take their font from the ribbon style, which relays them out.
    if (m_alturaFonte > 0) {
        QFont f = kit::RibbonStyle::font();
        f.setPixelSize(m_alturaFonte);
        kit::RibbonStyle::setFont(f);
    } else {
        kit::RibbonStyle::resetFont();
    }
    if (m_pRibbonBar) m_pRibbonBar->updateGeometry();
}

void CMainFrame::AlternarDireitaParaEsquerda()
{
    setLayoutDirection(layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
}

void CMainFrame::AlternarTemaMoldura()
{
    // The window manager draws the caption and border: the flag follows the command (the theme code reads it),
    // the window is only restored from maximised as the command does elsewhere.
    if (isMaximized()) showNormal();
    m_bTemaMoldura = !m_bTemaMoldura;
}

void CMainFrame::AbrirOpcoes(int pagina)
{
    if (m_abrirOpcoes) {
        m_abrirOpcoes(pagina);
        return;
    }
    ContextoOpcoes contexto;
    contexto.fita = m_pRibbonBar;
    contexto.padrao = m_specPadrao.get();
    contexto.personalizacao = &m_personalizacao;
    contexto.miniBarraSelecao = &m_bMiniBarraSelecao;
    contexto.codigoKit = m_codigoKit;
    COpcoesDlg dialogo(contexto, pagina, this);
    dialogo.exec();
}

void CMainFrame::closeEvent(QCloseEvent* evento)
{
    // Written first, so that they are kept even when a document then cancels the close.
    if (quadro::ISettings* s = application().services().settings) {
        GravarConfiguracaoTema(*s, m_tema);
        s->sync();
    }
    quadro::MainFrame::closeEvent(evento);
}

// Theme interface.

void CMainFrame::DefinirAparencia(const AparenciaTema& aparencia)
{
    m_aparencia = &aparencia;
    m_codigoKit = aparencia.codigoKit;
    AplicarAparenciaEm(this, aparencia);
    if (m_backstage && m_backstage->Vista()) m_backstage->Vista()->update();
}

void CMainFrame::DefinirMenuClassico(bool classico)
{
    if (!m_pRibbonBar) return;
    if (classico) {
        if (m_backstage->Vista()) m_backstage->Vista()->closeBackstage();
        m_pRibbonBar->setBackstage(nullptr);
        MontarMenuClassico();
    } else {
        delete m_menuClassico;
        CriarBackstage();
    }
}

void CMainFrame::MontarMenuClassico()
{
    delete m_menuClassico;
    m_menuClassico = new QMenu(this);
    m_menuClassico->setObjectName(QStringLiteral("menuAplicacao"));
    m_menuClassico->setStyleSheet(kit::RibbonStyle::menuStyleSheet());
    using C = kit::RibbonControlDef;
    // The classic application menu: the file commands, print and send lists, close, then options and exit.
    m_pRibbonBar->fillMenu(
        m_menuClassico,
        {C::button(ids::FileNew), C::button(ids::FileOpen), C::button(ids::FileSave), C::button(ids::FileSaveAs),
         C::separator(),
         C::submenu(QStringLiteral("&Imprimir"),
                    {C::button(ids::FilePrint), C::button(ids::FilePrintSetup), C::button(ids::FilePrintPreview),
                     C::button(tabelas::ids::ModoImpressaoWysiwyg)}),
         C::submenu(QStringLiteral("Enviar"), {C::button(ids::FileSendMail), C::button(ID_FAX)}), C::separator(),
         C::button(ids::FileClose), C::separator(), C::button(ID_OPCOES), C::button(ids::AppExit)},
        QStringLiteral("menuAplicacao"));
}

void CMainFrame::MostrarMenuClassico()
{
    if (!m_menuClassico || !m_pRibbonBar) return;
    // The recent files go just before the options, as the application's own list shows them now.
    QList<QAction*> recentes;
    const quadro::RecentFileList& lista = application().recentFiles();
    QAction* antes = m_menuClassico->findChild<QAction*>(QStringLiteral("menuAplicacao_%1").arg(ID_OPCOES));
    for (int i = 0; i < lista.count(); ++i) {
        auto* a = new QAction(lista.displayName(i), m_menuClassico);
        a->setObjectName(QStringLiteral("menuAplicacao_recente_%1").arg(i));
        const int id = ids::FileMruFirst + i;
        connect(a, &QAction::triggered, this, [this, id] { application().router().execute(id); });
        m_menuClassico->insertAction(antes, a);
        recentes << a;
    }
    if (!recentes.isEmpty()) recentes << m_menuClassico->insertSeparator(antes);
    QToolButton* botao = m_pRibbonBar->applicationButton();
    m_menuClassico->exec(botao ? botao->mapToGlobal(QPoint(0, botao->height())) : QCursor::pos());
    qDeleteAll(recentes);
}

void CMainFrame::DefinirImagemFundo(int fundo)
{
    m_imagemFundo = fundo;
    AplicarImagemFundo(fundo);
    if (m_pRibbonBar) m_pRibbonBar->update();
}

void CMainFrame::DefinirVisibilidadeComando(int id, bool visivel) { m_registro->setVisibleByProgram(id, visivel); }

void CMainFrame::DefinirEstiloDicas(int estilo)
{
    if (!m_pRibbonBar) return;
    // The Office-like tip (8) shows the command's image beside its text; the plain one (5) only text.
    m_pRibbonBar->tooltips().setShowIcons(estilo == 8);
}

void CMainFrame::CarregarIcones(bool /*escuros*/)
{
    // The look has already chosen its icon set (the icon theme); the actions take their icons from it again.
    FitaMontivel::RegistrarIcones(*m_registro);
}

void CMainFrame::AplicarCorEstado()
{
    kit::RibbonPalette p = m_aparencia ? m_aparencia->fita : kit::RibbonStyle::palette();
    const QColor cor = CorEstado(m_nEstadoVS);
    if (cor.isValid()) {
        p.accent = cor;
        p.accentDark = cor.darker(120);
        p.accentLight = cor.lighter(120);
        p.tabChosen = cor;
    }
    kit::RibbonStyle::setPalette(p);
    if (m_pRibbonBar) m_pRibbonBar->update();
}

void CMainFrame::RetematizarFilhas()
{
    for (QMdiSubWindow* filha : mdiArea()->subWindowList()) {
        filha->setPalette(palette());
        filha->update();
    }
}
