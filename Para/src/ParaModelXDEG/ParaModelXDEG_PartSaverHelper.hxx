#ifndef _ParaModelXDEG_PartSaverHelper_HeaderFile
#define _ParaModelXDEG_PartSaverHelper_HeaderFile

#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>
#include <ParaBase_Entity.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class BODY;
class ParaBase_Model;

//! Saves the bodies of a read XT model as XT files of their own in one
//! folder, named after their name attributes.
class VELTO_EXPORT ParaModelXDEG_PartSaverHelper
{
public:
    ParaModelXDEG_PartSaverHelper (const std::shared_ptr<ParaBase_Model>& theModel,
                                   const std::shared_ptr<Base_RWInfo>&    theRWInfo,
                                   const Base_UTF16String&                theDirectory);

    //! The next file of the folder for the node: its name attribute made one
    //! plain file name (PlainName), "unnamed_part" without one; bracket,
    //! bracket_2, bracket_3 for one name, each name handed out once.
    TCollection_ExtendedString GetFileName (const ParaBase_Entity& theNode);

    //! Writes a copy of the body to the path; false (and an ERROR) when the
    //! file was not written.
    bool SavePart (const BODY& theBody, const TCollection_ExtendedString& thePath);

    //! A new model (the source's header copied) holding a copy of the node
    //! and of what it leads to, the product structure around it left out.
    static std::shared_ptr<ParaBase_Model> CloneIntoNewModel (const ParaBase_Entity& theNode, const ParaBase_Model& theSource);

    //! Drops the references of the copies that theModel does not hold: the
    //! rest of a copied graph would keep itself alive through its rings.
    static void ReleaseUnwritten (const std::vector<opencascade::handle<ParaBase_Entity>>& theCopies, const ParaBase_Model& theModel);

    //! Text from a file as one file name that stays in its folder:
    //! separators, drive colons, reserved and control characters become "_",
    //! the length is bounded, and an empty name, "." or ".." is theFallback.
    static TCollection_ExtendedString PlainName (const TCollection_ExtendedString& theName, const char* theFallback);

    const Base_UTF16String& Directory() const { return myDirectory; }

private:
    std::shared_ptr<ParaBase_Model>      myModel;
    std::shared_ptr<Base_RWInfo>         myRWInfo;
    Base_UTF16String                     myDirectory;
    std::unordered_map<std::u16string, int> myCounts;
    std::unordered_set<std::u16string>   myGiven;
};

} // namespace internal
} // namespace velto

#endif
