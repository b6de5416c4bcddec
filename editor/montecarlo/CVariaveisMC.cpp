/*
 * Keeps a Monte Carlo variable list and raises its changed flag only when a setter actually alters
 * a stored value. Every setter reaches its entry through Editar, which goes through vector::at and
 * so throws std::out_of_range on a bad index. DeOpcoes copies the caller's parallel columns into
 * fresh entries. QtdMantidas, PrimeiraSemNome and Mantidas skip entries marked removed, so an
 * index into the full list keeps naming the same variable after a deletion.
 */
#include "editor/montecarlo/CVariaveisMC.h"

// The flags come in the order mean, deviation, lower, upper: a triangular distribution uses the
// mean and both bounds but no deviation, a uniform one only the bounds, and any other code uses
// none.
CamposDistribuicaoMC CamposDaDistribuicao(int distribuicao)
{
    switch (distribuicao) {
    case DistribuicaoMC::Normal:
    case DistribuicaoMC::LogNormal: return {true, true, true, true};
    case DistribuicaoMC::Triangular: return {true, false, true, true};
    case DistribuicaoMC::Uniforme: return {false, false, true, true};
    default: return {};
    }
}

CVariaveisMC CVariaveisMC::DeOpcoes(const MCOpcoesIn* o)
{
    CVariaveisMC lista;
    // Otherwise every column is read for Quantidade entries, so each array must hold at least that
    // many.
    if (!o || o->Quantidade < 1) return lista;
    for (std::size_t i = 0; i < static_cast<std::size_t>(o->Quantidade); ++i) {
        MCVariavel v;
        v.Distribuicao = o->Distribuicao[i];
        v.Etapa = o->Etapa[i];
        v.Origem = o->Origem[i];
        v.Item = o->Item[i];
        v.EscolhaValor = o->EscolhaValor[i];
        v.Media = o->Media[i];
        v.DesvioPadrao = o->DesvioPadrao[i];
        v.LimiteInferior = o->LimiteInferior[i];
        v.LimiteSuperior = o->LimiteSuperior[i];
        v.Nome = o->Nome[i];
        v.Rotulo = o->Rotulo[i];
        v.ValorModelo = o->ValorModelo[i];
        v.Descricao = o->Descricao[i];
        lista.m_variaveis.push_back(std::move(v));
    }
    return lista;
}

int CVariaveisMC::Adicionar(const TextoLargo& nome, const TextoLargo& descricao, bool edicao)
{
    MCVariavel v;
    v.Nome = nome;
    v.Descricao = descricao;
    m_variaveis.push_back(std::move(v));
    if (edicao) m_alterada = true;
    return Quantidade() - 1;
}

void CVariaveisMC::Renomear(int i, const TextoLargo& nome)
{
    MCVariavel& v = Editar(i);
    // The same text with a different null state still counts as a rename.
    if (v.Nome.Texto() == nome.Texto() && v.Nome.Nulo() == nome.Nulo()) return;
    v.Nome = nome;
    m_alterada = true;
}

void CVariaveisMC::Remover(int i)
{
    MCVariavel& v = Editar(i);
    // Removing an entry twice leaves the flag as it was.
    if (v.Removida) return;
    v.Removida = 1;
    m_alterada = true;
}

void CVariaveisMC::DefinirDistribuicao(int i, int distribuicao)
{
    MCVariavel& v = Editar(i);
    if (v.Distribuicao == distribuicao) return;
    v.Distribuicao = distribuicao;
    m_alterada = true;
}

void CVariaveisMC::DefinirParametro(int i, Parametro p, double valor)
{
    MCVariavel& v = Editar(i);
    // Any Parametro after the first three selects the upper bound.
    double* campo = p == Parametro::Media      ? &v.Media
                    : p == Parametro::Desvio   ? &v.DesvioPadrao
                    : p == Parametro::Inferior ? &v.LimiteInferior
                                               : &v.LimiteSuperior;
    // Exact comparison: writing back the stored value leaves the flag down, while NaN never
    // compares equal and so always raises it.
    if (*campo == valor) return;
    *campo = valor;
    m_alterada = true;
}

int CVariaveisMC::QtdMantidas() const
{
    int n = 0;
    for (const MCVariavel& v : m_variaveis) n += v.Removida == 0;
    return n;
}

int CVariaveisMC::PrimeiraSemNome() const
{
    // The index is into the full list, e.g. with entry 0 removed and unnamed and entry 1 kept and
    // unnamed, the result is 1.
    for (int i = 0; i < Quantidade(); ++i)
        if (m_variaveis[static_cast<std::size_t>(i)].Removida == 0 &&
            m_variaveis[static_cast<std::size_t>(i)].Nome.Vazio())
            return i;
    return -1;
}

std::vector<MCVariavel> CVariaveisMC::Mantidas() const
{
    std::vector<MCVariavel> mantidas;
    for (const MCVariavel& v : m_variaveis)
        if (v.Removida == 0) mantidas.push_back(v);
    return mantidas;
}
