/*
 * Draws Monte Carlo samples for normal, log-normal, triangular and uniform variables. Each public
 * generator checks its parameters, returning a refusal whose message names the variable. It then
 * passes a drawing lambda to Gerar, which fills a local vector and moves it into the destination
 * only when every value was drawn. All randomness comes from one mt19937 passed by reference, so
 * results depend on the seed and on the order of calls. A caller-supplied continuation is
 * consulted every 4096 steps and can stop a run with Interrompido.
 */
#include "editor/geradores/GeradoresMC.h"

#include "editor/geradores/TextosGeradores.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace geradores {

namespace {

// How often a long call offers the caller a chance to stop (and the UI to pump its events).
constexpr int kPassosEntreConsultas = 4096;

// Replaces only the first "%1" with nome and the first "%2" with numero; a template without a
// marker is returned unchanged.
std::string Formatar(const char* modelo, const std::string& nome, long long numero = 0)
{
    std::string texto(modelo);
    const auto trocar = [&texto](const std::string& marca, const std::string& valor) {
        if (const auto pos = texto.find(marca); pos != std::string::npos) texto.replace(pos, marca.size(), valor);
    };
    trocar("%1", nome);
    trocar("%2", std::to_string(numero));
    return texto;
}

ResultadoGeracao Recusa(const char* modelo, const std::string& nome, long long numero = 0)
{
    return {Situacao::Recusado, Formatar(modelo, nome, numero)};
}

// NaN and both infinities fail; an empty list passes.
bool Finitos(std::initializer_list<double> valores)
{
    return std::all_of(valores.begin(), valores.end(), [](double v) { return std::isfinite(v); });
}

// Built once on first use; initialising a function-local static is thread-safe in C++11.
const boost::math::normal& NormalPadrao()
{
    static const boost::math::normal padrao(0.0, 1.0);
    return padrao;
}

// Inverse-transform sampling: the standard normal quantile of a uniform strictly inside (0, 1) is
// always finite.
double SortearNormalPadrao(std::mt19937& motor) { return boost::math::quantile(NormalPadrao(), UniformeAberto(motor)); }

// The probability of [zi, zs] under the standard normal, taken from whichever tail keeps its digits.
double MassaNormalPadrao(double zi, double zs)
{
    using boost::math::cdf;
    using boost::math::complement;
    // Subtracting CDFs cancels to zero far in the upper tail, and subtracting complements does the
    // same in the lower tail; the larger of the two keeps the digits. For zi = 10 and zs = 11,
    // both CDFs round to 1, giving 0, while the complements give about 7.6e-24 − 1.9e-28.
    const double pelaEsquerda = cdf(NormalPadrao(), zs) - cdf(NormalPadrao(), zi);
    const double pelaDireita = cdf(complement(NormalPadrao(), zi)) - cdf(complement(NormalPadrao(), zs));
    return std::max(pelaEsquerda, pelaDireita);
}

// Limits that Normal and LogNormal refuse: negative ones, or the lower above the upper.
std::optional<ResultadoGeracao> RecusaDosLimites(int n, double inferior, double superior, const std::string& nome)
{
    if (n <= 0) return Recusa(kMsgQuantidadeAmostra, nome);
    // Equal limits are allowed; the callers treat them as no truncation.
    if (inferior < 0.0 || superior < 0.0) return Recusa(kMsgLimiteNegativo, nome);
    if (inferior > superior) return Recusa(kMsgLimitesInvertidos, nome);
    return std::nullopt;
}

// Draws n values with `sortear`, redrawing those outside [inferior, superior] when `truncar`, a bounded number of
// times; the destination changes only when all n values were drawn.
template <typename Sorteio>
ResultadoGeracao Gerar(int n, bool truncar, double inferior, double superior, Sorteio&& sortear, int tipo,
                       MCAmostra& destino, const std::string& nome, const Continuar& continuar)
{
    std::vector<double> valores(static_cast<std::size_t>(n));
    int passos = 0;
    for (int k = 0; k < n; ++k) {
        double x = sortear();
        long long tentativas = 1;
        // The negated test also redraws NaN, which fails every comparison.
        while (truncar && !(x >= inferior && x <= superior)) {
            // The cap stops a hopeless redraw loop and reports the number of tries in the message.
            if (tentativas >= kMaxTentativasPorValor)
                return Recusa(kMsgLimitesSemProbabilidadeTentativas, nome, kMaxTentativasPorValor);
            // Redraws and accepted values share one step count, so a long run of rejections still
            // consults continuar; it receives the number of values already finished.
            if (++passos == kPassosEntreConsultas) {
                passos = 0;
                if (continuar && !continuar(k)) return {Situacao::Interrompido, {}};
            }
            x = sortear();
            ++tentativas;
        }
        valores[static_cast<std::size_t>(k)] = x;
        // After an accepted value, the count passed includes it (k + 1).
        if (++passos >= kPassosEntreConsultas) {
            passos = 0;
            if (continuar && !continuar(k + 1)) return {Situacao::Interrompido, {}};
        }
    }
    // Only this point touches the destination, so a refusal or an interruption leaves its old
    // values and type intact.
    destino.valores = std::move(valores);
    destino.ultimoTipo = tipo;
    // A default-constructed result signals success.
    return {};
}

} // namespace

