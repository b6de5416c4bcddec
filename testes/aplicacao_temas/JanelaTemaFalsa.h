#pragma once

// Records what applying a theme asks of the main window.

#include "aplicacao/fita/ITemaJanela.h"
#include "aplicacao/fita/Temas.h"

#include <QString>
#include <map>
#include <vector>

class JanelaTemaFalsa : public ITemaJanela {
public:
    void DefinirAparencia(const AparenciaTema& a) override
    {
        // Only the address is kept, so the AparenciaTema passed in must still exist when a test
        // reads aparencias.
        aparencias.push_back(&a);
        recursos.push_back(a.nomeRecurso);
    }
    void DefinirMenuClassico(bool c) override
    {
        menuClassico = c;
        ++menusMontados;
    }
    void DefinirImagemFundo(int f) override { fundo = f; }
    void DefinirVisibilidadeComando(int id, bool v) override { visiveis[id] = v; }
    void DefinirEstiloDicas(int e) override { estiloDicas = e; }
    void CarregarIcones(bool e) override
    {
        iconesEscuros = e;
        ++cargasIcones;
    }
    void AplicarCorEstado() override { ++coresEstado; }
    bool Criada() const override { return criada; }
    void RetematizarFilhas() override { ++retematizacoes; }

    std::vector<const AparenciaTema*> aparencias;
    std::vector<QString> recursos;
    bool menuClassico = false;
    int menusMontados = 0;
    // Starts at -1 so a test can tell that DefinirImagemFundo was never called.
    int fundo = -1;
    std::map<int, bool> visiveis;
    int estiloDicas = 0;
    bool iconesEscuros = false;
    int cargasIcones = 0;
    int coresEstado = 0;
    bool criada = false;
    int retematizacoes = 0;
};
