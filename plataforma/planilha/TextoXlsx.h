#pragma once

// How values are spelled inside the package: texts (XML escaping plus the _xHHHH_ escape that spreadsheet
// programs use for characters XML 1.0 cannot carry), numbers (shortest exact round trip, never the C locale) and
// A1 cell references. The writer and the reader both go through here, so the two spellings cannot drift apart.

#include <cstdint>
#include <string>
#include <string_view>

namespace TextoXlsx {

// Length of the valid UTF-8 sequence at texto[i] and its code point; 0 when the bytes there are not valid UTF-8
// (overlong forms, encoded surrogates and values past U+10FFFF included).
std::size_t SequenciaUtf8(std::string_view texto, std::size_t i, char32_t& ponto);

// Appends text as element content. Forbidden characters (C0 controls but tab and line feed, carriage return,
// U+FFFE/U+FFFF) become _xHHHH_; a byte that is not valid UTF-8 becomes _xDCHH_ (a lone low surrogate, as
// Python's surrogateescape does), so any byte string survives; a literal "_x" followed by four hex digits gets
// its underscore escaped as _x005F_.
void AcrescentarConteudo(std::string& saida, std::string_view texto);

// Appends text as an attribute value (between double quotes).
void AcrescentarAtributo(std::string& saida, std::string_view texto);

// True when the UTF-8 text has more than `limite` characters (counted only as far as needed to tell).
bool PassaDoLimite(std::string_view texto, std::size_t limite);
// Why a cell is refused, for the messages of the reader and of the sheets: "planilha "Dados", célula B3: o texto
// passa de 32.767 caracteres, o máximo de uma célula".
std::string MotivoCelula(std::string_view planilha, std::uint32_t linha, std::uint32_t coluna, std::string_view motivo);
std::string MotivoTextoLongo(std::string_view planilha, std::uint32_t linha, std::uint32_t coluna);
std::string MotivoFormulaLonga(std::string_view planilha, std::uint32_t linha, std::uint32_t coluna);

// Undoes the _xHHHH_ escapes of AcrescentarConteudo on text the XML parser already unescaped.
std::string DecodificarConteudo(std::string_view texto);

// True when the text needs xml:space="preserve" to keep its leading or trailing white space.
bool PrecisaPreservarEspacos(std::string_view texto);

// A double's shortest text that reads back to the same bits ("5", "0.1", "-0", "1e+300"); for finite values.
// buffer must hold at least TamanhoNumero chars; returns the text inside it.
inline constexpr int TamanhoNumero = 32;
std::string_view FormatarNumero(char* buffer, double valor);

// An unsigned integer in decimal. buffer must hold at least TamanhoNumero chars.
std::string_view FormatarInteiro(char* buffer, std::uint64_t valor);

// The text without the XML white space around it.
std::string_view Aparar(std::string_view texto);

// Reads an xsd:double text (surrounding white space and a leading '+' allowed). False when it is not a number.
bool LerNumero(std::string_view texto, double& valor);

// "B3" for row 3, column 2. buffer must hold at least TamanhoReferencia chars.
inline constexpr int TamanhoReferencia = 16;
std::string_view FormatarReferencia(char* buffer, std::uint32_t linha, std::uint32_t coluna);
std::string_view FormatarColuna(char* buffer, std::uint32_t coluna);

// Reads a cell reference such as "AB12" inside the sheet limits. False on anything else.
bool LerReferencia(std::string_view texto, std::uint32_t& linha, std::uint32_t& coluna);

// Reads a positive decimal integer (a row number) up to limite. False on anything else.
bool LerInteiroPositivo(std::string_view texto, std::uint32_t limite, std::uint32_t& valor);

// Error cells. NaN is written as #NUM!; an infinity as #DIV/0! with the formula 1/0 or -1/0 beside it, which
// other programs show as the same error and which keeps the sign for us. Any other error code reads as NaN.
std::string_view CodigoErro(double valor);
std::string_view FormulaErro(double valor); // "" when the error carries no formula
double ValorErro(std::string_view codigo, std::string_view formula);

} // namespace TextoXlsx
