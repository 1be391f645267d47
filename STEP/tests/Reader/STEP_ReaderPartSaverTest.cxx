// Parts of a read file written as STEP files of their own: the file names
// (plain names inside the folder, never reused), the skeleton model naming
// each part's file, the setting that makes Transfer write them, and faces
// that failed to convert written apart.

#include <STEPTestOcct.hxx>
#include <STEPTestTree.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <STEPModelG_PartSaverHelper.hxx>

#include <Base_Settings.hxx>
#include <ModelData_PropertyTable.hxx>
#include <STEP_FileModelTools.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Reader.hxx>

#include <boost/filesystem.hpp>

#include <fstream>
#include <regex>
#include <set>

namespace STEP_ReaderPartSaverTestLocal {

namespace fs = boost::filesystem;

std::string Utf8 (const velto::Base_UTF16String& theText)
{
    return theText.ToUTF8().Data();
}

std::set<std::string> FilesIn (const std::string& theFolder)
{
    std::set<std::string> aNames;
    if (fs::is_directory (theFolder)) {
        for (const fs::directory_entry& anEntry : fs::directory_iterator (theFolder)) {
            aNames.insert (anEntry.path().filename().string());
        }
    }
    return aNames;
}

//! Volume of what OCCT reads from a file; -1 when it cannot read it.
double OcctVolume (const std::string& thePath)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return -1.;
    }
    aReader.TransferRoots();
    return VeltoTest::Measure (aReader.OneShape()).Volume;
}

//! Sets a text setting for the life of the object.
class TextSetting
{
public:
    TextSetting (velto::Base_Settings::Id theId, const std::string& theValue) : myId (theId)
    {
        velto::Base_Settings::Default()->SetValue (myId, velto::Base_UTF16String (theValue.c_str()).Data());
    }
    ~TextSetting() { velto::Base_Settings::Default()->SetValue (myId, static_cast<const unsigned short*> (nullptr)); }

private:
    velto::Base_Settings::Id myId;
};

TEST (STEP_ReaderPartSaver, FileNamesArePlainAndUnique)
{
    velto::internal::STEPModelG_PartSaverHelper aHelper (velto::Base_UTF16String ("/out"));
    const char* const aCases[][2] = {
        { "Bolt", "/out/Bolt.stp" },
        { "Bolt", "/out/Bolt_2.stp" },
        // A part named like a counted one takes its name first; the next
        // Bolt counts on past it.
        { "Bolt_3", "/out/Bolt_3.stp" },
        { "Bolt", "/out/Bolt_4.stp" },
        { "", "/out/unnamed_part.stp" },
        { ".", "/out/unnamed_part_2.stp" },
        { "..", "/out/unnamed_part_3.stp" },
        { "../../etc/passwd", "/out/.._.._etc_passwd.stp" },
        { "C:\\temp\\x", "/out/C:_temp_x.stp" },
        { "tab\there\nline", "/out/tab_here_line.stp" },
        { "Кронштейн", "/out/Кронштейн.stp" },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (Utf8 (aHelper.GetFileName (velto::Base_UTF16String (aCase[0]))), aCase[1]) << aCase[0];
    }
    const std::string aLong = Utf8 (aHelper.GetFileName (velto::Base_UTF16String (std::string (1000, 'x').c_str())));
    EXPECT_EQ (aLong, "/out/" + std::string (120, 'x') + ".stp");
}

//! An assembly "rig" of a part "A" and twice a part "B", written by OCCT.
std::string RigFile()
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const TDF_Label aRig = aTool->NewShape();
    TDataStd_Name::Set (aRig, "rig");
    const TDF_Label anA = aTool->AddShape (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), false);
    TDataStd_Name::Set (anA, "A");
    const TDF_Label aB = aTool->AddShape (BRepPrimAPI_MakeCylinder (1., 2.).Shape(), false);
    TDataStd_Name::Set (aB, "B");
    gp_Trsf aMove;
    aTool->AddComponent (aRig, anA, TopLoc_Location (aMove));
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    aTool->AddComponent (aRig, aB, TopLoc_Location (aMove));
    aMove.SetTranslation (gp_Vec (20., 0., 0.));
    aTool->AddComponent (aRig, aB, TopLoc_Location (aMove));
    aTool->UpdateAssemblies();
    const std::string aPath = VeltoTest::TempDir() + "/rig.stp";
    STEPCAFControl_Writer aWriter;
    EXPECT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
    EXPECT_EQ (aWriter.Write (aPath.c_str()), IFSelect_RetDone);
    anApp->Close (aDoc);
    return aPath;
}

