// The debug-save drivers as the core's debug saver finds them: by loading
// this library by name and asking its exported factory. The loader finds
// the library on its search path only, so the cases run in a child whose
// path holds the build's library folder.

#include <MeshTestSummary.hxx>
#include <Velto/tests/common/Base_TestChild.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_DebuggerSaver.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Transform.hxx>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

extern "C" opencascade::handle<velto::internal::Base_DebuggerSaveDriver> velto_debug_save_factory (const char* theTypeName);

namespace X3D_DebugSaveTest {

using velto::internal::Base_DebuggerSaveDriver;
using velto::internal::Base_DebuggerSaver;

opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet> Triangle()
{
    const velto::ModelData_Point aPoints[3] = { { 0., 0., 0. }, { 1000., 0., 0. }, { 0., 1000., 0. } };
    const opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet> aFaceSet =
        new velto::internal::X3DGeometry3D_IndexedFaceSet();
    aFaceSet->AddCoordinates (aPoints, 3, true);
    return aFaceSet;
}

TEST (X3D_DebugSaveTest, InAChildThatFindsTheLibrary)
{
    Dl_info anInfo;
    ASSERT_NE (dladdr (reinterpret_cast<void*> (&velto_debug_save_factory), &anInfo), 0);
    std::string aDir = anInfo.dli_fname;
    aDir             = aDir.substr (0, aDir.rfind ('/'));
    for (const char* aTest : { "X3D_DebugSaveTest.FactoryAnswersForTheTwoTypesOnlyChild",
                               "X3D_DebugSaveTest.SaverWritesDocumentsAndNodesChild" }) {
        int               aStatus = -1;
        const std::string anOut   = Base_TestChild::Run (aTest, "LD_LIBRARY_PATH='" + aDir + "'", &aStatus);
        EXPECT_EQ (aStatus, 0) << anOut;
        EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
    }
}

TEST (X3D_DebugSaveTest, FactoryAnswersForTheTwoTypesOnlyChild)
{
    VELTO_CHILD_ONLY();
    struct Case
    {
        const char* myTypeName;
        bool        myHasDriver;
    };
    for (const Case& aCase : { Case { "X3DBase_Document", true }, Case { "X3DCore_X3DNode", true },
                               Case { "X3DBase_SceneGraph", false }, Case { "Standard_Transient", false },
                               Case { "", false } }) {
        const opencascade::handle<Base_DebuggerSaveDriver> aDriver = Base_DebuggerSaver::FindDriver ("VeltoX3D", aCase.myTypeName);
        EXPECT_EQ (!aDriver.IsNull(), aCase.myHasDriver) << aCase.myTypeName;
    }
    const opencascade::handle<Base_DebuggerSaveDriver> aNodeDriver = Base_DebuggerSaver::FindDriver ("VeltoX3D", "X3DCore_X3DNode");
    ASSERT_FALSE (aNodeDriver.IsNull());
    EXPECT_EQ (aNodeDriver->SourceType(), STANDARD_TYPE (velto::internal::X3DCore_X3DNode));
}

TEST (X3D_DebugSaveTest, SaverWritesDocumentsAndNodesChild)
{
    VELTO_CHILD_ONLY();
    Base_DebuggerSaver aSaver;
    // The saver walks the object's types up to one it knows a library for.
    ASSERT_FALSE (aSaver.FindDriver (STANDARD_TYPE (velto::internal::X3DGeometry3D_IndexedFaceSet)).IsNull());
    ASSERT_FALSE (aSaver.FindDriver (STANDARD_TYPE (velto::internal::X3DBase_Document)).IsNull());

    const std::string aDir = VeltoTest::TempDir();
    // A lone geometry node: one Shape holding it with an empty Appearance,
    // in metres. A name that ends in ".x3d" still gets the suffix.
    const std::string aNodeName = aDir + "/node.x3d";
    std::filesystem::remove (aNodeName + ".x3d");
    aSaver.Save (Triangle(), aNodeName.c_str());
    const std::string aNodeText = MeshTest::FileText (aNodeName + ".x3d");
    ASSERT_FALSE (aNodeText.empty());
    EXPECT_EQ (MeshTest::FileText (aNodeName), "");
    size_t aShapes = 0;
    for (size_t aPos = aNodeText.find ("<Shape"); aPos != std::string::npos; aPos = aNodeText.find ("<Shape", aPos + 1)) {
        ++aShapes;
    }
    EXPECT_EQ (aShapes, 1u);
    EXPECT_NE (aNodeText.find ("<Appearance"), std::string::npos);
    EXPECT_NE (aNodeText.find ("1 0 0"), std::string::npos);
    EXPECT_EQ (aNodeText.find ("1000"), std::string::npos);

    // A document.
    const auto aScene = std::make_shared<velto::internal::X3DBase_SceneGraph>();
    const std::string aDocName = aDir + "/document";
    aSaver.Save (new velto::internal::X3DBase_Document (aScene), aDocName.c_str());
    EXPECT_NE (MeshTest::FileText (aDocName + ".x3d").find ("<Scene"), std::string::npos);

    // An object of another type through a driver: no file, no failure.
    const opencascade::handle<Base_DebuggerSaveDriver> aDriver = aSaver.FindDriver (STANDARD_TYPE (velto::internal::X3DBase_Document));
    const std::string anOther = aDir + "/other";
    aDriver->Save (Triangle(), anOther.c_str());
    EXPECT_FALSE (std::filesystem::exists (anOther + ".x3d"));
}

} // namespace X3D_DebugSaveTest
