#include "plataforma/planilha/ErroPlanilha.h"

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
    return "erro do sistema " + std::to_string(erro) + " (" + std::strerror(erro) + ")";
}

namespace {
std::string MontarMensagem(StatusPlanilha status, const std::string& interface, const std::string& detalhe)
{
    std::string mensagem = interface.empty() ? std::string("motor de planilhas") : interface;
    mensagem += " (";
    mensagem += NomeStatusPlanilha(status);
    mensagem += ")";
    if (!detalhe.empty()) {
        mensagem += ": ";
        mensagem += detalhe;
    }
    return mensagem;
}
} // namespace

ErroPlanilha::ErroPlanilha(StatusPlanilha status, std::string interface, const std::string& detalhe)
    : std::runtime_error(MontarMensagem(status, interface, detalhe)), m_status(status),
      m_interface(std::move(interface)), m_detalhe(detalhe)
{
}
