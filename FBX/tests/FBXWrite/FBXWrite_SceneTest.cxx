// Models as FBX scenes: shared meshes for instanced parts, meshing of
// B-rep parts, units, local transformations, per-triangle colours, normal
// and texture coordinate layouts, polylines, and appearances as Phong
// materials with file textures (shared when equal, inherited from
// instances, transparency that reads back).

#include <FBXModelTest.hxx>

#include <BRep_Reader.hxx>
#include <FBX_Reader.hxx>
#include <FBX_Writer.hxx>
#include <FBXModelWG_AppearanceConverter.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <gp_Ax1.hxx>

#include <filesystem>

namespace FBXWrite_SceneTest {

using namespace FBXModelTest;
// Small models are built in memory and then checked along two routes. ToScene returns the scene
// held in memory, which ObjectsOf and NodeNamed search for meshes, nodes and materials. WriteScene
// puts a file in the temporary directory, which FBX_Reader turns back into a model to compare with
// the first. Model lengths count as millimetres, while ToScene writes centimetres unless told
// otherwise, so expected scene coordinates are a tenth of the model's. Tests share no objects, and
// each one that writes uses a file name of its own.
typedef FBXBase_Vector3 V3;

//! A tetrahedron: four points, four triangles, a normal per point.
ModelData_IndexedTriangleSet Tetrahedron (double theSize = 1.0)
{
    const ModelData_Point aPoints[] = { ModelData_Point (0, 0, 0), ModelData_Point (theSize, 0, 0), ModelData_Point (0, theSize, 0),
                                        ModelData_Point (0, 0, theSize) };
    // Three indices per face, wound so that each face looks outwards: 0, 2, 1 lies in the plane z
    // = 0 and its winding gives the direction -Z.
    const int             anIndices[] = { 0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3 };
    const int             aSizes[]    = { 3, 3, 3, 3 };
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates (aPoints, 4, anIndices, aSizes, 4);
    const ModelData_BaseVector<float> aNormals[] = { ModelData_BaseVector<float> (-1, -1, -1), ModelData_BaseVector<float> (1, 0, 0),
                                                     ModelData_BaseVector<float> (0, 1, 0), ModelData_BaseVector<float> (0, 0, 1) };
    // The normals get their own index list, even though its values equal those of the coordinates.
    // LayerElementsOfTriangleSets relies on this when it expects normals per polygon corner.
    aSet.AddNormals (aNormals, 4, anIndices, aSizes, 4);
    return aSet;
}

// Wraps a single set and gives the part no appearance. Tests that need a colour set it on the
// returned part, and tests that need two sets build the representation themselves.
ModelData_Part PartOf (const ModelData_PolyVertexSet& theSet, const char* theName)
{
    return ModelData_Part (ModelData_PolyRepresentation (theSet), Base_UTF16String (theName));
}

//! The scene of a model, as FBX_WriterImpl::Transfer makes it (null when it fails).
std::shared_ptr<FBXBase_Model> ToScene (const ModelData_Model& theModel, Base_LengthUnit theUnit = Base_LU_Centimeter)
{
    // The implementation class is used directly because the tests need its Model(), the scene
    // before it is written to a file.
    FBX_WriterImpl aWriter;
    // The unit has to be set before Transfer, which computes the scene's lengths.
    aWriter.Parameters().LengthUnit() = theUnit;
    if (!aWriter.Transfer (theModel, ModelData_SceneGraphElementAnyFilter())) {
        return nullptr;
    }
    // The shared pointer keeps the scene alive after aWriter is destroyed on return.
    return aWriter.Model();
}

// Keeps the scene's own object order. The pointers still belong to the scene, so the caller must
// hold the scene for as long as it uses them. The result is empty when no object has the kind.
std::vector<FBXBase_Object*> ObjectsOf (const FBXBase_Model& theScene, FBXBase_Object::Kind theKind)
{
    std::vector<FBXBase_Object*> anObjects;
    for (size_t i = 0; i < theScene.ObjectCount(); ++i) {
        if (theScene.Object (i)->GetKind() == theKind) {
            anObjects.push_back (theScene.Object (i));
        }
    }
    return anObjects;
}

FBXBase_Node* NodeNamed (const FBXBase_Model& theScene, const std::string& theName)
{
    // Returns the first node with the name, so a test must give the node it looks for a unique
    // one. The cast below is valid because ObjectsOf has already kept nodes alone.
    for (FBXBase_Object* aNode : ObjectsOf (theScene, FBXBase_Object::NodeKind)) {
        if (aNode->Name() == theName) {
            return static_cast<FBXBase_Node*> (aNode);
        }
    }
    return nullptr;
}

// Transfers the model anew instead of reusing a scene from ToScene, so a test that calls both
// converts the model twice. A failed step is recorded but does not stop the test here: the path is
// returned regardless, and the caller's own ASSERT on reading ends the test.
std::string WriteScene (const ModelData_Model& theModel, const std::string& theName, bool theIsText = false)
{
    FBX_Writer aWriter;
    aWriter.Parameters().IsText() = theIsText;
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    EXPECT_TRUE (aWriter.Transfer (theModel));
    EXPECT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    return aPath;
}

TEST (FBXWrite_SceneTest, PartInstancedThriceSharesOneMesh)
{
    // One part object serves all three instances below. The sharing under test is that of a
    // repeated part, not of three parts with equal geometry.
    const ModelData_Part aPart = PartOf (Tetrahedron(), "tetra");
    ModelData_Assembly   anAssembly (Base_UTF16String ("three"));
    for (int i = 0; i < 3; ++i) {
        gp_Trsf aShift;
        // The copies stand at x = 0, 100 and 200 mm, which gives the extent checked at the end.
        aShift.SetTranslation (gp_Vec (100.0 * i, 0, 0));
        anAssembly.AddInstance (aPart, ModelData_Transformation (aShift), Base_UTF16String (("i" + std::to_string (i)).c_str()));
    }
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const std::shared_ptr<FBXBase_Model> aScene = ToScene (aModel);
    ASSERT_TRUE (aScene);
    const std::vector<FBXBase_Object*> aMeshes = ObjectsOf (*aScene, FBXBase_Object::MeshKind);
    ASSERT_EQ (aMeshes.size(), 1u);
    // One mesh must be attached to three nodes; a copy per instance would already have failed the
    // count above.
    EXPECT_EQ (static_cast<FBXBase_Mesh*> (aMeshes[0])->NodeCount(), 3u);

    // In the file: one Geometry, three Models carrying it.
    const std::string aPath = WriteScene (aModel, "instanced.fbx");
    std::string       aTree;
    ASSERT_TRUE (FBXTest::RunOracle ("tree", aPath, aTree));
    size_t                   aGeometries = 0;
    std::string              aMeshId;
    std::vector<std::string> aLines;
    std::istringstream       aStream (aTree);
    // The lines are kept for a second pass, since a node may be listed before the mesh whose id it
    // names.
    for (std::string aLine; std::getline (aStream, aLine);) {
        aLines.push_back (aLine);
        // rfind with position 0 tests whether the line starts with the prefix.
        if (aLine.rfind ("mesh ", 0) == 0 && aLine.find (" points=") != std::string::npos) {
            ++aGeometries;
            // The id runs from character 5, just after "mesh ", to the next space. For "mesh 42
            // points=4" that space is at 7, so two characters are taken and the id is "42".
            aMeshId = aLine.substr (5, aLine.find (' ', 5) - 5);
        }
    }
    EXPECT_EQ (aGeometries, 1u);
    size_t aCarriers = 0;
    for (const std::string& aLine : aLines) {
        // The closing space makes the id match as a whole: without it, id 42 would also be found
        // in "attributes=421".
        aCarriers += aLine.rfind ("node ", 0) == 0 && aLine.find (" attributes=" + aMeshId + " ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ (aCarriers, 3u);
    // Read back: three parts, one per occurrence, where the model had them.
    FBX_Reader      aReader;
    ModelData_Model aBack;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBack));
    const Extent anExtent = Measure (aBack);
    // Four triangles for each of three occurrences. Measure counts a shared mesh once per
    // occurrence.
    EXPECT_EQ (anExtent.myTriangles, 12u);
    // The last copy starts at 200 mm and its edge along X is 1 mm long.
    EXPECT_NEAR (anExtent.Max (0), 201.0, 1e-9);
}

TEST (FBXWrite_SceneTest, BRepIsMeshedPointsAloneFail)
{
    const std::string aPath = VeltoTest::DataPath ("brep/bottle.brep");
    VELTO_REQUIRE_DATA (aPath);
    BRep_Reader     aReader;
    ModelData_Model aBottle;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBottle));
    const std::shared_ptr<FBXBase_Model> aScene = ToScene (aBottle);
    ASSERT_TRUE (aScene);
    size_t aTriangles = 0;
    for (FBXBase_Object* aMesh : ObjectsOf (*aScene, FBXBase_Object::MeshKind)) {
        // The polygon count can stand for the triangle count because the meshes are expected to
        // hold nothing but triangles; the comparison after reading back would fail otherwise.
        aTriangles += static_cast<size_t> (static_cast<FBXBase_Mesh*> (aMesh)->GetPolygonCount());
    }
    EXPECT_GT (aTriangles, 1000u) << "the fine preset";
    const std::string aFile = WriteScene (aBottle, "bottle.fbx");
    FBX_Reader        aBackReader;
    ModelData_Model   aBack;
    ASSERT_TRUE (aBackReader.ReadFile (Base_UTF16String (aFile.c_str())) && aBackReader.Transfer (aBack));
    // WriteScene meshes the shape a second time, so equality also requires that meshing the same
    // shape twice gives the same number of triangles.
    EXPECT_EQ (Measure (aBack).myTriangles, aTriangles);

    // Points are not written: a model of nothing else gives no scene.
    ModelData_PolyPointSet aPoints;
    const ModelData_Point  aPoint (1, 2, 3);
    aPoints.Add (&aPoint, 1);
    ModelData_Model aPointModel;
    aPointModel.AddRoot (PartOf (aPoints, "points"));
    // The capture has to exist before Transfer logs its message.
    VeltoTest::LogCapture aLog;
    FBX_Writer            aWriter;
    EXPECT_FALSE (aWriter.Transfer (aPointModel));
    EXPECT_EQ (aLog.Count ("no triangles or polylines to write"), 1u) << aLog.All();
    // A model without roots fails too. It is tried after the log has been counted, so that its own
    // messages cannot disturb the count of one.
    EXPECT_FALSE (aWriter.Transfer (ModelData_Model()));
}

