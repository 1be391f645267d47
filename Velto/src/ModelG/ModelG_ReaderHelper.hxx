#ifndef _ModelG_ReaderHelper_HeaderFile
#define _ModelG_ReaderHelper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class Base_ProgressStatus;
class ModelData_Model;
class ModelData_SceneGraphElement;

namespace internal {

class Base_ReaderParametersImpl;

//! What format readers call once their scene graph is built.
class VELTO_EXPORT ModelG_ReaderHelper
{
public:
    //! Ends an import: unless delayed conversion is asked for, every
    //! representation of every part in scope runs its pending providers (the
    //! parts in parallel when the parameters allow concurrency; the status
    //! reports this step), then every element's property table runs its own,
    //! on the calling thread. With delayed conversion nothing runs here: the
    //! providers run when the data is first read.
    static void FinalizeImport (const ModelData_Model& theModel,
                                const Base_ReaderParametersImpl& theParameters,
                                const velto::Base_ProgressStatus& theStatus);
    static void FinalizeImport (const ModelData_SceneGraphElement& theElement,
                                const Base_ReaderParametersImpl& theParameters,
                                const velto::Base_ProgressStatus& theStatus);
};

} // namespace internal
} // namespace velto

#endif
