// The shared FBX files read through FBX_Reader into models: triangles and
// world boxes against assimp's library and three.js, the structure of
// assemblies, instances and parts, names and material colours; several
// files imported into one model.

#include <FBXAssimp.hxx>
#include <FBXModelTest.hxx>

#include <FBXBase_Mesh.hxx>
#include <FBXBase_Node.hxx>
#include <FBXUtility_ModelHelper.hxx>
#include <FBX_Reader.hxx>
#include <STEP_Reader.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <cmath>
#include <set>
#include <map>

namespace FBXModel_ReadTest {

using namespace FBXModelTest;

ModelData_Model ReadFile (const std::string& thePath)
{
    FBX_Reader      aReader;
    ModelData_Model aModel;
    EXPECT_TRUE (aReader.ReadFile (Base_UTF16String (thePath.c_str()))) << thePath;
    EXPECT_TRUE (aReader.Transfer (aModel)) << thePath;
    return aModel;
}

//! A box given in a file's axes, brought to the model's Z up, right-handed
//! and scaled.
void Convert (const FBXBase_AxisSystem& theAxes, double theScale, double theMin[3], double theMax[3])
{
    const FBXBase_Matrix aConversion = theAxes.ConversionTo (FBXBase_AxisSystem::ZUpRightHanded());
    double               aMin[3]     = { 1e300, 1e300, 1e300 };
    double               aMax[3]     = { -1e300, -1e300, -1e300 };
    for (int aCorner = 0; aCorner < 8; ++aCorner) {
        const FBXBase_Vector3 aPoint = aConversion.MultT (FBXBase_Vector3 ((aCorner & 1) ? theMax[0] : theMin[0],
                                                                           (aCorner & 2) ? theMax[1] : theMin[1],
                                                                           (aCorner & 4) ? theMax[2] : theMin[2]));
        for (int k = 0; k < 3; ++k) {
            aMin[k] = std::min (aMin[k], aPoint[k] * theScale);
            aMax[k] = std::max (aMax[k], aPoint[k] * theScale);
        }
    }
    std::copy (aMin, aMin + 3, theMin);
    std::copy (aMax, aMax + 3, theMax);
}

void ExpectBox (const Extent& theExtent, const double theMin[3], const double theMax[3], double theTolerance, const char* theWhat)
{
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR (theExtent.Min (k), theMin[k], theTolerance) << theWhat << " min " << k;
        EXPECT_NEAR (theExtent.Max (k), theMax[k], theTolerance) << theWhat << " max " << k;
    }
}

TEST (FBXModel_ReadTest, TrianglesAndWorldBoxesEqualTheOtherReaders)
{
    for (const std::string& aName : FBXTest::DataFiles()) {
        SCOPED_TRACE (aName);
        const std::string aPath = FBXTest::DataPath (aName);
        VELTO_REQUIRE_DATA (aPath);
        const Extent                         anExtent = Measure (ReadFile (aPath));
        const std::shared_ptr<FBXBase_Model> aScene   = FBXTest::ParseFile (aPath);
        ASSERT_TRUE (aScene);
        // Millimetres per file unit: centimetres per unit times 10.
        const double aScale = aScene->GlobalSettings().UnitScaleFactor() * 10.0;

        const FBXAssimp::Scene anAssimp = FBXAssimp::Read (aPath);
        ASSERT_TRUE (anAssimp.myIsRead) << anAssimp.myError;
        EXPECT_EQ (anExtent.myTriangles, anAssimp.myTriangles);
        EXPECT_EQ (anExtent.myParts, anAssimp.myMeshes);
        double aMin[3] = { anAssimp.myMin[0], anAssimp.myMin[1], anAssimp.myMin[2] };
        double aMax[3] = { anAssimp.myMax[0], anAssimp.myMax[1], anAssimp.myMax[2] };
        Convert (aScene->GlobalSettings().GetAxisSystem(), aScale, aMin, aMax);
        const double aSize = anExtent.myBox.SquareExtent() > 0 ? std::sqrt (anExtent.myBox.SquareExtent()) : 1.0;
        if (aName == "box.FBX") {
            // assimp drops translations shorter than 1e-3 file units (this
            // node's is 0.000114 m): three.js keeps it and gives our box.
            ExpectBox (anExtent, aMin, aMax, 0.2, "assimp");
            std::string aThree;
            ASSERT_TRUE (FBXTest::RunOracle ("three", aPath, aThree));
            const FBXTest::SceneExtent aThreeExtent = FBXTest::ThreeExtent (aThree);
            // three brings the scene to Y up itself (it prints 9 digits):
            // its Y-up box goes to the model's Z up as any Y-up file does.
            for (int k = 0; k < 3; ++k) {
                aMin[k] = aThreeExtent.myMin[k];
                aMax[k] = aThreeExtent.myMax[k];
            }
            Convert (FBXBase_AxisSystem::YUpRightHanded(), aScale, aMin, aMax);
            ExpectBox (anExtent, aMin, aMax, 1e-6 * aSize, "three");
        } else {
            ExpectBox (anExtent, aMin, aMax, 1e-6 * aSize, "assimp");
        }
    }
}

