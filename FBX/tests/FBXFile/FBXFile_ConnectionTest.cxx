// Connections become the scene: a node keeps its first parent, a link that
// would close a cycle is refused (one warning per file), objects of
// classes the scene does not hold are passed over, and a bad object loses
// only what is wrong with it.

#include <FBXTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>


namespace FBXFile_ConnectionTest {

using namespace FBXTest;

std::string TextFile (const std::string& theObjects, const std::string& theConnections)
{
    return "; FBX 7.4.0 project file\nFBXHeaderExtension:  {\n\tFBXVersion: 7400\n}\nObjects:  {\n" + theObjects
         + "}\nConnections:  {\n" + theConnections + "}\n";
}

TEST (FBXFile_ConnectionTest, FirstParentKeptCyclesRefused)
{
    const std::string anObjects = "\tModel: 1, \"Model::a\", \"Null\" {\n\t}\n"
                                  "\tModel: 2, \"Model::b\", \"Null\" {\n\t}\n"
                                  "\tModel: 3, \"Model::c\", \"Null\" {\n\t}\n"
                                  "\tVideo: 9, \"Video::v\", \"Clip\" {\n\t}\n";
    const std::string aLinks = "\tC: \"OO\",1,0\n"  // a under the root
                               "\tC: \"OO\",2,1\n"  // b under a
                               "\tC: \"OO\",3,2\n"  // c under b
                               "\tC: \"OO\",2,0\n"  // b's second parent: refused
                               "\tC: \"OO\",1,3\n"  // a under c would close a cycle: refused
                               "\tC: \"OO\",3,3\n"  // c under itself: refused
                               "\tC: \"OO\",9,1\n"  // a video: not a scene object, passed over
                               "\tC: \"OO\",1,77\n"; // an unknown parent: passed over
    VeltoTest::LogCapture                aLog;
    const std::shared_ptr<FBXBase_Model> aModel = Parse (TextFile (anObjects, aLinks));
    ASSERT_TRUE (aModel);
    EXPECT_EQ (aLog.Lines().size(), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("3 node link(s) refused"), 1u) << aLog.All();
    const FBXBase_Node* a = static_cast<const FBXBase_Node*> (aModel->FindObject (1));
    const FBXBase_Node* b = static_cast<const FBXBase_Node*> (aModel->FindObject (2));
    const FBXBase_Node* c = static_cast<const FBXBase_Node*> (aModel->FindObject (3));
    EXPECT_EQ (a->Parent(), aModel->RootNode());
    EXPECT_EQ (b->Parent(), a);
    EXPECT_EQ (c->Parent(), b);
    EXPECT_EQ (aModel->RootNode()->ChildCount(), 1);
    EXPECT_EQ (c->ChildCount(), 0);
    EXPECT_EQ (aModel->ObjectCount(), 3u);
}

TEST (FBXFile_ConnectionTest, LongChainsLinkQuickly)
{
    // A hundred thousand nodes, each the child of the one before.
    const int   THE_COUNT = 100000;
    std::string anObjects, aLinks = "\tC: \"OO\",1,0\n";
    for (int i = 1; i <= THE_COUNT; ++i) {
        anObjects += "\tModel: " + std::to_string (i) + ", \"Model::n\", \"Null\" {\n\t}\n";
        if (i > 1) {
            aLinks += "\tC: \"OO\"," + std::to_string (i) + "," + std::to_string (i - 1) + "\n";
        }
    }
    aLinks += "\tC: \"OO\",1," + std::to_string (THE_COUNT) + "\n"; // closes the ring: refused
    // Linking that walks the chain per node would take minutes here and run
    // into the test's time limit; no clock is read, a loaded machine must pass.
    VeltoTest::LogCapture                aLog;
    const std::shared_ptr<FBXBase_Model> aModel = Parse (TextFile (anObjects, aLinks));
    ASSERT_TRUE (aModel);
    EXPECT_EQ (aLog.Count ("1 node link(s) refused"), 1u) << aLog.All();
    EXPECT_EQ (static_cast<const FBXBase_Node*> (aModel->FindObject (THE_COUNT))->Parent()->Id(), THE_COUNT - 1);
}

TEST (FBXFile_ConnectionTest, BadObjectsLoseOnlyWhatIsWrong)
{
    struct Case
    {
        const char* myWhat;
        const char* myGeometry;
        const char* myWarning;
        int         myPolygons;
        bool        myHasNormals;
    };
    const Case THE_CASES[] = {
        { "corner past the points",
          "\t\tVertices: *9 {\n\t\t\ta: 0,0,0,1,0,0,0,1,0\n\t\t}\n\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1,-4\n\t\t}\n",
          "polygon corner names control point 3 of 3; its polygons are dropped", 0, false },
        { "vertices not whole points",
          "\t\tVertices: *4 {\n\t\t\ta: 0,0,0,1\n\t\t}\n\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,0,-1\n\t\t}\n",
          "its vertex array does not hold whole points; its polygons are dropped", 0, false },
        { "fractional corner",
          "\t\tVertices: *9 {\n\t\t\ta: 0,0,0,1,0,0,0,1,0\n\t\t}\n\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1.5,-3\n\t\t}\n",
          "its polygon vertex indices are not whole numbers", 0, false },
        { "too few normals",
          "\t\tVertices: *9 {\n\t\t\ta: 0,0,0,1,0,0,0,1,0\n\t\t}\n\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1,-3\n\t\t}\n"
          "\t\tLayerElementNormal: 0 {\n\t\t\tMappingInformationType: \"ByPolygonVertex\"\n\t\t\tReferenceInformationType: "
          "\"Direct\"\n\t\t\tNormals: *3 {\n\t\t\t\ta: 0,0,1\n\t\t\t}\n\t\t}\n",
          "normal element has 1 values for 3 places; the normals are dropped", 1, false },
        { "unknown reference",
          "\t\tVertices: *9 {\n\t\t\ta: 0,0,0,1,0,0,0,1,0\n\t\t}\n\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1,-3\n\t\t}\n"
          "\t\tLayerElementNormal: 0 {\n\t\t\tMappingInformationType: \"ByPolygon\"\n\t\t\tReferenceInformationType: "
          "\"Sideways\"\n\t\t\tNormals: *3 {\n\t\t\t\ta: 0,0,1\n\t\t\t}\n\t\t}\n",
          "LayerElementNormal has the unknown reference \"Sideways\"; the normals are dropped", 1, false },
        { "sound",
          "\t\tVertices: *9 {\n\t\t\ta: 0,0,0,1,0,0,0,1,0\n\t\t}\n\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1,-3\n\t\t}\n"
          "\t\tLayerElementNormal: 0 {\n\t\t\tMappingInformationType: \"ByPolygon\"\n\t\t\tReferenceInformationType: "
          "\"Direct\"\n\t\t\tNormals: *3 {\n\t\t\t\ta: 0,0,1\n\t\t\t}\n\t\t}\n",
          "", 1, true },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const std::string anObjects = std::string ("\tGeometry: 5, \"Geometry::g\", \"Mesh\" {\n") + aCase.myGeometry
                                    + "\t}\n\tModel: 6, \"Model::m\", \"Mesh\" {\n\t}\n";
        VeltoTest::LogCapture                aLog;
        const std::shared_ptr<FBXBase_Model> aModel = Parse (TextFile (anObjects, "\tC: \"OO\",6,0\n\tC: \"OO\",5,6\n"));
        ASSERT_TRUE (aModel);
        const FBXBase_Mesh* aMesh = static_cast<const FBXBase_Mesh*> (aModel->FindObject (5));
        EXPECT_EQ (aMesh->GetPolygonCount(), aCase.myPolygons);
        EXPECT_EQ (aMesh->GetElementNormal() != nullptr, aCase.myHasNormals);
        EXPECT_EQ (static_cast<const FBXBase_Node*> (aModel->FindObject (6))->GetNodeAttribute(), aMesh);
        if (*aCase.myWarning) {
            EXPECT_EQ (aLog.Count (aCase.myWarning), 1u) << aLog.All();
        } else {
            EXPECT_EQ (aLog.Lines().size(), 0u) << aLog.All();
        }
    }
}

} // namespace FBXFile_ConnectionTest
