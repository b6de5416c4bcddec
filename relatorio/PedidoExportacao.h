#pragma once

// One report export: picks the template of the mode, opens it into the output path, prepares the values the
// fillers share, fills the worksheets in memory and closes the workbook, which writes the output file (the engine
// writes it beside the target and renames it over, so a failed export leaves any old file as it was), then hands
// the finished file to whoever opens it. Any failure raises: the engine's ErroPlanilha, or ErroRelatorio with a
// message for the user; nothing is written then and the model is never written by an export.
//
// Modes: 0 Excel report and 1 PDF summary of the involutive study, 2 and 3 the same for the feasibility studies.

#include "relatorio/DadosPreparados.h"

#include "plataforma/planilha/IMotorPlanilha.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class CModeloEmpImob;
class CExecucaoModelo;
class CConstrutorSeries;
class CFontesInstantaneo;
struct SeriesFluxoCaixa;

// A report that cannot be made, said in Portuguese for the user.
class ErroRelatorio : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PedidoExportacao {
public:
    // `pastaModelos`: the folder of the report templates (the program's "form" folder).
    PedidoExportacao(IMotorPlanilha& motor, std::string pastaModelos);
    ~PedidoExportacao();
    PedidoExportacao(const PedidoExportacao&) = delete;
    PedidoExportacao& operator=(const PedidoExportacao&) = delete;

    // Called with the path of the finished file, once it is completely written.
    std::function<void(const std::string&)> abrirArquivo;
    // Called, before abrirArquivo, with what the written file could not keep of the one it replaced (its group),
    // in words for the user; not called when everything was kept.
    std::function<void(const std::string&)> avisar;

    // Writes the report of `modo` for the model (study kind as the document holds it). 0 when the file was
    // written; 1 for a mode outside 0-3, which writes nothing.
    int Exportar(CModeloEmpImob& modelo, int tipoEstudo, const std::string& saida, int modo);

    // The fillers; both return 0 once the file is written.
    int GerarPlanilha(int tipoEstudo);
    int GerarResumoPdf(int tipoEstudo);

    // The shared values; reads the model once into the series builder the fillers use afterwards.
    DadosPreparados PrepararDados(int tipoEstudo);
    // Land payments by month (4 columns) for the report: kind 1 pays the stored involutive land value (0.0 without
    // results); kinds 2 and 3 take the land value and its money part from the prepared feasibility record and pass
    // 0.0 as the land value. The run's land-fee values are not stored: an export changes nothing in the model.
    Eigen::MatrixXd PagamentosTerreno(const DadosPreparados& dados, int tipoEstudo) const;
    // The series builder over the model as PrepararDados read it.
    const CConstrutorSeries& Series() const;
    // The receipts, works schedule and expenses the cash flow of the prepared study adds up, built as its run builds
    // them (the results window shows the same ones): with the swaps of the prepared feasibility record, or for
    // kind 1 at the stored involutive land value (0.0 without results).
    SeriesFluxoCaixa SeriesDoFluxo(const DadosPreparados& dados, int tipoEstudo);

    // The template file of a mode ("" outside 0-3).
    static std::string ArquivoModelo(int modo);

    CModeloEmpImob* modelo = nullptr;
    std::string caminhoModelo; // template path
    std::string caminhoSaida;
    int etapas = 1;

private:
    // Opens the template into the output; a missing or damaged template (or one with fewer worksheets than the
    // report fills) raises ErroRelatorio naming it.
    std::shared_ptr<IPastaTrabalho> AbrirModelo(int planilhasNecessarias);
    // Writes the output and hands it over.
    void Concluir(IPastaTrabalho& pasta);
    // The Excel report's last worksheets: discount rate, cash flow, results, Monte Carlo and the cash-flow charts.
    void PreencherPlanilhasFinais(IPastaTrabalho& pasta, const DadosPreparados& dados, int tipoEstudo);

    IMotorPlanilha& m_motor;
    std::string m_pastaModelos;
    std::unique_ptr<CExecucaoModelo> m_execucao;
    std::unique_ptr<CFontesInstantaneo> m_fontes;
};