TEST (FBXModel_ReadTest, UpAxisOfTheFileIsTheModelsZ)
{
    // box.FBX (3ds Max axes: Z up, front -Y) is 1.2 m high in Z from 0:
    // so it stays in the model, which is Z up too.
    const std::string aPath = FBXTest::DataPath ("box.FBX");
    VELTO_REQUIRE_DATA (aPath);
    const Extent anExtent = Measure (ReadFile (aPath));
    EXPECT_NEAR (anExtent.Min (2), 0.0, 1e-4);
    EXPECT_NEAR (anExtent.Max (2), 1200.0, 1e-4);
    EXPECT_NEAR (anExtent.Max (1) - anExtent.Min (1), 1200.0, 1e-4);
}

TEST (FBXModel_ReadTest, NodesBecomeAssembliesInstancesAndNamedParts)
{
    const std::string aPath = FBXTest::DataPath ("cubes_with_names.fbx");
    VELTO_REQUIRE_DATA (aPath);
    const ModelData_Model aModel = ReadFile (aPath);
    ASSERT_EQ (aModel.NumberOfRoots(), 1u);
    ModelData_Model::ElementIterator aRoots (aModel);
    const ModelData_SceneGraphElement aRoot = aRoots.Next();
    EXPECT_EQ (UTF8 (aRoot.Name()), "RootAssembly");
    // The scene's root node is no node of the file and makes no level; every
    // instance is unnamed; two mesh nodes with children hold their own part
    // unplaced.
    const std::vector<ModelData_Instance> aTop = Instances (aRoot);
    ASSERT_EQ (aTop.size(), 2u);
    std::vector<std::string> aPaths;
    for (const Occurrence& anOccurrence : Occurrences (aModel)) {
        std::string aText;
        for (const std::string& aStep : anOccurrence.myPath) {
            aText += "/" + aStep;
        }
        aPaths.push_back (aText);
    }
    const std::vector<std::string> anExpected = { "/RootAssembly/Cube2/Cube2", "/RootAssembly/Cube2/Куб1",
                                                  "/RootAssembly/Cube3/Cube3", "/RootAssembly/Cube3/Куб1" };
    EXPECT_EQ (aPaths, anExpected);
    for (const ModelData_Instance& anInstance : aTop) {
        EXPECT_TRUE (anInstance.Name().IsEmpty());
        EXPECT_TRUE (anInstance.HasTransformation());
        const std::vector<ModelData_Instance> anInner = Instances (anInstance.Reference());
        ASSERT_EQ (anInner.size(), 2u);
        EXPECT_EQ (anInner[0].Reference().TypeId(), ModelData_Part::GetTypeId());
        EXPECT_FALSE (anInner[0].HasTransformation()) << "a node's own part sits at its origin";
        EXPECT_TRUE (anInner[1].HasTransformation());
    }
}

