/*
 * Builds the "Enviar por e-mail" sub-page: a title, a separator, and a row with the attach button
 * and its word-wrapped explanation. Clicking the button queues the `enviar` callback.
 */
#include "aplicacao/fita/CBackstagePageSaveEmail.h"

#include "aplicacao/fita/EstiloBackstage.h"
#include "aplicacao/fita/IdsComando.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

CBackstagePageSaveEmail::CBackstagePageSaveEmail(const QString& legendaBotao, const QString& explicacao,
                                                 std::function<void()> enviar, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paginaEnviarEmail"));
    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(16, 6, 16, 16);
    c->setSpacing(10);
    c->addWidget(EstiloBackstage::Titulo(QStringLiteral("Enviar por e-mail"), this, 18));
    c->addWidget(EstiloBackstage::Separador(Qt::Horizontal, this));

    auto* linha = new QHBoxLayout;
    linha->setSpacing(14);
    m_botao = new QToolButton(this);
    m_botao->setObjectName(QStringLiteral("botao_%1").arg(ID_ENVIAR_ANEXO));
    m_botao->setText(legendaBotao);
    m_botao->setIcon(
        QIcon::fromTheme(QStringLiteral("mail-attachment"), QIcon::fromTheme(QStringLiteral("mail-send"))));
    m_botao->setIconSize(QSize(32, 32));
    m_botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_botao->setFixedSize(132, 76);
    // The callback is moved into the lambda, so the button owns its only copy. An empty callback
    // makes the click do nothing.
    connect(m_botao, &QToolButton::clicked, this, [this, enviar = std::move(enviar)] {
        // A zero-delay single shot runs `enviar` after the click handler has returned. With `this`
        // as the context, the call is dropped if the page is destroyed first.
        if (enviar) QTimer::singleShot(0, this, enviar);
    });
    linha->addWidget(m_botao, 0, Qt::AlignTop);
    auto* texto = new QLabel(explicacao, this);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    linha->addWidget(texto, 1);
    c->addLayout(linha);
    c->addStretch();
}
