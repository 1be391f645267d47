/*
 * Takes the counts of a mesh once, at construction, and reduces its normal and material elements
 * to plain numbers through the static Analyze. The results are copies, so the mesh is not needed
 * afterwards.
 */
#include <FBXUtility_MeshAnalyzer.hxx>

#include <FBXBase_Mesh.hxx>

namespace velto {
namespace internal {

FBXUtility_MeshAnalyzer::FBXUtility_MeshAnalyzer (const FBXBase_Mesh& theMesh)
: myControlPoints (theMesh.GetControlPointsCount()),
  myPolygonVertices (theMesh.GetPolygonCount() * 3),
  myNormals (Analyze (theMesh.GetElementNormal())),
  myMaterials (Analyze (theMesh.GetElementMaterial()))
{}

// A null element gives the default Element, so the constructor can pass on what the mesh returns
// without a check.
FBXUtility_MeshAnalyzer::Element FBXUtility_MeshAnalyzer::Analyze (const FBXBase_LayerElement* theElement)
{
    Element anElement;
    if (!theElement) {
        return anElement;
    }
    anElement.myIsPresent = true;
    switch (theElement->GetMappingMode()) {
        case FBXBase_LayerElement::eByPolygonVertex: anElement.myMapping = 1; break;
        case FBXBase_LayerElement::eByPolygon: anElement.myMapping = 2; break;
        case FBXBase_LayerElement::eByEdge: anElement.myMapping = 3; break;
        case FBXBase_LayerElement::eAllSame: anElement.myMapping = 4; break;
        default: anElement.myMapping = 0; break;
    }
    anElement.myReference = static_cast<int> (theElement->GetReferenceMode());
    // The two tests are separate because an index-to-direct element passes both and has both sizes
    // filled.
    if (anElement.myReference != FBXBase_LayerElement::eIndex) {
        anElement.myDirectSize = static_cast<int> (theElement->DirectCount());
    }
    if (anElement.myReference != FBXBase_LayerElement::eDirect) {
        anElement.myIndexSize = static_cast<int> (theElement->IndexArray().size());
    }
    return anElement;
}

} // namespace internal
} // namespace velto
