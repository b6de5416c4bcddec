#pragma once

#include "plataforma/planilha/IMotorPlanilha.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// File extensions and the format each is read and written in. ".xlsx" is known from the start.
class COpcoesMotor final : public IOpcoesMotor {
public:
    static constexpr int FormatoXlsx = 4;
    // Output only: a workbook is never read from these.
    static constexpr int FormatoXls = 1;
    static constexpr int FormatoPdf = 57;

    COpcoesMotor();

    void RegistrarExtensao(std::string_view extensao, int codigoFormato) override;

    bool PodeGravar(std::string_view extensao) const override;

    void DefinirEspera(std::function<void()> aoEsperar) override { *m_espera = std::move(aoEsperar); }
    // What DefinirEspera set, shared with the workbooks: one set later reaches a workbook opened before.
    std::shared_ptr<const std::function<void()>> Espera() const { return m_espera; }

    // The format of a path by its extension (case ignored); raises NaoSuportado for an unknown extension.
    int FormatoDe(const std::string& caminho, const char* interface) const;
    // The format a workbook is written in to that path: the readable ones, ".pdf", and ".xls" where LibreOffice
    // can convert to it. Raises NaoSuportado otherwise, before anything is filled.
    int FormatoSaida(const std::string& caminho, const char* interface) const;

private:
    std::map<std::string, int> m_formatos;
    std::shared_ptr<std::function<void()>> m_espera = std::make_shared<std::function<void()>>();
};
