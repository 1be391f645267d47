#ifndef _ModelG_FaceAgreement_HeaderFile
#define _ModelG_FaceAgreement_HeaderFile

#include <Base_Macro.hxx>

#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

namespace velto {

class ModelData_Body;

namespace internal {

class Base_RWInfo;

//! How a writer of shells turns the faces of a body so that the two faces
//! along each edge they share run it opposite ways, as the shell of a file
//! needs (a loop cannot take an edge's side twice; readers mend such a
//! shell by regrouping its faces): a mesh's faceted shells, as IFC gives
//! them, run their faces as they come. A walk over the shared edges turns
//! each face it reaches to agree with the face it came from; each region
//! of the walk keeps the orientation most of its faces have. Only a body
//! that no turning makes agree (a Moebius band) is split, into groups of
//! faces that agree.
class VELTO_EXPORT ModelG_FaceAgreement
{
public:
    //! The turning of theFaces, the faces of a body as `TopExp::MapShapes`
    //! lists them. With theSheets (per face, from 0: its sheet in the
    //! source, as SheetsOf numbers them) two faces of one sheet that alone
    //! of it share an edge of more than two faces are turned to run it
    //! opposite ways too, as they would with no other face there, where that
    //! leaves every edge of two faces agreeing: a format that joins two
    //! faces on an edge then keeps them joined.
    explicit ModelG_FaceAgreement (const TopTools_IndexedMapOfShape& theFaces, const std::vector<int>& theSheets = {});

    //! The sheet of each of theFaces (from 0) in theBody, numbered from 1:
    //! the shell that holds it, or for a face in none the compound that
    //! holds it (a face set of a source, as a reader of face sets gives
    //! it); 0 for a face theBody does not hold.
    static std::vector<int> SheetsOf (const TopoDS_Shape& theBody, const TopTools_IndexedMapOfShape& theFaces);

    //! Whether some faces run the same way along an edge as they are (two
    //! faces of one sheet on an edge of more than two, with theSheets):
    //! then faces are turned, and where that is not enough Groups is not
    //! empty.
    bool IsNeeded() const { return !myTurned.empty(); }

    //! The groups of faces (indices from 1, each increasing) that agree,
    //! turned, where no turning makes all the body's faces agree: each face
    //! joins the group of a neighbour unless one of its edges would then be
    //! run the same way twice. Empty when the turned faces agree.
    const std::vector<std::vector<int>>& Groups() const { return myGroups; }

    //! Face theIndex (from 1) as it is written: turned over or as it is.
    TopoDS_Shape Face (int theIndex) const;

    //! A shell of the faces theGroup (indices from 1) as they are written.
    TopoDS_Shape Shell (const std::vector<int>& theGroup) const;

    //! theBody with the faces turned: a sheet body as its shells and faces
    //! in no shell, a solid body (theIsSolid) as its solids of shells,
    //! turned outward when they hold a negative volume. In the body's order;
    //! a body that is one solid, shell or face is one again.
    TopoDS_Shape Turned (const TopoDS_Shape& theBody, bool theIsSolid) const;

    //! theBody as a writer of shells writes it: itself when its faces agree
    //! as they are, else Turned, and where no turning makes them agree a
    //! compound of a shell per group; theNbGroups is the number of groups
    //! then, else 0 (the writer tells the split: TellSplit).
    static TopoDS_Shape Agreeing (const ModelData_Body& theBody, size_t& theNbGroups);

    //! The WARNING on a body split into theNbGroups pieces of theWhat
    //! ("sheet bodies", "shells") because its faces cannot agree.
    static void TellSplit (const std::string& theWriter, const std::string& theBodyText, size_t theNbGroups, const char* theWhat,
                           Base_RWInfo* theRWInfo);

private:
    TopTools_IndexedMapOfShape    myFaces;
    std::vector<char>             myTurned; //!< per face (from 0); empty when every edge agrees as the faces are
    std::vector<std::vector<int>> myGroups;
};

} // namespace internal
} // namespace velto

#endif
