/*
 * Implements the theme dialog's two selections. User changes in the lists update m_atual. Aplicar
 * and OK copy it into m_aplicada and send it through the receptor, while Cancelar copies
 * m_aplicada back and sends that. Create must run first, since every fill and select method does
 * nothing until m_criado is set. Code that fills or selects the lists holds m_preenchendo, so the
 * change handlers ignore the signals it causes.
 */
#include "aplicacao/fita/CThemeDlg.h"

#include "plataforma/kit/ComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the flag for its scope and then restores the earlier value rather than false. That way, the
// FillColorLists call nested in FillThemeList leaves the outer block in force.
class BloqueioPreenchimento {
public:
    explicit BloqueioPreenchimento(bool& flag) : m_flag(flag), m_antes(flag) { m_flag = true; }
    ~BloqueioPreenchimento() { m_flag = m_antes; }

private:
    bool& m_flag;
    bool m_antes;
};

// Gives the row of the current item only when that item is also selected, otherwise -1.
int Selecao(const QListWidget* l) { return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1; }

} // namespace

CThemeDlg::CThemeDlg() = default;

CThemeDlg::~CThemeDlg() = default;

int CThemeDlg::Create(int idDialogo, QWidget* dono, Receptor receptor)
{
    // Returns 0 without touching anything when the dialog was already created or the id is not
    // IDD.
    if (m_criado || idDialogo != IDD) return 0;
    setParent(dono, Qt::Dialog);
    setModal(false);
    setWindowTitle(QStringLiteral("Selecionar Tema"));
    setObjectName(QStringLiteral("dialogoTema"));
    m_receptor = std::move(receptor);

    auto lista = [this](const char* nome) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        return l;
    };
    m_temas = lista("listaTema");
    m_cores = lista("listaCor");
    m_destaques = lista("listaDestaque");
    m_fundo = new kit::ComboBox(this);
    m_fundo->setObjectName(QStringLiteral("comboFundo"));
    auto* rotuloTema = new QLabel(QStringLiteral("Tema:"), this);
    m_rotuloCor = new QLabel(QStringLiteral("Cor Primaária:"), this);
    m_rotuloCor->setObjectName(QStringLiteral("rotuloCor"));
    m_rotuloDestaque = new QLabel(QStringLiteral("Cor Destaque:"), this);
    m_rotuloDestaque->setObjectName(QStringLiteral("rotuloDestaque"));
    m_rotuloFundo = new QLabel(QStringLiteral("Cor Faixa Opções"), this);
    m_rotuloFundo->setObjectName(QStringLiteral("rotuloFundo"));
    m_visualizar = new QCheckBox(QStringLiteral("Visualizar"), this);
    m_visualizar->setObjectName(QStringLiteral("checkVisualizar"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("botaoOK"));
    m_aplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    m_aplicar->setObjectName(QStringLiteral("botaoAplicar"));
    m_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("botaoCancelar"));
    // OK and Aplicar stay disabled until the current selection differs from the applied one;
    // UpdateButtons keeps them in step.
    m_ok->setEnabled(false);
    m_aplicar->setEnabled(false);
    m_ok->setDefault(true);

    auto* grade = new QGridLayout;
    grade->addWidget(rotuloTema, 0, 0);
    grade->addWidget(m_rotuloCor, 0, 1);
    grade->addWidget(m_rotuloDestaque, 0, 2);
    grade->addWidget(m_temas, 1, 0);
    grade->addWidget(m_cores, 1, 1);
    grade->addWidget(m_destaques, 1, 2);
    auto* linhaFundo = new QHBoxLayout;
    linhaFundo->addWidget(m_rotuloFundo);
    linhaFundo->addWidget(m_fundo, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_visualizar);
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_aplicar);
    botoes->addWidget(m_cancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(linhaFundo);
    raiz->addLayout(botoes);

    connect(m_temas, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_preenchendo) OnSelChangeTheme();
    });
    for (QListWidget* l : {m_cores, m_destaques})
        connect(l, &QListWidget::itemSelectionChanged, this, [this] {
            if (!m_preenchendo) OnSelChangeColor();
        });
    // Only the final choice of the drop-down counts, not the entries passed over while it is open.
    connect(m_fundo, &QComboBox::activated, this, [this] {
        if (!m_preenchendo) OnSelChangeColor();
    });
    connect(m_visualizar, &QCheckBox::clicked, this, [this] { OnPreviewClicked(); });
    connect(m_aplicar, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(m_ok, &QPushButton::clicked, this, &CThemeDlg::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &CThemeDlg::reject);

    // Set before filling, because FillThemeList and FillColorLists return at once while it is
    // false.
    m_criado = true;
    // What the dialog's initialisation does once its controls exist.
    FillThemeList();
    // Aplicar is shown only without preview, since preview already sends every change.
    m_aplicar->setVisible(!m_preview);
    m_visualizar->setChecked(m_preview);
    return 1;
}