TEST (FBXModel_ReadTest, PhongCubeColoursComeFromItsMaterial)
{
    const std::string aPath = FBXTest::DataPath ("phong_cube.fbx");
    VELTO_REQUIRE_DATA (aPath);
    const std::vector<Occurrence> anOccurrences = Occurrences (ReadFile (aPath));
    ASSERT_EQ (anOccurrences.size(), 1u);
    // The file's material "phong1": DiffuseColor (1, 0.5, 0.5) x DiffuseFactor 0.5, AmbientColor
    // (0.25, 0.5, 0.5) x AmbientFactor 0.5, EmissiveColor (0.5, 0.25, 0.5) x
    // EmissiveFactor 0.5, SpecularColor (0.25, 0.25, 0.5) x SpecularFactor
    // 0.5, TransparentColor (0.75, 0.5, 0.25) x TransparencyFactor 1, so a
    // transparency of 0.5.
    const ModelData_Material aMaterial = MaterialOf (anOccurrences[0].myPart);
    EXPECT_EQ (aMaterial.DiffuseColor(), ModelData_Color (0.5f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ (aMaterial.AmbientColor(), ModelData_Color (0.125f, 0.25f, 0.25f, 1.f));
    EXPECT_EQ (aMaterial.EmissionColor(), ModelData_Color (0.25f, 0.125f, 0.25f, 1.f));
    EXPECT_EQ (aMaterial.SpecularColor(), ModelData_Color (0.125f, 0.125f, 0.25f, 1.f));
    EXPECT_FLOAT_EQ (aMaterial.Shininess(), 64.f);
    const FBXAssimp::Scene anAssimp = FBXAssimp::Read (aPath);
    ASSERT_EQ (anAssimp.myDiffuse.size(), 1u);
    // assimp reads the same diffuse colour and opacity.
    EXPECT_EQ (anAssimp.myDiffuse[0], (std::vector<double> { 0.5, 0.25, 0.25, 0.5 }));
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ (aMaterial.DiffuseColor().Value (k), anAssimp.myDiffuse[0][static_cast<size_t> (k)]);
    }
}

TEST (FBXModel_ReadTest, NonFiniteNumbersAreRefusedAndSaid)
{
    // Beside a sound grid: one placed at NaN, one scaled by infinity, one
    // with a NaN control point. Nothing non-finite reaches the model.
    const std::shared_ptr<FBXBase_Model> aScene = FBXUtility_ModelHelper::CreateModel();
    AddGrid (*aScene, aScene->RootNode(), "sound");
    AddGrid (*aScene, aScene->RootNode(), "placed");
    AddGrid (*aScene, aScene->RootNode(), "scaled");
    AddGrid (*aScene, aScene->RootNode(), "pointed")->ControlPointCoordinates()[4] = std::nan ("");
    aScene->RootNode()->Child (1)->SetLclTranslation (FBXBase_Vector3 (1.0, std::nan (""), 0.0));
    aScene->RootNode()->Child (2)->SetLclScaling (FBXBase_Vector3 (1.0, HUGE_VAL, 1.0));
    VeltoTest::LogCapture         aLog (Base_Logger::WARNING);
    const std::vector<Occurrence> anItems = Occurrences (FBXModelTest::Convert (aScene));
    EXPECT_EQ (aLog.Count ("node \"placed\" has a placement that is not finite"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("node \"scaled\" has a scaling that is not finite"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("mesh \"pointed\": 1 control point(s) are not finite numbers; the mesh is left out"), 1u) << aLog.All();
    ASSERT_EQ (anItems.size(), 3u);
    for (const Occurrence& anItem : anItems) {
        SCOPED_TRACE (UTF8 (anItem.myPart.Name()));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE (std::isfinite (anItem.myPlacement.TranslationPart().Coord (k)));
        }
        const ModelData_IndexedTriangleSet aSet = Triangles (anItem.myPart);
        ASSERT_FALSE (aSet.IsNull());
        for (int i = 0; i < aSet.NumberOfVertices(); ++i) {
            EXPECT_TRUE (std::isfinite (aSet.Coordinate (i).X()) && std::isfinite (aSet.Coordinate (i).Y()));
        }
    }
}

TEST (FBXModel_ReadTest, MeshUnderManyNodesIsOnePart)
{
    // One mesh placed by 50 nodes, 10 of them scaled: two parts, converted
    // once each, placed 40 and 10 times; the other nodes' names stay on
    // their instances.
    const std::shared_ptr<FBXBase_Model> aScene = FBXUtility_ModelHelper::CreateModel();
    FBXBase_Mesh*                        aMesh  = AddGrid (*aScene, aScene->RootNode(), "n0", 3);
    for (int i = 1; i < 50; ++i) {
        FBXBase_Node* aNode = aScene->CreateNode ("n" + std::to_string (i));
        aScene->RootNode()->AddChild (aNode);
        aNode->SetNodeAttribute (aMesh);
        // Along the scene's up axis (Y), the model's Z.
        aNode->SetLclTranslation (FBXBase_Vector3 (0.0, i, 0.0));
        if (i % 5 == 0) {
            aNode->SetLclScaling (FBXBase_Vector3 (2.0, 2.0, 2.0));
        }
    }
    const ModelData_Model         aModel  = FBXModelTest::Convert (aScene);
    const std::vector<Occurrence> anItems = Occurrences (aModel);
    ASSERT_EQ (anItems.size(), 50u);
    std::map<const void*, int> aParts;
    std::set<double>           aHeights;
    for (const Occurrence& anItem : anItems) {
        ++aParts[anItem.myPart.Impl()];
        aHeights.insert (std::round (anItem.myPlacement.TranslationPart().Z()));
    }
    EXPECT_EQ (aParts.size(), 2u);
    EXPECT_EQ (aHeights.size(), 50u) << "every node keeps its own place";
    struct Names : public ModelData_Model::VoidElementVisitor
    {
        std::set<std::string> myNames;
        using ModelData_Model::VoidElementVisitor::VisitEnter;
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            myNames.insert (UTF8 (theInstance.Name()));
            return true;
        }
    } aNames;
    aModel.Accept (aNames);
    EXPECT_TRUE (aNames.myNames.count ("n7")) << "a shared part's placement carries its node's name";
}

// The model holds no lights nor cameras: a scene's are told once per kind,
// with their number and the first one's name; its meshes are still read
// and other attributes without geometry (empty nodes, joints) are not told.
TEST (FBXModel_ReadTest, LightsAndCamerasAreToldAsNotRead)
{
    typedef FBXBase_NodeAttribute A;
    const struct
    {
        const char*              myWhat;
        std::vector<A::AttributeType> myAttributes; //!< each on a node of its own beside the mesh
        std::vector<std::string> myWarnings;
    } THE_CASES[] = {
        { "a mesh, an empty node and a joint", { A::eNull, A::eSkeleton }, {} },
        { "two lights", { A::eLight, A::eLight }, { "FBX: 2 light(s) of the scene are not read, the first \"attribute0\"" } },
        { "a camera, a stereo camera and a light", { A::eCamera, A::eCameraStereo, A::eLight },
          { "FBX: 2 camera(s) of the scene are not read, the first \"attribute0\"", "FBX: 1 light(s) of the scene are not read, the first \"attribute2\"" } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const std::shared_ptr<FBXBase_Model> aScene = FBXUtility_ModelHelper::CreateModel();
        AddGrid (*aScene, aScene->RootNode(), "grid");
        for (size_t i = 0; i < aCase.myAttributes.size(); ++i) {
            FBXBase_Node* aNode = aScene->CreateNode ("node" + std::to_string (i));
            aScene->RootNode()->AddChild (aNode);
            aNode->SetNodeAttribute (aScene->CreateNodeAttribute (aCase.myAttributes[i], "attribute" + std::to_string (i), 100 + static_cast<int64_t> (i)));
        }
        VeltoTest::LogCapture aLog;
        const ModelData_Model aModel = FBXModelTest::Convert (aScene);
        EXPECT_EQ (aLog.Lines().size(), aCase.myWarnings.size()) << aLog.All();
        for (const std::string& aWarning : aCase.myWarnings) {
            EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
        }
        EXPECT_EQ (Occurrences (aModel).size(), 1u);
    }
}

// A hidden (Visibility 0) or not shown node's geometry is left out: told
// once with the number of such nodes and the first one's name. A hidden
// light is told as a light, a hidden empty node holds nothing to lose, and
// a node placed twice counts once.
TEST (FBXModel_ReadTest, HiddenNodesAreToldAsNotRead)
{
    const struct
    {
        const char*              myWhat;
        std::vector<std::string> myHidden;   //!< "v" Visibility 0, "s" Show 0, "l" a hidden light, "e" a hidden empty node
        bool                     myIsPlacedTwice; //!< the first hidden node placed once more by another node
        std::vector<std::string> myWarnings;
    } THE_CASES[] = {
        { "nothing hidden", {}, false, {} },
        { "a node of Visibility 0 and a node not shown", { "v", "s" }, false, { "FBX: 2 hidden node(s) are not read, the first \"hidden0\"" } },
        { "a hidden light and a hidden empty node", { "l", "e" }, false, { "FBX: 1 light(s) of the scene are not read, the first \"attribute0\"" } },
        { "a hidden node placed twice", { "v" }, true, { "FBX: 1 hidden node(s) are not read, the first \"hidden0\"" } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const std::shared_ptr<FBXBase_Model> aScene = FBXUtility_ModelHelper::CreateModel();
        AddGrid (*aScene, aScene->RootNode(), "grid");
        for (size_t i = 0; i < aCase.myHidden.size(); ++i) {
            const std::string aName = "hidden" + std::to_string (i);
            const char        aKind = aCase.myHidden[i][0];
            FBXBase_Node*     aNode = nullptr;
            if (aKind == 'v' || aKind == 's') {
                AddGrid (*aScene, aScene->RootNode(), aName);
                aNode = aScene->RootNode()->Child (aScene->RootNode()->ChildCount() - 1);
            } else {
                aNode = aScene->CreateNode (aName);
                aScene->RootNode()->AddChild (aNode);
                if (aKind == 'l') {
                    aNode->SetNodeAttribute (aScene->CreateNodeAttribute (FBXBase_NodeAttribute::eLight, "attribute" + std::to_string (i), 100 + static_cast<int64_t> (i)));
                }
            }
            if (aKind == 's') {
                aNode->SetIntProperty ("Show", 0);
            } else {
                aNode->SetDoubleProperty ("Visibility", 0.0);
            }
        }
        if (aCase.myIsPlacedTwice) {
            FBXBase_Node* aPlacer = aScene->CreateNode ("placer");
            aScene->RootNode()->AddChild (aPlacer);
            aPlacer->SetInstanced (aScene->RootNode()->Child (1));
        }
        VeltoTest::LogCapture aLog;
        const ModelData_Model aModel = FBXModelTest::Convert (aScene);
        EXPECT_EQ (aLog.Lines().size(), aCase.myWarnings.size()) << aLog.All();
        for (const std::string& aWarning : aCase.myWarnings) {
            EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
        }
        EXPECT_EQ (Occurrences (aModel).size(), 1u) << "only the visible grid is read";
    }
}

TEST (FBXModel_ReadTest, ImportsJoinOneModel)
{
    const std::string aStep = VeltoTest::DataPath ("step/as1-oc-214-mat.stp");
    const std::string anFbx = FBXTest::DataPath ("box.fbx");
    VELTO_REQUIRE_DATA (aStep);
    VELTO_REQUIRE_DATA (anFbx);
    ModelData_Model aModel;
    STEP_Reader     aStepReader;
    ASSERT_TRUE (aStepReader.ReadFile (Base_UTF16String (aStep.c_str())));
    ASSERT_TRUE (aStepReader.Transfer (aModel));
    const size_t aStepRoots = aModel.NumberOfRoots();
    ASSERT_GT (aStepRoots, 0u);
    std::vector<const void*> aBefore;
    for (ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        aBefore.push_back (anIt.Next().Impl());
    }

    FBX_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (anFbx.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    ASSERT_TRUE (aReader.Transfer (aModel)) << "a scene converts again";
    ASSERT_EQ (aModel.NumberOfRoots(), aStepRoots + 2);
    std::vector<ModelData_SceneGraphElement> aRoots;
    for (ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        aRoots.push_back (anIt.Next());
    }
    for (size_t i = 0; i < aStepRoots; ++i) {
        EXPECT_EQ (aRoots[i].Impl(), aBefore[i]) << "the STEP roots stay first, as they were";
    }
    EXPECT_EQ (UTF8 (aRoots[aStepRoots].Name()), "RootAssembly");
    EXPECT_EQ (UTF8 (aRoots[aStepRoots + 1].Name()), "RootAssembly");
}

} // namespace FBXModel_ReadTest