// The core builds the scenes of DXF and Collada files too: a triangle set
// it leaves out is told under the name of the format being written.
TEST (FBXWrite_SceneTest, LeftOutSetsAreToldUnderTheFormatWritten)
{
    const ModelData_Point        aPoints[] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0) };
    ModelData_IndexedTriangleSet anEmpty;
    // The set has three points but no faces: it is not void, yet has no triangle to write.
    anEmpty.AddCoordinates (aPoints, 3, nullptr, 0);
    ASSERT_EQ (anEmpty.NumberOfFaces(), 0);
    ModelData_Model aModel;
    // The tetrahedron leaves something to write, so the scene is still made and leaving out the
    // other set is a message, not a failure.
    aModel.AddRoot (PartOf (Tetrahedron(), "kept"));
    aModel.AddRoot (PartOf (anEmpty, "empty"));
    for (const char* aFormat : { "FBX", "DXF", "Collada" }) {
        // A new capture per format starts the counts from zero, so messages of an earlier pass are
        // not counted again.
        VeltoTest::LogCapture      aLog;
        const FBX_WriterParameters aParameters;
        EXPECT_TRUE (FBX_WriterImpl::MakeScene (aParameters, Base_ProgressStatus(), aModel, ModelData_SceneGraphElementAnyFilter(), aFormat))
            << aLog.All();
        EXPECT_EQ (aLog.Count (std::string (aFormat) + " writer: a triangle set without triangles is left out"), 1u) << aFormat << aLog.All();
        // The search text has no format name, so a second message from the writer under another
        // name would raise the count above one.
        EXPECT_EQ (aLog.Count ("writer: "), 1u) << aFormat << aLog.All();
    }
}

