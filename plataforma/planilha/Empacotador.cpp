#include "plataforma/planilha/Empacotador.h"

#include "plataforma/planilha/ErroPlanilha.h"

#include <zip.h>

namespace {

const char* const Interface = "IPastaTrabalho";

// Fast deflate: the members are highly repetitive XML, and level 1 keeps the save of a large sheet quick at a
// small cost in size.
constexpr zip_uint32_t NivelCompressao = 1;
// A fixed modification time keeps the bytes of a saved workbook the same for the same cells.
constexpr time_t DataMembros = 315532800; // 1980-01-01, the first time a zip entry can hold

[[noreturn]] void Falhar(const std::string& etapa, zip_error_t* erro)
{
    std::string detalhe = "não foi possível montar o pacote (" + etapa + ")";
    if (erro) detalhe += ": " + std::string(zip_error_strerror(erro));
    throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface, detalhe);
}

} // namespace

void Empacotador::Adicionar(std::string nome, const std::string& conteudo)
{
    m_membros.push_back({std::move(nome), &conteudo});
}

std::string Empacotador::Gerar() const
{
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, &erro);
    if (!destino) Falhar("memória", &erro);
    zip_source_keep(destino); // it must survive zip_close, which writes the archive into it
    zip_t* arquivo = zip_open_from_source(destino, ZIP_TRUNCATE, &erro);
    if (!arquivo) {
        zip_source_free(destino);
        Falhar("abertura", &erro);
    }

    auto abortar = [&](const std::string& etapa) {
        std::string detalhe = zip_strerror(arquivo);
        zip_discard(arquivo);
        zip_source_free(destino);
        throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface,
                           "não foi possível montar o pacote (" + etapa + "): " + detalhe);
    };

    for (const Membro& membro : m_membros) {
        zip_source_t* fonte = zip_source_buffer(arquivo, membro.conteudo->data(), membro.conteudo->size(), 0);
        if (!fonte) abortar(membro.nome);
        const zip_int64_t indice = zip_file_add(arquivo, membro.nome.c_str(), fonte, ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            zip_source_free(fonte);
            abortar(membro.nome);
        }
        const auto i = static_cast<zip_uint64_t>(indice);
        if (zip_set_file_compression(arquivo, i, ZIP_CM_DEFLATE, NivelCompressao) < 0 ||
            zip_file_set_mtime(arquivo, i, DataMembros, 0) < 0)
            abortar(membro.nome);
    }
    if (zip_close(arquivo) < 0) abortar("compressão");

    std::string bytes;
    zip_stat_t info;
    if (zip_source_stat(destino, &info) < 0 || zip_source_open(destino) < 0) {
        zip_source_free(destino);
        Falhar("leitura do pacote", nullptr);
    }
    bytes.resize(static_cast<std::size_t>(info.size));
    const zip_int64_t lidos = zip_source_read(destino, bytes.data(), info.size);
    zip_source_close(destino);
    zip_source_free(destino);
    if (lidos < 0 || static_cast<zip_uint64_t>(lidos) != info.size) Falhar("leitura do pacote", nullptr);
    return bytes;
}
