// FBX meshes and lines as triangle and polyline sets: every mapping and
// reference mode of normals, texture coordinates and per-polygon colours,
// fans, scaling, polygons of fewer than three corners, index lists that do
// not fit, and lines of several segments.

#include <FBXModelTest.hxx>

#include <FBXGGeom_LineConverter.hxx>
#include <FBXGGeom_MeshConverter.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

namespace FBXModel_GeometryTest {

using namespace FBXModelTest;
// Builds small meshes and lines in memory, runs the mesh and line converters on them and checks
// the resulting triangles, polylines, attributes and log lines. MakeMesh supplies the two-polygon
// mesh used by the tests of mappings and of misfitting lists, while FanCorners and Expected work
// out, apart from the converter, which source corner and which value a triangle corner must show.
// Values are numbered, for instance in a normal's X or a material's red, so that a result tells
// which entry it came from. A log capture has to exist before the conversion whose warnings it is
// to count.
typedef FBXBase_Vector3     V3;
typedef FBXBase_LayerElement E;

//! Two polygons over six points: a quad (0 1 4 3) and a triangle (1 2 4).
FBXBase_Mesh* MakeMesh (FBXBase_Model& theScene)
{
    FBXBase_Mesh* aMesh = theScene.CreateMesh ("m");
    for (int i = 0; i < 6; ++i) {
        // Integer division lays the points out in two rows of three: point 4 is at (1, 1, 0).
        aMesh->SetControlPointAt (V3 (i % 3, i / 3, 0), i);
    }
    // The second list holds the first corner of each polygon and ends with the total corner count,
    // so it has one entry more than there are polygons: corners 0 to 3 are the quad, 4 to 6 the
    // triangle.
    aMesh->SetPolygons ({ 0, 1, 4, 3, 1, 2, 4 }, { 0, 4, 7 });
    return aMesh;
}

//! Polygon and corner of each triangle corner after fanning.
std::vector<std::pair<int, int> > FanCorners (const std::vector<int>& theSizes)
{
    std::vector<std::pair<int, int> > aCorners;
    for (size_t p = 0; p < theSizes.size(); ++p) {
        // A polygon of n corners gives n - 2 triangles, all starting at its corner 0: four corners
        // give (0 1 2) and (0 2 3). With fewer than three corners the loop does not run.
        for (int t = 0; t + 2 < theSizes[p]; ++t) {
            for (const int c : { 0, t + 1, t + 2 }) {
                aCorners.emplace_back (static_cast<int> (p), c);
            }
        }
    }
    return aCorners;
}

//! The value index a mapping and reference give one corner (polygon p,
//! corner c, flat corner k, control point v), as FBX defines them.
int Expected (E::MappingMode theMapping, bool theIsDirect, const std::vector<int>& theIndex, int p, int k, int v)
{
    int aPlace = 0;
    switch (theMapping) {
        case E::eByControlPoint: aPlace = v; break;
        case E::eByPolygonVertex: aPlace = k; break;
        case E::eByPolygon: aPlace = p; break;
        // One value for the whole mesh, so the place is 0 whatever the corner.
        default: aPlace = 0; break;
    }
    // Both indexed reference modes are read alike, through the index array. With the array 9, 8, 7
    // and so on, flat corner 5 mapped by corner gives 5 when direct and 4 when indexed. The array
    // must reach the highest place asked for, as nothing is checked here.
    return theIsDirect ? aPlace : theIndex[static_cast<size_t> (aPlace)];
}

TEST (FBXModel_GeometryTest, EveryMappingAndReferenceGivesEachCornerItsValue)
{
    const E::MappingMode THE_MAPPINGS[]   = { E::eByControlPoint, E::eByPolygonVertex, E::eByPolygon, E::eAllSame };
    const E::ReferenceMode THE_REFERENCES[] = { E::eDirect, E::eIndex, E::eIndexToDirect };
    const std::vector<int> aSizes          = { 4, 3 };
    const std::vector<int> aFlat           = { 0, 1, 4, 3, 1, 2, 4 };
    const std::vector<std::pair<int, int> > aFan = FanCorners (aSizes);
    for (const E::MappingMode aMapping : THE_MAPPINGS) {
        for (const E::ReferenceMode aReference : THE_REFERENCES) {
            SCOPED_TRACE (std::string (E::MappingText (aMapping)) + " " + E::ReferenceText (aReference));
            FBXBase_Model aScene;
            FBXBase_Mesh* aMesh = MakeMesh (aScene);
            // Ten values, each with its own number; the index array reverses
            // the places so that direct and indexed reference differ.
            const bool       isDirect = aReference == E::eDirect;
            // Place i holds 9 - i. Seven entries are enough for the largest demand, one per
            // corner, and so also for six control points or two polygons.
            std::vector<int> anIndex  = { 9, 8, 7, 6, 5, 4, 3 };
            FBXBase_LayerElementNormal* aNormals = aMesh->CreateElementNormal();
            FBXBase_LayerElementUV*     anUVs    = aMesh->CreateElementUV ("uv");
            for (int i = 0; i < 10; ++i) {
                // X carries the value's number, so these normals are not of unit length; the check
                // on X below holds only if the converter passes normals on without normalising
                // them.
                aNormals->AddDirect (V3 (i, 1, 0));
                anUVs->AddDirect (i * 0.1, 0.5);
            }
            FBXBase_LayerElementMaterial* aMaterials = aMesh->CreateElementMaterial();
            for (FBXBase_LayerElement* anElement : std::initializer_list<FBXBase_LayerElement*> { aNormals, anUVs, aMaterials }) {
                anElement->SetMappingMode (aMapping);
                anElement->SetReferenceMode (aReference);
                if (!isDirect) {
                    anElement->IndexArray() = anIndex;
                }
            }
            for (int i = 0; i < 10; ++i) {
                FBXBase_SurfaceMaterial* aMaterial = aScene.CreateMaterial (FBXBase_SurfaceMaterial::Lambert, "c" + std::to_string (i));
                // Red is the material's number over ten, which lets a vertex colour be traced back
                // to the material it was taken from.
                aMaterial->SetVectorProperty ("DiffuseColor", V3 (i / 10.0, 0, 0));
                aMaterials->DirectArray().push_back (aMaterial);
            }
            VeltoTest::LogCapture               aLog;
            const ModelData_IndexedTriangleSet aSet = FBXGGeom_MeshConverter::Convert (*aMesh, ModelData_XYZ (1, 1, 1), 1.0);
            // Surplus entries are no misfit: by polygon, two places are used of ten values or
            // seven indices, and still nothing may be logged.
            EXPECT_EQ (aLog.Lines().size(), 0u) << aLog.All();
            ASSERT_EQ (aSet.NumberOfFaces(), 3);
            ASSERT_TRUE (aSet.HasNormals());
            ASSERT_TRUE (aSet.HasUVCoordinates());
            // Colours are expected even when one material applies to the whole mesh, because the
            // element lists ten; the pentagon test below has a single material and expects none.
            ASSERT_TRUE (aSet.HasColors());
            for (size_t n = 0; n < aFan.size(); ++n) {
                const int p = aFan[n].first;
                // The flat corner is the polygon's first corner, 0 or 4, plus the corner within
                // it. For n = 7 the fan gives polygon 1, corner 1, so k = 5, v = 2, and the place
                // in the set is triangle 2, corner 1. By control point with an index the value is
                // then 9 - 2 = 7: normal X 7, texture coordinate 0.7, red 0.7.
                const int k = (p == 0 ? 0 : 4) + aFan[n].second;
                const int v = aFlat[static_cast<size_t> (k)];
                const int f = static_cast<int> (n / 3), c = static_cast<int> (n % 3);
                const int anExpected = aMapping == E::eAllSame ? (isDirect ? 0 : anIndex[0]) : Expected (aMapping, isDirect, anIndex, p, k, v);
                // The coordinate index stays the control point under every mapping; normals,
                // texture coordinates and colours are looked up by triangle corner, so one point
                // can carry different values in different triangles.
                EXPECT_EQ (aSet.CoordinateIndex (f, c), v);
                EXPECT_FLOAT_EQ (aSet.VertexNormal (f, c).X(), float (anExpected)) << "triangle " << f << " corner " << c;
                EXPECT_NEAR (aSet.UVCoordinate (f, c).X(), anExpected * 0.1, 1e-12) << "triangle " << f << " corner " << c;
                EXPECT_FLOAT_EQ (aSet.VertexColor (f, c).R(), anExpected / 10.f) << "triangle " << f << " corner " << c;
            }
        }
    }
}

TEST (FBXModel_GeometryTest, ListsThatDoNotFitAreLeftOutWithOneWarning)
{
    struct Case
    {
        const char*      myWhat;
        E::MappingMode   myMapping;
        E::ReferenceMode myReference;
        std::vector<int> myIndex;
        // Number of direct values given to the normals and to the texture coordinates alike.
        size_t           myValues;
    };
    // The mesh has six points, seven corners and two polygons, and each case breaks one of these
    // counts or the range of the values. Four indices by corner would cover the quad but not the
    // triangle, and the whole list is still to be dropped, not just the part that does not fit. In
    // the control point case index 9 sits at point 2, with six values to choose from.
    const Case THE_CASES[] = {
        { "by polygon, index array shorter than the polygons", E::eByPolygon, E::eIndexToDirect, { 0 }, 4 },
        { "by corner, index array shorter than the corners", E::eByPolygonVertex, E::eIndexToDirect, { 0, 1, 2, 3 }, 4 },
        { "by corner, direct values fewer than the corners", E::eByPolygonVertex, E::eDirect, {}, 5 },
        { "by control point, an index past the values", E::eByControlPoint, E::eIndexToDirect, { 0, 1, 9, 3, 4, 5 }, 6 },
        { "by corner, a negative index", E::eByPolygonVertex, E::eIndexToDirect, { 0, 1, 2, -3, 1, 2, 0 }, 4 },
        { "by edge: two values per edge, none per corner", E::eByEdge, E::eDirect, {}, 12 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        FBXBase_Model aScene;
        FBXBase_Mesh* aMesh = MakeMesh (aScene);
        // The quad and the triangle share the side between points 1 and 4, so there are 4 + 3 - 1
        // = 6 edges; the twelve values of the last case are two for each.
        aMesh->Edges() = { 0, 1, 2, 3, 4, 5 };
        FBXBase_LayerElementNormal* aNormals = aMesh->CreateElementNormal();
        FBXBase_LayerElementUV*     anUVs    = aMesh->CreateElementUV ("uv");
        for (size_t i = 0; i < aCase.myValues; ++i) {
            aNormals->AddDirect (V3 (0, 0, 1));
            anUVs->AddDirect (0.5, 0.5);
        }
        for (FBXBase_LayerElement* anElement : std::initializer_list<FBXBase_LayerElement*> { aNormals, anUVs }) {
            anElement->SetMappingMode (aCase.myMapping);
            anElement->SetReferenceMode (aCase.myReference);
            anElement->IndexArray() = aCase.myIndex;
        }
        VeltoTest::LogCapture               aLog;
        const ModelData_IndexedTriangleSet aSet = FBXGGeom_MeshConverter::Convert (*aMesh, ModelData_XYZ (1, 1, 1), 1.0);
        EXPECT_EQ (aSet.NumberOfFaces(), 3) << "the mesh stays";
        EXPECT_FALSE (aSet.HasNormals());
        EXPECT_FALSE (aSet.HasUVCoordinates());
        // One line in the log with both phrases found once means that the two losses are reported
        // together in a single warning.
        ASSERT_EQ (aLog.Lines().size(), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("normals left out"), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("texture coordinates left out"), 1u) << aLog.All();
    }
}

TEST (FBXModel_GeometryTest, PolygonsOfFewerThanThreeCornersGoFromEveryList)
{
    // A quad, a two-corner polygon and a one-corner polygon, then a
    // triangle; normals by corner and colours by polygon.
    FBXBase_Model aScene;
    FBXBase_Mesh* aMesh = aScene.CreateMesh ("m");
    for (int i = 0; i < 6; ++i) {
        aMesh->SetControlPointAt (V3 (i % 3, i / 3, 0), i);
    }
    // The starts give polygons of 4, 2, 1 and 3 corners. Only the first and last can be fanned,
    // into two triangles and one.
    aMesh->SetPolygons ({ 0, 1, 4, 3, 1, 2, 5, 1, 2, 4 }, { 0, 4, 6, 7, 10 });
    FBXBase_LayerElementNormal* aNormals = aMesh->CreateElementNormal();
    aNormals->SetMappingMode (E::eByPolygonVertex);
    for (int k = 0; k < 10; ++k) {
        // X is the flat corner number in the source mesh, before any polygon is dropped.
        aNormals->AddDirect (V3 (k, 0, 1));
    }
    FBXBase_LayerElementMaterial* aMaterials = aMesh->CreateElementMaterial();
    aMaterials->SetMappingMode (E::eByPolygon);
    aMaterials->SetReferenceMode (E::eIndexToDirect);
    // One entry per source polygon, the short ones included. If these were dropped from the
    // corners but not from this list, the triangle would be taken for polygon 2 and get material
    // 1, red 0.5, instead of material 2, red 1.
    aMaterials->IndexArray() = { 0, 1, 1, 2 };
    for (const double aRed : { 0.0, 0.5, 1.0 }) {
        FBXBase_SurfaceMaterial* aMaterial = aScene.CreateMaterial (FBXBase_SurfaceMaterial::Phong, "c");
        aMaterial->SetVectorProperty ("DiffuseColor", V3 (aRed, 0, 0));
        aMaterials->DirectArray().push_back (aMaterial);
    }
    VeltoTest::LogCapture               aLog;
    const ModelData_IndexedTriangleSet aSet = FBXGGeom_MeshConverter::Convert (*aMesh, ModelData_XYZ (1, 1, 1), 1.0);
    ASSERT_EQ (aSet.NumberOfFaces(), 3);
    // Both short polygons are counted in one message.
    EXPECT_EQ (aLog.Count ("2 polygon(s) of fewer than 3 corners left out"), 1u) << aLog.All();
    // The triangle's corners are flat corners 7, 8, 9; its colour material 2.
    EXPECT_EQ (aSet.CoordinateIndex (2, 0), 1);
    // Triangle 2 comes from the last polygon, whose corners start at 4 + 2 + 1 = 7; a normal list
    // that had not been shortened along with the corners would give 4 here.
    EXPECT_FLOAT_EQ (aSet.VertexNormal (2, 0).X(), 7.f);
    EXPECT_FLOAT_EQ (aSet.VertexNormal (2, 2).X(), 9.f);
    EXPECT_FLOAT_EQ (aSet.VertexColor (2, 1).R(), 1.f);
    EXPECT_FLOAT_EQ (aSet.VertexColor (0, 1).R(), 0.f);
}

TEST (FBXModel_GeometryTest, FansScaleAndColoursFromSeveralMaterialsOnly)
{
    FBXBase_Model aScene;
    FBXBase_Mesh* aMesh = aScene.CreateMesh ("pentagon");
    for (int i = 0; i < 5; ++i) {
        // The angle is about a fifth of a full turn, and point 0 falls exactly on (1, 0, 1), which
        // makes the scaled coordinates below easy to work out.
        aMesh->SetControlPointAt (V3 (std::cos (i * 1.2566), std::sin (i * 1.2566), 1), i);
    }
    aMesh->SetPolygons ({ 0, 1, 2, 3, 4 }, { 0, 5 });
    FBXBase_LayerElementNormal* aNormals = aMesh->CreateElementNormal();
    aNormals->SetMappingMode (E::eAllSame);
    aNormals->AddDirect (V3 (0, 0, 1));
    FBXBase_LayerElementMaterial* aMaterials = aMesh->CreateElementMaterial();
    aMaterials->SetMappingMode (E::eAllSame);
    aMaterials->SetReferenceMode (E::eIndexToDirect);
    aMaterials->IndexArray() = { 0 };
    aMaterials->DirectArray().push_back (aScene.CreateMaterial (FBXBase_SurfaceMaterial::Phong, "only"));

    const ModelData_IndexedTriangleSet aSet = FBXGGeom_MeshConverter::Convert (*aMesh, ModelData_XYZ (2, 1, 1), 10.0);
    ASSERT_EQ (aSet.NumberOfFaces(), 3);
    // Five corners give three triangles, all sharing corner 0 and keeping the polygon's winding.
    const int THE_FAN[3][3] = { { 0, 1, 2 }, { 0, 2, 3 }, { 0, 3, 4 } };
    for (int f = 0; f < 3; ++f) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ (aSet.CoordinateIndex (f, c), THE_FAN[f][c]);
        }
    }
    // x doubled and all of it times the factor; normals as they are.
    EXPECT_NEAR (aSet.Coordinate (0).X(), 20.0, 1e-12);
    EXPECT_NEAR (aSet.Coordinate (0).Z(), 10.0, 1e-12);
    // Neither the uneven scale nor the factor may reach the normals, so Z is still 1.
    EXPECT_FLOAT_EQ (aSet.VertexNormal (1, 1).Z(), 1.f);
    EXPECT_FLOAT_EQ (aSet.VertexNormal (1, 1).X(), 0.f);
    EXPECT_FALSE (aSet.HasColors()) << "one material is the node's appearance";
}

