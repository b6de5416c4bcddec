#include "modelo/CModeloEmpImob.h"

#include "plataforma/planilha/ErroPlanilha.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr const char* kNomeInfo = "Info";
constexpr const char* kNomeDados = "MVL_DATA";
constexpr const char* kNomeMC = "MVL_DATA_MC";
constexpr const char* kNomeResultados = "MVL_DATA_RESULTADOS";
constexpr const char* kExtensao = "mvlx";
constexpr int kFormatoXlsx = 4;

// Column 1 rows of the identification texts, in TextoModelo slot order.
constexpr std::array<int, kQtdTextosModelo> kLinhasTextos = {14, 15, 13, 1, 2, 3, 7, 4, 5, 6};

// Calculated state in "MVL_DATA" column 1.
constexpr int kLinhaCalculado = 20;
constexpr int kLinhaValorB = 21;
constexpr int kLinhaValorA = 22;

[[noreturn]] void PonteiroInvalido(const char* planilha)
{
    throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, "IPlanilha", std::string("planilha não aberta: ") + planilha);
}

} // namespace

std::string ComMotivo(std::string_view mensagem, std::string_view motivo)
{
    std::string texto(mensagem);
    if (motivo.empty()) return texto;
    std::string linha(motivo);
    // A reason that begins with a word starts the line capitalised; one that begins with a name (a package
    // member such as "xl/worksheets/sheet2.xml", a file, a quoted text) shows the name as it is spelt.
    const std::string_view primeira = std::string_view(linha).substr(0, linha.find_first_of(" :,;"));
    const bool palavra = std::all_of(primeira.begin(), primeira.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    });
    if (palavra && linha.front() >= 'a' && linha.front() <= 'z')
        linha.front() = static_cast<char>(linha.front() - 'a' + 'A');
    if (linha.back() != '.') linha += '.';
    return texto + "\n" + linha;
}

CModeloEmpImob::CModeloEmpImob(IMotorPlanilha& motor, IInteracaoUsuario& interacao, std::string caminho,
                               std::string versaoProduto)
    : m_Motor(motor), m_Interacao(interacao), m_sVersaoProduto(std::move(versaoProduto)), m_Hoje(DataLocalHoje)
{
    DefinirCaminho(std::move(caminho));
}

// The workbook is not closed here: closing writes the file, which only the document decides.
CModeloEmpImob::~CModeloEmpImob() = default;

std::string CModeloEmpImob::NomeArquivoDoCaminho(const std::string& caminho)
{
    const auto pos = caminho.find_last_of("/\\");
    return pos == std::string::npos ? caminho : caminho.substr(pos + 1);
}

void CModeloEmpImob::DefinirCaminho(std::string caminho)
{
    m_sCaminho = std::move(caminho);
    m_sNomeArquivo = NomeArquivoDoCaminho(m_sCaminho);
}

IPlanilha& CModeloEmpImob::Dados() const
{
    if (!m_pDados) PonteiroInvalido(kNomeDados);
    return *m_pDados;
}

IPlanilha& CModeloEmpImob::PlanilhaResultados() const
{
    if (!m_pResultados) PonteiroInvalido(kNomeResultados);
    return *m_pResultados;
}

IPlanilha& CModeloEmpImob::PlanilhaMC() const
{
    if (!m_pMC) PonteiroInvalido(kNomeMC);
    return *m_pMC;
}

void CModeloEmpImob::RegistrarExtensao() { m_Motor.Opcoes().RegistrarExtensao(kExtensao, kFormatoXlsx); }

