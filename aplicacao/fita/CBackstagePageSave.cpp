/*
 * Builds the "Salvar & Enviar" page: a fixed 270-pixel column of checkable buttons on the left
 * and, to the right, the sub-page of the selected button. Every button is registered in `m_botoes`
 * with its id and optional sub-page, and both a click and gaining keyboard focus lead to
 * `Selecionar`. `Selecionar` keeps a single button checked and shows only the sub-page of that
 * button. The e-mail sub-page is the only one, and it is created before the buttons so that the
 * e-mail entry can point at it.
 */
#include "aplicacao/fita/CBackstagePageSave.h"

#include "aplicacao/fita/CBackstagePageSaveEmail.h"
#include "aplicacao/fita/EstiloBackstage.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/quadro/StringTable.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

CBackstagePageSave::CBackstagePageSave(const quadro::StringTable& textos, std::function<void()> enviarEmail,
                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paginaSalvarEnviar"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(EstiloBackstage::kMargemEsquerda, EstiloBackstage::kMargemTopo, 16, 16);
    linha->setSpacing(16);

    auto* coluna = new QWidget(this);
    coluna->setFixedWidth(270);
    auto* c = new QVBoxLayout(coluna);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(6);

    m_email = new CBackstagePageSaveEmail(quadro::StringTable::captionOf(textos.text(ID_ENVIAR_ANEXO)),
                                          quadro::StringTable::descriptionOf(textos.text(ID_ENVIAR_ANEXO)),
                                          std::move(enviarEmail), this);

    // Makes one tab button under the column. The object name is "botao_<id>", the icon falls back
    // from `icone` to `reserva` in the theme, and `subpagina` may be null. The event filter lets
    // focus select the button as a click does. Each button gets its own entry in `m_botoes`, which
    // `Botao` and `Selecionar` search by id.
    auto botao = [&](int id, const char* icone, const char* reserva, QWidget* subpagina) {
        auto* b = new QToolButton(coluna);
        b->setObjectName(QStringLiteral("botao_%1").arg(id));
        b->setText(quadro::StringTable::withoutAccessKey(textos.caption(id)));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icone), QIcon::fromTheme(QString::fromLatin1(reserva))));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(44);
        b->setStyleSheet(
            QStringLiteral("QToolButton { text-align: left; padding: 4px 8px; border: 1px solid transparent; }"
                           "QToolButton:hover { background: #e8eef7; border-color: #c5d5ea; }"
                           "QToolButton:checked { background: #dbe6f4; border-color: #9fb8da; }"));
        b->installEventFilter(this);
        // `id` is captured by value, because the lambda outlives this constructor call.
        connect(b, &QToolButton::clicked, this, [this, id] { Selecionar(id); });
        m_botoes.push_back({id, b, subpagina});
        c->addWidget(b);
    };

    c->addWidget(EstiloBackstage::Titulo(QStringLiteral("Salvar & Enviar"), coluna));
    c->addWidget(EstiloBackstage::Separador(Qt::Horizontal, coluna));
    botao(ID_BOTAO_ENVIAR_EMAIL, "mail-send", "mail-message-new", m_email);
    c->addSpacing(18);
    c->addWidget(EstiloBackstage::Titulo(QStringLiteral("Tipos de Arquivos"), coluna, 18));
    c->addWidget(EstiloBackstage::Separador(Qt::Horizontal, coluna));
    botao(ID_BOTAO_CRIAR_EXCEL, "x-office-spreadsheet", "application-vnd.ms-excel", nullptr);
    botao(ID_BOTAO_CRIAR_PDF, "application-pdf", "document-export", nullptr);
    c->addStretch();

    linha->addWidget(coluna);
    linha->addWidget(EstiloBackstage::Separador(Qt::Vertical, this));
    linha->addWidget(m_email, 1);
}

QToolButton* CBackstagePageSave::Botao(int id) const
{
    // A linear search, as there are only a few buttons; an unknown id gives null.
    for (const EntradaBotao& b : m_botoes)
        if (b.id == id) return b.botao;
    return nullptr;
}

void CBackstagePageSave::Selecionar(int id)
{
    auto novo = std::find_if(m_botoes.begin(), m_botoes.end(), [id](const EntradaBotao& b) { return b.id == id; });
    if (novo == m_botoes.end()) return;
    // A checkable button unchecks itself when it is clicked while checked, so it is checked again
    // here instead of being deselected.
    if (id == m_selecionado) {
        novo->botao->setChecked(true); // a click on the selected button leaves it selected
        return;
    }
    // Only the entry of the previous selection is unchecked and its sub-page hidden. While
    // `m_selecionado` is still 0, no entry matches and nothing is hidden.
    for (EntradaBotao& b : m_botoes) {
        if (b.id != m_selecionado) continue;
        b.botao->setChecked(false);
        if (b.subpagina) b.subpagina->hide();
    }
    m_selecionado = id;
    novo->botao->setChecked(true);
    if (novo->subpagina) novo->subpagina->show();
}

bool CBackstagePageSave::eventFilter(QObject* alvo, QEvent* evento)
{
    // Tabbing onto a button selects it, so the keyboard moves the selection without any click.
    if (evento->type() == QEvent::FocusIn)
        for (const EntradaBotao& b : m_botoes)
            if (b.botao == alvo) Selecionar(b.id);
    // The event is passed on, so focus handling goes on as usual.
    return QWidget::eventFilter(alvo, evento);
}
