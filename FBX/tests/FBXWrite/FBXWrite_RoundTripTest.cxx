// STEP models meshed, written as FBX in every version, binary and text, and
// read back: every part occurrence keeps its triangles, place, name and
// colour. three.js and assimp find the written files' boxes; the same
// models written as glTF give OCCT's glTF reader the same triangles and box.

#include <FBXAssimp.hxx>
#include <FBXModelTest.hxx>

#include <FBX_Reader.hxx>
#include <FBX_Writer.hxx>
#include <GLTF_Writer.hxx>
#include <GLTF_WriterParameters.hxx>
#include <STEP_Reader.hxx>

#include <BRep_Tool.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <RWGltf_CafReader.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>

#include <cmath>

namespace FBXWrite_RoundTripTest {

using namespace FBXModelTest;

//! What one part occurrence shows: its triangles, its world box, its part's
//! name and the colour it is drawn with.
struct Seen
{
    int             myTriangles = 0;
    Bnd_Box         myBox;
    std::string     myName;
    ModelData_Color myColour;
    gp_Trsf         myPlacement;
};

//! The colour an occurrence is drawn with: the innermost appearance on its
//! way down (instances, part, set), else the default material's.
ModelData_Color Colour (const std::vector<ModelData_Appearance>& theWay)
{
    for (auto anIt = theWay.rbegin(); anIt != theWay.rend(); ++anIt) {
        ModelData_Material aMaterial;
        if (!anIt->IsNull() && anIt->ToMaterial (aMaterial)) {
            return aMaterial.DiffuseColor();
        }
    }
    return ModelData_Material().DiffuseColor();
}

//! Every triangle set occurrence of a model, depth-first.
std::vector<Seen> Look (const ModelData_Model& theModel)
{
    class Walker : public ModelData_Model::ElementVisitor
    {
    public:
        std::vector<Seen>                 mySeen;
        std::vector<gp_Trsf>              myPlacements { gp_Trsf() };
        std::vector<ModelData_Appearance> myWay;
        std::vector<std::string>          myNames { "" };

        void operator() (const ModelData_Part& thePart) override
        {
            myWay.push_back (thePart.Appearance());
            for (const ModelData_PolyVertexSet& aSet : Sets (thePart)) {
                if (aSet.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
                    continue;
                }
                const auto& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (aSet);
                Seen        aSeen;
                aSeen.myTriangles = aTriangles.NumberOfFaces();
                aSeen.myPlacement = myPlacements.back();
                for (int i = 0; i < aTriangles.NumberOfVertices(); ++i) {
                    const ModelData_Point& aPoint = aTriangles.Coordinate (i);
                    aSeen.myBox.Add (gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (myPlacements.back()));
                }
                // A part read back from FBX sits in the assembly of the
                // node named after the written part.
                aSeen.myName = thePart.Name().IsEmpty() ? myNames.back() : UTF8 (thePart.Name());
                myWay.push_back (aSet.Appearance());
                aSeen.myColour = Colour (myWay);
                myWay.pop_back();
                mySeen.push_back (aSeen);
            }
            myWay.pop_back();
        }
        bool VisitEnter (const ModelData_Assembly& theAssembly) override
        {
            myNames.push_back (UTF8 (theAssembly.Name()));
            return true;
        }
        void VisitLeave (const ModelData_Assembly&) override { myNames.pop_back(); }
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            myPlacements.push_back (theInstance.HasTransformation() ? myPlacements.back().Multiplied (theInstance.Transformation())
                                                                    : myPlacements.back());
            myWay.push_back (theInstance.Appearance());
            return true;
        }
        void VisitLeave (const ModelData_Instance&) override
        {
            myPlacements.pop_back();
            myWay.pop_back();
        }
    } aWalker;
    theModel.Accept (aWalker);
    return aWalker.mySeen;
}

