/*
 * Maps file extensions to format codes. Extensions are compared in lower case. The map starts with
 * "xlsx", and RegistrarExtensao accepts only the xlsx code. PodeGravar and FormatoSaida also
 * recognise "pdf" and "xls" as output-only formats; "xls" counts only when the converter reports
 * that it is available.
 */
#include "plataforma/planilha/COpcoesMotor.h"

#include "plataforma/planilha/ConversorXls.h"

namespace {

// Lower-cases ASCII only. Bytes outside A–Z, including UTF-8 sequences, pass through unchanged, so
// the result never depends on the locale.
std::string Minusculas(std::string_view texto)
{
    std::string s(texto);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

COpcoesMotor::COpcoesMotor() { m_formatos["xlsx"] = FormatoXlsx; }

void COpcoesMotor::RegistrarExtensao(std::string_view extensao, int codigoFormato)
{
    // A leading dot is optional, so ".XLSX" and "xlsx" both register under "xlsx". Any dot or
    // slash left after that is refused.
    if (!extensao.empty() && extensao.front() == '.') extensao.remove_prefix(1);
    if (extensao.empty() || extensao.find_first_of("./") != std::string_view::npos)
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, "IOpcoesMotor",
                           "extensão inválida: \"" + std::string(extensao) + "\"");
    if (codigoFormato != FormatoXlsx)
        throw ErroPlanilha(StatusPlanilha::NaoSuportado, "IOpcoesMotor",
                           "formato " + std::to_string(codigoFormato) + " não suportado");
    m_formatos[Minusculas(extensao)] = codigoFormato;
}

int COpcoesMotor::FormatoDe(const std::string& caminho, const char* interface) const
{
    const auto barra = caminho.rfind('/');
    const auto ponto = caminho.rfind('.');
    // Only a dot after the last '/' starts an extension. In "dir.v2/arquivo" the dot comes before
    // the slash, so the path has no extension and falls through to NaoSuportado.
    if (ponto != std::string::npos && (barra == std::string::npos || ponto > barra)) {
        const auto formato = m_formatos.find(Minusculas(std::string_view(caminho).substr(ponto + 1)));
        if (formato != m_formatos.end()) return formato->second;
    }
    throw ErroPlanilha(StatusPlanilha::NaoSuportado, interface,
                       "extensão de arquivo não registrada: \"" + caminho + "\"");
}

bool COpcoesMotor::PodeGravar(std::string_view extensao) const
{
    if (!extensao.empty() && extensao.front() == '.') extensao.remove_prefix(1);
    const std::string e = Minusculas(extensao);
    if (e == "pdf") return true;
    if (e == "xls") return ConversorXlsDisponivel();
    return m_formatos.count(e) > 0;
}

int COpcoesMotor::FormatoSaida(const std::string& caminho, const char* interface) const
{
    const auto barra = caminho.rfind('/');
    const auto ponto = caminho.rfind('.');
    if (ponto != std::string::npos && (barra == std::string::npos || ponto > barra)) {
        const std::string e = Minusculas(std::string_view(caminho).substr(ponto + 1));
        if (e == "pdf") return FormatoPdf;
        if (e == "xls") {
            if (!ConversorXlsDisponivel())
                throw ErroPlanilha(StatusPlanilha::NaoSuportado, interface,
                                   "gravar em .xls exige o LibreOffice, que não está instalado");
            return FormatoXls;
        }
    }
    return FormatoDe(caminho, interface);
}