TEST (FBXWrite_SceneTest, UnitsOfTheWrittenScene)
{
    struct Case
    {
        Base_LengthUnit myUnit;
        double          myMillimetres; //!< per written unit
    };
    // For micrometres and mils the expected value is that of a centimetre, 10 mm, not their own
    // length: scenes asked for in these units are expected in centimetres.
    const Case THE_CASES[] = { { Base_LU_Millimeter, 1 },     { Base_LU_Centimeter, 10 }, { Base_LU_Meter, 1000 },
                               { Base_LU_Inch, 25.4 },        { Base_LU_Foot, 304.8 },    { Base_LU_Yard, 914.4 },
                               { Base_LU_Decimeter, 100 },    { Base_LU_Kilometer, 1e6 }, { Base_LU_Mile, 1609344 },
                               { Base_LU_Micrometer, 10 },    { Base_LU_Mil, 10 } };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (static_cast<int> (aCase.myUnit));
        gp_Trsf aShift;
        aShift.SetTranslation (gp_Vec (0, 0, 500));
        ModelData_Assembly anAssembly (Base_UTF16String ("a"));
        anAssembly.AddInstance (PartOf (Tetrahedron (2000), "t"), ModelData_Transformation (aShift));
        ModelData_Model aModel;
        aModel.AddRoot (anAssembly);
        const std::shared_ptr<FBXBase_Model> aScene = ToScene (aModel, aCase.myUnit);
        ASSERT_TRUE (aScene);
        const FBXBase_Mesh* aMesh = static_cast<FBXBase_Mesh*> (ObjectsOf (*aScene, FBXBase_Object::MeshKind).front());
        // Point 1 of the tetrahedron is (2000, 0, 0) in millimetres. It becomes 200 in
        // centimetres, 2 in metres and about 78.74 in inches.
        EXPECT_DOUBLE_EQ (aMesh->GetControlPointAt (1)[0], 2000 / aCase.myMillimetres);
        // Global settings in centimetres per unit; the original unit millimetres.
        EXPECT_DOUBLE_EQ (aScene->GlobalSettings().UnitScaleFactor(), aCase.myMillimetres / 10);
        EXPECT_DOUBLE_EQ (aScene->GlobalSettings().OriginalUnitScaleFactor(), 0.1);
        for (FBXBase_Object* aNode : ObjectsOf (*aScene, FBXBase_Object::NodeKind)) {
            // Nodes without a shift along Z are passed over, so the check does not depend on which
            // node of the hierarchy carries the placement.
            if (static_cast<FBXBase_Node*> (aNode)->LclTranslation()[2] != 0) {
                EXPECT_DOUBLE_EQ (static_cast<FBXBase_Node*> (aNode)->LclTranslation()[2], 500 / aCase.myMillimetres);
            }
        }
    }
}

