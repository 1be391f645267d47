#ifndef _STEP_Writer_Private_HeaderFile
#define _STEP_Writer_Private_HeaderFile

#include <Base_Writer_Private.hxx>
#include <STEP_WriterParameters.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPWG_ModelBuilder;

//! The STEP writer's side of the common writer. A transfer keeps the tree
//! of file builders (the main file with the files it refers to) until the
//! next successful transfer; each file's numbered model lives only while
//! that file is written.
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

private:
    std::shared_ptr<STEPWG_ModelBuilder> myRootBuilder;
    STEP_WriterParameters                myParameters;
};

} // namespace internal
} // namespace velto

#endif
