#include "editor/paginas/FaixaCampo.h"

#include "editor/RecusaDominio.h"
#include "modelo/registros/CamposPropriedades.h"

#include <algorithm>
#include <cmath>

FaixaCampo FaixaCampo::De(const DominioCampo& dominio, int inteiros, int decimais)
{
    FaixaCampo f;
    f.dominio = dominio;
    f.decimais = dominio.inteiro ? 0 : decimais;
    f.dominio.digitos = {inteiros, f.decimais};
    // The largest number the digits hold, and its negative: the field cannot show beyond them.
    const double digitos = std::pow(10.0, inteiros) - std::pow(10.0, -f.decimais);
    f.dominio.minimo = std::max(dominio.minimo, -digitos / dominio.escala);
    f.dominio.maximo = std::min(dominio.maximo, digitos / dominio.escala);
    if (f.dominio.inteiro && f.dominio.minimoExcluido) {
        f.dominio.minimo = std::floor(f.dominio.minimo) + 1;
        f.dominio.minimoExcluido = false;
    }
    f.minimo = f.dominio.MinimoExibido();
    f.maximo = f.dominio.MaximoExibido();
    f.minimoExcluido = f.dominio.minimoExcluido;
    return f;
}

bool FaixaCampo::Contem(double mostrado) const
{
    if (!std::isfinite(mostrado)) return false;
    if (dominio.inteiro && mostrado != std::round(mostrado)) return false;
    const double folga = 0.5 * std::pow(10.0, -(decimais + 2));
    if (minimoExcluido ? !(mostrado > minimo + folga) : !(mostrado >= minimo - folga)) return false;
    return mostrado <= maximo + folga;
}

QString FaixaCampo::Recusa(double mostrado, const QString& rotulo) const
{
    return MensagemForaDoDominio(mostrado / dominio.escala, rotulo, dominio);
}

const DominioCampo& DominioNoRegistro(const p_Propriedades& registro, const void* endereco)
{
    const CampoPropriedades* campo = CampoNoEndereco(registro, endereco);
    // Every figure a page edits is in the map; one that is not is a mistake of the page's table.
    Q_ASSERT(campo && campo->dominio);
    return campo && campo->dominio ? *campo->dominio : kDominioValor;
}
