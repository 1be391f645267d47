#ifndef _STEP_FileModelTools_HeaderFile
#define _STEP_FileModelTools_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>

#include <memory>

namespace velto {

namespace internal {
class STEP_FileModelToolsImpl;
}

//! What can be done with the entities of a read STEP file besides
//! converting them.
class VELTO_EXPORT STEP_FileModelTools
{
public:
    explicit STEP_FileModelTools (const std::shared_ptr<internal::STEP_FileModelToolsImpl>& theImpl = nullptr);

    bool IsNull() const { return !myImpl; }

    //! Writes every part of the file as a STEP file of its own into the
    //! folder; the model answered mirrors the product structure, each part
    //! naming its file. An empty model for tools without implementation.
    ModelData_Model SavePerPart (const Base_UTF16String& theDirectory) const;

private:
    std::shared_ptr<internal::STEP_FileModelToolsImpl> myImpl;
};

} // namespace velto

#endif
