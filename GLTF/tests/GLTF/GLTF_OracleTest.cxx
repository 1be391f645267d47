// Written glTF files read back by others: the Khronos validator, tinygltf,
// the kernel's glTF reader and assimp, for models read from real files,
// meshed B-rep shapes and a large instanced assembly.

#include <GLTFTestFiles.hxx>
#include <MeshTestSummary.hxx>

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <OBJ_Reader.hxx>
#include <STL_Reader.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <RWGltf_CafReader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/rapidjson.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_USE_RAPIDJSON
#define TINYGLTF_NO_INCLUDE_RAPIDJSON
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

namespace GLTF_OracleTest {

using velto::Base_UTF16String;
using velto::GLTF_WriterParameters;
using velto::ModelData_Model;

// A set keeps one entry however many triangle sets or materials share a colour, so two readers can
// be compared without regard to order or repetition.
typedef std::set<std::tuple<int, int, int>> ColourSet; //!< in thousandths

// Rounds each component to the nearest thousandth, so that colours which went through float,
// double and decimal text still compare equal. For example 0.3f, held as 0.30000001, gives
// 300.30000001 + 0.5 and is cut to 300. It holds for components of zero or more, since the cast
// cuts towards zero.
std::tuple<int, int, int> Key (double theR, double theG, double theB)
{
    return std::make_tuple (int (theR * 1000. + 0.5), int (theG * 1000. + 0.5), int (theB * 1000. + 0.5));
}

//! What a reader made of a written file.
struct Seen
{
    // Stays false until a reader reports success; the other fields then keep their empty defaults.
    bool      myIsRead = false;
    size_t    myTriangles = 0;
    // Filled by the tinygltf reader alone; the kernel's reader leaves it at 0.
    size_t    myNodes = 0;
    Bnd_Box   myBox; //!< metres
    ColourSet myColours;
};

//! The validator's verdict: empty when the file has no error, else its report.
std::string Validate (const std::string& thePath)
{
    // An empty result also stands for a validation that did not run: without the tests' folder in
    // the environment, without node, or without the validator package the check passes.
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    if (!aTests || std::system ("node --version > /dev/null 2>&1") != 0) {
        return "";
    }
    const std::string aCommand = std::string ("node '") + aTests + "/common/gltf_validate.js' '" + thePath + "' 2>&1";
    // The pipe is owned here, so an exception while the text is collected still closes it.
    std::unique_ptr<FILE, int (*) (FILE*)> aPipe (popen (aCommand.c_str(), "r"), pclose);
    std::string                           aText;
    char                                  aBuffer[4096];
    // Reads to the end of the output before the status is asked for; fread gives 0 at the end and
    // that stops the loop.
    while (size_t aRead = std::fread (aBuffer, 1, sizeof (aBuffer), aPipe.get())) {
        aText.append (aBuffer, aRead);
    }
    // The exit status comes from pclose, so the pointer gives up the pipe first; otherwise its
    // deleter would close it a second time.
    const int aStatus = pclose (aPipe.release());
    // Status 2 alone is not enough to skip: the text must say so too, and any other nonzero status
    // returns the collected text as the failure.
    if (WEXITSTATUS (aStatus) == 2 && aText.find ("no validator") != std::string::npos) {
        std::cout << "gltf-validator is not installed: validation skipped\n";
        return "";
    }
    return WEXITSTATUS (aStatus) == 0 ? std::string() : aText;
}

// Reads the file without building shapes: triangles come from the index accessors, colours from
// the material list. The box stays void, as no positions are looked at.
Seen ReadWithTinyGltf (const std::string& thePath)
{
    Seen               aSeen;
    tinygltf::Model    aModel;
    tinygltf::TinyGLTF aLoader;
    std::string        anError, aWarning;
    // The length test comes first because size() - 4 is unsigned and would wrap for a shorter
    // path.
    const bool isBinary = thePath.size() > 4 && thePath.compare (thePath.size() - 4, 4, ".glb") == 0;
    aSeen.myIsRead = isBinary ? aLoader.LoadBinaryFromFile (&aModel, &anError, &aWarning, thePath)
                              : aLoader.LoadASCIIFromFile (&aModel, &anError, &aWarning, thePath);
    if (!aSeen.myIsRead) {
        ADD_FAILURE() << anError;
        return aSeen;
    }
    // Counts the nodes listed in the file, also one that no scene reaches; a stray node would
    // therefore break the expected count.
    aSeen.myNodes = aModel.nodes.size();
    // A std::function because the lambda calls itself by name. It walks placements, not meshes: a
    // mesh held by 100 nodes is added 100 times, which makes the sum comparable with the kernel's
    // faces.
    std::function<void (int)> aWalk = [&] (int theNode) {
        const tinygltf::Node& aNode = aModel.nodes[size_t (theNode)];
        if (aNode.mesh >= 0) {
            for (const tinygltf::Primitive& aPrimitive : aModel.meshes[size_t (aNode.mesh)].primitives) {
                // The count is that of indices, three to a triangle: a cube's 36 indices add 12.
                aSeen.myTriangles += aModel.accessors[size_t (aPrimitive.indices)].count / 3;
            }
        }
        for (const int aChild : aNode.children) {
            aWalk (aChild);
        }
    };
    for (const int aRoot : aModel.scenes[size_t (aModel.defaultScene)].nodes) {
        aWalk (aRoot);
    }
    // Takes each material listed, used or not, so a superfluous material of another colour shows
    // up as a difference. Alpha is not compared.
    for (const tinygltf::Material& aMaterial : aModel.materials) {
        const std::vector<double>& aBase = aMaterial.pbrMetallicRoughness.baseColorFactor;
        aSeen.myColours.insert (Key (aBase[0], aBase[1], aBase[2]));
    }
    return aSeen;
}

// Reads through an XCAF document, since the materials are looked up in the document while the
// triangles come from the shape.
Seen ReadWithKernel (const std::string& thePath)
{
    Seen aSeen;
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("BinXCAF", aDoc);
    RWGltf_CafReader aReader;
    aReader.SetDocument (aDoc);
    // One system unit is one metre, the unit of glTF itself, so the box needs no scaling before it
    // is compared.
    aReader.SetSystemLengthUnit (1.);
    // The kernel's reader turns glTF's +Y up to the model's Z up itself.
    aReader.SetSystemCoordinateSystem (RWMesh_CoordinateSystem_Zup);
    // With both flags off the triangulations are loaded during Perform; the loop over the faces
    // below needs their nodes at once.
    aReader.SetToSkipLateDataLoading (false);
    aReader.SetToKeepLateData (false);
    aSeen.myIsRead = aReader.Perform (thePath.c_str(), Message_ProgressRange());
    const TopoDS_Shape aShape = aReader.SingleShape();
    // The explorer visits a shared face once per occurrence, so instanced parts count as often as
    // they are placed.
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                   aLoc;
        const Handle (Poly_Triangulation) aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        aSeen.myTriangles += size_t (aTri->NbTriangles());
        // Triangulation nodes are numbered from 1 and lie in the face's own coordinates; the
        // location moves them to their place in the whole model.
        for (int i = 1; i <= aTri->NbNodes(); ++i) {
            aSeen.myBox.Add (aTri->Node (i).Transformed (aLoc.Transformation()));
        }
    }
    const Handle (XCAFDoc_VisMaterialTool) aTool = XCAFDoc_DocumentTool::VisMaterialTool (aDoc->Main());
    TDF_LabelSequence aLabels;
    aTool->GetMaterials (aLabels);
    for (const TDF_Label& aLabel : aLabels) {
        const Handle (XCAFDoc_VisMaterial) aMaterial = aTool->GetMaterial (aLabel);
        // Materials without a PBR definition have no base colour to compare and are passed over.
        if (!aMaterial.IsNull() && aMaterial->HasPbrMaterial()) {
            const Quantity_Color& aColor = aMaterial->PbrMaterial().BaseColor.GetRGB();
            double aR = 0., aG = 0., aB = 0.;
            // Quantity_TOC_RGB asks for linear components, which is how glTF defines
            // baseColorFactor. Asking for sRGB would give other numbers than the model's diffuse
            // colours.
            aColor.Values (aR, aG, aB, Quantity_TOC_RGB);
            aSeen.myColours.insert (Key (aR, aG, aB));
        }
    }
    return aSeen;
}

