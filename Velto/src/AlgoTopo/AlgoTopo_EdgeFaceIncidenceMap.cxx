/*
 * Keeps the edge-to-faces table by exploring a face for its edges, both when adding and when
 * removing it. Removal compares orientation too, while the lookup of a neighbour ignores it.
 */
#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace velto {
namespace internal {

AlgoTopo_EdgeFaceIncidenceMap::AlgoTopo_EdgeFaceIncidenceMap (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return;
    }
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        AddFace (TopoDS::Face (aFaceExp.Current()));
    }
}

void AlgoTopo_EdgeFaceIncidenceMap::AddFace (const TopoDS_Face& theFace)
{
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        (*this)[TopoDS::Edge (anExp.Current())].push_back (theFace);
    }
}

void AlgoTopo_EdgeFaceIncidenceMap::RemoveFace (const TopoDS_Face& theFace)
{
    // A seam is met twice: the first visit erases both entries of the face, the second finds none.
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        // The edge stays a key, with an empty list, after its last face goes.
        AlgoTopo_FaceVector& aFaces = (*this)[TopoDS::Edge (anExp.Current())];
        aFaces.erase (std::remove_if (aFaces.begin(), aFaces.end(),
                                      [&] (const TopoDS_Face& theStored) { return theStored.IsEqual (theFace); }),
                      aFaces.end());
    }
}

TopoDS_Face AlgoTopo_EdgeFaceIncidenceMap::FindSecondIncidentFace (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace) const
{
    const const_iterator anIt = find (theEdge);
    if (anIt == end()) {
        return TopoDS_Face();
    }
    // With F, G, H listed, asking for F gives G; asking for G or H gives F.
    for (const TopoDS_Face& aFace : anIt->second) {
        if (!aFace.IsSame (theFace)) {
            return aFace;
        }
    }
    return TopoDS_Face();
}

} // namespace internal
} // namespace velto
