#include <JTModelXDEWG_PolyRepresentationConverter.hxx>

#include <JTWGMesh_GeneratorHelper.hxx>
#include <JTWGMesh_ShapeNodeDriverHelper.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyShapeImpl.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <X3DShape_X3DShapeNode.hxx>

#include <array>
#include <type_traits>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The set with its triangles turned to one orientation per shell, outward
//! for a closed one, as the B-rep writers' faceted shells are: a triangle
//! turned against its neighbours gets a normal of its own, its corners
//! points of their own, and the closed mesh read back is open sheets. The
//! set itself when no triangle is turned. The per-corner normals, colours
//! and texture points follow their corners.
ModelData_IndexedTriangleSet JTModelXDEWG_PolyRepresentationConverter_Oriented (const ModelData_IndexedTriangleSet& theSet)
{
    const int                 aNbFaces = theSet.NumberOfFaces();
    std::vector<std::array<int, 3> > aOrder (static_cast<size_t> (aNbFaces), std::array<int, 3> { { 0, 1, 2 } });
    bool                      isTurned = false;
    // The triangles in no shell stay in the mesh as they are: none is left out.
    for (const ModelData_BRepFromPolyProvider::Piece& aPiece : ModelData_BRepFromPolyProvider::Pieces (theSet, false)) {
        for (const ModelData_BRepFromPolyProvider::Shell& aShell : aPiece.myShells) {
            for (size_t t = 0; t < aShell.myTriangles.size() && t < aShell.myCorners.size(); ++t) {
                const int aFace = aShell.myTriangles[t];
                if (aFace < 0 || aFace >= aNbFaces) {
                    continue;
                }
                // The corners the walk gives are the triangle's own, or the
                // same turned: the second and third change places.
                if (aShell.myCorners[t][1] == theSet.CoordinateIndex (aFace, 2)
                    && aShell.myCorners[t][2] == theSet.CoordinateIndex (aFace, 1)
                    && aShell.myCorners[t][0] == theSet.CoordinateIndex (aFace, 0)) {
                    aOrder[static_cast<size_t> (aFace)] = { { 0, 2, 1 } };
                    isTurned = true;
                } else if (aShell.myCorners[t][0] != theSet.CoordinateIndex (aFace, 0)
                           || aShell.myCorners[t][1] != theSet.CoordinateIndex (aFace, 1)) {
                    // Another rotation: the corners as the walk gives them.
                    for (int k = 0; k < 3; ++k) {
                        for (int c = 0; c < 3; ++c) {
                            if (theSet.CoordinateIndex (aFace, c) == aShell.myCorners[t][static_cast<size_t> (k)]) {
                                aOrder[static_cast<size_t> (aFace)][static_cast<size_t> (k)] = c;
                            }
                        }
                    }
                    isTurned = true;
                }
            }
        }
    }
    if (!isTurned) {
        return theSet;
    }
    ModelData_IndexedTriangleSet aResult (ModelData_BaseObject::initialized{});
    std::vector<ModelData_Point> aPoints;
    aPoints.reserve (static_cast<size_t> (theSet.NumberOfVertices()));
    for (int i = 0; i < theSet.NumberOfVertices(); ++i) {
        aPoints.push_back (theSet.Coordinate (i));
    }
    std::vector<int> anIndices, aCornerIndices;
    anIndices.reserve (3 * static_cast<size_t> (aNbFaces));
    for (int f = 0; f < aNbFaces; ++f) {
        for (int k = 0; k < 3; ++k) {
            anIndices.push_back (theSet.CoordinateIndex (f, aOrder[static_cast<size_t> (f)][static_cast<size_t> (k)]));
            aCornerIndices.push_back (static_cast<int> (aCornerIndices.size()));
        }
    }
    aResult.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    // The per-corner normals, colours and texture points in the corners' new order.
    const auto aPerCorner = [&] (const auto& theValue) {
        std::vector<std::decay_t<decltype (theValue (0, 0))> > aValues;
        aValues.reserve (3 * static_cast<size_t> (aNbFaces));
        for (int f = 0; f < aNbFaces; ++f) {
            for (int k = 0; k < 3; ++k) {
                aValues.push_back (theValue (f, aOrder[static_cast<size_t> (f)][static_cast<size_t> (k)]));
            }
        }
        return aValues;
    };
    if (theSet.HasNormals()) {
        const auto aNormals = aPerCorner ([&theSet] (int theFace, int theCorner) { return theSet.VertexNormal (theFace, theCorner); });
        aResult.AddNormals (aNormals.data(), aNormals.size(), aCornerIndices.data(), aCornerIndices.size());
    }
    if (theSet.HasColors()) {
        const auto aColors = aPerCorner ([&theSet] (int theFace, int theCorner) { return theSet.VertexColor (theFace, theCorner); });
        aResult.AddColors (aColors.data(), aColors.size(), aCornerIndices.data(), aCornerIndices.size());
    }
    if (theSet.HasUVCoordinates()) {
        const auto anUVs = aPerCorner ([&theSet] (int theFace, int theCorner) { return theSet.UVCoordinate (theFace, theCorner); });
        aResult.AddUVCoordinates (anUVs.data(), anUVs.size(), aCornerIndices.data(), aCornerIndices.size());
    }
    aResult.SetAppearance (theSet.Appearance());
    return aResult;
}