std::mt19937 CriarMotor(std::optional<std::uint32_t> semente)
{
    // A given seed makes every draw reproducible; without one, std::random_device seeds the
    // engine.
    return std::mt19937(semente ? *semente : std::random_device{}());
}

double UniformeAberto(std::mt19937& motor)
{
    // 53 random bits and half a step: never 0, never 1, so the inverse CDFs stay finite.
    const std::uint64_t alto = motor() >> 5;
    const std::uint64_t baixo = motor() >> 6;
    // 27 high bits from one 32-bit draw and 26 from the next make an integer in [0, 2^53 − 1].
    const double inteiro = static_cast<double>((alto << 26) | baixo);
    // The results run from 0.5·2^-53 (about 5.6e-17) up to 1 − 0.5·2^-53, both exact in a double.
    return (inteiro + 0.5) * 0x1.0p-53;
}

double QuantilTriangular(double a, double m, double b, double u)
{
    // f is the CDF at the mode, and b must exceed a. For a = 0, m = 1, b = 4, f = 0.25: u = 0.1
    // gives 4·√0.025 ≈ 0.63, and u = 0.5 gives 4·(1 − √0.375) ≈ 1.55.
    const double f = (m - a) / (b - a);
    if (u < f) return a + (b - a) * std::sqrt(f * u);
    return a + (b - a) * (1.0 - std::sqrt((1.0 - u) * (1.0 - f)));
}

ResultadoGeracao GerarNormal(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                             double media, double desvio, const std::string& nome, const Continuar& continuar)
{
    if (!Finitos({media, desvio, inferior, superior})) return Recusa(kMsgParametroInvalido, nome);
    if (desvio <= 0.0) return Recusa(kMsgDesvioNaoPositivo, nome);
    if (auto recusa = RecusaDosLimites(n, inferior, superior, nome)) return *recusa;
    // Equal limits, such as both 0, mean an untruncated normal.
    const bool truncar = inferior < superior;
    // Limits with no probability are refused up front instead of spending every redraw attempt.
    if (truncar && MassaNormalPadrao((inferior - media) / desvio, (superior - media) / desvio) <= 0.0)
        return Recusa(kMsgLimitesSemProbabilidade, nome);
    // The lambda captures by reference, which holds because Gerar runs before this function
    // returns.
    return Gerar(
        n, truncar, inferior, superior, [&] { return media + desvio * SortearNormalPadrao(motor); }, kTipoNormal,
        destino, nome, continuar);
}

ResultadoGeracao GerarLogNormal(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                                double media, double desvio, const std::string& nome, const Continuar& continuar)
{
    if (!Finitos({media, desvio, inferior, superior})) return Recusa(kMsgParametroInvalido, nome);
    // The mean must be positive because its logarithm sets mu.
    if (media <= 0.0) return Recusa(kMsgMediaLogNormal, nome);
    if (desvio <= 0.0) return Recusa(kMsgDesvioNaoPositivo, nome);
    if (auto recusa = RecusaDosLimites(n, inferior, superior, nome)) return *recusa;
    // The underlying normal whose exponential has the variable's own mean and sd, whatever its units.
    const double razao = desvio / media;
    // With mean 100 and sd 20, razao is 0.2, sigma² = ln 1.04 ≈ 0.0392, sigma ≈ 0.198, and mu = ln
    // 100 − 0.0196 ≈ 4.586.
    const double sigma2 = std::log1p(razao * razao);
    // An enormous sd/mean ratio overflows razao² to infinity.
    if (!std::isfinite(sigma2)) return Recusa(kMsgParametroInvalido, nome);
    const double sigma = std::sqrt(sigma2);
    const double mu = std::log(media) - sigma2 / 2.0;
    const bool truncar = inferior < superior;
    if (truncar) {
        double massa = 0.0;
        // When razao² underflows to 0, every draw is exp(mu), which is about media, so the mass is
        // all or nothing.
        if (sigma == 0.0) {
            massa = (media >= inferior && media <= superior) ? 1.0 : 0.0;
        } else {
            // A lower limit of 0 maps to −∞ explicitly; superior is positive whenever truncation
            // applies.
            const double zi =
                inferior > 0.0 ? (std::log(inferior) - mu) / sigma : -std::numeric_limits<double>::infinity();
            massa = MassaNormalPadrao(zi, (std::log(superior) - mu) / sigma);
        }
        if (massa <= 0.0) return Recusa(kMsgLimitesSemProbabilidade, nome);
    }
    return Gerar(
        n, truncar, inferior, superior, [&] { return std::exp(mu + sigma * SortearNormalPadrao(motor)); },
        kTipoLogNormal, destino, nome, continuar);
}

