#ifndef _FBXBase_Progress_HeaderFile
#define _FBXBase_Progress_HeaderFile

#include <Base_ProgressStatus.hxx>

namespace velto {
namespace internal {

//! The progress callback of reading and writing a scene: called with the
//! share done so far (0 to 100); false when the status was cancelled,
//! which stops the operation.
class VELTO_EXPORT FBXBase_Progress
{
public:
    //! Opens a scope taking what remains and reads its value v; when the
    //! percentage is more than 10 past v, a nested scope of that weight is
    //! opened and closed at once; the scope closes.
    static bool Report (const Base_ProgressStatus& theStatus, float thePercentage);
};

} // namespace internal
} // namespace velto

#endif
