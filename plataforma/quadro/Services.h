#pragma once

namespace quadro {

class IMessageService;
class IFileDialogService;
class IShellService;
class ISettings;
class IClipboard;
class IPrintService;
class IClock;

// The outside effects the framework and the program use, passed in (never reached through globals). None may be
// null. QtServices gives the real set; tests build one from the recording doubles.
struct Services {
    IMessageService* messages = nullptr;
    IFileDialogService* files = nullptr;
    IShellService* shell = nullptr;
    ISettings* settings = nullptr;
    IClipboard* clipboard = nullptr;
    IPrintService* printing = nullptr;
    IClock* clock = nullptr;
};

} // namespace quadro