TEST (FBXModel_GeometryTest, MeshWithoutPointsOrPolygonsIsNoSet)
{
    FBXBase_Model aScene;
    FBXBase_Mesh* anEmpty = aScene.CreateMesh ("empty");
    EXPECT_TRUE (FBXGGeom_MeshConverter::Convert (*anEmpty, ModelData_XYZ (1, 1, 1), 1.0).IsNull());
    FBXBase_Mesh* aPoints = aScene.CreateMesh ("points");
    // Points alone are not enough: without polygons there is nothing to fan, and the result is a
    // null set as for the empty mesh.
    aPoints->SetControlPointAt (V3 (1, 2, 3), 0);
    EXPECT_TRUE (FBXGGeom_MeshConverter::Convert (*aPoints, ModelData_XYZ (1, 1, 1), 1.0).IsNull());
    // In a scene such a node gives no part.
    const std::shared_ptr<FBXBase_Model> aModel = std::make_shared<FBXBase_Model>();
    FBXBase_Node*                        aNode  = aModel->CreateNode ("n");
    // The node is hung under the root so that the empty result comes from its mesh, not from a
    // node outside the tree.
    aModel->RootNode()->AddChild (aNode);
    aNode->SetNodeAttribute (aModel->CreateMesh ("empty"));
    EXPECT_TRUE (Occurrences (Convert (aModel)).empty());
}

