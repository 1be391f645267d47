#ifndef _STEP_FileModelToolsImpl_HeaderFile
#define _STEP_FileModelToolsImpl_HeaderFile

#include <STEP_ReaderParameters.hxx>

#include <Base_UTF16String.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPModelG_StructuredModel;

//! The structured model, folder and options of a read file.
class STEP_FileModelToolsImpl
{
public:
    std::shared_ptr<STEPModelG_StructuredModel> myModel;
    Base_UTF16String                            myFileDirectory;
    STEP_ReaderParameters                       myParameters;
};

} // namespace internal
} // namespace velto

#endif
