#include <ModelData_NativeIO.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

// The native readers and writers are not part of the kit yet: until they
// are, opening and saving fail cleanly instead of pretending to work.

bool ModelData_NativeIO::Read (const Base_UTF16String& thePath,
                               ModelData_Model&,
                               const velto::Base_ProgressStatus&)
{
    VELTO_LOG_ERROR ("Cannot read " << thePath << ": the native file formats are not available");
    return false;
}

bool ModelData_NativeIO::Write (const ModelData_Model&,
                                const Base_UTF16String& thePath,
                                const ModelData_WriterParameters*,
                                int,
                                const velto::Base_ProgressStatus&)
{
    VELTO_LOG_ERROR ("Cannot write " << thePath << ": the native file formats are not available");
    return false;
}

} // namespace internal
} // namespace velto
