#pragma once

// Command numbers shared by the ribbon, the accelerators and every command target. The numbers are the program's
// own (they also key the string table); the standard ones below are the framework's and keep their usual values.

namespace quadro {

using CommandId = int;

namespace ids {
inline constexpr CommandId FileNew = 57600;
inline constexpr CommandId FileOpen = 57601;
inline constexpr CommandId FileClose = 57602;
inline constexpr CommandId FileSave = 57603;
inline constexpr CommandId FileSaveAs = 57604;
inline constexpr CommandId FilePrintSetup = 57606;
inline constexpr CommandId FilePrint = 57607;
inline constexpr CommandId FilePrintPreview = 57609;
inline constexpr CommandId FileSendMail = 57612;
// The recent-file list owns a block of 16 consecutive commands, one per entry.
inline constexpr CommandId FileMruFirst = 57616;
inline constexpr CommandId FileMruLast = 57631;
inline constexpr CommandId EditClear = 57632;
inline constexpr CommandId EditCopy = 57634;
inline constexpr CommandId EditCut = 57635;
inline constexpr CommandId EditFind = 57636;
inline constexpr CommandId EditPaste = 57637;
inline constexpr CommandId EditPasteSpecial = 57639;
inline constexpr CommandId EditRepeat = 57640;
inline constexpr CommandId EditReplace = 57641;
inline constexpr CommandId EditSelectAll = 57642;
inline constexpr CommandId EditUndo = 57643;
inline constexpr CommandId AppAbout = 57664;
inline constexpr CommandId AppExit = 57665;
inline constexpr CommandId NextPane = 57680;
inline constexpr CommandId PrevPane = 57681;
} // namespace ids

} // namespace quadro
