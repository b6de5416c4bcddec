#pragma once

#include "plataforma/planilha/ContextoPasta.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/planilha/PacoteModelo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CPlanilha;
class SistemaArquivos;
struct ConteudoPasta;

// A workbook in memory, bound to the path Fechar writes. Nothing touches the disk before Fechar. Each worksheet
// owns its cells, so a caller's worksheet handle stays usable after the workbook handle is dropped (as a
// reference-counted sheet keeps its workbook alive); only Fechar ends the worksheets.
//
// A workbook read from a file keeps the whole package it came from (formats, widths, heights, merges, defined
// names, page setup, drawings and parts the engine does not know) and writes it back with its changes.
class CPastaTrabalho final : public IPastaTrabalho {
public:
    // formato: how Fechar writes the output (COpcoesMotor's codes).
    CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema, int formato);
    CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema, int formato, ConteudoPasta conteudo);
    ~CPastaTrabalho() override;
    CPastaTrabalho(const CPastaTrabalho&) = delete;
    CPastaTrabalho& operator=(const CPastaTrabalho&) = delete;

    void DefinirConfiguracao(int valor) override;
    void DefinirModo(int modo) override;
    void DefinirOpcao(int opcao) override;
    void Concluir() override;
    std::shared_ptr<IPlanilha> AdicionarPlanilha(std::string_view nome) override;
    int QtdPlanilhas() const override;
    std::shared_ptr<IPlanilha> PlanilhaPorNome(std::string_view nome) override;
    std::shared_ptr<IPlanilha> PlanilhaPorIndice(int indice) override;
    // On failure the workbook stays open with its cells, so the caller may retry or give up; the old file is
    // left as it was.
    void Fechar() override;
    void GravarComo(const std::string& caminho) override;
    std::shared_ptr<IPastaTrabalho> ReabrirGravada() override;
    bool Alterada() const override { return m_contexto->alterada; }
    std::string AvisoGravacao() const override { return m_aviso; }

    int Configuracao() const { return m_configuracao; }
    // Called while an external converter writes the output (COpcoesMotor::Espera).
    void DefinirEspera(std::shared_ptr<const std::function<void()>> aoEsperar) { m_espera = std::move(aoEsperar); }

private:
    void Verificar() const;
    // The whole workbook in its output format.
    std::string GerarSaida() const;
    void SoltarGravado();

    std::string m_saida;
    std::shared_ptr<SistemaArquivos> m_sistema;
    int m_formato;
    std::shared_ptr<ContextoPasta> m_contexto;
    std::optional<PacoteModelo> m_pacote;
    std::vector<std::shared_ptr<CPlanilha>> m_planilhas;
    int m_configuracao = 0;
    bool m_fechada = false;
    std::string m_aviso;
    int m_gravado = -1; // the file the last GravarComo wrote, open for ReabrirGravada
    std::shared_ptr<const std::function<void()>> m_espera;
};
