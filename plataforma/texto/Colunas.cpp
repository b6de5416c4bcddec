#include "plataforma/texto/Colunas.h"

#include <climits>

std::string NumeroParaColuna(int coluna)
{
    std::string letras;
    // Bijective base 26: there is no zero digit, so one is taken off before each division.
    for (long long n = coluna; n > 0; n = (n - 1) / 26)
        letras.insert(letras.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letras;
}

int ColunaParaNumero(std::string_view letras)
{
    if (letras.empty()) return 0;
    long long n = 0;
    for (char c : letras) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return 0;
        n = n * 26 + (c - 'A' + 1);
        if (n > INT_MAX) return 0;
    }
    return static_cast<int>(n);
}
