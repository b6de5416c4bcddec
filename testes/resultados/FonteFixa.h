#pragma once

// A result source over fixture matrices: what a sheet is built from without a model file. Any series may be given
// any shape, or made to throw, to see what a sheet does with it.

#include "resultados/IFonteResultados.h"

#include <map>
#include <stdexcept>

class FonteFixa : public IFonteResultados {
public:
    int tipoEstudo = 1;
    int etapas = 1;
    double dataEstudo = 45231; // 1 November 2023
    InstantaneoModelo entradas;
    ResultadoInvolutivo involutivo;
    ResultadoViabilidade viabilidade;
    Eigen::MatrixXd fluxo;
    Eigen::MatrixXd financiamento;
    Eigen::VectorXd vpl;
    std::map<SerieResultado, Eigen::MatrixXd> series;
    bool falharSeries = false;
    std::vector<std::wstring> nomesCUB;
    DadosMonteCarlo monteCarlo;

    int TipoEstudo() const override { return tipoEstudo; }
    int QtdEtapas() const override { return etapas; }
    double DataEstudo() const override { return dataEstudo; }
    const InstantaneoModelo& Entradas() const override { return entradas; }
    const ResultadoInvolutivo& Involutivo() const override { return involutivo; }
    const ResultadoViabilidade& Viabilidade() const override { return viabilidade; }
    const Eigen::MatrixXd& FluxoCaixa() const override { return fluxo; }
    const Eigen::MatrixXd& Financiamento() const override { return financiamento; }
    const Eigen::VectorXd& VPL() const override { return vpl; }
    Eigen::MatrixXd Serie(SerieResultado serie) const override
    {
        if (falharSeries) throw std::runtime_error("série indisponível");
        const auto achada = series.find(serie);
        return achada == series.end() ? Eigen::MatrixXd() : achada->second;
    }
    std::vector<std::wstring> NomesCUBEtapas() const override
    {
        if (falharSeries) throw std::runtime_error("CUB indisponível");
        return nomesCUB;
    }
    DadosMonteCarlo MonteCarlo() const override
    {
        if (falharSeries) throw std::runtime_error("Monte Carlo indisponível");
        return monteCarlo;
    }

    // A cash flow of `meses` months: sales revenue 100 per month but month 1 (an exact zero), other columns j.
    static Eigen::MatrixXd FluxoExemplo(int meses)
    {
        Eigen::MatrixXd f(meses, 27);
        for (int c = 0; c < 27; ++c) f.col(c).setConstant(c);
        f.col(0).setConstant(100.0);
        if (meses > 1) f(1, 0) = 0.0;
        return f;
    }
};