TEST (FBXWrite_SceneTest, PlacementsAsLocalValues)
{
    struct Case
    {
        gp_Ax1 myAxis;
        double myDegrees;
        double myScale;
        // The expected local rotation in degrees, as angles about X, Y and Z. Each case turns
        // about one coordinate axis, so two of the angles are zero and the order of the three
        // rotations does not matter.
        V3     myRotation;
    };
    const Case THE_CASES[] = {
        { gp_Ax1 (gp::Origin(), gp::DZ()), 90, 2, V3 (0, 0, 90) },
        { gp_Ax1 (gp::Origin(), gp::DX()), -30, 1, V3 (-30, 0, 0) },
        { gp_Ax1 (gp::Origin(), gp::DY()), 45, 0.5, V3 (0, 45, 0) },
    };
    for (const Case& aCase : THE_CASES) {
        gp_Trsf aRotation, aScale, aShift;
        // gp_Trsf takes radians, while the scene's local rotation is compared in degrees.
        aRotation.SetRotation (aCase.myAxis, aCase.myDegrees * M_PI / 180);
        aScale.SetScale (gp::Origin(), aCase.myScale);
        aShift.SetTranslation (gp_Vec (10, 20, 30));
        ModelData_Assembly anAssembly (Base_UTF16String ("a"));
        // The product applies from right to left: scale, then rotation, then shift. Because the
        // shift comes last it is neither scaled nor turned, and the local translation stays (10,
        // 20, 30) mm in every case.
        anAssembly.AddInstance (PartOf (Tetrahedron(), "t"), ModelData_Transformation (aShift * aRotation * aScale), Base_UTF16String ("placed"));
        ModelData_Model aModel;
        aModel.AddRoot (anAssembly);
        const std::shared_ptr<FBXBase_Model> aScene = ToScene (aModel);
        ASSERT_TRUE (aScene);
        const FBXBase_Node* aNode = NodeNamed (*aScene, "placed");
        ASSERT_TRUE (aNode);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR (aNode->LclRotation()[k], aCase.myRotation[k], 1e-9);
            // gp_Trsf holds one uniform scale, so all three components must equal it.
            EXPECT_NEAR (aNode->LclScaling()[k], aCase.myScale, 1e-12);
            // The shift of 10, 20 and 30 mm is 1, 2 and 3 in the scene's centimetres.
            EXPECT_NEAR (aNode->LclTranslation()[k], (k + 1) * 1.0, 1e-12) << "centimetres";
        }
        // The scene's own world placement of a point is the model's.
        const gp_Pnt aModelPoint = gp_Pnt (1, 0, 0).Transformed (aShift * aRotation * aScale);
        FBXBase_Matrix aWorld;
        // The instance and its part of one set are one node, holding the mesh.
        EXPECT_EQ (aNode->NodeAttributeCount(), 1);
        // Climbs from the node towards the root. Each parent's transformation goes on the left, so
        // it applies after those of its children. The loop ends at the node without a parent,
        // whose own transformation is not included.
        for (const FBXBase_Node* anUp = aNode; anUp->Parent(); anUp = anUp->Parent()) {
            aWorld = anUp->EvaluateLocalTransform() * aWorld;
        }
        // The same point in centimetres: 1 mm is 0.1. The result is multiplied by 10 below to
        // compare it in millimetres.
        const V3 aScenePoint = aWorld.MultT (V3 (0.1, 0, 0));
        EXPECT_LT (gp_Pnt (aScenePoint[0] * 10, aScenePoint[1] * 10, aScenePoint[2] * 10).Distance (aModelPoint), 1e-9);
    }
}

