#include <Base_Environment.hxx>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace velto {
namespace internal {

bool Base_Environment::IntEnvVar (const char* theName, int& theValue)
{
    const char* aText = std::getenv (theName);
    if (!aText) {
        return false;
    }
    theValue = static_cast<int> (static_cast<int32_t> (static_cast<uint32_t> (std::strtol (aText, nullptr, 10))));
    return true;
}

bool Base_Environment::BoolEnvVar (const char* theName, bool theDefault)
{
    const char* aText = std::getenv (theName);
    if (!aText) {
        return theDefault;
    }
    int aValue = 0;
    IntEnvVar (theName, aValue);
    if (aValue != 0) {
        return true;
    }
    return std::strcmp (aText, "yes") == 0 || std::strcmp (aText, "on") == 0
        || std::strcmp (aText, "true") == 0 || std::strcmp (aText, "enable") == 0;
}

int Base_Environment::DebugLevel()
{
    static const int aLevel = []() {
        int aValue = 0;
        return IntEnvVar ("VELTO_DEBUG", aValue) ? aValue : 0;
    }();
    return aLevel;
}

} // namespace internal
} // namespace velto