bool CThemeDlg::IsModified() const { return !(m_atual == m_aplicada); }

void CThemeDlg::SetHiddenThemes(quint32 mascara) { m_mascara = mascara; }

void CThemeDlg::SetThemeSelection(int tema, int cor, int destaque, int fundo, bool notificar)
{
    // A theme the list does not show could never be selected, so nothing would ever be applied; the defaults
    // stand in. Values outside their lists are corrected here, before anything is sent or marked applied.
    ConfiguracaoTema c = CorrigirTemaOculto({tema, cor, destaque, fundo}, m_mascara);
    c = CorrigirForaDasListas(c);
    // Both selections are set equal, so IsModified is false afterwards.
    m_atual = c;
    m_aplicada = c;
    if (notificar) SelectTheme(m_atual, true);
}

void CThemeDlg::SetPreview(bool ligado)
{
    m_preview = ligado;
    // The widgets are checked for null because this may be called before Create.
    if (m_visualizar) m_visualizar->setChecked(ligado);
    if (m_aplicar) m_aplicar->setVisible(!ligado);
}

void CThemeDlg::FillThemeList()
{
    if (!m_criado) return;
    BloqueioPreenchimento b(m_preenchendo);
    m_temas->clear();
    for (int n = 0; n < kQuantidadeTemas; ++n) {
        // Bit n of the mask hides theme n, so mask 5 hides themes 0 and 2. The theme number is
        // stored in each item because rows stop matching theme numbers once any theme is hidden.
        if (m_mascara & (1u << n)) continue;
        auto* item = new QListWidgetItem(NomeTema(n), m_temas);
        item->setData(Qt::UserRole, n);
        if (n == m_atual.tema) m_temas->setCurrentItem(item);
    }
    // When the current theme is not among the shown ones, the theme number falls back to 0.
    if (Selecao(m_temas) < 0 && m_temas->count() > 0) m_atual.tema = 0;
    const bool semFundo = m_atual.fundo == -1;
    m_fundo->setVisible(!semFundo);
    m_rotuloFundo->setVisible(!semFundo);
    FillColorLists();
}

int CThemeDlg::PreencherLista(QListWidget* lista, QLabel* rotulo, const QStringList& itens, int valor)
{
    lista->clear();
    lista->addItems(itens);
    const bool vazia = itens.isEmpty();
    lista->setEnabled(!vazia);
    rotulo->setEnabled(!vazia);
    // An empty list is disabled together with its label, and the value is returned as given.
    // Otherwise an out-of-range value, such as 5 with three items or -1, becomes 0.
    if (vazia) return valor;
    if (valor < 0 || valor >= itens.size()) valor = 0;
    lista->setCurrentRow(valor);
    return valor;
}

void CThemeDlg::FillColorLists()
{
    if (!m_criado) return;
    BloqueioPreenchimento b(m_preenchendo);
    m_atual.cor = PreencherLista(m_cores, m_rotuloCor, ListaCoresTema(m_atual.tema), m_atual.cor);
    m_atual.destaque =
        PreencherLista(m_destaques, m_rotuloDestaque, ListaDestaquesTema(m_atual.tema), m_atual.destaque);
    m_fundo->clear();
    const QStringList fundos = ListaFundosTema(m_atual.tema);
    m_fundo->addItems(fundos);
    // A background of -1 leaves the drop-down with no entry and its enabled state unchanged.
    if (m_atual.fundo == -1) {
        m_fundo->setCurrentIndex(-1);
        return;
    }
    const bool vazia = fundos.isEmpty();
    m_fundo->setEnabled(!vazia);
    m_rotuloFundo->setEnabled(!vazia);
    if (vazia) return;
    if (m_atual.fundo < 0 || m_atual.fundo >= fundos.size()) m_atual.fundo = 0;
    m_fundo->setCurrentIndex(m_atual.fundo);
}

