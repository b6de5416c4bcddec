#include "plataforma/planilha/ErroPlanilha.h"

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
    case StatusPlanilha::NaoSuportado: return "NaoSuportado";
    }
    return "Desconhecido";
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
      m_interface(std::move(interface))
{
}