int CModeloEmpImob::NovoModelo()
{
    RegistrarExtensao();
    m_pPasta = m_Motor.NovaPasta(m_sCaminho);
    m_pPasta->DefinirConfiguracao(1);
    m_pInfo = m_pPasta->AdicionarPlanilha(kNomeInfo);
    m_pDados = m_pPasta->AdicionarPlanilha(kNomeDados);
    m_pMC = m_pPasta->AdicionarPlanilha(kNomeMC);
    m_pResultados = m_pPasta->AdicionarPlanilha(kNomeResultados);
    m_pInfo->GravarTexto(1, 1, m_sVersaoProduto);
    m_pInfo->GravarInteiro(2, 1, m_nVersaoFormato);

    const DiaMesAno hoje = m_Hoje();
    m_Propriedades.DataOrcamento = DataParaSerial(hoje.Dia, hoje.Mes, hoje.Ano);
    m_pDados->GravarReal(8, 7, m_Propriedades.DataOrcamento);

    ZerarEstadoCalculo();
    m_Resultados.Involutivo = {};
    m_Resultados.Viabilidade = {};
    m_Impostos = p_Impostos::Padrao();
    if (!GravarPropriedades()) return 0;
    if (!GravarImpostos(0)) return 0;
    return 1;
}

void CModeloEmpImob::ValidarCabecalhoArquivo() const
{
    const IPlanilha& dados = Dados();
    const int etapas = dados.LerInteiro(12, 1);
    // The data sheet holds ten stage bands: a count past them cannot be shown, edited or calculated. A loan count
    // out of its range is not refused here: the study opens, the count is shown as stored and the check before a
    // calculation names it.
    if (etapas < 1 || etapas > kMaxEtapas) throw ErroModelo("quantidade de etapas fora de 1 a 10");
}

int CModeloEmpImob::AbrirModelo()
{
    std::string motivo;
    try {
        RegistrarExtensao();
        m_pPasta = m_Motor.AbrirPasta(m_sCaminho, m_sCaminho);
        m_pInfo.reset();
        m_pDados.reset();
        m_pMC.reset();
        m_pResultados.reset();

        bool legado = false;
        if (m_pPasta->QtdPlanilhas() == 3) {
            legado = true;
            m_pInfo = m_pPasta->AdicionarPlanilha(kNomeInfo);
            m_pInfo->GravarTexto(1, 1, m_sVersaoProduto);
            m_pInfo->GravarInteiro(2, 1, kVersaoFormato);
        }
        if (m_pPasta->QtdPlanilhas() != 4) throw ErroModelo("o modelo não tem as quatro planilhas");
        if (!legado) m_pInfo = m_pPasta->PlanilhaPorNome(kNomeInfo);
        m_pDados = m_pPasta->PlanilhaPorNome(kNomeDados);
        m_pMC = m_pPasta->PlanilhaPorNome(kNomeMC);
        m_pResultados = m_pPasta->PlanilhaPorNome(kNomeResultados);
        if (!m_pInfo || !m_pDados || !m_pMC || !m_pResultados) PonteiroInvalido(kNomeDados);

        m_Propriedades = {};
        if (legado) ConverterVersao(0);

        const int versao = m_pInfo->LerInteiro(2, 1);
        if (versao != m_nVersaoFormato && !ConverterVersao(versao)) {
            // Refused upgrade: drop the workbook unwritten, so the file stays exactly as it was.
            m_pPasta.reset();
            m_pInfo.reset();
            m_pDados.reset();
            m_pMC.reset();
            m_pResultados.reset();
            return 0;
        }

        ValidarCabecalhoArquivo();
        LerCabecalho();
        // The development-data store recomputes the land-fee money values from this record, also before any tax
        // dialog or calculation has loaded it: it must hold the file's fee settings, not zeros.
        LerImpostos();
        if (m_Resultados.Calculado != 0) {
            LerResultados();
        } else {
            m_Resultados.Involutivo = {};
            m_Resultados.Viabilidade = {};
        }
        return 1;
    } catch (const ErroPlanilha& erro) {
        motivo = erro.Detalhe();
    } catch (const ErroModelo& erro) {
        motivo = erro.what();
    }
    m_Interacao.MostrarMensagem(ComMotivo(kMsgFalhaPlanilha, motivo));
    // Nothing of a file that failed to open may be written back by a later close.
    m_pPasta.reset();
    m_pDados.reset();
    m_pMC.reset();
    m_pResultados.reset();
    return 0;
}

