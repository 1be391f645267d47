#ifndef _ModelSimplifier_InvisibleFaceFilter_HeaderFile
#define _ModelSimplifier_InvisibleFaceFilter_HeaderFile

#include <Base_ShapeHash.hxx>
#include <ModelSimplifier_PartProcessor.hxx>

#include <TopoDS_Shell.hxx>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

//! Rebuilds a part's B-rep without its invisible faces. A solid that loses
//! faces falls apart into sheet bodies, one per edge-connected group of the
//! faces left; a solid that loses nothing is rebuilt shell by shell; acorn
//! and wireframe bodies pass unchanged. A part left with nothing is dropped.
class VELTO_EXPORT ModelSimplifier_InvisibleFaceFilter : public ModelSimplifier_PartProcessor
{
public:
    //! Visibility by the face's underlying shape; a face without an entry is
    //! visible.
    typedef std::unordered_map<TopoDS_Shape, bool, TShapeMapHash, TShapeMapEqual> VisibilityMap;

    //! Edges by underlying shape and location, orientation ignored.
    typedef std::unordered_set<TopoDS_Shape, UnorientedShapeMapHash, UnorientedShapeMapEqual> EdgeSet;

    //! The pieces of a shell and the number of faces removed from it.
    struct SplitResult
    {
        std::vector<TopoDS_Shell> Pieces;
        unsigned int              Removed = 0;
    };

    explicit ModelSimplifier_InvisibleFaceFilter (const VisibilityMap& theVisibility) : myVisibility (&theVisibility) {}

    ModelData_Part operator() (const ModelData_Part& thePart) override;

    //! The visible faces of the shell, grouped into edge-connected pieces
    //! that never join across the shell's own free boundary.
    static SplitResult SplitShellByVisibility (const TopoDS_Shape& theShell, const VisibilityMap& theVisibility);

    //! The faces of the shell gathered into shells of faces connected across
    //! edges other than theBoundary's.
    static std::vector<TopoDS_Shell> CollectConnectedShells (const TopoDS_Shell& theShell, const EdgeSet& theBoundary);

private:
    bool IsVisible (const TopoDS_Shape& theFace) const;

private:
    const VisibilityMap* myVisibility;
};

} // namespace internal
} // namespace velto

#endif