TEST (FBXWrite_SceneTest, LayerElementsOfTriangleSets)
{
    // Per-triangle colours, red and blue; normals per face; texture
    // coordinates per corner.
    const ModelData_Point aPoints[]  = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 0),
                                         ModelData_Point (0, 1, 0) };
    const int             aQuads[]   = { 0, 1, 2, 3 };
    const int             aSize[]    = { 4 };
    ModelData_IndexedTriangleSet aSet;
    // One face of four corners goes in, and the set holds it as two triangles. Hence the later
    // lists have six entries, one per triangle corner.
    aSet.AddCoordinates (aPoints, 4, aQuads, aSize, 1);
    const ModelData_Color aColors[]   = { ModelData_Color (1.f, 0.f, 0.f, 1.f), ModelData_Color (0.f, 0.f, 1.f, 0.5f) };
    // Three equal indices per triangle make the colour constant across it: corners 0 to 2 are red
    // and 3 to 5 are blue. This is what allows the writer to express colours as one material per
    // polygon.
    const int             aPerCorner[] = { 0, 0, 0, 1, 1, 1 };
    aSet.AddColors (aColors, 2, aPerCorner, 6);
    const ModelData_Point2d anUVs[] = { ModelData_Point2d (0, 0), ModelData_Point2d (1, 0), ModelData_Point2d (1, 1),
                                        ModelData_Point2d (0, 1) };
    // The texture coordinates are given for the quad, with its four indices, and are split along
    // with it. The colours above and the normals below are given for the six triangle corners
    // instead.
    aSet.AddUVCoordinates (anUVs, 4, aQuads, aSize, 1);
    const ModelData_BaseVector<float> aNormal (0, 0, 1);
    const int                         aSame[] = { 0, 0, 0, 0, 0, 0 };
    aSet.AddNormals (&aNormal, 1, aSame, 6);

    ModelData_Model aModel;
    aModel.AddRoot (PartOf (aSet, "colours"));
    const std::shared_ptr<FBXBase_Model> aScene = ToScene (aModel);
    ASSERT_TRUE (aScene);
    const FBXBase_Mesh* aMesh = static_cast<FBXBase_Mesh*> (ObjectsOf (*aScene, FBXBase_Object::MeshKind).front());
    const FBXBase_LayerElementMaterial* aMaterials = aMesh->GetElementMaterial();
    ASSERT_TRUE (aMaterials);
    EXPECT_EQ (aMaterials->GetMappingMode(), FBXBase_LayerElement::eByPolygon);
    EXPECT_EQ (aMaterials->GetReferenceMode(), FBXBase_LayerElement::eIndexToDirect);
    ASSERT_EQ (aMaterials->DirectArray().size(), 2u);
    // Polygon 0 takes material 0, the red one, and polygon 1 takes material 1, the blue one.
    EXPECT_EQ (aMaterials->IndexArray(), (std::vector<int> { 0, 1 }));
    EXPECT_EQ (aMaterials->DirectArray()[1]->VectorProperty ("DiffuseColor"), V3 (0, 0, 1));
    const FBXBase_Node* aCarrier = aMesh->Node (0);
    ASSERT_EQ (aCarrier->GetMaterialCount(), 2);
    // The carrying node must list its materials in the order of the element's array, so that an
    // index means the same material in both places.
    EXPECT_EQ (aCarrier->GetMaterial (0), aMaterials->DirectArray()[0]);
    EXPECT_EQ (aCarrier->GetMaterial (1), aMaterials->DirectArray()[1]);
    EXPECT_EQ (aMesh->GetElementNormal()->GetMappingMode(), FBXBase_LayerElement::eByPolygonVertex);
    EXPECT_EQ (aMesh->GetElementUV()->GetMappingMode(), FBXBase_LayerElement::eByPolygonVertex);
    // The quad 0, 1, 2, 3 is split at corner 0 into 0, 1, 2 and 0, 2, 3.
    EXPECT_EQ (aMesh->GetElementUV()->IndexArray(), (std::vector<int> { 0, 1, 2, 0, 2, 3 }));

    // Read back: the colours per triangle, the texture coordinates and normals per corner.
    const std::string aPath = WriteScene (aModel, "colours.fbx");
    FBX_Reader        aReader;
    ModelData_Model   aBack;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBack));
    const ModelData_IndexedTriangleSet aBackSet = Triangles (Occurrences (aBack).front().myPart);
    ASSERT_EQ (aBackSet.NumberOfFaces(), 2);
    EXPECT_EQ (aBackSet.VertexColor (0, 2), aColors[0]);
    // The comparison takes in the alpha of 0.5, which goes through the file as a transparency
    // factor. Exact equality is possible because 0.5 has an exact binary form.
    EXPECT_EQ (aBackSet.VertexColor (1, 0), aColors[1]);
    for (int f = 0; f < 2; ++f) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ (aBackSet.UVCoordinate (f, c).X(), aSet.UVCoordinate (f, c).X());
            EXPECT_EQ (aBackSet.UVCoordinate (f, c).Y(), aSet.UVCoordinate (f, c).Y());
            EXPECT_FLOAT_EQ (aBackSet.VertexNormal (f, c).Z(), 1.f);
        }
    }

    // Normals and texture coordinates indexed like the points go by control point.
    ModelData_Model aPlain;
    aPlain.AddRoot (PartOf (Tetrahedron(), "t"));
    const std::shared_ptr<FBXBase_Model> aPlainScene = ToScene (aPlain);
    const FBXBase_Mesh* aPlainMesh = static_cast<FBXBase_Mesh*> (ObjectsOf (*aPlainScene, FBXBase_Object::MeshKind).front());
    // The rule depends on whether an index list was given, not on its values: this one repeats the
    // point indices and the normals still go per corner.
    EXPECT_EQ (aPlainMesh->GetElementNormal()->GetMappingMode(), FBXBase_LayerElement::eByPolygonVertex)
        << "the tetrahedron's normals have their own index list";
    EXPECT_FALSE (aPlainMesh->GetElementMaterial()) << "no colours, no material element";
}

