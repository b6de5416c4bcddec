#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The Monte Carlo generators of the editor library. One engine per run, seeded once, draws successively: reseeding
// per sample from the clock repeated values and made different variables draw the same numbers.
namespace geradores {

// Distribution codes as the model stores them.
inline constexpr int kDistNormal = 1;
inline constexpr int kDistLogNormal = 2;
inline constexpr int kDistTriangular = 3;
inline constexpr int kDistUniforme = 4;

// The kind of the last completed generation (not the distribution code order).
inline constexpr int kTipoNormal = 1;
inline constexpr int kTipoLogNormal = 2;
inline constexpr int kTipoUniforme = 3;
inline constexpr int kTipoTriangular = 4;

// A truncated sample redraws at most this many times per value before giving up with a message: limits carrying
// (almost) no probability must not hang the program.
inline constexpr long long kMaxTentativasPorValor = 1'000'000;

// The sample destination: a generator replaces the values only when it succeeds, so a refused or stopped call
// leaves what was there.
struct MCAmostra {
    std::vector<double> valores;
    int ultimoTipo = 0;
};

enum class Situacao {
    Gerado,
    Recusado,
    Interrompido
};

struct ResultadoGeracao {
    Situacao situacao = Situacao::Gerado;
    std::string mensagem; // in Portuguese, naming the variable; empty unless refused
    bool Ok() const { return situacao == Situacao::Gerado; }
};

// Called every few thousand draws (inside long truncated redraws too) with the values done so far; returning
// false stops the call. The UI pumps its events here.
using Continuar = std::function<bool(int feitos)>;

// One engine per run: the seed given (tests) or one from std::random_device.
std::mt19937 CriarMotor(std::optional<std::uint32_t> semente = std::nullopt);

// A uniform number strictly inside (0, 1), from two engine outputs (53 bits).
double UniformeAberto(std::mt19937& motor);

// The inverse CDF of the triangular distribution (a, m, b) at u.
double QuantilTriangular(double a, double m, double b, double u);

// Each generator writes n values into destino, or refuses with a message naming `nome` and leaves it untouched.
// Normal and LogNormal are truncated to [inferior, superior] when inferior < superior; LogNormal's mean and sd are
// those of the variable itself (moment matching).
ResultadoGeracao GerarNormal(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                             double media, double desvio, const std::string& nome, const Continuar& continuar = {});
ResultadoGeracao GerarLogNormal(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                                double media, double desvio, const std::string& nome, const Continuar& continuar = {});
ResultadoGeracao GerarUniforme(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                               const std::string& nome, const Continuar& continuar = {});
ResultadoGeracao GerarTriangular(std::mt19937& motor, int n, double inferior, double superior, MCAmostra& destino,
                                 double moda, const std::string& nome, const Continuar& continuar = {});

// One Monte Carlo variable as the model defines it (media is the mode for Triangular).
struct VariavelMC {
    std::string nome;
    int distribuicao = 0;
    double media = 0.0;
    double desvio = 0.0;
    double inferior = 0.0;
    double superior = 0.0;
};

// One variable by its distribution code, with the checks of each distribution.
ResultadoGeracao GerarVariavel(std::mt19937& motor, int n, const VariavelMC& variavel, MCAmostra& destino,
                               const Continuar& continuar = {});

// Called with (variable index, values done); returning false stops the run.
using ContinuarConjunto = std::function<bool(int variavel, int feitos)>;
using Sumidouro = std::function<void(int variavel, const std::vector<double>& amostra)>;

// All or nothing: every variable is generated first and the sink receives them, in order, only when all
// succeeded; a refusal or a stop leaves the sink uncalled, so the stored samples stay as they were.
ResultadoGeracao GerarVariaveis(std::mt19937& motor, int n, const std::vector<VariavelMC>& variaveis,
                                const Sumidouro& sumidouro, const ContinuarConjunto& continuar = {});

} // namespace geradores
