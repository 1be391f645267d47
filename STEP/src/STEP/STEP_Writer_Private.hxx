#ifndef _STEP_Writer_Private_HeaderFile
#define _STEP_Writer_Private_HeaderFile

#include <Base_Writer_Private.hxx>
#include <Base_UTF16String.hxx>
#include <STEP_WriterParameters.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class STEPBase_Model;
class STEPWG_ModelBuilder;

//! The STEP writer's side of the common writer. A transfer keeps the tree
//! of file builders (the main file with the files it refers to) until the
//! next successful transfer; the numbered models of the files last written
//! are kept until the next write, transfer or the writer's end.
class VELTO_EXPORT STEP_Writer_Private : public Base_Writer_Private
{
public:
    STEP_Writer_Private();
    ~STEP_Writer_Private() override;

    //! False for an empty model or a cancelled transfer; the result of the
    //! last successful transfer then stays.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! A placement of the format is a right-handed frame.
    bool NeedsRigidPlacements() const override { return true; }

    //! The main file at thePath and the files it refers to beside it.
    bool WriteFile (const Base_UTF16String& thePath) override;

    //! The main file only.
    bool WriteFile (std::ostream& theStream) override;

    const STEP_WriterParameters& Parameters() const { return myParameters; }
    STEP_WriterParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<STEPWG_ModelBuilder>& RootBuilder() const { return myRootBuilder; }

    //! The names of the files the last WriteFile to a path wrote beside the
    //! main file (the files of external references), in its folder.
    const std::vector<Base_UTF16String>& ExternalFiles() const { return myExternalFiles; }

private:
    std::shared_ptr<STEPWG_ModelBuilder> myRootBuilder;
    STEP_WriterParameters                myParameters;
    //! The models last written, each with every entity of its file: they go
    //! after the builders, so that it is they that let the entities go, on
    //! all threads, not the builders' roots one chain after the other.
    std::vector<std::shared_ptr<STEPBase_Model>> myWrittenModels;
    std::vector<Base_UTF16String>                myExternalFiles;
};

} // namespace internal
} // namespace velto

#endif