TEST (FBXWrite_SceneTest, PolylinesReadBackAsThey)
{
    ModelData_PolyLineSet aLines;
    const ModelData_Point aFirst[]  = { ModelData_Point (0, 0, 0), ModelData_Point (10, 0, 0), ModelData_Point (10, 10, 0) };
    // The second line differs from the first in vertex count and height, so lines that were joined
    // or swapped would show up below.
    const ModelData_Point aSecond[] = { ModelData_Point (0, 0, 50), ModelData_Point (0, 20, 50) };
    aLines.AddPolyLine (aFirst, 3);
    aLines.AddPolyLine (aSecond, 2);
    ModelData_Part aPart = PartOf (aLines, "wire");
    // The colour sits on the part, not on the set, and must come back although lines have no faces
    // to carry a material per polygon.
    aPart.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f, 1.f)));
    ModelData_Model aModel;
    aModel.AddRoot (aPart);
    // Written with IsText set, where the other tests keep the default of WriteScene, so the text
    // form is read back here as well.
    const std::string aPath = WriteScene (aModel, "lines.fbx", true);
    FBX_Reader        aReader;
    ModelData_Model   aBack;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBack));
    const std::vector<Occurrence> anOccurrences = Occurrences (aBack);
    ASSERT_EQ (anOccurrences.size(), 1u);
    const std::vector<ModelData_PolyVertexSet> aSets = Sets (anOccurrences[0].myPart);
    // Both polylines must return in one set, not in one set each.
    ASSERT_EQ (aSets.size(), 1u);
    // The type has to be confirmed before the static_cast below, which checks nothing itself.
    ASSERT_EQ (aSets[0].TypeId(), ModelData_PolyLineSet::GetTypeId());
    const ModelData_PolyLineSet& aBackLines = static_cast<const ModelData_PolyLineSet&> (aSets[0]);
    ASSERT_EQ (aBackLines.NumberOfPolyLines(), 2);
    EXPECT_EQ (aBackLines.NumberOfVertices (0), 3);
    EXPECT_EQ (aBackLines.NumberOfVertices (1), 2);
    EXPECT_NEAR (aBackLines.Coordinate (1, 1).Y(), 20.0, 1e-9);
    EXPECT_EQ (MaterialOf (anOccurrences[0].myPart).DiffuseColor(), ModelData_Color (0.f, 1.f, 0.f, 1.f));
}

// The values differ between U and V, and none is a neutral one such as scale 1 or shift 0. A
// parameter that was dropped or exchanged between the two directions can therefore be told apart.
ModelData_FileTexture Texture (const char* thePath, ModelData_TextureType theType)
{
    ModelData_TextureParameters aParameters (ModelData_BaseObject::initialized {});
    aParameters.SetWrapMode (ModelData_TextureWrapMode::Clamp, ModelData_TextureWrapMode::Repeat);
    aParameters.SetBlendMode (ModelData_TextureBlendMode::Over);
    aParameters.SetTranslation (0.5, 0.25);
    aParameters.SetScale (2, 4);
    aParameters.SetRotation (30.f);
    return ModelData_FileTexture (Base_UTF16String (thePath), theType, aParameters);
}

