/*
 * Walks a path one component at a time, opening each entry with O_PATH and O_NOFOLLOW relative to
 * the folder already open. Symbolic links are resolved by reading their targets and pushing those
 * components onto the pending stack. The result holds the open folder, its textual path, and the
 * final name with whether it exists and its stat. Every failure throws ErroPercurso with the step
 * name and an errno.
 */
#include "plataforma/caminho/DestinoCaminho.h"

#include "plataforma/caminho/ErroPercurso.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxLinks = 40;

[[noreturn]] void Falhar(const char* etapa, int erro)
{
    throw ErroPercurso(ErroPercurso::Motivo::Sistema, erro, etapa, {});
}

Descritor AbrirCaminho(int pasta, const char* nome, int opcoes)
{
    const int aberto = ::openat(pasta, nome, O_PATH | O_CLOEXEC | opcoes);
    if (aberto < 0) Falhar("leitura do caminho", errno);
    return Descritor(aberto);
}

} // namespace

std::string DestinoCaminho::Caminho() const
{
    // The root is held as an empty caminhoPasta, so the root folder gives "/" and the name "a" in
    // it gives "/a".
    if (nome.empty()) return caminhoPasta.empty() ? "/" : caminhoPasta;
    return caminhoPasta + "/" + nome;
}

// A folder that is both sticky and writable by others is shared. There, a link is followed only
// when the user or the folder's owner owns it; elsewhere any link is followed.
bool PodeSeguirLink(const struct stat& pasta, const struct stat& link, uid_t usuario)
{
    const bool compartilhada = (pasta.st_mode & S_ISVTX) && (pasta.st_mode & S_IWOTH);
    return !compartilhada || link.st_uid == usuario || link.st_uid == pasta.st_uid;
}

// With pasta true the whole path must name a folder and no name is returned. Otherwise the last
// component is the target, which may not exist yet.
DestinoCaminho PercorrerCaminho(const std::string& caminho, bool pasta)
{
    if (caminho.empty()) Falhar("leitura do caminho", ENOENT);
    DestinoCaminho destino;
    std::string& feito = destino.caminhoPasta; // empty for the root
    if (caminho.front() == '/') {
        destino.pasta = AbrirCaminho(AT_FDCWD, "/", O_DIRECTORY);
    } else {
        std::vector<char> atual(4096);
        // The buffer doubles on ERANGE until the current folder fits.
        while (!::getcwd(atual.data(), atual.size())) {
            if (errno != ERANGE) Falhar("leitura da pasta atual", errno);
            atual.resize(atual.size() * 2);
        }
        feito = atual.data();
        // Keeps the root empty so that joining gives "/x" rather than "//x".
        if (feito == "/") feito.clear();
        destino.pasta = AbrirCaminho(AT_FDCWD, ".", O_DIRECTORY);
    }
    std::vector<std::string> pendentes; // the components still to walk, the next one last
    // Empty parts from repeated or trailing slashes are dropped, and the parts are pushed in
    // reverse. For example, "a//b/" pushes b then a, so a is walked first.
    auto empilhar = [&pendentes](std::string_view texto) {
        std::vector<std::string> partes;
        for (std::size_t inicio = 0; inicio <= texto.size();) {
            const std::size_t fim = std::min(texto.find('/', inicio), texto.size());
            if (fim > inicio) partes.emplace_back(texto.substr(inicio, fim - inicio));
            inicio = fim + 1;
        }
        pendentes.insert(pendentes.end(), partes.rbegin(), partes.rend());
    };
    empilhar(caminho);
    int links = 0;
    for (;;) {
        if (pendentes.empty()) {
            if (pasta) return destino;
            // A path that ends at a folder names no file.
            Falhar("leitura do caminho", EISDIR);
        }
        const std::string componente = std::move(pendentes.back());
        pendentes.pop_back();
        // A link as the last name pushes more components, so it is followed rather than returned.
        const bool ultimo = !pasta && pendentes.empty();
        if (componente == "." || componente == "..") {
            if (componente == "..") {
                // Opening ".." from the descriptor follows the real parent. The text drops its
                // last part: "/home/u" becomes "/home", and "/home" becomes "".
                destino.pasta = AbrirCaminho(destino.pasta.Valor(), "..", O_DIRECTORY);
                feito.resize(feito.empty() ? 0 : feito.rfind('/'));
            }
            continue;
        }
        // Owned at once: memory may run out while the texts below are made.
        Descritor entrada(::openat(destino.pasta.Valor(), componente.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        const int erro = entrada.Valor() < 0 ? errno : 0;
        // A missing final name is not an error; it returns with achado left false and its parent
        // open.
        if (erro == ENOENT && ultimo) {
            destino.nome = componente;
            return destino;
        }
        const std::string proximo = feito + "/" + componente;
        if (erro == ENOENT)
            throw ErroPercurso(ErroPercurso::Motivo::PastaInexistente, ENOENT, "leitura do caminho", proximo);
        if (erro != 0) Falhar("leitura do caminho", erro);
        struct stat info;
        if (::fstat(entrada.Valor(), &info) != 0) Falhar("leitura do caminho", errno);
        // A final entry that is not a link, of any type, is returned as found with its stat.
        if (!S_ISLNK(info.st_mode)) {
            if (ultimo) {
                destino.nome = componente;
                destino.achado = true;
                destino.antigo = info;
                return destino;
            }
            if (!S_ISDIR(info.st_mode)) Falhar("leitura do caminho", ENOTDIR);
            destino.pasta = std::move(entrada);
            feito = proximo;
            continue;
        }
        // Counts every link across the whole walk, not per chain, so the 41st link fails.
        if (++links > kMaxLinks) Falhar("leitura do link", ELOOP);
        struct stat onde;
        if (::fstat(destino.pasta.Valor(), &onde) != 0) Falhar("leitura do link", errno);
        if (!PodeSeguirLink(onde, info, ::geteuid()))
            throw ErroPercurso(ErroPercurso::Motivo::LinkDeOutro, EACCES, "leitura do link", proximo);
        // A link never changes once made; only a file system that reports no size needs a second, larger read.
        std::vector<char> alvo(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t n;
        // An empty name makes readlinkat read the link the descriptor refers to. A result that
        // fills the buffer may be cut short, so the buffer doubles and the link is read again.
        while ((n = ::readlinkat(entrada.Valor(), "", alvo.data(), alvo.size())) >= 0 &&
               static_cast<std::size_t>(n) >= alvo.size())
            alvo.resize(alvo.size() * 2);
        if (n < 0) Falhar("leitura do link", errno);
        if (n == 0) Falhar("leitura do link", ENOENT);
        // An absolute target restarts at the root. A relative one continues from the folder
        // holding the link, which is still open.
        if (alvo.front() == '/') {
            destino.pasta = AbrirCaminho(AT_FDCWD, "/", O_DIRECTORY);
            feito.clear();
        }
        // The target's parts go on top, so they are walked before the rest of the original path.
        empilhar(std::string_view(alvo.data(), static_cast<std::size_t>(n)));
    }
}
