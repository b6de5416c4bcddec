/*
 * Tests the wide-text type TextoLargo, the UTF-8 helpers and the index-checked array Arranjo.
 * TextoLargo keeps a null state apart from an empty string. UTF-8 text survives a round trip
 * through it, and invalid bytes become U+FFFD.
 */
#include "plataforma/texto/Arranjo.h"
#include "plataforma/texto/TextoLargo.h"

#include <gtest/gtest.h>

TEST(TextoLargo, NuloDifereDeVazio)
{
    TextoLargo nulo;
    TextoLargo vazio(L"");
    EXPECT_TRUE(nulo.Nulo());
    EXPECT_FALSE(vazio.Nulo());
    EXPECT_TRUE(nulo.Vazio());
    EXPECT_TRUE(vazio.Vazio());
    // Both texts report Vazio, but comparison still tells the null one from the empty one.
    EXPECT_NE(nulo, vazio);
    // A null pointer gives a null text, equal to a default-constructed one.
    EXPECT_EQ(TextoLargo(static_cast<const wchar_t*>(nullptr)), nulo);
}

TEST(TextoLargo, Utf8IdaEVolta)
{
    // The last case holds a character outside the Basic Multilingual Plane, which takes four UTF-8
    // bytes.
    const std::string casos[] = {"", "Apartamento 2 dormitórios", "R$/m² — ação", "\xF0\x9F\x8F\xA0 casa"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c);
        EXPECT_EQ(TextoLargo::DeUtf8(c).Utf8(), c);
    }
}

TEST(TextoLargo, Utf8InvalidoViraSubstituto)
{
    // Truncated sequence, stray continuation byte, overlong encoding and a UTF-16 surrogate.
    EXPECT_EQ(Utf8ParaLargo("a\xC3"), std::wstring(L"a\xFFFD"));
    EXPECT_EQ(Utf8ParaLargo("\x80z"), std::wstring(L"\xFFFDz"));
    // Only the first character is checked for the overlong and surrogate inputs.
    EXPECT_EQ(Utf8ParaLargo("\xC0\xAF").front(), L'\xFFFD');
    EXPECT_EQ(Utf8ParaLargo("\xED\xA0\x80").front(), L'\xFFFD');
}

// Each byte that is not part of valid UTF-8 becomes one U+FFFD; valid text passes as it is.
TEST(TextoLargo, Utf8ValidoTrocaSoOsBytesInvalidos)
{
    // Worked cases: the overlong C0 AF gives two U+FFFD and the encoded surrogate ED A0 80 gives
    // three. The embedded NUL survives because its string is built with an explicit length.
    const struct {
        const char* nome;
        std::string entrada;
        std::string saida;
    } casos[] = {
        {"válido", "ação \xF0\x9F\x98\x80", "ação \xF0\x9F\x98\x80"},
        {"byte solto",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"sequência cortada no fim", "a\xC3", "a\xEF\xBF\xBD"},
        {"forma longa demais", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate codificado", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"nulo no meio", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Utf8Valido(caso.entrada), caso.saida);
    }
}

TEST(Arranjo, ContaElementosEChecaIndices)
{
    Arranjo<double> a(3);
    a[2] = 7.5;
    EXPECT_EQ(a.Tamanho(), 3u);
    EXPECT_EQ(a[2], 7.5);
    // With size 3, index 3 is one past the end and throws.
    EXPECT_THROW(a[3], std::out_of_range);
    // The default-constructed element stays null inside the array.
    Arranjo<TextoLargo> nomes(std::vector<TextoLargo>{L"Etapa 1", TextoLargo()});
    EXPECT_TRUE(nomes[1].Nulo());
}