void JTModelXDEWG_PolyRepresentationConverter_Walk (const ModelData_PolyShapeList&                        theShapes,
                                                    Base_GeneratorV2*                                     theGenerator,
                                                    std::vector<opencascade::handle<Standard_Transient> >& theTargets)
{
    for (size_t i = 0; i < theShapes.Size(); ++i) {
        const ModelData_PolyVertexSet& aShape = theShapes.Element (i);
        if (aShape.IsNull()) {
            continue;
        }
        if (aShape.TypeId() == ModelData_PolyShapeList::GetTypeId()) {
            JTModelXDEWG_PolyRepresentationConverter_Walk (static_cast<const ModelData_PolyShapeList&> (static_cast<const ModelData_PolyShape&> (aShape)),
                                                          theGenerator, theTargets);
            continue;
        }
        ModelData_PolyVertexSet anOriented = aShape;
        if (aShape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            anOriented = JTModelXDEWG_PolyRepresentationConverter_Oriented (static_cast<const ModelData_IndexedTriangleSet&> (aShape));
        }
        const ModelData_PolyShapeImpl* anImpl = static_cast<const ModelData_PolyShapeImpl*> (anOriented.Impl());
        const opencascade::handle<X3DShape_X3DShapeNode> aNode = anImpl ? opencascade::handle<X3DShape_X3DShapeNode>::DownCast (anImpl->ToX3D())
                                                                         : opencascade::handle<X3DShape_X3DShapeNode>();
        if (aNode.IsNull()) {
            continue;
        }
        opencascade::handle<Standard_Transient> aTarget;
        JTWGMesh_ShapeNodeDriverHelper::Paste (aNode, gp_Trsf(), aTarget, theGenerator);
        if (!aTarget.IsNull()) {
            theTargets.push_back (aTarget);
        }
    }
}

} // namespace

void JTModelXDEWG_PolyRepresentationConverter::Convert (const ModelData_PolyShapeList&                   theShapes,
                                                        const TCollection_ExtendedString&                theName,
                                                        const JT_WriterParameters&                       theParameters,
                                                        const std::shared_ptr<Base_RWInfo>&              theInfo,
                                                        Base_ProgressStatus&                             theStatus,
                                                        opencascade::handle<TColStd_HArray1OfTransient>& theResult)
{
    theResult.Nullify();
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTWGMesh_GeneratorHelper::CreateGenerator (theName, theParameters, theInfo);
    aGenerator->ProgressStatus()                         = theStatus;
    std::vector<opencascade::handle<Standard_Transient> > aTargets;
    JTModelXDEWG_PolyRepresentationConverter_Walk (theShapes, aGenerator.get(), aTargets);
    if (aTargets.empty()) {
        return;
    }
    theResult = new TColStd_HArray1OfTransient (1, static_cast<int> (aTargets.size()));
    for (size_t i = 0; i < aTargets.size(); ++i) {
        theResult->SetValue (static_cast<int> (i) + 1, aTargets[i]);
    }
}

} // namespace internal
} // namespace velto
