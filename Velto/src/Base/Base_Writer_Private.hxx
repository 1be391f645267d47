#ifndef _Base_Writer_Private_HeaderFile
#define _Base_Writer_Private_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>

#include <memory>
#include <ostream>

namespace velto {
class ModelData_Model;

namespace internal {
class ModelData_SceneGraphElementFilter;

//! The format's side of a writer. A format overrides WriteFile(std::ostream&)
//! (the path form reaches it through an output file), WriteFile(path), or both.
class VELTO_EXPORT Base_Writer_Private
{
public:
    Base_Writer_Private();
    virtual ~Base_Writer_Private();

    virtual bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) = 0;

    //! Opens the file and writes its stream; false when it cannot be opened
    //! or the writing fails (a full disk): the partial file is removed then,
    //! with an ERROR.
    virtual bool WriteFile (const Base_UTF16String& thePath);

    //! False unless a format writes streams.
    virtual bool WriteFile (std::ostream& theStream);

    //! True for a format whose instance placements are rigid frames:
    //! Transfer then gets a model whose scaling and mirroring placements
    //! went into transformed copies of the geometry.
    virtual bool NeedsRigidPlacements() const { return false; }

    Base_ProgressStatus&                ProgressStatus() { return myProgressStatus; }
    const std::shared_ptr<Base_RWInfo>& RWInfo() const { return myRWInfo; }

    //! Starts a new record; holders of the previous one keep it.
    const std::shared_ptr<Base_RWInfo>& NewRWInfo()
    {
        myRWInfo = Base_RWInfo::Create();
        return myRWInfo;
    }

    //! After a failed write to thePath: removes what was written, so that
    //! no partial file passes for a result.
    static void DiscardOutput (const Base_UTF16String& thePath);

protected:
    Base_ProgressStatus          myProgressStatus;
    std::shared_ptr<Base_RWInfo> myRWInfo; //!< renewed by every Transfer
};

} // namespace internal
} // namespace velto

#endif