ResultadoGeracao GerarUniforme(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                               const std::string& nome, const Continuar& continuar)
{
    if (!Finitos({inferior, superior})) return Recusa(kMsgParametroInvalido, nome);
    // Unlike the normal generators, the uniform needs strictly ordered limits.
    if (superior <= inferior) return Recusa(kMsgLimitesUniforme, nome);
    if (auto recusa = RecusaDosLimites(n, inferior, superior, nome)) return *recusa;
    const double amplitude = superior - inferior;
    return Gerar(
        n, false, inferior, superior, [&] { return inferior + UniformeAberto(motor) * amplitude; }, kTipoUniforme,
        destino, nome, continuar);
}

ResultadoGeracao GerarTriangular(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                                 double moda, const std::string& nome, const Continuar& continuar)
{
    // Only the mode and n are checked here; negative limits are not refused.
    if (!Finitos({moda, inferior, superior})) return Recusa(kMsgParametroInvalido, nome);
    if (!(moda > inferior && moda < superior)) return Recusa(kMsgMediaForaDosLimites, nome);
    if (n <= 0) return Recusa(kMsgQuantidadeAmostra, nome);
    return Gerar(
        n, false, inferior, superior,
        [&] { return QuantilTriangular(inferior, moda, superior, UniformeAberto(motor)); }, kTipoTriangular, destino,
        nome, continuar);
}

ResultadoGeracao GerarVariavel(std::mt19937& motor, int n, const VariavelMC& v, MCAmostra& destino,
                               const Continuar& continuar)
{
    // For a triangular variable, the media field serves as the mode.
    switch (v.distribuicao) {
    case kDistNormal:
        return GerarNormal(motor, n, v.inferior, v.superior, destino, v.media, v.desvio, v.nome, continuar);
    case kDistLogNormal:
        return GerarLogNormal(motor, n, v.inferior, v.superior, destino, v.media, v.desvio, v.nome, continuar);
    case kDistTriangular: return GerarTriangular(motor, n, v.inferior, v.superior, destino, v.media, v.nome, continuar);
    case kDistUniforme: return GerarUniforme(motor, n, v.inferior, v.superior, destino, v.nome, continuar);
    // An unknown distribution code is refused by name.
    default: return Recusa(kMsgSemDistribuicao, v.nome);
    }
}

ResultadoGeracao GerarVariaveis(std::mt19937& motor, int n, const std::vector<VariavelMC>& variaveis,
                                const Sumidouro& sumidouro, const ContinuarConjunto& continuar)
{
    // Every sample is kept until all variables succeed.
    std::vector<MCAmostra> amostras(variaveis.size());
    for (std::size_t i = 0; i < variaveis.size(); ++i) {
        const int indice = static_cast<int>(i);
        Continuar daVariavel;
        // The per-variable continuation forwards the variable's index along with its progress.
        if (continuar) daVariavel = [&continuar, indice](int feitos) { return continuar(indice, feitos); };
        auto resultado = GerarVariavel(motor, n, variaveis[i], amostras[i], daVariavel);
        // The first failure returns at once; the samples drawn so far are discarded, and the sink
        // is never called.
        if (!resultado.Ok()) return resultado;
        // Each finished variable is reported as n values done, giving one more chance to stop
        // between variables.
        if (continuar && !continuar(indice, n)) return {Situacao::Interrompido, {}};
    }
    // The sink receives the samples in variable order, and only after every variable succeeded.
    if (sumidouro)
        for (std::size_t i = 0; i < amostras.size(); ++i) sumidouro(static_cast<int>(i), amostras[i].valores);
    return {};
}

} // namespace geradores