TEST (FBXWrite_SceneTest, AppearancesAsPhongMaterials)
{
    // One scene receives the results of every conversion below. The converter is called directly,
    // so no nodes or meshes are involved.
    FBXBase_Model aScene;
    // A generic colour of alpha 0.25: the factor is 1 - alpha, the colour white.
    FBXBase_SurfaceMaterial* aGlass =
        FBXModelWG_AppearanceConverter::Convert (ModelData_Appearance (ModelData_Color (0.2f, 0.4f, 0.6f, 0.25f)), aScene);
    ASSERT_TRUE (aGlass);
    EXPECT_EQ (aGlass->GetShadingModel(), FBXBase_SurfaceMaterial::Phong);
    EXPECT_EQ (aGlass->VectorProperty ("TransparentColor"), V3 (1, 1, 1));
    // The tolerance covers the step from float to double: 0.6f, for one, is not exactly the double
    // 0.6.
    EXPECT_NEAR (aGlass->DoubleProperty ("TransparencyFactor"), 0.75, 1e-7);
    EXPECT_NEAR (aGlass->VectorProperty ("DiffuseColor")[2], 0.6, 1e-7);

    // A material: its colours and shininess.
    const ModelData_Material aMaterial (ModelData_Color (0.1f, 0.1f, 0.1f, 1.f), ModelData_Color (0.5f, 0.f, 0.f, 0.5f),
                                        ModelData_Color (1.f, 1.f, 1.f, 1.f), ModelData_Color (0.f, 0.2f, 0.f, 1.f), 40.f);
    FBXBase_SurfaceMaterial* aPhong = FBXModelWG_AppearanceConverter::Convert (ModelData_Appearance (aMaterial), aScene);
    EXPECT_NEAR (aPhong->VectorProperty ("AmbientColor")[0], 0.1, 1e-7);
    EXPECT_NEAR (aPhong->VectorProperty ("EmissiveColor")[1], 0.2, 1e-7);
    EXPECT_EQ (aPhong->VectorProperty ("SpecularColor"), V3 (1, 1, 1));
    EXPECT_DOUBLE_EQ (aPhong->DoubleProperty ("ShininessExponent"), 40.0);
    EXPECT_DOUBLE_EQ (aPhong->DoubleProperty ("TransparencyFactor"), 0.5);

    // Textures: diffuse and bump connected, a reflection one not.
    ModelData_Appearance aTextured (aMaterial);
    aTextured.Add (Texture ("textures/wood.png", ModelData_TextureType::Diffuse));
    aTextured.Add (Texture ("/maps/bump.png", ModelData_TextureType::Bump));
    aTextured.Add (Texture ("sky.png", ModelData_TextureType::Reflection));
    FBXBase_SurfaceMaterial* aWood = FBXModelWG_AppearanceConverter::Convert (aTextured, aScene);
    // Lists the objects connected to a property of the material. A missing property gives an empty
    // list, so "not there" and "there but unconnected" count alike in the checks that follow.
    const auto               aSources = [aWood] (const char* theProperty) {
        const FBXBase_Property* aProperty = aWood->Properties().Find (theProperty);
        return aProperty ? aProperty->Sources() : std::vector<FBXBase_Object*>();
    };
    ASSERT_EQ (aSources ("DiffuseColor").size(), 1u);
    ASSERT_EQ (aSources ("Bump").size(), 1u);
    // The reflection texture must not end up on another channel, nor the bump texture on the
    // normal map.
    for (const char* anOther : { "SpecularColor", "EmissiveColor", "NormalMap", "DisplacementColor", "ReflectionColor" }) {
        EXPECT_TRUE (aSources (anOther).empty()) << anOther;
    }
    const FBXBase_FileTexture* aDiffuse = static_cast<FBXBase_FileTexture*> (aSources ("DiffuseColor").front());
    const FBXBase_FileTexture* aBump    = static_cast<FBXBase_FileTexture*> (aSources ("Bump").front());
    EXPECT_EQ (aDiffuse->Name(), "Diffuse_Color");
    EXPECT_EQ (aDiffuse->GetRelativeFileName(), "textures/wood.png") << "relative: the relative file name";
    EXPECT_TRUE (aDiffuse->GetFileName().empty());
    EXPECT_EQ (aBump->Name(), "Bump_Color");
    EXPECT_EQ (aBump->GetFileName(), "/maps/bump.png") << "absolute: the file name";
    EXPECT_EQ (aDiffuse->GetWrapModeU(), FBXBase_Texture::eClamp);
    EXPECT_EQ (aDiffuse->GetWrapModeV(), FBXBase_Texture::eRepeat);
    EXPECT_EQ (aDiffuse->GetBlendMode(), FBXBase_Texture::eOver);
    EXPECT_EQ (aDiffuse->GetMappingType(), FBXBase_Texture::eUV);
    EXPECT_DOUBLE_EQ (aDiffuse->GetTranslationU(), 0.5);
    EXPECT_DOUBLE_EQ (aDiffuse->GetScaleV(), 4.0);
    // The rotation of a texture is the third component, about the axis normal to the UV plane, in
    // degrees.
    EXPECT_NEAR (aDiffuse->GetRotation()[2], 30.0, 1e-6);

    // Only a reflection texture: no Phong data, no material.
    ModelData_Appearance aReflection ((ModelData_BaseObject::initialized()));
    aReflection.Add (Texture ("sky.png", ModelData_TextureType::Reflection));
    EXPECT_FALSE (FBXModelWG_AppearanceConverter::ContainsPhongData (aReflection));
    EXPECT_FALSE (FBXModelWG_AppearanceConverter::Convert (aReflection, aScene));
    EXPECT_FALSE (FBXModelWG_AppearanceConverter::ContainsPhongData (ModelData_Appearance()));
}