void ExpectSameBox (const Bnd_Box& theBox, const Bnd_Box& theExpected, double theRelative, const std::string& theWhat)
{
    ASSERT_FALSE (theBox.IsVoid()) << theWhat;
    double aMin[3], aMax[3], anExpectedMin[3], anExpectedMax[3];
    theBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    theExpected.Get (anExpectedMin[0], anExpectedMin[1], anExpectedMin[2], anExpectedMax[0], anExpectedMax[1], anExpectedMax[2]);
    const double aTolerance = theRelative * std::sqrt (theExpected.SquareExtent());
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR (aMin[k], anExpectedMin[k], aTolerance) << theWhat << " min " << k;
        EXPECT_NEAR (aMax[k], anExpectedMax[k], aTolerance) << theWhat << " max " << k;
    }
}

Bnd_Box BoxOf (const std::vector<Seen>& theSeen, size_t* theTriangles = nullptr)
{
    Bnd_Box aBox;
    size_t  aTriangles = 0;
    for (const Seen& aSeen : theSeen) {
        aBox.Add (aSeen.myBox);
        aTriangles += static_cast<size_t> (aSeen.myTriangles);
    }
    if (theTriangles) {
        *theTriangles = aTriangles;
    }
    return aBox;
}

class FBXWrite_RoundTripTest : public testing::TestWithParam<const char*>
{};

