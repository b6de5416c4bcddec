#pragma once

#include "plataforma/planilha/IMotorPlanilha.h"

#include <map>
#include <string>
#include <string_view>

// File extensions and the format each is read and written in. ".xlsx" is known from the start.
class COpcoesMotor final : public IOpcoesMotor {
public:
    static constexpr int FormatoXlsx = 4;

    COpcoesMotor();

    void RegistrarExtensao(std::string_view extensao, int codigoFormato) override;

    // The format of a path by its extension (case ignored); raises NaoSuportado for an unknown extension.
    int FormatoDe(const std::string& caminho, const char* interface) const;

private:
    std::map<std::string, int> m_formatos;
};
