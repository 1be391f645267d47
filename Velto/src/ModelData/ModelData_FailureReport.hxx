#ifndef _ModelData_FailureReport_HeaderFile
#define _ModelData_FailureReport_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

namespace velto {
namespace internal {

//! Logs the exception being handled, whatever its family (kernel, standard
//! library, the kit's own): "<context>: <message>". Call it from a catch
//! block only.
class VELTO_EXPORT ModelData_FailureReport
{
public:
    static void LogCurrent (const Base_UTF16String& theContext);

    //! The message of the exception being handled.
    static Base_UTF16String CurrentMessage();
};

} // namespace internal
} // namespace velto

#endif