TEST (FBXWrite_SceneTest, EqualAppearancesShareAndInstancesLendTheirs)
{
    // Two instances with equal (not identical) red appearances, one with
    // blue; the part has no appearance of its own, its second set has one.
    const ModelData_IndexedTriangleSet aPlain = Tetrahedron();
    ModelData_IndexedTriangleSet       aGreen = Tetrahedron (2);
    aGreen.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f, 1.f)));
    ModelData_PolyRepresentation aRep (aPlain);
    // The order of adding matters: the plain set becomes child 0 of each instance's node and the
    // green one child 1, as the checks below assume.
    aRep.Add (aGreen);
    const ModelData_Part aPart (aRep, Base_UTF16String ("p"));
    ModelData_Assembly   anAssembly (Base_UTF16String ("a"));
    const char*          THE_NAMES[] = { "red1", "red2", "blue" };
    const ModelData_Color THE_COLOURS[] = { ModelData_Color (1.f, 0.f, 0.f, 1.f), ModelData_Color (1.f, 0.f, 0.f, 1.f),
                                            ModelData_Color (0.f, 0.f, 1.f, 1.f) };
    for (int i = 0; i < 3; ++i) {
        ModelData_Instance anInstance (aPart, Base_UTF16String (THE_NAMES[i]));
        // Each pass makes a new appearance object, so red1 and red2 can share a material by equal
        // values but not by identity.
        anInstance.SetAppearance (ModelData_Appearance (THE_COLOURS[i]));
        anAssembly.AddInstance (anInstance);
    }
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    const std::shared_ptr<FBXBase_Model> aScene = ToScene (aModel);
    ASSERT_TRUE (aScene);
    // Per instance: one node for the instance and its part, two set nodes.
    std::vector<std::vector<const FBXBase_SurfaceMaterial*> > aMaterials;
    for (const char* aName : THE_NAMES) {
        const FBXBase_Node* aPartNode = NodeNamed (*aScene, aName);
        // With two sets the part cannot be folded into a single mesh node as in
        // PlacementsAsLocalValues, so each set gets a child node with its own material.
        ASSERT_EQ (aPartNode->ChildCount(), 2);
        aMaterials.push_back ({ aPartNode->Child (0)->GetMaterial (0), aPartNode->Child (1)->GetMaterial (0) });
    }
    EXPECT_EQ (aMaterials[0][0], aMaterials[1][0]) << "equal appearances share a material";
    EXPECT_NE (aMaterials[0][0], aMaterials[2][0]);
    EXPECT_EQ (aMaterials[0][0]->VectorProperty ("DiffuseColor"), V3 (1, 0, 0)) << "the instance's red";
    // A set's own appearance takes precedence over the one lent by the instance: green stays green
    // under both red and blue.
    EXPECT_EQ (aMaterials[0][1], aMaterials[2][1]) << "the set's own green everywhere";
    EXPECT_EQ (aMaterials[0][1]->VectorProperty ("DiffuseColor"), V3 (0, 1, 0));
    // Red, blue and green: six set nodes use three materials.
    EXPECT_EQ (ObjectsOf (*aScene, FBXBase_Object::MaterialKind).size(), 3u);

    // Read back, each occurrence has the colour it had.
    const std::string aPath = WriteScene (aModel, "appearances.fbx");
    FBX_Reader        aReader;
    ModelData_Model   aBack;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBack));
    std::vector<ModelData_Color> aColours;
    for (const Occurrence& anOccurrence : Occurrences (aBack)) {
        aColours.push_back (MaterialOf (anOccurrence.myPart).DiffuseColor());
    }
    const ModelData_Color aGreenColour (0.f, 1.f, 0.f, 1.f);
    // Each set node reads back as an occurrence of its own, so three instances of two sets give
    // six colours, the plain set before the green one in each pair.
    EXPECT_EQ (aColours, (std::vector<ModelData_Color> { THE_COLOURS[0], aGreenColour, THE_COLOURS[1], aGreenColour, THE_COLOURS[2], aGreenColour }));
}

TEST (FBXWrite_SceneTest, TransparencyReadsBack)
{
    // Covers both ends of the range. Alpha is written as a factor of 1 - alpha, so 1, 0.75, 0.25
    // and 0 become 0, 0.25, 0.75 and 1, and reading must undo this.
    for (const float anAlpha : { 1.f, 0.75f, 0.25f, 0.f }) {
        SCOPED_TRACE (anAlpha);
        ModelData_Part aPart = PartOf (Tetrahedron(), "t");
        aPart.SetAppearance (ModelData_Appearance (ModelData_Color (0.5f, 0.5f, 0.5f, anAlpha)));
        ModelData_Model aModel;
        aModel.AddRoot (aPart);
        // Each pass overwrites the same file, which works because it is read back before the next
        // one is written.
        const std::string aPath = WriteScene (aModel, "alpha.fbx");
        FBX_Reader        aReader;
        ModelData_Model   aBack;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBack));
        EXPECT_NEAR (MaterialOf (Occurrences (aBack).front().myPart).DiffuseColor().A(), anAlpha, 1e-6);
    }
}

TEST (FBXWrite_SceneTest, CancelledTransferKeepsTheSceneBefore)
{
    ModelData_Model aModel;
    aModel.AddRoot (PartOf (Tetrahedron(), "t"));
    FBX_WriterImpl aWriter;
    // A first complete transfer is needed so that there is a scene to keep.
    ASSERT_TRUE (aWriter.Transfer (aModel, ModelData_SceneGraphElementAnyFilter()));
    const std::shared_ptr<FBXBase_Model> aBefore = aWriter.Model();
    // Cancelled before the second call starts, so that call must fail even though the same model
    // went through a moment ago.
    aWriter.ProgressStatus().Cancel();
    EXPECT_FALSE (aWriter.Transfer (aModel, ModelData_SceneGraphElementAnyFilter()));
    // Compares pointers, not contents: the writer must still hold the very same scene, neither
    // reset to null nor replaced by a partly built one.
    EXPECT_EQ (aWriter.Model(), aBefore);
}

} // namespace FBXWrite_SceneTest
