#pragma once
// What a kept series was built for: the swap matrix (by content: the feasibility solve rebuilds its swap matrix for
// every trial index), the netting flag and the scenario. A run rebuilds a kept series only when these change.

#include <Eigen/Dense>

struct ChaveSeries {
    bool valida = false;
    bool temPermutas = false;
    Eigen::MatrixXd permutas;
    int modo = 0;
    int cenario = -1;

    bool Igual(const Eigen::MatrixXd* p, int m, int c) const
    {
        if (!valida || m != modo || c != cenario || (p != nullptr) != temPermutas) return false;
        return p == nullptr || (p->rows() == permutas.rows() && p->cols() == permutas.cols() && *p == permutas);
    }
    void Definir(const Eigen::MatrixXd* p, int m, int c)
    {
        valida = true;
        modo = m;
        cenario = c;
        temPermutas = p != nullptr;
        if (p != nullptr)
            permutas = *p;
        else
            permutas.resize(0, 0);
    }
};
