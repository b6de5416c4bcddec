#pragma once

#include <string>
#include <vector>

// Zips whole package members into an archive held in memory (through EscritorZip), so that the file itself is written
// in one place (GravacaoSegura) that controls the temporary file, the flush and the rename.
class Empacotador {
public:
    // The content must stay alive until Gerar.
    void Adicionar(std::string nome, const std::string& conteudo);

    // The archive's bytes. Raises ErroPlanilha(EscritaFalhou) when libzip fails.
    std::string Gerar() const;

private:
    struct Membro {
        std::string nome;
        const std::string* conteudo;
    };
    std::vector<Membro> m_membros;
};
