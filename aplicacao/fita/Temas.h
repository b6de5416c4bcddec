#pragma once

// The main window's visual themes: the four stored numbers (theme, colour, accent, ribbon background), the names
// and lists the theme dialog shows, the message that carries a choice from the dialog to the frame, the table
// that turns a choice into a look, and the application of a look to a window through ITemaJanela.
//
// The numbers are the ones stored in the user's settings and must keep their meaning: theme 6 colour 2 accent 4
// background 3 is Office 2016 "Colorful" "PowerPoint" "Circuit". What each row of the table looks like is ours: a
// palette and a style sheet generated from the row's family, colour and accent, made once per row and kept.

#include "plataforma/kit/fita/RibbonStyle.h"

#include <QPalette>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace quadro {
class ISettings;
}

class ITemaJanela;
class QWidget;

// The four values kept by the frame; -1 (or 65535 after a round trip through the message) means "nothing chosen".
struct ConfiguracaoTema {
    int tema = 6;
    int cor = 2;
    int destaque = 4;
    int fundo = 3;

    bool operator==(const ConfiguracaoTema&) const = default;
};

inline constexpr int kTemaPadrao = 6;
inline constexpr int kCorPadrao = 2;
inline constexpr int kDestaquePadrao = 4;
inline constexpr int kFundoPadrao = 3;
// Themes 0, 1, 2, 7, 8, 9, 10, 11 and 14 are not offered (bit n hides theme n).
inline constexpr quint32 kMascaraTemasOcultos = 20359;
inline constexpr int kQuantidadeTemas = 15;
// What the ribbon reset applies: accent "Word", not the first-start "PowerPoint".
inline constexpr ConfiguracaoTema kConfiguracaoReinicioFita{6, 2, 6, 3};

// Settings section and keys.
inline constexpr const char* kSecaoTema = "Theme";
inline constexpr const char* kChaveTema = "ThemeDlg";
inline constexpr const char* kChaveCor = "Color";
inline constexpr const char* kChaveDestaque = "Accent";
inline constexpr const char* kChaveFundo = "Back";

// Names and lists (index = stored value).
QString NomeTema(int tema); // empty outside 0..14
bool TemaVisivel(int tema, quint32 mascara = kMascaraTemasOcultos);
QStringList ListaCoresTema(int tema);
QStringList ListaDestaquesTema(int tema);
QStringList ListaFundosTema(int tema);

// The message: theme and colour in wParam, accent and background in lParam, each the value's low 16 bits.
struct MensagemTema {
    quint32 wParam = 0;
    quint32 lParam = 0;
};
MensagemTema EmpacotarTema(const ConfiguracaoTema& c);
ConfiguracaoTema DesempacotarTema(quint32 wParam, quint32 lParam);

// Reads the four values (defaults where missing). A theme the dialog would not show cannot be applied, so the
// whole set falls back to the defaults rather than leaving the window without a look.
ConfiguracaoTema LerConfiguracaoTema(const quadro::ISettings& settings, quint32 mascara = kMascaraTemasOcultos);
void GravarConfiguracaoTema(quadro::ISettings& settings, const ConfiguracaoTema& c);
// The same fallback, for a set that comes from elsewhere.
ConfiguracaoTema CorrigirTemaOculto(const ConfiguracaoTema& c, quint32 mascara = kMascaraTemasOcultos);
// A value outside its list becomes 0 (the list's first entry) where the list has entries; an empty list leaves
// the value alone. A background of -1 stays -1 (no background chosen since the last theme change).
ConfiguracaoTema CorrigirForaDasListas(const ConfiguracaoTema& c);

// Families of looks.
enum class FamiliaAparencia {
    Office2007,
    Office2007Sistema,
    Office2010,
    Office2013,
    Office2016,
    VisualStudio2015,
    Windows7
};

// One row of the dispatch table.
struct LinhaDespacho {
    int codigoKit = 0;   // 6, 11, 12 or 16
    QString nomeRecurso; // "OFFICE2016POWERPOINTCOLORFUL_INI"; empty for the system look
    FamiliaAparencia familia = FamiliaAparencia::Office2016;
    int variante = 0;  // the colour within the family
    int destaque = -1; // Office 2013 and 2016 only

    bool operator==(const LinhaDespacho&) const = default;
};
// The row for a choice, or none when the table lists no such combination (nothing is then applied).
std::optional<LinhaDespacho> DespacharTema(int tema, int cor, int destaque);
// Every row of the table (for the options and for tests).
std::vector<LinhaDespacho> TodasLinhasDespacho();

// What a window shows under one row.
struct AparenciaTema {
    int codigoKit = 0;
    QString nomeRecurso;
    kit::RibbonPalette fita;
    QPalette paleta;
    QString folhaEstilo;
    QColor fundoJanela;  // behind the model windows
    bool escura = false; // dark surfaces: the light-drawn icon set
    QString temaIcones;  // freedesktop icon theme of the set
};
// The look of a row, generated on first request and kept for the rest of the run.
const AparenciaTema& AparenciaPara(const LinhaDespacho& linha);
// How many looks have been generated so far (each row at most once).
int AparenciasGeradas();

// Puts a look on the application and the main window: the ribbon's colours, the icon set, the application's
// palette and style sheet, the window's background behind its model windows, then a repaint of the window.
void AplicarAparenciaEm(QWidget* janela, const AparenciaTema& aparencia);

// Theme-dependent command visibility: shown under the flat looks (kit codes 12 and 16), or under the others.
const std::vector<int>& ComandosTemaPlano();
const std::vector<int>& ComandosTemaClassico();

// The frame's handler of the theme message: unpacks into `configuracao` (which the frame writes at close) and
// applies the row of the table, if any, then the Visual Studio state colour under theme 12. Returns 0.
long OnSetTheme(ITemaJanela& janela, ConfiguracaoTema& configuracao, quint32 wParam, quint32 lParam);
// Applies one row to the window under the theme setting `configuracao`.
void AplicarTema(ITemaJanela& janela, const ConfiguracaoTema& configuracao, const LinhaDespacho& linha);
// Tooltip style for a theme number: 8 (Office-like) under 5, 6 and 12, otherwise 5.
int EstiloDicasTema(int tema);
