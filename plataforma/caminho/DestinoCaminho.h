#pragma once

#include "plataforma/caminho/Descritor.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Where a path leads: the folder it reaches, held open, and the name in it. Every later step names the file
// relative to that folder, never by its path again: the kernel would walk the path afresh each time, and another
// user who may rename entries on the way (in a shared folder) could turn a folder into a link between two steps.
struct DestinoCaminho {
    Descritor pasta;          // O_PATH
    std::string caminhoPasta; // absolute, without links; empty for the root
    std::string nome;         // empty when the path names a folder
    bool achado = false;      // something is there under that name: `antigo` is what
    struct stat antigo {};

    // The real path of what the path names: the folder's, with the name when there is one.
    std::string Caminho() const;
};

// Walks `caminho` one component at a time, each opened from the folder before it without following a link. A link
// on the way (folders as well as the file) is checked through the descriptor of the link itself and of the folder
// that holds it, then read through that same descriptor, so what is followed is what was checked: a link the path
// ends in is followed too, as a save through a link writes the file the link names. ".." goes up from the folder
// reached, as the kernel goes, so every link the path goes through is judged, one that ".." then leaves as well.
// `pasta`: the path names a folder, walked to its end; otherwise it names a file, which need not exist yet (a path
// that ends at a folder fails). Raises ErroPercurso where the walk cannot go on.
DestinoCaminho PercorrerCaminho(const std::string& caminho, bool pasta = false);

// Whether a walk by `usuario` may follow the link `link` found in the folder `pasta`: in a shared folder (sticky
// and writable by all) only a link of the user's or of the folder's owner, as the kernel follows links there where
// it is told to: anyone may plant one, and a save through it would replace a file of the user's elsewhere.
bool PodeSeguirLink(const struct stat& pasta, const struct stat& link, uid_t usuario);
