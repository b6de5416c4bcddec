#include "aplicacao/documento/EsperaConversao.h"

#include "aplicacao/documento/TextosComandos.h"
#include "plataforma/kit/ProgressWindow.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// The width of the window's texts, in pixels: the window stays well inside the smallest screen.
constexpr int kLarguraTexto = 560;

// A conversion cannot be stopped halfway: the window has no cancel, and neither Escape nor its close box takes it
// away while the study waits.
class JanelaConversao final : public kit::ProgressWindow {
public:
    using kit::ProgressWindow::ProgressWindow;

protected:
    void closeEvent(QCloseEvent* evento) override
    {
        if (evento->spontaneous())
            evento->ignore();
        else
            kit::ProgressWindow::closeEvent(evento);
    }
    void reject() override {}
};

} // namespace

EsperaConversao::EsperaConversao(QWidget* janela, IMotorPlanilha* motor, const QString& destino) : m_motor(motor)
{
    m_execucao = std::make_unique<quadro::EventPump::Run>(m_bomba);
    m_janela = std::make_unique<JanelaConversao>(Texto(kTituloExportar), janela);
    m_janela->setObjectName(QString::fromLatin1(kNomeJanela));
    m_janela->setWindowModality(Qt::ApplicationModal);
    m_janela->setLines(2);
    m_janela->setLine(0, Texto(kProgressoXls));
    // A long path is cut in the middle, where the folders are, never at the file's name.
    const QString arquivo = Texto(kProgressoXlsArquivo).arg(QDir::toNativeSeparators(destino));
    m_janela->setLine(1, m_janela->fontMetrics().elidedText(arquivo, Qt::ElideMiddle, kLarguraTexto));
    if (auto* rotulo = m_janela->findChild<QLabel*>(QStringLiteral("linha1"))) rotulo->setToolTip(arquivo);
    m_janela->setRange(0, 0); // no measure of how far LibreOffice is: the bar only moves
    m_janela->cancelButton()->hide();
    m_janela->show();
    m_bomba.pump();
    if (m_motor) m_motor->Opcoes().DefinirEspera([this] { m_bomba.pump(); });
}

EsperaConversao::~EsperaConversao()
{
    if (m_motor) m_motor->Opcoes().DefinirEspera({});
    m_janela->hide();
    m_janela.reset();
    m_execucao.reset();
}
