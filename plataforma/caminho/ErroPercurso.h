#pragma once

#include <stdexcept>
#include <string>

// Why the walk of a path stopped, for its caller to say in its own words.
class ErroPercurso : public std::runtime_error {
public:
    enum class Motivo {
        Sistema,          // a call failed: `erro` and `etapa` say which and how
        PastaInexistente, // the folder `onde` is not there
        LinkDeOutro,      // the link `onde` is another user's, in a shared folder
    };

    ErroPercurso(Motivo motivo, int erro, const char* etapa, std::string onde)
        : std::runtime_error(etapa), m_motivo(motivo), m_erro(erro), m_etapa(etapa), m_onde(std::move(onde))
    {
    }

    Motivo Qual() const { return m_motivo; }
    int Erro() const { return m_erro; }
    const char* Etapa() const { return m_etapa; }
    const std::string& Onde() const { return m_onde; }

private:
    Motivo m_motivo;
    int m_erro;
    const char* m_etapa;
    std::string m_onde;
};
