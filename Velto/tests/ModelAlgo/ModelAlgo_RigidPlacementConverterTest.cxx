// Mesh-only parts under placements that scale or mirror: the converter's
// model holds rigid placements and copies of the meshes at their placed size,
// turned outward again under a mirror.

#include <ModelAlgo_RigidPlacementConverter.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

using namespace velto;

namespace {

//! The part below the root's only instance of the converted model, and that
//! instance's placement.
std::pair<ModelData_Part, gp_Trsf> ModelAlgo_RPCTest_Placed (const ModelData_Model& theModel)
{
    // The iterators are stepped without asking HasNext, and the casts below are unchecked, so the
    // model must hold a root whose first child is an instance of a part.
    ModelData_Model::ElementIterator aRoots (theModel);
    const ModelData_SceneGraphElement aRoot = aRoots.Next();
    ModelData_Model::ElementIterator  aChildren (aRoot);
    const ModelData_Instance          anInstance = static_cast<const ModelData_Instance&> (aChildren.Next());
    // An instance without a transformation counts as placed by the identity, so the caller can
    // read a scale factor and a translation either way.
    const gp_Trsf aTrsf = anInstance.HasTransformation() ? static_cast<const gp_Trsf&> (anInstance.Transformation()) : gp_Trsf();
    const ModelData_SceneGraphElement aReference = anInstance.Reference();
    return {static_cast<const ModelData_Part&> (aReference), aTrsf};
}

} // namespace

TEST (ModelAlgo_RigidPlacementConverter, MeshesTakeTheScaleAndTheMirror)
{
    // Each point lies on its own axis at its own distance (1, 2, 3), so two corners that change
    // places show up in the Y and Z values compared below.
    const ModelData_Point   aPoints[3]  = {{1., 0., 0.}, {0., 2., 0.}, {0., 0., 3.}};
    const int               anIndices[3] = {0, 1, 2};
    const internal::ModelData_BaseVector<float> aNormals[3] = {{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}};
    const ModelData_Color   aColors[3]  = {ModelData_Color (1.f, 0.f, 0.f), ModelData_Color (0.f, 1.f, 0.f), ModelData_Color (0.f, 0.f, 1.f)};
    const ModelData_Point2d anUVs[3]    = {{0., 0.}, {1., 0.}, {0., 1.}};
    ModelData_IndexedTriangleSet aTriangle (ModelData_BaseObject::initialized {});
    // The same index array serves positions, normals, colours and UVs: corner k takes entry k of
    // each, which lets the checks use a single corner number for all four.
    aTriangle.AddCoordinates (aPoints, 3, anIndices, 3);
    aTriangle.AddNormals (aNormals, 3, anIndices, 3);
    aTriangle.AddColors (aColors, 3, anIndices, 3);
    aTriangle.AddUVCoordinates (anUVs, 3, anIndices, 3);
    ModelData_PolyLineSet aLine (ModelData_BaseObject::initialized {});
    aLine.AddPolyLine (aPoints, 2);
    ModelData_PolyRepresentation aRep (aTriangle);
    aRep.Add (aLine);
    const ModelData_Part aPart (aRep, Base_UTF16String ("mesh"));

    // a plain scale keeps the corners' order; a mirror (negative factor)
    // reverses it and turns the normals
    struct Case
    {
        // Corners[k] is the source corner expected at corner k of the copy. A negative factor
        // flips both edge vectors of a triangle, so their cross product keeps its direction while
        // the outward side turns over; swapping two corners makes up for that. With -0.5, corner 1
        // of the copy is source point 2, at Z = 3 * -0.5 = -1.5.
        double Factor;
        int    Corners[3];
    } THE_CASES[] = {{2.5, {0, 1, 2}}, {-0.5, {0, 2, 1}}};
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Factor);
        gp_Trsf aTrsf;
        aTrsf.SetScale (gp_Pnt (0., 0., 0.), aCase.Factor);
        // SetScale writes the whole transformation, translation included, so the shift has to be
        // set after it.
        aTrsf.SetTranslationPart (gp_Vec (10., 0., 0.));
        ModelData_Assembly aRoot (Base_UTF16String ("root"));
        aRoot.AddInstance (aPart, ModelData_Transformation (aTrsf), Base_UTF16String ("placed"));
        ModelData_Model aModel;
        aModel.AddRoot (aRoot);

        internal::ModelAlgo_RigidPlacementConverter aConverter (aModel);
        EXPECT_EQ (1u, aConverter.NumberOfCopiedParts());
        const auto aPlaced = ModelAlgo_RPCTest_Placed (aConverter.Result());
        // The factor has gone into the mesh, sign included, so the placement's own scale is 1 for
        // 2.5 and for -0.5 alike. The shift applies after the scaling and therefore stays 10
        // rather than becoming 25 or -5.
        EXPECT_NEAR (1., aPlaced.second.ScaleFactor(), 1e-12);
        EXPECT_NEAR (10., aPlaced.second.TranslationPart().X(), 1e-12);
        ModelData_Part::RepresentationIterator aReps (aPlaced.first);
        ASSERT_TRUE (aReps.HasNext());
        const ModelData_PolyShapeList& aShapes = static_cast<const ModelData_PolyRepresentation&> (aReps.Next()).Get();
        // The shapes are expected in the order they were added, triangle set first and polyline
        // second; the unchecked casts by index depend on it.
        ASSERT_EQ (2u, aShapes.Size());
        const ModelData_IndexedTriangleSet& aCopy = static_cast<const ModelData_IndexedTriangleSet&> (aShapes.Element (0));
        ASSERT_EQ (1, aCopy.NumberOfFaces());
        ASSERT_TRUE (aCopy.HasNormals() && aCopy.HasColors() && aCopy.HasUVCoordinates());
        // Normals keep their unit length, so only the sign of the factor reaches them: under the
        // mirror (0, 0, 1) becomes (0, 0, -1).
        const float aSign = aCase.Factor < 0. ? -1.f : 1.f;
        for (int k = 0; k < 3; ++k) {
            const int c = aCase.Corners[k];
            EXPECT_NEAR (aPoints[c].Z() * aCase.Factor, aCopy.Coordinate (0, k).Z(), 1e-12) << k;
            EXPECT_NEAR (aPoints[c].Y() * aCase.Factor, aCopy.Coordinate (0, k).Y(), 1e-12) << k;
            EXPECT_FLOAT_EQ (aSign * aNormals[c].Z(), aCopy.VertexNormal (0, k).Z()) << k;
            EXPECT_FLOAT_EQ (aColors[c].B(), aCopy.VertexColor (0, k).B()) << k;
            EXPECT_DOUBLE_EQ (anUVs[c].Y(), aCopy.UVCoordinate (0, k).Y()) << k;
        }
        const ModelData_PolyLineSet& aLines = static_cast<const ModelData_PolyLineSet&> (aShapes.Element (1));
        ASSERT_EQ (1, aLines.NumberOfPolyLines());
        // A polyline has no outward side, so its points keep their order under the mirror: point 1
        // stays second, with Y = 2 * -0.5 = -1.
        EXPECT_NEAR (2. * aCase.Factor, aLines.Coordinate (0, 1).Y(), 1e-12);
        // the source model's mesh is left as it was
        EXPECT_DOUBLE_EQ (3., aTriangle.Coordinate (0, 2).Z());
    }
}
