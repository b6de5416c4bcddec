#include "editor/RecusaDominio.h"

#include "editor/TextosEditor.h"
#include "modelo/registros/LimitesCampos.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <algorithm>
#include <optional>

namespace {

// A number as the field shows it, without decimals that are all zero: a range reads "de 0 a 100 %", not
// "de 0,0000 a 100,0000 %", while 9.999.999.999,99 keeps its cents.
QString Numero(double armazenado, const DominioCampo& d)
{
    const kit::LocaleNumber numeros;
    QString t = numeros.format(armazenado * d.escala, d.inteiro ? 0 : d.digitos.decimais);
    const QChar virgula = numeros.decimalPoint();
    if (t.contains(virgula)) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(virgula)) t.chop(1);
    }
    if (d.escala == 100.0) t += QStringLiteral(" %");
    return t;
}

} // namespace

QString TextoFaixaDominio(const DominioCampo& d)
{
    const QString minimo = Numero(d.minimo, d);
    const QString maximo = Numero(d.maximo, d);
    if (d.minimoExcluido) return QString::fromUtf8(kFaixaMinimoExcluido).arg(minimo, maximo);
    return QString::fromUtf8(d.inteiro ? kFaixaInteiros : kFaixaValores).arg(minimo, maximo);
}

QString MensagemForaDoDominio(double armazenado, const QString& campo, const DominioCampo& d)
{
    // The value with the decimals it was typed with (zeros dropped): rounded to the field's, a refused 0,004 would
    // read as the 0 the field takes.
    DominioCampo exibicao = d;
    exibicao.inteiro = false;
    exibicao.digitos.decimais = std::max(exibicao.digitos.decimais, 4);
    return QString::fromUtf8(kMsgForaDoDominio).arg(Numero(armazenado, exibicao), campo, TextoFaixaDominio(d));
}

bool AceitarNoDominio(double armazenado, const QString& campo, const DominioCampo& dominio,
                      quadro::IMessageService& mensagens)
{
    if (dominio.Contem(armazenado)) return true;
    mensagens.show(MensagemForaDoDominio(armazenado, campo, dominio), quadro::IMessageService::Icon::Warning);
    return false;
}

QString MensagemColagemRecusada(const QString& colado, const QString& campo, const DominioCampo& dominio)
{
    const std::optional<double> numero = kit::LocaleNumber().parse(colado);
    if (!numero) return QString::fromUtf8(kMsgColagemNaoENumero).arg(colado, campo, TextoFaixaDominio(dominio));
    const double armazenado = *numero / dominio.escala;
    if (!dominio.Contem(armazenado)) return MensagemForaDoDominio(armazenado, campo, dominio);
    return QString::fromUtf8(kMsgColagemCasasDecimais).arg(colado, campo, TextoFaixaDominio(dominio));
}

void DizerColagemRecusada(kit::NumericEdit* edit, const QString& campo, const DominioCampo& dominio,
                          quadro::IMessageService& mensagens)
{
    QObject::connect(edit, &kit::NumericEdit::pasteRefused, edit, [campo, dominio, &mensagens](const QString& colado) {
        mensagens.show(MensagemColagemRecusada(colado, campo, dominio), quadro::IMessageService::Icon::Warning);
    });
}
