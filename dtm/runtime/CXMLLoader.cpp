#include "dtm/runtime/CXMLLoader.h"

#include "dtm/runtime/CXMLLoaderImpl.h"

#include <atomic>

namespace {

std::atomic<CXMLLoader*> g_substitute = nullptr;

// Destroyed under the loader lock, where COM must not be called. Every DTM resets the loader as it terminates, so a
// cache is left only when the process ends with a DTM alive; that one is abandoned.
class CProcessLoader final : public CXMLLoaderImpl {
public:
    ~CProcessLoader() override { AbandonSchemaCache(); }
};

} // namespace

CXMLLoader& GetXMLLoader()
{
    static CProcessLoader loader;
    CXMLLoader* substitute = g_substitute;
    return substitute ? *substitute : loader;
}

void SubstituteXMLLoader(CXMLLoader* loader)
{
    g_substitute = loader;
}
