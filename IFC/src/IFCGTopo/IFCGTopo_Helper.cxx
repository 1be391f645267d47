/*
 * Takes convex tools off a shape through IFCGTopo_PlanarClip, one tool directly or a list merged
 * into convex groups first, and reports by tool what is left for another boolean to cut.
 */
#include <IFCGTopo_ConvexUnion.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_PlanarClip.hxx>

namespace velto {
namespace internal {

bool IFCGTopo_Helper::PlanarCut (const TopoDS_Shape& theA, const TopoDS_Shape& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_PlanarClip::Convex aTool;
    return IFCGTopo_PlanarClip::MakeConvex (theTool, aTool) && IFCGTopo_PlanarClip::CutByConvex (theA, aTool, theResult);
}

bool IFCGTopo_Helper::PlanarCut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult,
                                 std::vector<bool>& theIsCut)
{
    std::vector<IFCGTopo_PlanarClip::Convex> aConvex;
    // Position in theTools of each entry of aConvex: with the second of three tools not convex, it
    // holds 0 and 2.
    std::vector<size_t>                      aToolOf;
    size_t                                   aCount = 0;
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next(), ++aCount) {
        IFCGTopo_PlanarClip::Convex aTool;
        if (IFCGTopo_PlanarClip::MakeConvex (anIt.Value(), aTool)) {
            aConvex.push_back (std::move (aTool));
            aToolOf.push_back (aCount);
        }
    }
    // Openings that overlap, each meeting the faces the one before left,
    // are cut as their union where it is convex.
    std::vector<IFCGTopo_PlanarClip::Convex> aGroups;
    std::vector<size_t>                      aGroupOf;
    IFCGTopo_ConvexUnion::Group (aConvex, aGroups, aGroupOf);
    std::vector<bool> isCut;
    TopoDS_Shape      aResult;
    // Both outputs are written only past this point, so a failure leaves the caller's values as
    // they were.
    if (!IFCGTopo_PlanarClip::CutEach (theA, aGroups, aResult, isCut)) {
        return false;
    }
    theIsCut.assign (aCount, false);
    for (size_t i = 0; i < aToolOf.size(); ++i) {
        // A tool shares the answer of its group: if tools 0 and 2 above fall in group 0, both take
        // isCut[0], and tool 1 stays false.
        theIsCut[aToolOf[i]] = isCut[aGroupOf[i]];
    }
    theResult = aResult;
    return true;
}

} // namespace internal
} // namespace velto