//! Diffuse colours of the appearances the model's triangle sets show.
ColourSet ModelColours (const ModelData_Model& theModel)
{
    // Collects from parts only. An appearance set on an instance or an assembly is not looked at,
    // so the models checked must carry their colours on parts or triangle sets.
    class Visitor : public ModelData_Model::VoidElementVisitor
    {
    public:
        explicit Visitor (ColourSet& theColours) : myColours (theColours) {}
        void operator() (const velto::ModelData_Part& thePart) override
        {
            const velto::ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (velto::ModelData_RM_Any);
            if (aRep.IsNull()) {
                return;
            }
            for (size_t i = 0; i < aRep.Get().Size(); ++i) {
                velto::ModelData_Appearance anAppearance = aRep.Get().Element (i).Appearance();
                // The set's own appearance wins and the part's is the fallback; with neither, the
                // set adds no colour.
                if (anAppearance.IsNull()) {
                    anAppearance = thePart.Appearance();
                }
                if (!anAppearance.IsNull()) {
                    velto::ModelData_Material aMaterial;
                    anAppearance.ToMaterial (aMaterial);
                    const velto::ModelData_Color& aDiffuse = aMaterial.DiffuseColor();
                    myColours.insert (Key (aDiffuse.R(), aDiffuse.G(), aDiffuse.B()));
                }
            }
        }

    private:
        ColourSet& myColours;
    };
    ColourSet aColours;
    Visitor   aVisitor (aColours);
    theModel.Accept (aVisitor);
    return aColours;
}