TEST_P (FBXWrite_RoundTripTest, WrittenModelsReadBackEqual)
{
    const std::string aStep = VeltoTest::DataPath (std::string ("step/") + GetParam());
    VELTO_REQUIRE_DATA (aStep);
    ModelData_Model aModel;
    STEP_Reader     aStepReader;
    ASSERT_TRUE (aStepReader.ReadFile (Base_UTF16String (aStep.c_str())) && aStepReader.Transfer (aModel));

    // The first transfer meshes the model's parts: what is written.
    FBX_Writer aMesher;
    ASSERT_TRUE (aMesher.Transfer (aModel));
    const std::vector<Seen> anOriginal = Look (aModel);
    ASSERT_FALSE (anOriginal.empty());
    size_t        aTriangles = 0;
    const Bnd_Box aBox       = BoxOf (anOriginal, &aTriangles);

    std::string aWritten;
    for (const int aVersion : { 0, 1, 2, 3 }) {
        for (const bool isText : { false, true }) {
            const std::string aWhat = std::string (GetParam()) + " version " + std::to_string (aVersion) + (isText ? " text" : " binary");
            SCOPED_TRACE (aWhat);
            FBX_Writer aWriter;
            aWriter.Parameters().FBXVersion() = static_cast<FBX_WriterParameters::Version> (aVersion);
            aWriter.Parameters().IsText()     = isText;
            const std::string aPath =
                VeltoTest::TempDir() + "/" + GetParam() + "_" + std::to_string (aVersion) + (isText ? "t" : "b") + ".fbx";
            ASSERT_TRUE (aWriter.Transfer (aModel));
            ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
            FBX_Reader      aReader;
            ModelData_Model aBack;
            ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBack));
            const std::vector<Seen> aRead = Look (aBack);
            ASSERT_EQ (aRead.size(), anOriginal.size());
            for (size_t i = 0; i < aRead.size(); ++i) {
                SCOPED_TRACE ("occurrence " + std::to_string (i) + " " + anOriginal[i].myName);
                EXPECT_EQ (aRead[i].myTriangles, anOriginal[i].myTriangles);
                EXPECT_EQ (aRead[i].myName, anOriginal[i].myName);
                EXPECT_EQ (aRead[i].myColour, anOriginal[i].myColour);
                ExpectSameBox (aRead[i].myBox, anOriginal[i].myBox, 1e-6, "occurrence");
                for (int r = 1; r <= 3; ++r) {
                    for (int c = 1; c <= 4; ++c) {
                        EXPECT_NEAR (aRead[i].myPlacement.Value (r, c), anOriginal[i].myPlacement.Value (r, c),
                                     c == 4 ? 1e-6 * std::sqrt (aBox.SquareExtent()) : 1e-9);
                    }
                }
            }
            if (aVersion == 1 && !isText) {
                aWritten = aPath;
            }
        }
    }

    // Other readers of a written file: the same box, in centimetres.
    Bnd_Box aCentimetres;
    {
        double aMin[3], aMax[3];
        aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        aCentimetres.Update (aMin[0] / 10, aMin[1] / 10, aMin[2] / 10, aMax[0] / 10, aMax[1] / 10, aMax[2] / 10);
    }
    std::string aThree;
    ASSERT_TRUE (FBXTest::RunOracle ("three", aWritten, aThree));
    const FBXTest::SceneExtent aThreeExtent = FBXTest::ThreeExtent (aThree);
    // The file says Z up, as the model is; three turns it to Y up: its
    // (x, y, z) is the model's (x, -z, y). assimp keeps the file's axes.
    Bnd_Box aThreeBox;
    aThreeBox.Update (aThreeExtent.myMin[0], -aThreeExtent.myMax[2], aThreeExtent.myMin[1], aThreeExtent.myMax[0],
                      -aThreeExtent.myMin[2], aThreeExtent.myMax[1]);
    ExpectSameBox (aThreeBox, aCentimetres, 1e-6, "three");
    EXPECT_EQ (static_cast<size_t> (aThreeExtent.myVertices), 3 * aTriangles);
    const FBXAssimp::Scene anAssimp = FBXAssimp::Read (aWritten);
    ASSERT_TRUE (anAssimp.myIsRead) << anAssimp.myError;
    EXPECT_EQ (anAssimp.myTriangles, aTriangles);
    Bnd_Box anAssimpBox;
    anAssimpBox.Update (anAssimp.myMin[0], anAssimp.myMin[1], anAssimp.myMin[2], anAssimp.myMax[0], anAssimp.myMax[1], anAssimp.myMax[2]);
    ExpectSameBox (anAssimpBox, aCentimetres, 1e-6, "assimp");

    // The same model through the glTF writer and OCCT's glTF reader.
    const std::string aGlb = VeltoTest::TempDir() + "/" + GetParam() + ".glb";
    GLTF_Writer       aGltfWriter;
    ASSERT_TRUE (aGltfWriter.Transfer (aModel));
    ASSERT_TRUE (aGltfWriter.WriteFile (Base_UTF16String (aGlb.c_str())));
    Handle (TDocStd_Document) aDocument;
    XCAFApp_Application::GetApplication()->NewDocument ("BinXCAF", aDocument);
    RWGltf_CafReader aGltfReader;
    aGltfReader.SetDocument (aDocument);
    aGltfReader.SetSystemLengthUnit (0.001);
    // The kernel's reader turns glTF's +Y up to the model's Z up itself.
    aGltfReader.SetSystemCoordinateSystem (RWMesh_CoordinateSystem_Zup);
    aGltfReader.SetToSkipLateDataLoading (false);
    ASSERT_TRUE (aGltfReader.Perform (aGlb.c_str(), Message_ProgressRange()));
    size_t  aGltfTriangles = 0;
    Bnd_Box aGltfBox;
    for (TopExp_Explorer anExp (aGltfReader.SingleShape(), TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                   aLocation;
        const Handle (Poly_Triangulation) aTriangulation = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLocation);
        if (aTriangulation.IsNull()) {
            continue;
        }
        aGltfTriangles += static_cast<size_t> (aTriangulation->NbTriangles());
        for (int i = 1; i <= aTriangulation->NbNodes(); ++i) {
            aGltfBox.Add (aTriangulation->Node (i).Transformed (aLocation.Transformation()));
        }
    }
    EXPECT_EQ (aGltfTriangles, aTriangles);
    ExpectSameBox (aGltfBox, aBox, 1e-6, "glTF");
}

INSTANTIATE_TEST_SUITE_P (StepModels, FBXWrite_RoundTripTest, testing::Values ("as1-oc-214-mat.stp", "screw.step"));

} // namespace FBXWrite_RoundTripTest
