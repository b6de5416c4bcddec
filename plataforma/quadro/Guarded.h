#pragma once

#include <functional>

namespace quadro {

class IMessageService;

// Runs `work` and stops any exception there: it is shown through `messages` (in Portuguese) and false is returned.
// Everything the framework calls from a Qt event (commands, closing, opening) goes through here, so no exception
// ever unwinds through Qt's event loop.
bool guarded(IMessageService& messages, const std::function<void()>& work);

} // namespace quadro
