#include "plataforma/planilha/ErroPlanilha.h"

#include "plataforma/texto/TextoLargo.h"

#include <cerrno>
#include <cstring>

const char* NomeStatusPlanilha(StatusPlanilha status)
{
    switch (status) {
    case StatusPlanilha::Ok: return "Ok";
    case StatusPlanilha::PonteiroInvalido: return "PonteiroInvalido";
    case StatusPlanilha::ArgumentoInvalido: return "ArgumentoInvalido";
    case StatusPlanilha::NaoEncontrado: return "NaoEncontrado";
    case StatusPlanilha::ArquivoInacessivel: return "ArquivoInacessivel";
    case StatusPlanilha::FormatoInvalido: return "FormatoInvalido";
    case StatusPlanilha::EscritaFalhou: return "EscritaFalhou";
    case StatusPlanilha::AcessoNegado: return "AcessoNegado";
    case StatusPlanilha::NaoSuportado: return "NaoSuportado";
    }
    return "Desconhecido";
}

std::string TextoErroSistema(int erro)
{
    switch (erro) {
    case EACCES:
    case EPERM: return "acesso negado";
    case EROFS: return "o disco é somente de leitura";
    case ENOSPC: return "não há espaço no disco";
    case EDQUOT: return "a cota de disco do usuário acabou";
    case ENOENT: return "o arquivo ou a pasta não existe";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EISDIR: return "é uma pasta, não um arquivo";
    case ENAMETOOLONG: return "o nome é longo demais";
    case ELOOP: return "links simbólicos demais no caminho";
    case EEXIST: return "o arquivo já existe";
    case EXDEV: return "o destino está em outro disco";
    case EIO: return "erro de leitura ou gravação no disco";
    case EBUSY:
    case ETXTBSY: return "o arquivo está em uso";
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case ENOMEM: return "memória insuficiente";
    default: break;
    }
    // The C library's own description is English: the number is what a support call needs.
    return "erro do sistema " + std::to_string(erro);
}

namespace {
// What a generic handler shows is what the user reads: the reason alone, in Portuguese. The status and the
// interface travel beside it, for the callers that decide by them.
std::string MontarMensagem(StatusPlanilha status, const std::string& detalhe)
{
    if (!detalhe.empty()) return detalhe;
    switch (status) {
    case StatusPlanilha::Ok: return "sem erro";
    case StatusPlanilha::PonteiroInvalido: return "o objeto da pasta de trabalho já foi fechado";
    case StatusPlanilha::ArgumentoInvalido: return "argumento inválido";
    case StatusPlanilha::NaoEncontrado: return "planilha não encontrada";
    case StatusPlanilha::ArquivoInacessivel: return "o arquivo não pode ser aberto";
    case StatusPlanilha::FormatoInvalido: return "o arquivo não é uma pasta de trabalho válida";
    case StatusPlanilha::EscritaFalhou: return "a gravação falhou";
    case StatusPlanilha::AcessoNegado: return "acesso negado";
    case StatusPlanilha::NaoSuportado: return "operação não suportada";
    }
    return "erro do motor de planilhas";
}
} // namespace

// A reason may quote a name taken from inside a file (a sheet, a part) or a path, in whatever bytes they hold; the
// message boxes and the model's messages take UTF-8, so the reason is made valid here, once for every failure.
ErroPlanilha::ErroPlanilha(StatusPlanilha status, std::string interface, const std::string& detalhe)
    : std::runtime_error(MontarMensagem(status, Utf8Valido(detalhe))), m_status(status),
      m_interface(std::move(interface)), m_detalhe(Utf8Valido(detalhe))
{
}
