#pragma once

// The Monte Carlo data a document keeps between its commands: the variables and samples the last scenario run read
// from the model. This one owner forgets them (new samples or definitions, a new deterministic result) and takes
// what a run read; its guard holds the model's scenario-results flag at 0 while a run is prepared and puts the old
// flag back when the command ends before the run's results are kept.

#include "modelo/registros/MCVariavel.h"

#include <Eigen/Core>

#include <vector>

class CModeloEmpImob;

class EstadoMonteCarlo {
public:
    const std::vector<MCVariavel>& Variaveis() const { return m_variaveis; }
    const Eigen::MatrixXd& Amostras() const { return m_amostras; }

    // What a run read from the model.
    void CarregarVariaveis(std::vector<MCVariavel> variaveis) { m_variaveis = std::move(variaveis); }
    void CarregarAmostras(Eigen::MatrixXd amostras) { m_amostras = std::move(amostras); }
    // Forgets the samples read, or the variables and the samples.
    void InvalidarAmostras() { m_amostras.resize(0, 0); }
    void Invalidar();
    // The samples' scenario results are no longer theirs: the samples read go, the model's flag drops to 0 and its
    // stored scenario results are cleared.
    void DescartarResultados(CModeloEmpImob& modelo);

    class GuardaResultado {
    public:
        // The samples are read without the old results' column: the flag reads 0 while the guard lives.
        explicit GuardaResultado(CModeloEmpImob& modelo);
        // The old flag comes back, unless Manter kept the run's.
        ~GuardaResultado();
        GuardaResultado(const GuardaResultado&) = delete;
        GuardaResultado& operator=(const GuardaResultado&) = delete;
        // The run's results are the model's: the flag is `indicador` from now on.
        void Manter(int indicador);

    private:
        CModeloEmpImob& m_modelo;
        int m_anterior;
        bool m_mantido = false;
    };

private:
    std::vector<MCVariavel> m_variaveis;
    Eigen::MatrixXd m_amostras;
};