int CModeloEmpImob::ConverterVersao(int versao)
{
    if (versao == 0) {
        IPlanilha& dados = Dados();
        // Old rows of column 2 and the rows they move to in the current layout of the discount-rate record.
        struct Movimento {
            int nova;
            int antiga;
        };
        static constexpr std::array<Movimento, 20> kMovimentos = {
            {{6, 6},   {8, 7},   {11, 8},  {12, 28}, {14, 9},  {15, 10}, {16, 11}, {17, 12}, {18, 13}, {19, 14},
             {20, 15}, {21, 16}, {22, 17}, {23, 18}, {25, 22}, {31, 19}, {32, 20}, {33, 21}, {34, 26}, {35, 27}}};
        std::array<double, kMovimentos.size()> valores{};
        for (std::size_t i = 0; i < kMovimentos.size(); ++i) valores[i] = dados.LerReal(kMovimentos[i].antiga, 2);
        for (int linha = 6; linha <= 27; ++linha) dados.GravarReal(linha, 2, 0.0);
        for (std::size_t i = 0; i < kMovimentos.size(); ++i) dados.GravarReal(kMovimentos[i].nova, 2, valores[i]);
        // Mark the file as re-laid, or a four-sheet file of version 0 would be re-laid again at every open.
        if (m_pInfo) m_pInfo->GravarInteiro(2, 1, m_nVersaoFormato);
        return 1;
    }
    if (versao == 1) {
        if (!m_Interacao.PerguntarSimNao(kPerguntaVersao1)) return 0;
        IPlanilha& dados = Dados();
        if (m_pInfo) m_pInfo->GravarInteiro(2, 1, m_nVersaoFormato);
        dados.GravarInteiro(kLinhaCalculado, 1, 0);
        m_Resultados.Involutivo = {};
        m_Resultados.Viabilidade = {};
        m_Resultados.Calculado = dados.LerInteiro(kLinhaCalculado, 1);
        m_Resultados.ValorB = dados.LerReal(kLinhaValorB, 1);
        m_Resultados.ValorA = dados.LerReal(kLinhaValorA, 1);
        m_Resultados.ValorVenal = dados.LerReal(13, 3);
        return 1;
    }
    return 1;
}

int CModeloEmpImob::LerCabecalho()
{
    try {
        m_Propriedades.ModeloEmUso = TextoLargo::DeUtf8(m_sCaminho);
        LerPaginaPropriedades(PaginaPropriedades::Cabecalho);
        m_Resultados.Calculado = Dados().LerInteiro(kLinhaCalculado, 1);
        return 1;
    } catch (const ErroPlanilha&) {
        return 0;
    }
}

void CModeloEmpImob::LerTextos()
{
    const IPlanilha& dados = Dados();
    for (int i = 0; i < kQtdTextosModelo; ++i) m_Textos[i] = TextoLargo::DeUtf8(dados.LerTexto(kLinhasTextos[i], 1));
}

void CModeloEmpImob::GravarTextos()
{
    IPlanilha& dados = Dados();
    for (int i = 0; i < kQtdTextosModelo; ++i) dados.GravarTexto(kLinhasTextos[i], 1, m_Textos[i].Utf8());
}

void CModeloEmpImob::AtualizarTextosPropriedades()
{
    m_Propriedades.TextosEntrada = m_Textos;
    m_Propriedades.ModeloEmUso = TextoLargo::DeUtf8(m_sNomeArquivo);
}

void CModeloEmpImob::AssumirTextosSaida()
{
    for (int i = 0; i < kQtdTextosModelo; ++i) {
        TextoLargo& saida = m_Propriedades.TextosSaida[i];
        if (!saida.Nulo()) m_Textos[i] = saida;
        saida.Limpar();
    }
    AtualizarTextosPropriedades();
}

void CModeloEmpImob::GravarEstadoCalculo()
{
    IPlanilha& dados = Dados();
    dados.GravarInteiro(kLinhaCalculado, 1, m_Resultados.Calculado);
    dados.GravarReal(kLinhaValorB, 1, m_Resultados.ValorB);
    dados.GravarReal(kLinhaValorA, 1, m_Resultados.ValorA);
}

void CModeloEmpImob::ZerarEstadoCalculo()
{
    m_Resultados.Calculado = 0;
    m_Resultados.ValorA = 0;
    m_Resultados.ValorB = 0;
    m_Resultados.ValorVenal = 0;
    m_Resultados.ValorNaoGravado = 0;
}

