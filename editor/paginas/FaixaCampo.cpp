#include "editor/paginas/FaixaCampo.h"

#include "editor/TextosEditor.h"
#include "modelo/registros/CamposPropriedades.h"
#include "plataforma/formato/CFormatoNumero.h"

#include <algorithm>
#include <cmath>

FaixaCampo FaixaCampo::De(const DominioCampo& dominio, int inteiros, int decimais)
{
    FaixaCampo f;
    f.decimais = dominio.inteiro ? 0 : decimais;
    f.inteiro = dominio.inteiro;
    f.percentual = dominio.escala != 1.0;
    f.minimoExcluido = dominio.minimoExcluido;
    // The largest number the digits hold, and its negative: the field cannot show beyond them.
    const double digitos = std::pow(10.0, inteiros) - std::pow(10.0, -f.decimais);
    f.minimo = std::max(dominio.MinimoExibido(), -digitos);
    f.maximo = std::min(dominio.MaximoExibido(), digitos);
    if (f.inteiro && f.minimoExcluido) {
        f.minimo = std::floor(f.minimo) + 1;
        f.minimoExcluido = false;
    }
    return f;
}

bool FaixaCampo::Contem(double mostrado) const
{
    if (!std::isfinite(mostrado)) return false;
    if (inteiro && mostrado != std::round(mostrado)) return false;
    const double folga = 0.5 * std::pow(10.0, -(decimais + 2));
    if (minimoExcluido ? !(mostrado > minimo + folga) : !(mostrado >= minimo - folga)) return false;
    return mostrado <= maximo + folga;
}

QString FaixaCampo::Numero(double mostrado) const
{
    CFormatoNumero formato(decimais, CFormatoNumero::SemUnidade);
    formato.Formatar(mostrado);
    QString texto = formato.Texto();
    const QString& separador = DadosLocaleNumero::DoUsuario().separadorDecimal;
    if (decimais > 0 && std::isfinite(mostrado)) {
        // Trailing zeros go, then the separator if nothing follows it; a sign written after the number stays.
        const int posicao = texto.lastIndexOf(separador);
        if (posicao >= 0) {
            int fim = posicao + static_cast<int>(separador.size());
            while (fim < texto.size() && texto[fim].isDigit()) ++fim;
            int corte = fim;
            while (corte > posicao + static_cast<int>(separador.size()) && texto[corte - 1] == QLatin1Char('0'))
                --corte;
            if (corte == posicao + static_cast<int>(separador.size())) corte = posicao;
            texto.remove(corte, fim - corte);
        }
    }
    if (percentual && std::isfinite(mostrado)) texto += QStringLiteral(" %");
    return texto;
}

QString FaixaCampo::Intervalo() const
{
    const char* faixa = minimoExcluido ? kFaixaCampoAcimaDe : inteiro ? kFaixaCampoInteiros : kFaixaCampoValores;
    return QString::fromUtf8(faixa).arg(Numero(minimo), Numero(maximo));
}

QString FaixaCampo::Recusa(double mostrado, const QString& rotulo) const
{
    return QString::fromUtf8(kMsgForaDaFaixa).arg(Numero(mostrado), rotulo, Intervalo());
}

const DominioCampo& DominioNoRegistro(const p_Propriedades& registro, const void* endereco)
{
    const CampoPropriedades* campo = CampoNoEndereco(registro, endereco);
    // Every figure a page edits is in the map; one that is not is a mistake of the page's table.
    Q_ASSERT(campo && campo->dominio);
    return campo && campo->dominio ? *campo->dominio : kDominioValor;
}