//! Writes the model in both forms and has every oracle read it: the
//! validator finds no error, the readers see the triangles, the box (in
//! metres) and the colours, tinygltf the nodes.
//! assimp counts each mesh's triangles once however often it is placed, and
//! may drop degenerate ones: theAssimpFaces gives the range it may report.
//! theTriangles are those of some area: the writer leaves out the others.
void CheckWithOracles (const ModelData_Model& theModel, size_t theTriangles, const Bnd_Box& theBoxMetres,
                       size_t theNodes, std::pair<size_t, size_t> theAssimpFaces, const std::string& theName)
{
    // Taken from the model once, as the expectation for both forms.
    const ColourSet aColours = ModelColours (theModel);
    for (const auto aFormat : { GLTF_WriterParameters::GLB, GLTF_WriterParameters::GLTF }) {
        // The extension matters beyond the name: ReadWithTinyGltf chooses its loader by it.
        const std::string aPath = VeltoTest::TempDir() + "/" + theName + (aFormat == GLTF_WriterParameters::GLB ? ".glb" : ".gltf");
        SCOPED_TRACE (aPath);
        // A failed write ends the whole check, so the second form is then not tried; the EXPECT
        // lines below let the remaining readers run.
        ASSERT_TRUE (GLTFTest::Write (theModel, aPath, aFormat));
        EXPECT_EQ (Validate (aPath), "");

        const Seen aTiny = ReadWithTinyGltf (aPath);
        EXPECT_EQ (aTiny.myTriangles, theTriangles);
        EXPECT_EQ (aTiny.myNodes, theNodes);
        EXPECT_EQ (aTiny.myColours, aColours);

        const Seen aKernel = ReadWithKernel (aPath);
        EXPECT_TRUE (aKernel.myIsRead);
        EXPECT_EQ (aKernel.myTriangles, theTriangles);
        // The tolerance is in metres: 1e-5 is a hundredth of a millimetre.
        MeshTest::ExpectSameBox (aKernel.myBox, theBoxMetres, 1e-5, "kernel box");
        EXPECT_EQ (aKernel.myColours, aColours);

        MeshTest::AssimpInfo anInfo;
        if (MeshTest::RunAssimpInfo (aPath, anInfo)) {
            EXPECT_GE (anInfo.myFaces, theAssimpFaces.first);
            EXPECT_LE (anInfo.myFaces, theAssimpFaces.second);
        } else {
            ADD_FAILURE() << "assimp info failed";
        }
        if (MeshTest::RunAssimpInfo (aPath, anInfo, "-ptv")) {
            // assimp gives the file's own +Y up: (x, y, z) there is (x, -z, y) here.
            Bnd_Box anAssimpBox;
            // The sign change swaps the ends: the smallest y here is minus the largest z there. A
            // z range of -2 to 0 in the file becomes y from 0 to 2.
            anAssimpBox.Update (anInfo.myMin[0], -anInfo.myMax[2], anInfo.myMin[1], anInfo.myMax[0], -anInfo.myMin[2],
                                anInfo.myMax[1]);
            MeshTest::ExpectSameBox (anAssimpBox, theBoxMetres, 1e-5, "assimp box");
        } else {
            ADD_FAILURE() << "assimp info failed";
        }
    }
}