long CThemeDlg::NotifyTheme(const ConfiguracaoTema& selecao)
{
    // Returns 0 when no receptor was given. Otherwise the selection is packed by EmpacotarTema and
    // the receptor's answer is returned.
    if (!m_receptor) return 0;
    const MensagemTema m = EmpacotarTema(selecao);
    return m_receptor(m.wParam, m.lParam);
}

void CThemeDlg::UpdateButtons()
{
    if (!m_criado) return;
    const bool modificado = IsModified();
    m_ok->setEnabled(modificado);
    m_aplicar->setEnabled(modificado);
}

int CThemeDlg::SelectTheme(const ConfiguracaoTema& selecao, bool notificar)
{
    if (!m_criado) return -1;
    // Rows are matched on the stored theme number, not the row index, because hidden themes leave
    // gaps.
    for (int i = 0; i < m_temas->count(); ++i) {
        if (m_temas->item(i)->data(Qt::UserRole).toInt() != selecao.tema) continue;
        {
            // Blocked so that OnSelChangeTheme does not reset the colours of selecao to -1.
            BloqueioPreenchimento b(m_preenchendo);
            m_temas->setCurrentRow(i);
        }
        m_atual = selecao;
        // Refilling also corrects colour, accent and background values that fall outside the new
        // theme's lists.
        FillColorLists();
        if (notificar) NotifyTheme(m_atual);
        return i;
    }
    // When the theme is not listed, m_atual is unchanged and the row already selected, or -1, is
    // returned.
    return Selecao(m_temas);
}

void CThemeDlg::OnSelChangeTheme()
{
    const int linha = Selecao(m_temas);
    if (linha < 0) return;
    m_atual.tema = m_temas->item(linha)->data(Qt::UserRole).toInt();
    // These -1 values make FillColorLists select the first colour and the first accent of the new
    // theme, while the background, also -1, stays unselected.
    m_atual.cor = -1;
    m_atual.destaque = -1;
    m_atual.fundo = -1;
    FillColorLists();
    UpdateButtons();
    if (m_preview) NotifyTheme(m_atual);
}

void CThemeDlg::OnSelChangeColor()
{
    const int linha = Selecao(m_temas);
    if (linha < 0) return;
    m_atual.tema = m_temas->item(linha)->data(Qt::UserRole).toInt();
    // All four values are read back from the widgets, so a change in any list or in the drop-down
    // yields the whole selection.
    m_atual.cor = Selecao(m_cores);
    m_atual.destaque = Selecao(m_destaques);
    m_atual.fundo = m_fundo->currentIndex();
    UpdateButtons();
    if (m_preview) NotifyTheme(m_atual);
}

void CThemeDlg::OnPreviewClicked()
{
    // The click has already toggled the check box; setChecked keeps it matched to m_preview.
    m_preview = !m_preview;
    m_visualizar->setChecked(m_preview);
    m_aplicar->setVisible(!m_preview);
}

void CThemeDlg::OnApply()
{
    if (!IsModified()) return;
    // Marking the selection applied first makes UpdateButtons disable OK and Aplicar.
    m_aplicada = m_atual;
    UpdateButtons();
    NotifyTheme(m_atual);
}

void CThemeDlg::accept()
{
    if (IsModified()) {
        m_aplicada = m_atual;
        FillColorLists();
        UpdateButtons();
        NotifyTheme(m_atual);
    }
    QDialog::accept();
}

void CThemeDlg::reject()
{
    if (IsModified()) {
        // Restores and sends the applied selection, so the window drops any choices sent only as
        // previews.
        m_atual = m_aplicada;
        SelectTheme(m_atual, true);
        UpdateButtons();
    }
    QDialog::reject();
}
