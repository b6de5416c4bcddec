/*
 * Sorts a sample into equal-width histogram classes and names those classes for a chart axis by
 * their centres.
 */
#include "plataforma/kit/Histograma.h"

#include "plataforma/kit/LocaleNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {

bool CalcularHistograma(int classes, std::span<const double> amostra, ClassesHistograma& saida)
{
    double minimo = std::numeric_limits<double>::infinity();
    double maximo = -minimo;
    std::size_t finitos = 0;
    for (double x : amostra) {
        if (!std::isfinite(x)) continue;
        minimo = std::min(minimo, x);
        maximo = std::max(maximo, x);
        ++finitos;
    }
    // Returning before any assignment leaves saida untouched for an empty or all-non-finite
    // sample.
    if (finitos == 0) return false;

    if (classes < 1 || classes > 20) classes = 5;
    const auto k = static_cast<std::size_t>(classes);
    const double largura = (maximo - minimo) / classes;

    saida.largura = largura;
    saida.limitesInferiores.assign(k, 0.0);
    saida.contagens.assign(k, 0.0);
    saida.frequencias.assign(k, 0.0);
    for (std::size_t i = 0; i < k; ++i) saida.limitesInferiores[i] = minimo + static_cast<double>(i) * largura;

    for (double x : amostra) {
        if (!std::isfinite(x)) continue;
        std::size_t classe = 0;
        if (largura > 0) {
            // The quotient is at most `classes` (x == max), and never negative, so the cast is safe.
            const double posicao = std::floor((x - minimo) / largura);
            // With min 0, max 10 and 5 classes the width is 2: x = 3.9 lands in class 1, and x =
            // 10 gives 5, capped to class 4.
            classe = std::min(k - 1, static_cast<std::size_t>(std::max(0.0, posicao)));
        }
        saida.contagens[classe] += 1.0;
    }
    // Dividing by the finite count makes the frequencies sum to 1 even when non-finite values were
    // skipped.
    for (std::size_t i = 0; i < k; ++i) saida.frequencias[i] = saida.contagens[i] / static_cast<double>(finitos);
    return true;
}

QStringList RotulosClasses(const std::vector<double>& limitesInferiores, double largura)
{
    int decimais = 2;
    if (largura > 0 && std::isfinite(largura))
        decimais = std::clamp(static_cast<int>(std::ceil(-std::log10(largura) - 1e-9)) + 1, 0, 6);
    const LocaleNumber numeros;
    QStringList rotulos;
    for (double inicio : limitesInferiores) rotulos << numeros.format(inicio + largura / 2, decimais);
    return rotulos;
}

} // namespace kit