// Turns a box of the model's millimetres into metres. The box must not be void, since Get throws
// for one.
Bnd_Box InMetres (const Bnd_Box& theBox)
{
    double aMin[3], aMax[3];
    theBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    Bnd_Box aBox;
    aBox.Update (aMin[0] / 1000., aMin[1] / 1000., aMin[2] / 1000., aMax[0] / 1000., aMax[1] / 1000., aMax[2] / 1000.);
    return aBox;
}

//! A node per assembly, instance and part shown, and per set of a part
//! with several.
size_t NodesOf (const ModelData_Model& theModel)
{
    // Foretells the writer's node count from the model alone. myIsPlaced is true between entering
    // an instance and reaching the element it places, which then adds no node of its own.
    class Visitor : public ModelData_Model::ElementVisitor
    {
    public:
        // An instance and the element it places are one node; a part of
        // several sets has a node per set below it.
        void operator() (const velto::ModelData_Part& thePart) override
        {
            const velto::ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (velto::ModelData_RM_Any);
            const size_t aSets = aRep.IsNull() ? 0 : aRep.Get().Size();
            // Traced: an unplaced part with one set adds 0 + 1, an unplaced part with two sets 2 +
            // 1. Under an instance the same parts add 0 and 2, as the instance has already counted
            // one. A part without sets adds nothing.
            myNodes += aSets == 0 ? 0 : (aSets == 1 ? 0 : aSets) + (myIsPlaced ? 0 : 1);
            myIsPlaced = false;
        }
        bool VisitEnter (const velto::ModelData_Assembly&) override
        {
            myNodes += myIsPlaced ? 0 : 1;
            // The instance's node is used up by this assembly; its children must count their own.
            myIsPlaced = false;
            return true;
        }
        void VisitLeave (const velto::ModelData_Assembly&) override {}
        bool VisitEnter (const velto::ModelData_Instance&) override
        {
            ++myNodes;
            myIsPlaced = true;
            return true;
        }
        // Cleared again here so that the flag cannot pass from this instance to an element that
        // follows it.
        void VisitLeave (const velto::ModelData_Instance&) override { myIsPlaced = false; }
        size_t myNodes    = 0;
        bool   myIsPlaced = false;
    };
    Visitor aVisitor;
    theModel.Accept (aVisitor);
    return aVisitor.myNodes;
}

// The range of faces for assimp: from all degenerate triangles dropped to none dropped.
std::pair<size_t, size_t> FacesOf (const MeshTest::Summary& theSummary)
{
    return std::make_pair (theSummary.myTotal - theSummary.myDegenerate, theSummary.myTotal);
}

TEST (GLTF_OracleTest, ObjFileModel)
{
    VELTO_REQUIRE_DATA (VeltoTest::DataPath ("obj/spider.obj"));
    velto::OBJ_Reader aReader;
    ModelData_Model   aModel;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath ("obj/spider.obj"))));
    ASSERT_TRUE (aReader.Transfer (aModel));
    const MeshTest::Summary aSummary = MeshTest::Summarize (aModel);
    // With no triangles at all the comparisons would say little, and the box would have no extent
    // to convert.
    ASSERT_GT (aSummary.myTotal, 0u);
    CheckWithOracles (aModel, aSummary.myTotal - aSummary.myDegenerate, InMetres (aSummary.myBox), NodesOf (aModel), FacesOf (aSummary),
                      "spider");
}

TEST (GLTF_OracleTest, StlFileModels)
{
    // Both files are written under the one name "stl"; each is read back by every reader before
    // the next replaces it.
    for (const char* aName : { "stl/Spider_binary.stl", "stl/3DSMaxExport.STL" }) {
        SCOPED_TRACE (aName);
        VELTO_REQUIRE_DATA (VeltoTest::DataPath (aName));
        velto::STL_Reader aReader;
        ModelData_Model   aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath (aName))));
        ASSERT_TRUE (aReader.Transfer (aModel));
        const MeshTest::Summary aSummary = MeshTest::Summarize (aModel);
        CheckWithOracles (aModel, aSummary.myTotal - aSummary.myDegenerate, InMetres (aSummary.myBox), NodesOf (aModel), FacesOf (aSummary),
                          "stl");
    }
}

