// An engine library of the right name that lacks Start (an older or damaged installation). It has the other entry
// the editor library binds, so that Start is the one missing.
#include <string>
#include <string_view>

extern "C" __attribute__((visibility("default"))) int Versao() { return 0; }
__attribute__((visibility("default"))) std::string GravarBytesSeguro(const std::string&, std::string_view)
{
    return {};
}