void CModeloEmpImob::AvisarGravacao(const IPastaTrabalho& pasta)
{
    // Every commit rewrites the file: one notice is enough for the study.
    const std::string aviso = pasta.AvisoGravacao();
    if (aviso.empty() || m_bAvisoGravacaoMostrado) return;
    m_bAvisoGravacaoMostrado = true;
    m_Interacao.MostrarMensagem(aviso);
}

int CModeloEmpImob::FecharPlanilha()
{
    try {
        if (!m_pPasta) throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, "IPastaTrabalho", "modelo não aberto");
        m_pPasta->Fechar();
    } catch (const ErroPlanilha& erro) {
        // The handles stay: the engine left the old file intact and the data is still in memory to retry.
        m_Interacao.MostrarMensagem(ComMotivo(kMsgFalhaModelo, erro.Detalhe()));
        return 0;
    }
    AvisarGravacao(*m_pPasta);
    m_pPasta.reset();
    m_pDados.reset();
    m_pMC.reset();
    m_pResultados.reset();
    return 1;
}

int CModeloEmpImob::GravarArquivo()
{
    // Written without closing: until the file has been read back, the workbook in memory is the study.
    try {
        if (!m_pPasta) throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, "IPastaTrabalho", "modelo não aberto");
        m_pPasta->GravarComo(m_sCaminho);
    } catch (const ErroPlanilha& erro) {
        m_Interacao.MostrarMensagem(ComMotivo(kMsgFalhaModelo, erro.Detalhe()));
        return 0;
    }
    AvisarGravacao(*m_pPasta);
    try {
        // Through the file this save wrote, not the path: another program saving the same path meanwhile would
        // otherwise hand its data to this study, without a word.
        std::shared_ptr<IPastaTrabalho> pasta = m_pPasta->ReabrirGravada();
        if (!pasta) return 1; // an engine that cannot read back: the workbook in memory is what was written
        std::shared_ptr<IPlanilha> dados = pasta->PlanilhaPorNome(kNomeDados);
        std::shared_ptr<IPlanilha> mc = pasta->PlanilhaPorNome(kNomeMC);
        std::shared_ptr<IPlanilha> resultados = pasta->PlanilhaPorNome(kNomeResultados);
        if (!dados || !mc || !resultados) PonteiroInvalido(kNomeDados);
        std::shared_ptr<IPlanilha> info = m_pInfo ? pasta->PlanilhaPorNome(kNomeInfo) : nullptr;
        m_pPasta = std::move(pasta);
        m_pDados = std::move(dados);
        m_pMC = std::move(mc);
        m_pResultados = std::move(resultados);
        if (info) m_pInfo = std::move(info);
    } catch (const ErroPlanilha& erro) {
        m_Interacao.MostrarMensagem(ComMotivo(kMsgFalhaModelo, kMotivoReleituraFalhou + erro.Detalhe()));
    }
    return 1;
}

void CModeloEmpImob::GravarComo(const std::string& caminho)
{
    if (!m_pPasta) throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, "IPastaTrabalho", "modelo não aberto");
    // The new names are made first: once the file is written nothing may fail before the model follows it, or
    // the model would name one file while its workbook writes another.
    std::string novoCaminho = caminho;
    std::string novoNome = NomeArquivoDoCaminho(caminho);
    m_pPasta->GravarComo(caminho);
    m_sCaminho.swap(novoCaminho);
    m_sNomeArquivo.swap(novoNome);
    AvisarGravacao(*m_pPasta);
    LerCabecalho(); // the header names the model's path
}

void CModeloEmpImob::ArmazenarResultados(ResultadosModelo resultados)
{
    resultados.Involutivo.ResultadoMC = m_Resultados.Involutivo.ResultadoMC;
    m_Resultados = std::move(resultados);
}

void CModeloEmpImob::LimparResultados()
{
    m_Resultados.Involutivo = {};
    m_Resultados.Viabilidade = {};
    ZerarEstadoCalculo();
    // The data sheet's flag is what open trusts; leaving it at 1 would reload cleared results as valid.
    GravarEstadoCalculo();
}