TEST (FBXModel_GeometryTest, LineSegmentsBecomePolylines)
{
    struct Case
    {
        const char*                       myWhat;
        // An end mark closes the segment with the marked point included.
        std::vector<std::pair<int, bool>> myIndices; // index, end mark
        std::vector<int>                  myPolylines; // point count of each
    };
    // In the first case 0, 1, 2 end at the mark on 2 and 3, 4 at the mark on 4, giving three
    // points and two. Points left open when the indices run out still form a polyline, as 2, 3, 4
    // do in the second case. In the third, the lone point 0 is skipped and does not count as a
    // polyline, so just the pair 1, 4 remains.
    const Case THE_CASES[] = {
        { "two segments over five points", { { 0, false }, { 1, false }, { 2, true }, { 3, false }, { 4, true } }, { 3, 2 } },
        { "the last segment without an end mark", { { 0, false }, { 1, true }, { 2, false }, { 3, false }, { 4, false } }, { 2, 3 } },
        { "a one-point segment draws nothing", { { 0, true }, { 1, false }, { 4, true } }, { 2 } },
        { "no point indices: one polyline through the points", {}, { 5 } },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        FBXBase_Model aScene;
        FBXBase_Line* aLine = aScene.CreateLine ("l");
        for (int i = 0; i < 5; ++i) {
            aLine->SetControlPointAt (V3 (i, i * i, 0), i);
        }
        // The last case adds no index at all, which is what makes the converter run through all
        // five points in order.
        for (const std::pair<int, bool>& anIndex : aCase.myIndices) {
            aLine->AddPointIndex (anIndex.first, anIndex.second);
        }
        const ModelData_PolyLineSet aSet = FBXGGeom_LineConverter::Convert (*aLine, ModelData_XYZ (1, 2, 1), 10.0);
        ASSERT_EQ (aSet.NumberOfPolyLines(), static_cast<int> (aCase.myPolylines.size()));
        for (size_t i = 0; i < aCase.myPolylines.size(); ++i) {
            EXPECT_EQ (aSet.NumberOfVertices (static_cast<int> (i)), aCase.myPolylines[i]);
        }
    }
    // Points scaled as mesh points; an index past the points leaves the line out.
    FBXBase_Model aScene;
    FBXBase_Line* aLine = aScene.CreateLine ("l");
    aLine->SetControlPointAt (V3 (1, 1, 1), 0);
    aLine->SetControlPointAt (V3 (2, 2, 2), 1);
    aLine->AddPointIndex (0);
    aLine->AddPointIndex (1, true);
    const ModelData_PolyLineSet aSet = FBXGGeom_LineConverter::Convert (*aLine, ModelData_XYZ (1, 2, 3), 10.0);
    ASSERT_EQ (aSet.NumberOfPolyLines(), 1);
    // Point 1 is (2, 2, 2), so y is 2 * 2 * 10 = 40 and z is 2 * 3 * 10 = 60.
    EXPECT_NEAR (aSet.Coordinate (0, 1).Y(), 40.0, 1e-12);
    EXPECT_NEAR (aSet.Coordinate (0, 1).Z(), 60.0, 1e-12);
    // Added to the line that has just converted well. The new segment is a single point, which
    // would otherwise be skipped, but its index 7 is past the two control points, and that rejects
    // the whole line, its valid first segment included.
    aLine->AddPointIndex (7, true);
    VeltoTest::LogCapture aLog;
    EXPECT_TRUE (FBXGGeom_LineConverter::Convert (*aLine, ModelData_XYZ (1, 1, 1), 1.0).IsNull());
    // The message gives the offending index and the number of control points.
    EXPECT_EQ (aLog.Count ("names control point 7 of 2"), 1u) << aLog.All();
}

} // namespace FBXModel_GeometryTest
