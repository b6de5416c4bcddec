#pragma once

// What the model tests share: the real engine, a scratch folder, a recorder in place of the message boxes and an
// independent reading of a written file through openpyxl.

#include "modelo/CModeloEmpImob.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace apoio {

class InteracaoGravada : public IInteracaoUsuario {
public:
    void MostrarMensagem(std::string_view texto) override { mensagens.emplace_back(texto); }
    bool PerguntarSimNao(std::string_view texto) override
    {
        perguntas.emplace_back(texto);
        return respostaSim;
    }
    std::vector<std::string> mensagens;
    std::vector<std::string> perguntas;
    bool respostaSim = false;
};

inline IMotorPlanilha& Motor()
{
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    return *motor;
}

// What a test arranges around the saves of the workbooks of MotorComTroca.
struct ArranjoGravacao {
    // Reported by every save as what it could not keep of the file it replaced; none when empty.
    std::string aviso;
    // Run right after a save has written the path: another program putting its own file there.
    std::function<void(const std::string&)> depoisDeGravar;
    // When not empty, reading back what a save wrote fails with this reason.
    std::string falhaReleitura;
};

// A real workbook with the arrangement around its saves.
class PastaArranjada : public IPastaTrabalho {
public:
    PastaArranjada(std::shared_ptr<IPastaTrabalho> real, const ArranjoGravacao& arranjo)
        : m_real(std::move(real)), m_arranjo(arranjo)
    {
    }
    void DefinirConfiguracao(int valor) override { m_real->DefinirConfiguracao(valor); }
    void DefinirModo(int modo) override { m_real->DefinirModo(modo); }
    void DefinirOpcao(int opcao) override { m_real->DefinirOpcao(opcao); }
    void Concluir() override { m_real->Concluir(); }
    std::shared_ptr<IPlanilha> AdicionarPlanilha(std::string_view nome) override
    {
        return m_real->AdicionarPlanilha(nome);
    }
    int QtdPlanilhas() const override { return m_real->QtdPlanilhas(); }
    std::shared_ptr<IPlanilha> PlanilhaPorNome(std::string_view nome) override { return m_real->PlanilhaPorNome(nome); }
    std::shared_ptr<IPlanilha> PlanilhaPorIndice(int indice) override { return m_real->PlanilhaPorIndice(indice); }
    void Fechar() override { m_real->Fechar(); }
    void GravarComo(const std::string& caminho) override
    {
        m_real->GravarComo(caminho);
        if (m_arranjo.depoisDeGravar) m_arranjo.depoisDeGravar(caminho);
    }
    std::shared_ptr<IPastaTrabalho> ReabrirGravada() override
    {
        if (!m_arranjo.falhaReleitura.empty())
            throw ErroPlanilha(StatusPlanilha::FormatoInvalido, "IPastaTrabalho", m_arranjo.falhaReleitura);
        std::shared_ptr<IPastaTrabalho> relida = m_real->ReabrirGravada();
        return relida ? std::make_shared<PastaArranjada>(std::move(relida), m_arranjo) : nullptr;
    }
    bool Alterada() const override { return m_real->Alterada(); }
    std::string AvisoGravacao() const override
    {
        return m_arranjo.aviso.empty() ? m_real->AvisoGravacao() : m_arranjo.aviso;
    }

private:
    std::shared_ptr<IPastaTrabalho> m_real;
    const ArranjoGravacao& m_arranjo;
};

// The real engine, whose workbooks have the arrangement around their saves.
class MotorComTroca : public IMotorPlanilha, public ArranjoGravacao {
public:
    IOpcoesMotor& Opcoes() override { return Motor().Opcoes(); }
    std::shared_ptr<IPastaTrabalho> NovaPasta(const std::string& caminho) override
    {
        return std::make_shared<PastaArranjada>(Motor().NovaPasta(caminho), *this);
    }
    std::shared_ptr<IPastaTrabalho> AbrirPasta(const std::string& entrada, const std::string& saida) override
    {
        return std::make_shared<PastaArranjada>(Motor().AbrirPasta(entrada, saida), *this);
    }
};

class PastaTemporaria {
public:
    PastaTemporaria()
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "montivel_modelo_XXXXXX").string();
        m_caminho = mkdtemp(modelo.data());
    }
    ~PastaTemporaria() { std::filesystem::remove_all(m_caminho); }
    std::string Arquivo(const std::string& nome) const { return (m_caminho / nome).string(); }

private:
    std::filesystem::path m_caminho;
};

