/*
 * Turns a refused number into a message in the user's number format. The refusal sentences come
 * from FraseRecusa through a writer built on LocaleNumber, and the field's name is trimmed from
 * its caption. The paste handlers connect a NumericEdit's pasteRefused signal to a message
 * service, with the field's domain fixed at connection time or built from the edit when the paste
 * comes.
 */
#include "calculo/dialogos/RecusaCampo.h"

#include "modelo/registros/FraseRecusa.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <optional>

const EscritaNumero& EscritaEditor()
{
    // One function object is made on first use and returned by reference, so callers may keep the
    // reference.
    static const EscritaNumero escrita = [](double v, int decimais) {
        return kit::LocaleNumber().format(v, decimais).toStdString();
    };
    return escrita;
}

QString NomeDoCampo(const char* rotulo)
{
    QString nome = QString::fromUtf8(rotulo).trimmed();
    while (nome.endsWith(QLatin1Char(':'))) nome = nome.chopped(1).trimmed();
    return nome;
}

QString TextoFaixaDominio(const DominioCampo& d) { return QString::fromStdString(TextoFaixa(d, EscritaEditor())); }

QString MensagemForaDoDominio(double armazenado, const QString& campo, const DominioCampo& d, FaixaNaRecusa faixa)
{
    // JaDita leaves out the range: only the refused value is written, and FraseForaDoIntervalo
    // gets an empty last argument.
    const std::string frase = faixa == FaixaNaRecusa::Dita
                                  ? FraseRecusa(armazenado, AlvoRecusa::Campo, campo.toStdString(), d, EscritaEditor())
                                  : FraseForaDoIntervalo(TextoValorRecusado(armazenado, d, EscritaEditor()),
                                                         AlvoRecusa::Campo, campo.toStdString(), {});
    return QString::fromStdString(frase) + QString::fromUtf8(kMsgCampoManteveValor);
}

QString MensagemColagemRecusada(const QString& colado, const QString& campo, const DominioCampo& dominio)
{
    // The order matters. Text that is no number is reported first. A number is divided by the
    // field's scale to get stored units, so a pasted 150 in a field with escala 100 is 1.5, and is
    // then checked against the domain. Only a number inside the domain is blamed on its decimals.
    const std::optional<double> numero = kit::LocaleNumber().parse(colado);
    if (!numero) return QString::fromUtf8(kMsgColagemNaoENumero).arg(colado, campo, TextoFaixaDominio(dominio));
    const double armazenado = *numero / dominio.escala;
    if (!dominio.Contem(armazenado)) return MensagemForaDoDominio(armazenado, campo, dominio);
    return QString::fromUtf8(kMsgColagemCasasDecimais).arg(colado, campo, TextoFaixaDominio(dominio));
}

void DizerColagemRecusada(kit::NumericEdit* edit, const QString& campo, const DominioCampo& dominio,
                          quadro::IMessageService& mensagens)
{
    // The message service is captured by reference and must outlive the edit. The edit is the
    // connection's context, so the connection ends with it.
    QObject::connect(edit, &kit::NumericEdit::pasteRefused, edit, [campo, dominio, &mensagens](const QString& colado) {
        mensagens.show(MensagemColagemRecusada(colado, campo, dominio), quadro::IMessageService::Icon::Warning);
    });
}

void DizerColagemRecusada(kit::NumericEdit* edit, const QString& campo, quadro::IMessageService& mensagens)
{
    QObject::connect(edit, &kit::NumericEdit::pasteRefused, edit, [edit, campo, &mensagens](const QString& colado) {
        // The domain is built from the edit's limits at the moment of the paste. A percent field
        // gets scale 100, and a field with no decimals takes whole numbers only.
        const DominioCampo dominio{LimiteCampo{edit->integerDigits(), edit->decimals()},
                                   edit->minimum(),
                                   edit->maximum(),
                                   false,
                                   edit->isPercent() ? 100.0 : 1.0,
                                   edit->decimals() == 0};
        mensagens.show(MensagemColagemRecusada(colado, campo, dominio), quadro::IMessageService::Icon::Warning);
    });
}
