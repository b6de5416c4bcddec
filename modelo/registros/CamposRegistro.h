#pragma once

// The numeric fields of a plain record with the kind each may hold (modelo/registros/LimitesCampos.h), stated once
// beside the record: the dialogs that edit the record, the list tables that show it and the check before a
// calculation all read the same row, so a kind cannot drift between them and a new field is one row. The
// development data has its own cell map (CamposPropriedades.h), which also says where each field is stored.
//
// Each record's header declares its table as a specialisation of CamposRegistro<R>() and its .cpp defines it.

#include "modelo/registros/LimitesCampos.h"

#include <span>

template <typename R>
struct CampoRegistro {
    double R::*real = nullptr; // one of the two members is set
    int R::*inteiro = nullptr;
    const DominioCampo* dominio = nullptr;
    // The field as messages name it (UTF-8): the caption it is shown under, told apart where two fields share one
    // ("COFINS (SPE)", "COFINS (faturamento)"); a list's column title.
    const char* rotulo = nullptr;

    double Valor(const R& registro) const { return real ? registro.*real : double(registro.*inteiro); }
};

template <typename R>
constexpr CampoRegistro<R> CampoRegistroReal(double R::*membro, const DominioCampo& dominio, const char* rotulo)
{
    return {membro, nullptr, &dominio, rotulo};
}
template <typename R>
constexpr CampoRegistro<R> CampoRegistroInteiro(int R::*membro, const DominioCampo& dominio, const char* rotulo)
{
    return {nullptr, membro, &dominio, rotulo};
}

template <typename R>
std::span<const CampoRegistro<R>> CamposRegistro();

// The row of the record's table that describes `membro`; null when the table has none.
template <typename R>
const CampoRegistro<R>* CampoDoMembro(double R::*membro)
{
    for (const CampoRegistro<R>& c : CamposRegistro<R>())
        if (c.real == membro) return &c;
    return nullptr;
}
template <typename R>
const CampoRegistro<R>* CampoDoMembro(int R::*membro)
{
    for (const CampoRegistro<R>& c : CamposRegistro<R>())
        if (c.inteiro == membro) return &c;
    return nullptr;
}
// The row of the record's table whose member lies at `endereco` inside `registro`; null when none does.
template <typename R>
const CampoRegistro<R>* CampoNoEndereco(const R& registro, const void* endereco)
{
    for (const CampoRegistro<R>& c : CamposRegistro<R>())
        if ((c.real ? static_cast<const void*>(&(registro.*c.real)) : &(registro.*c.inteiro)) == endereco) return &c;
    return nullptr;
}