// A cell as openpyxl sees it.
struct CelulaLida {
    bool texto = false;
    double numero = 0;
    std::string conteudo;
};

struct PastaLida {
    std::vector<std::string> planilhas;
    std::map<std::tuple<std::string, int, int>, CelulaLida> celulas;

    const CelulaLida* Celula(const std::string& planilha, int linha, int coluna) const
    {
        auto it = celulas.find({planilha, linha, coluna});
        return it == celulas.end() ? nullptr : &it->second;
    }
    // A number cell's value; an empty cell reads 0 like the engine reads it.
    double Numero(const std::string& planilha, int linha, int coluna) const
    {
        const CelulaLida* c = Celula(planilha, linha, coluna);
        if (!c) return 0.0;
        EXPECT_FALSE(c->texto) << planilha << " (" << linha << "," << coluna << ") é texto";
        return c->numero;
    }
    std::string Texto(const std::string& planilha, int linha, int coluna) const
    {
        const CelulaLida* c = Celula(planilha, linha, coluna);
        return c ? c->conteudo : std::string();
    }
};

inline std::string Desescapar(const std::string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            r += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            r += s[i];
        }
    }
    return r;
}

inline PastaLida LerComOpenpyxl(const std::string& arquivo)
{
    PastaLida pasta;
    const std::string comando =
        std::string(MONTIVEL_PYTHON) + " " + MONTIVEL_TESTES_DADOS + "/modelo/dados/ler_celulas.py '" + arquivo + "'";
    FILE* p = popen(comando.c_str(), "r");
    if (!p) {
        ADD_FAILURE() << "não foi possível executar " << comando;
        return pasta;
    }
    std::string saida;
    char buf[65536];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) saida.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << "openpyxl falhou ao ler " << arquivo;
    std::istringstream linhas(saida);
    std::string linha;
    while (std::getline(linhas, linha)) {
        std::vector<std::string> campos;
        std::istringstream ss(linha);
        for (std::string campo; std::getline(ss, campo, '\t');) campos.push_back(campo);
        if (campos.empty()) continue;
        if (campos[0] == "PLANILHAS") {
            pasta.planilhas.assign(campos.begin() + 1, campos.end());
            continue;
        }
        if (campos.size() < 4) continue;
        CelulaLida c;
        c.texto = campos[3] == "s";
        c.conteudo = campos.size() > 4 ? Desescapar(campos[4]) : std::string();
        if (!c.texto) c.numero = std::stod(c.conteudo);
        pasta.celulas[{campos[0], std::stoi(campos[1]), std::stoi(campos[2])}] = c;
    }
    return pasta;
}

inline std::string ConteudoArquivo(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using PlanilhasCriadas = std::map<std::string, std::shared_ptr<IPlanilha>>;

// A workbook of the given sheets, filled by the caller, written to disk by the engine.
inline void CriarPasta(const std::string& caminho, const std::vector<std::string>& nomes,
                       const std::function<void(PlanilhasCriadas&)>& preencher)
{
    Motor().Opcoes().RegistrarExtensao("mvlx", 4);
    auto pasta = Motor().NovaPasta(caminho);
    PlanilhasCriadas planilhas;
    for (const std::string& n : nomes) planilhas[n] = pasta->AdicionarPlanilha(n);
    preencher(planilhas);
    pasta->Fechar();
}

inline constexpr const char* kVersaoProduto = "2.0.0-teste";

// A model with a new file and the given study kind and stage count, ready for a store.
inline std::unique_ptr<CModeloEmpImob> NovoModelo(InteracaoGravada& ui, const std::string& caminho, int tipoEstudo,
                                                  int etapas, IMotorPlanilha& motor = Motor())
{
    auto m = std::make_unique<CModeloEmpImob>(motor, ui, caminho, kVersaoProduto);
    {
        p_Propriedades propriedades = m->Propriedades();
        propriedades.TipoEstudo = tipoEstudo;
        propriedades.QtdEtapas = etapas;
        propriedades.CabecalhoAlterado = 1;
        m->DefinirPropriedades(std::move(propriedades));
    }
    EXPECT_EQ(m->NovoModelo(), 1);
    return m;
}

inline std::unique_ptr<CModeloEmpImob> Reabrir(InteracaoGravada& ui, const std::string& caminho)
{
    auto m = std::make_unique<CModeloEmpImob>(Motor(), ui, caminho, kVersaoProduto);
    EXPECT_EQ(m->AbrirModelo(), 1);
    return m;
}

} // namespace apoio
