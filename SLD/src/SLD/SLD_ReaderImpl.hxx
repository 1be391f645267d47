#ifndef _SLD_ReaderImpl_HeaderFile
#define _SLD_ReaderImpl_HeaderFile

#include <SLD_ReaderImplBase.hxx>

#include <memory>
#include <string>

namespace velto {
namespace internal {

class SLDBase_Model;

//! The document model of a part file read on its own: one file of type
//! "PART" at thePath (UTF-8) and one model named after the path's stem in
//! the file's active configuration, registered under id 1, the root. The
//! file is not opened.
VELTO_EXPORT std::shared_ptr<SLDBase_Model> CreateSinglePart (const std::string& thePath);

//! Reads a part or an assembly into a document model and converts it.
//! Errors of the containers, the XML and the conversion end the step with
//! false and an error in the log.
class VELTO_EXPORT SLD_ReaderImpl : public SLD_ReaderImplBase
{
public:
    SLD_ReaderImpl();
    ~SLD_ReaderImpl() override;

    using Base_Reader_Private::ReadFile;

    //! True when a document model was made: for a part, when its container
    //! opens; for an assembly, when its component tree reads. Other
    //! extensions give false and keep the document model read before.
    bool ReadFile (const Base_UTF16String& thePath) override;

    //! False without a document model or when its root names no model.
    bool Transfer (ModelData_Model& theModel) override;

    const std::shared_ptr<SLDBase_Model>& Model() const { return myModel; }

private:
    std::shared_ptr<SLDBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
