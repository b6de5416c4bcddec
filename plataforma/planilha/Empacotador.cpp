/*
 * Holds names with pointers to caller-owned contents and, on Gerar, zips them in the order added.
 */
#include "plataforma/planilha/Empacotador.h"

#include "plataforma/planilha/EscritorZip.h"

void Empacotador::Adicionar(std::string nome, const std::string& conteudo)
{
    m_membros.push_back({std::move(nome), &conteudo});
}

std::string Empacotador::Gerar() const
{
    EscritorZip zip;
    for (const Membro& membro : m_membros) zip.Membro(membro.nome, *membro.conteudo);
    return zip.Concluir();
}