class GLTF_OracleBRepTest : public ::testing::TestWithParam<const char*>
{};

TEST_P (GLTF_OracleBRepTest, MeshedBRepShape)
{
    const std::string aPath = VeltoTest::DataPath (std::string ("brep/") + GetParam());
    VELTO_REQUIRE_DATA (aPath);
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, aPath.c_str(), aBuilder));
    ModelData_Model aModel;
    velto::internal::ModelAlgo_SceneGraphConverter::AddShape (aShape, aModel, false);
    // The writer meshes the B-rep in the model; a first write does that.
    ASSERT_TRUE (GLTFTest::Write (aModel, VeltoTest::TempDir() + "/mesh.glb"));
    const MeshTest::Summary aSummary = MeshTest::Summarize (aModel);
    ASSERT_GT (aSummary.myTotal, 0u);
    // The full total is expected, with nothing taken off: the meshes of these shapes are to hold
    // no degenerate triangle.
    CheckWithOracles (aModel, aSummary.myTotal, InMetres (aSummary.myBox), NodesOf (aModel), FacesOf (aSummary), "brep");
}

INSTANTIATE_TEST_SUITE_P (SharedFiles, GLTF_OracleBRepTest,
                          ::testing::Values ("Ball.brep", "Bottom.brep", "bottle.brep", "face1.brep", "wedge_ok.brep"),
                          [] (const ::testing::TestParamInfo<const char*>& theInfo) {
                              // Test names may hold only letters, digits and underscores, so the
                              // extension goes: "wedge_ok.brep" becomes "wedge_ok".
                              std::string aName = theInfo.param;
                              return aName.substr (0, aName.find ('.'));
                          });

TEST (GLTF_OracleTest, ThousandInstancesOfTenParts)
{
    // Ten coloured cubes of different sizes, each placed 100 times on a grid.
    ModelData_Model           aModel;
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("grid"));
    Bnd_Box                   aBox;
    for (int p = 0; p < 10; ++p) {
        velto::ModelData_IndexedTriangleSet aSet = GLTFTest::CubeSet();
        velto::ModelData_Part               aPart = GLTFTest::PartOf (aSet, ("part" + std::to_string (p)).c_str());
        // Ten distinct colours, hence ten materials: part 3 is (0.3, 0.5, 0.7), which Key turns
        // into (300, 500, 700).
        aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (p / 10.f, 0.5f, 1.f - p / 10.f)));
        for (int i = 0; i < 100; ++i) {
            // A step of 2000 mm leaves a gap of one metre between cubes of one metre.
            const double aX = 2000. * i, aY = 2000. * p;
            anAssembly.AddInstance (aPart, velto::ModelData_Transformation (velto::ModelData_Vector (aX, aY, 0.)));
            // The expected box is built directly in metres. The last cube, i = 99 and p = 9,
            // reaches x = 199 and y = 19.
            aBox.Update (aX / 1000., aY / 1000., 0., aX / 1000. + 1., aY / 1000. + 1., 1.);
        }
    }
    aModel.AddRoot (anAssembly);
    // 1000 placements of 12 triangles, and one node for the assembly plus one per instance. assimp
    // counts the ten meshes once, 10 * 12 = 120, and no cube triangle is degenerate, so its range
    // is a single number.
    CheckWithOracles (aModel, 1000u * 12u, aBox, 1u + 1000u, std::make_pair (120u, 120u), "grid");

    // Each part's triangles are written once, as one mesh all its
    // occurrences share.
    const std::string aPath = VeltoTest::TempDir() + "/grid-shared.glb";
    ASSERT_TRUE (GLTFTest::Write (aModel, aPath));
    GLTFTest::Written aFile;
    GLTFTest::Load (aPath, aFile);
    // Two accessors per part, indices and positions: the cubes have neither normals nor vertex
    // colours.
    EXPECT_EQ (GLTFTest::Count (aFile.myJson, "accessors"), 20u);
    EXPECT_EQ (GLTFTest::Count (aFile.myJson, "meshes"), 10u);
    EXPECT_EQ (GLTFTest::Count (aFile.myJson, "materials"), 10u);
}

} // namespace GLTF_OracleTest
