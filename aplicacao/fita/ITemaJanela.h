#pragma once

// What applying a theme asks of the main window. The frame implements it over its ribbon, backstage and child
// windows; tests hand in a recorder.

struct AparenciaTema;

class ITemaJanela {
public:
    virtual ~ITemaJanela() = default;

    // Palette, style sheet, ribbon colours and icon set of the look.
    virtual void DefinirAparencia(const AparenciaTema& aparencia) = 0;
    // The application button opens a classic menu (true) or a freshly built backstage (false).
    virtual void DefinirMenuClassico(bool classico) = 0;
    // Ribbon background picture: 1..14, 0 for none.
    virtual void DefinirImagemFundo(int fundo) = 0;
    // A command shown or hidden on the theme's account.
    virtual void DefinirVisibilidadeComando(int id, bool visivel) = 0;
    // Screen tip style: 8 Office-like, 5 plain.
    virtual void DefinirEstiloDicas(int estilo) = 0;
    // Reloads the command icons, light-drawn ones when `escuros`.
    virtual void CarregarIcones(bool escuros) = 0;
    // Re-applies the Visual Studio state colour (theme 12).
    virtual void AplicarCorEstado() = 0;
    // True once the window has finished its creation; child windows are re-themed only then.
    virtual bool Criada() const = 0;
    virtual void RetematizarFilhas() = 0;
};
