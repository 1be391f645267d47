#include <SLDUtils_BytesWriter.hxx>

namespace velto {
namespace internal {

SLDUtils_BytesWriter::SLDUtils_BytesWriter (const std::string& thePath)
    : std::ofstream (thePath, std::ios::out | std::ios::binary | std::ios::trunc)
{}

SLDUtils_BytesWriter& SLDUtils_BytesWriter::Write (const SLDUtils_Bytes& theBytes)
{
    write (reinterpret_cast<const char*> (theBytes.data()), static_cast<std::streamsize> (theBytes.size()));
    return *this;
}

} // namespace internal
} // namespace velto
