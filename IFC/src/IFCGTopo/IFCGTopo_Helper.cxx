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
    std::vector<size_t>                      aToolOf;
    size_t                                   aCount = 0;
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next(), ++aCount) {
        IFCGTopo_PlanarClip::Convex aTool;
        if (IFCGTopo_PlanarClip::MakeConvex (anIt.Value(), aTool)) {
            aConvex.push_back (std::move (aTool));
            aToolOf.push_back (aCount);
        }
    }
    std::vector<bool> isCut;
    TopoDS_Shape      aResult;
    if (!IFCGTopo_PlanarClip::CutEach (theA, aConvex, aResult, isCut)) {
        return false;
    }
    theIsCut.assign (aCount, false);
    for (size_t i = 0; i < aToolOf.size(); ++i) {
        theIsCut[aToolOf[i]] = isCut[i];
    }
    theResult = aResult;
    return true;
}

} // namespace internal
} // namespace velto
