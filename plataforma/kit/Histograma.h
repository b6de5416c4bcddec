#pragma once

#include <QStringList>

#include <span>
#include <vector>

namespace kit {

// Equal-width classes of a sample, shared by the Monte Carlo preview and the result sheets' histograms.
struct ClassesHistograma {
    std::vector<double> limitesInferiores; // min + i * width
    std::vector<double> contagens;         // values in each class
    std::vector<double> frequencias;       // contagens / values counted (fractions of 1)
    double largura = 0;                    // of each class ((max - min) / classes)
};

// Fills `saida` with `classes` classes (a count outside 1..20 becomes 5) between the sample's minimum and maximum.
// Each finite value is counted exactly once, in class min(classes - 1, floor((x - min) / width)), so the maximum
// falls in the last class; a constant sample puts every value in the first class. Non-finite values are not
// counted. A sample without finite values leaves `saida` as it was and returns false.
bool CalcularHistograma(int classes, std::span<const double> amostra, ClassesHistograma& saida);

// How a chart's axis names the classes: each by its centre, in the sample's own unit, in the user's number format,
// with as many decimals as tell neighbouring classes apart (at most six).
QStringList RotulosClasses(const std::vector<double>& limitesInferiores, double largura);

} // namespace kit
