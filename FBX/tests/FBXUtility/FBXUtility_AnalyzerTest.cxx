// The scene inspection utilities: their counters on the shared files
// against counts taken from fbx-parser's record tree, and their answers on
// a scene built here.

#include <FBXTest.hxx>

#include <FBXUtility_LineAnalyzer.hxx>
#include <FBXUtility_MeshAnalyzer.hxx>
#include <FBXUtility_ModelAccumulator.hxx>
#include <FBXUtility_ModelAnalyzer.hxx>
#include <FBXUtility_ModelHelper.hxx>
#include <FBXUtility_NodeAnalyzer.hxx>
#include <FBXUtility_SurfacePhongAnalyzer.hxx>

namespace FBXUtility_AnalyzerTest {

using namespace FBXTest;

//! One line of the tree oracle split at spaces, "key=value" words as pairs.
struct TreeLine
{
    std::vector<std::string>           myWords;
    std::map<std::string, std::string> myValues;
};

std::vector<TreeLine> ParseTree (const std::string& theTree)
{
    std::vector<TreeLine> aLines;
    std::istringstream    aStream (theTree);
    for (std::string aText; std::getline (aStream, aText);) {
        TreeLine           aLine;
        std::istringstream aWords (aText);
        for (std::string aWord; aWords >> aWord;) {
            const size_t anEqual = aWord.find ('=');
            if (anEqual != std::string::npos) {
                aLine.myValues[aWord.substr (0, anEqual)] = aWord.substr (anEqual + 1);
            }
            aLine.myWords.push_back (aWord);
        }
        aLines.push_back (aLine);
    }
    return aLines;
}

size_t ListSize (const std::string& theList)
{
    return theList.empty() ? 0 : static_cast<size_t> (std::count (theList.begin(), theList.end(), ',')) + 1;
}

int MappingCode (const std::string& theText)
{
    return theText == "ByPolygonVertex" ? 1 : theText == "ByPolygon" ? 2 : theText == "ByEdge" ? 3 : theText == "AllSame" ? 4 : 0;
}

int ReferenceCode (const std::string& theText)
{
    return theText == "Index" ? 1 : theText == "IndexToDirect" ? 2 : 0;
}

TEST (FBXUtility_AnalyzerTest, CountersEqualTheRecordTree)
{
    for (const std::string& aName : DataFiles()) {
        SCOPED_TRACE (aName);
        const std::string aPath = DataPath (aName);
        VELTO_REQUIRE_DATA (aPath);
        const std::shared_ptr<FBXBase_Model> aScene = ParseFile (aPath);
        ASSERT_TRUE (aScene);
        std::string aTree;
        ASSERT_TRUE (RunOracle ("tree", aPath, aTree));
        const std::vector<TreeLine> aLines = ParseTree (aTree);

        // The tree lists the file's objects; the root node (id 0) is not one.
        std::map<std::string, const TreeLine*> aNodes;
        std::map<std::string, const TreeLine*> aMeshes, aNormals, aMaterials;
        for (const TreeLine& aLine : aLines) {
            if (aLine.myWords[0] == "node") {
                aNodes[aLine.myWords[1]] = &aLine;
            } else if (aLine.myWords[0] == "mesh" && aLine.myWords[2] == "normal") {
                aNormals[aLine.myWords[1]] = &aLine;
            } else if (aLine.myWords[0] == "mesh" && aLine.myWords[2] == "material") {
                aMaterials[aLine.myWords[1]] = &aLine;
            } else if (aLine.myWords[0] == "mesh" && aLine.myValues.count ("points") != 0) {
                aMeshes[aLine.myWords[1]] = &aLine;
            }
        }
        int aNamed = 1, anAttributed = 0, aMaterialCount = 0, aMeshColours = 0, aMaxDepth = 0;
        for (const auto& aNode : aNodes) {
            const TreeLine& aLine = *aNode.second;
            aNamed += aLine.myWords[2].empty() ? 0 : 1;
            const std::string& anAttributes = aLine.myValues.at ("attributes");
            anAttributed += anAttributes.empty() ? 0 : 1;
            aMaterialCount += static_cast<int> (ListSize (aLine.myValues.at ("materials")));
            const std::string aFirst = anAttributes.substr (0, anAttributes.find (','));
            if (aMaterials.count (aFirst) != 0) {
                aMeshColours += std::stoi (aMaterials[aFirst]->myValues.at ("direct"));
            }
            int aDepth = 1;
            for (std::string aParent = aLine.myValues.at ("parent"); aParent != "0" && aNodes.count (aParent) != 0;
                 aParent = aNodes[aParent]->myValues.at ("parent")) {
                ++aDepth;
            }
            aMaxDepth = std::max (aMaxDepth, aDepth);
        }
        const FBXUtility_ModelAnalyzer anAnalyzer (*aScene);
        EXPECT_EQ (anAnalyzer.NumberOfNodes(), static_cast<int> (aNodes.size()) + 1);
        EXPECT_EQ (anAnalyzer.NumberOfNamedNodes(), aNamed);
        EXPECT_EQ (anAnalyzer.NumberOfNodesWithAttribute(), anAttributed);
        EXPECT_EQ (anAnalyzer.NumberOfMaterials(), aMaterialCount);
        EXPECT_EQ (anAnalyzer.NumberOfMeshColors(), aMeshColours);
        EXPECT_EQ (anAnalyzer.MaxDepth(), aMaxDepth);

        for (const FBXBase_Mesh* aMesh : FBXUtility_ModelAccumulator::AccumulateMeshes (*aScene)) {
            const std::string anId = std::to_string (aMesh->Id());
            SCOPED_TRACE (anId);
            ASSERT_EQ (aMeshes.count (anId), 1u);
            const FBXUtility_MeshAnalyzer aMeshAnalyzer (*aMesh);
            EXPECT_EQ (aMeshAnalyzer.NumberOfControlPoints(), std::stoi (aMeshes[anId]->myValues.at ("points")));
            EXPECT_EQ (aMeshAnalyzer.NumberOfPolygonVertices(), 3 * std::stoi (aMeshes[anId]->myValues.at ("polygons")));
            for (const auto& anElement : { std::make_pair (&aMeshAnalyzer.Normals(), &aNormals), std::make_pair (&aMeshAnalyzer.Materials(), &aMaterials) }) {
                const FBXUtility_MeshAnalyzer::Element& aCounted = *anElement.first;
                ASSERT_EQ (aCounted.myIsPresent, anElement.second->count (anId) == 1);
                if (!aCounted.myIsPresent) {
                    continue;
                }
                const TreeLine& aLine = *(*anElement.second)[anId];
                EXPECT_EQ (aCounted.myMapping, MappingCode (aLine.myWords[3]));
                EXPECT_EQ (aCounted.myReference, ReferenceCode (aLine.myWords[4]));
                EXPECT_EQ (aCounted.myDirectSize, aCounted.myReference == 1 ? 0 : std::stoi (aLine.myValues.at ("direct")));
                EXPECT_EQ (aCounted.myIndexSize, aCounted.myReference == 0 ? 0 : std::stoi (aLine.myValues.at ("index")));
            }
        }
    }
}

TEST (FBXUtility_AnalyzerTest, AnswersOnABuiltScene)
{
    // root > part (mesh, two materials) > wire (line); root > camera.
    const std::shared_ptr<FBXBase_Model> aScene = MakeScene();
    const std::vector<FBXBase_Node*>     aNodes = FBXUtility_ModelAccumulator::AccumulateNodes (*aScene);
    ASSERT_EQ (aNodes.size(), 4u);
    EXPECT_EQ (aNodes[0], aScene->RootNode());
    EXPECT_EQ (aNodes[1]->Name(), "part");
    EXPECT_EQ (aNodes[2]->Name(), "wire");
    EXPECT_EQ (aNodes[3]->Name(), "camera");
    EXPECT_EQ (FBXUtility_ModelAccumulator::AccumulateMeshes (*aScene).size(), 1u);
    const std::vector<FBXBase_Line*> aLines = FBXUtility_ModelAccumulator::AccumulateLines (*aScene);
    ASSERT_EQ (aLines.size(), 1u);
    const FBXUtility_LineAnalyzer aLine (*aLines[0]);
    EXPECT_EQ (aLine.NumberOfEndPoints(), 2);
    EXPECT_EQ (aLine.NumberOfControlPoints(), 5);

    const FBXUtility_ModelAnalyzer aPart (*aNodes[1]);
    EXPECT_EQ (aPart.NumberOfNodes(), 2);
    EXPECT_EQ (aPart.NumberOfMaterials(), 2);
    EXPECT_EQ (aPart.NumberOfMeshColors(), 2);
    EXPECT_EQ (aPart.MaxDepth(), 1);
    EXPECT_EQ (FBXUtility_ModelAnalyzer::GetNumberMeshColor (*aNodes[2]), 0) << "a line";

    const FBXUtility_NodeAnalyzer aNode (*aNodes[1]);
    EXPECT_EQ (aNode.Name(), "part");
    EXPECT_EQ (aNode.NumberOfChildren(), 1);
    EXPECT_TRUE (aNode.HasMaterials());
    EXPECT_TRUE (aNode.HasAttribute());
    EXPECT_EQ (aNode.Rotation(), FBXBase_Vector3 (0, 0, 30));
    EXPECT_TRUE (aNode.IsTransformed());
    EXPECT_FALSE (FBXUtility_NodeAnalyzer (*aNodes[3]).IsTransformed());

    EXPECT_EQ (FBXUtility_ModelHelper::GetFirstTreeLeafNode (*aScene), aNodes[2]);
    EXPECT_EQ (FBXUtility_ModelHelper::GetParrentOfFirstTreeLeafNode (*aScene), aNodes[1]);
    FBXBase_Model anEmpty;
    EXPECT_EQ (FBXUtility_ModelHelper::GetFirstTreeLeafNode (anEmpty), anEmpty.RootNode());
    EXPECT_EQ (FBXUtility_ModelHelper::GetParrentOfFirstTreeLeafNode (anEmpty), anEmpty.RootNode());
    const FBXBase_Mesh* aMesh = FBXUtility_ModelAccumulator::AccumulateMeshes (*aScene).front();
    EXPECT_EQ (FBXUtility_ModelHelper::GetLayerElementArray (*aMesh).size(), 2u);
    EXPECT_TRUE (FBXUtility_ModelHelper::GetLayerElementArray (*anEmpty.CreateMesh ("bare")).empty());
    FBXBase_SurfaceMaterial* aRed = FBXUtility_ModelHelper::GetSurfaceMaterial (*aNodes[1]);
    ASSERT_TRUE (aRed);
    EXPECT_FALSE (FBXUtility_ModelHelper::GetSurfaceMaterial (*aNodes[3]));
    EXPECT_TRUE (FBXUtility_ModelHelper::CreateNode (anEmpty)->Name().empty());
    EXPECT_EQ (FBXUtility_ModelHelper::ExtractScene (aScene), aScene.get());

    const FBXUtility_SurfacePhongAnalyzer aPhong (*aRed);
    EXPECT_EQ (aPhong.Diffuse(), velto::ModelData_Color (1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ (aPhong.Ambient(), velto::ModelData_Color (0.2f, 0.2f, 0.2f, 1.f)) << "the class default";
    EXPECT_DOUBLE_EQ (aPhong.Shininess(), 20.0);
    const FBXUtility_SurfacePhongAnalyzer aBlue (*aNodes[1]->GetMaterial (1));
    EXPECT_DOUBLE_EQ (aBlue.TransparencyFactor(), 0.25);
}

} // namespace FBXUtility_AnalyzerTest