TEST (STEP_ReaderPartSaver, SavePerPartWritesEachPartOnce)
{
    const std::string  aRig = RigFile();
    velto::STEP_Reader aReader;
    EXPECT_TRUE (aReader.CreateFileModelTools().IsNull());
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aRig.c_str())));
    const velto::STEP_FileModelTools aTools = aReader.CreateFileModelTools();
    ASSERT_FALSE (aTools.IsNull());
    const std::string            aFolder = VeltoTest::TempDir() + "/parts";
    fs::remove_all (aFolder);
    const velto::ModelData_Model aSkeleton = aTools.SavePerPart (velto::Base_UTF16String (aFolder.c_str()));
    EXPECT_EQ (FilesIn (aFolder), (std::set<std::string> { "A.stp", "B.stp" }));
    EXPECT_NEAR (OcctVolume (aFolder + "/A.stp"), 6., 1e-6);
    EXPECT_NEAR (OcctVolume (aFolder + "/B.stp"), 2. * M_PI, 1e-6);

    // The skeleton: the assembly, three instances, two parts naming their
    // files, no geometry.
    struct Counter : velto::ModelData_Model::VoidElementVisitor
    {
        int                   Assemblies = 0, Instances = 0;
        std::set<std::string> Files;
        bool VisitEnter (const velto::ModelData_Assembly&) override { ++Assemblies; return true; }
        bool VisitEnter (const velto::ModelData_Instance&) override { ++Instances; return true; }
        void operator() (const velto::ModelData_Part& thePart) override
        {
            EXPECT_TRUE (thePart.BRepRepresentation().IsNull());
            velto::Base_UTF16String aFile;
            const velto::ModelData_PropertyTable aTable = thePart.Properties();
            ASSERT_FALSE (aTable.IsNull());
            ASSERT_TRUE (aTable.FindProperty (velto::ModelData_PropertyTable::ExternalFilenamePropertyName(), aFile));
            Files.insert (Utf8 (thePart.Name()) + " " + Utf8 (aFile));
        }
    } aCounter;
    aSkeleton.Accept (aCounter);
    EXPECT_EQ (aCounter.Assemblies, 1);
    EXPECT_EQ (aCounter.Instances, 3);
    EXPECT_EQ (aCounter.Files, (std::set<std::string> { "A " + aFolder + "/A.stp", "B " + aFolder + "/B.stp" }));

    // A second save counts the names afresh: the same files again.
    aTools.SavePerPart (velto::Base_UTF16String (aFolder.c_str()));
    EXPECT_EQ (FilesIn (aFolder), (std::set<std::string> { "A.stp", "B.stp" }));

    // Tools need the folder of the file to resolve references.
    velto::STEP_Reader aBare;
    const fs::path     aCurrent = fs::current_path();
    fs::current_path (VeltoTest::TempDir());
    EXPECT_TRUE (aBare.ReadFile (velto::Base_UTF16String ("rig.stp")));
    fs::current_path (aCurrent);
    EXPECT_TRUE (aBare.CreateFileModelTools().IsNull());
}

TEST (STEP_ReaderPartSaver, TransferWritesPartsWhenAsked)
{
    const std::string aRig    = RigFile();
    const std::string aFolder = VeltoTest::TempDir() + "/saved";
    fs::remove_all (aFolder);
    {
        TextSetting        aSetting (velto::Base_Settings::Common_PartSaverDir, aFolder);
        velto::STEP_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aRig.c_str())));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (STEPTest::Leaves (aModel).size(), 3u);
    }
    EXPECT_EQ (FilesIn (aFolder), (std::set<std::string> { "A.stp", "B.stp" }));
    // Unset again: nothing more is written.
    const std::string  anOther = VeltoTest::TempDir() + "/none";
    velto::STEP_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aRig.c_str())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    EXPECT_FALSE (fs::exists (anOther));
}

TEST (STEP_ReaderPartSaver, FailedFacesAreWrittenApart)
{
    // A box whose first plane became a cylinder of negative radius: that face
    // fails, the others convert.
    const std::string aBox = STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp");
    const std::regex  aPlane ("PLANE\\('',(#[0-9]+)\\)");
    ASSERT_TRUE (std::regex_search (aBox, aPlane));
    const std::string aBroken = VeltoTest::TempDir() + "/broken.stp";
    std::ofstream (aBroken, std::ios::binary)
        << std::regex_replace (aBox, aPlane, "CYLINDRICAL_SURFACE('',$1,-1.)", std::regex_constants::format_first_only);

    const std::string aFolder = VeltoTest::TempDir() + "/faulty";
    fs::remove_all (aFolder);
    {
        TextSetting        aSetting (velto::Base_Settings::Common_FaultyShapeSaverDir, aFolder);
        velto::STEP_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aBroken.c_str())));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
    }
    // One folder for the part (its path made a plain name, then the
    // saver's number), holding the one failed face.
    const std::set<std::string> aFolders = FilesIn (aFolder);
    ASSERT_EQ (aFolders.size(), 1u);
    EXPECT_EQ (aFolders.begin()->find ('/'), std::string::npos);
    const std::string aFaceFolder = aFolder + "/" + *aFolders.begin();
    EXPECT_EQ (FilesIn (aFaceFolder), (std::set<std::string> { "FaultyFace_0.stp" }));
    std::ifstream      aFace (aFaceFolder + "/FaultyFace_0.stp", std::ios::binary);
    std::ostringstream aFaceText;
    aFaceText << aFace.rdbuf();
    const std::string aFaceFile = aFaceText.str();
    EXPECT_NE (aFaceFile.find ("CYLINDRICAL_SURFACE"), std::string::npos);
    EXPECT_NE (aFaceFile.find ("FACE_BASED_SURFACE_MODEL"), std::string::npos);
    // The failed face alone (its neighbours' planes may come along through
    // the edges' parameter curves).
    const std::regex aFaces ("ADVANCED_FACE\\(");
    EXPECT_EQ (std::distance (std::sregex_iterator (aFaceFile.begin(), aFaceFile.end(), aFaces), std::sregex_iterator()), 1);
}

} // namespace STEP_ReaderPartSaverTestLocal
