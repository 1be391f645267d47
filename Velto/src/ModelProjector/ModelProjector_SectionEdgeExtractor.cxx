/*
 * Runs a Boolean fuse with each face of the shape as a separate operand and returns the section
 * edges it finds; the fused shape itself is not used.
 */
#include <ModelProjector_SectionEdgeExtractor.hxx>

#include <BRepAlgoAPI_Fuse.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

namespace velto {
namespace internal {

NCollection_List<TopoDS_Shape> ModelProjector_SectionEdgeExtractor::Perform (const TopoDS_Shape& theShape, bool theParallel)
{
    TopTools_ListOfShape anArguments, aTools;
    // The first face becomes the argument and the others the tools: faces A, B, C give {A} and {B,
    // C}. With fewer than two faces there are no tools and the result is empty.
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        (anArguments.IsEmpty() ? anArguments : aTools).Append (anExp.Current());
    }
    NCollection_List<TopoDS_Shape> aResult;
    if (aTools.IsEmpty()) {
        return aResult;
    }
    BRepAlgoAPI_Fuse aFuse;
    aFuse.SetArguments (anArguments);
    aFuse.SetTools (aTools);
    aFuse.SetRunParallel (theParallel);
    aFuse.SetUseOBB (true);
    aFuse.Build();
    for (TopTools_ListOfShape::Iterator anIt (aFuse.SectionEdges()); anIt.More(); anIt.Next()) {
        aResult.Append (anIt.Value());
    }
    return aResult;
}

} // namespace internal
} // namespace velto
