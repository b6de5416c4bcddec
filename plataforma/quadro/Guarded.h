#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace quadro {

class IMessageService;

// Shows the failure `error` holds through `messages`, in Portuguese; nothing leaves it, not even memory running out
// while it is shown.
void showFailure(IMessageService& messages, const std::exception_ptr& error) noexcept;

// Runs `work` and stops any exception there: it is shown through `messages` (in Portuguese) and false is returned.
// Everything the framework calls from a Qt event (commands, closing, opening) goes through here, so no exception
// ever unwinds through Qt's event loop. A template, so that nothing is allocated to hold `work` before the guard
// is up.
template <typename Work>
bool guarded(IMessageService& messages, Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        showFailure(messages, std::current_exception());
        return false;
    }
}

// What the user may read of an exception: the program's own errors carry their reason in Portuguese; the standard
// library's texts are English and internal ("std::bad_alloc", "basic_string::_M_create"), so those give a reason
// in Portuguese of their own kind ("memória insuficiente") or none (an empty text).
QString reasonOf(const std::exception& error);

// The machine ran out of something the work needed: memory, or a thread (whose stack is memory too). Such a failure
// says nothing of the work itself; the same work may well succeed once memory is freed.
bool isResourceExhaustion(const std::exception& error);

// The one headline for an operation that ran out of memory.
QString outOfMemoryText();

// The headline, then what became of the document's file: `fileHoldsWork` when the file on disk holds what is open
// (written before memory ran out, or nothing to write), otherwise the changes are only in memory.
QString outOfMemoryText(const QString& file, bool fileHoldsWork);

} // namespace quadro
