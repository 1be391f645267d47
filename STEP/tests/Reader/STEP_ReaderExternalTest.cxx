// Assemblies whose parts live in files of their own: read as XCAF reads
// them, and references that would lead out of the file's folder, to
// something that is no file, or round in a circle are refused with a
// warning, their products kept as ordinary ones.

#include <STEPTestTree.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TopLoc_Location.hxx>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace STEP_ReaderExternalTestLocal {

namespace fs = std::filesystem;

//! Writes an assembly of a box placed twice and a cylinder, one file per
//! part beside the assembly's file; answers the assembly's file.
std::string WriteMultiFile (const std::string& theDir)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    // Starts as an empty shape and becomes the assembly through the components added below.
    const TDF_Label anAssembly = aTool->NewShape();
    TDataStd_Name::Set (anAssembly, "rig");
    // The false keeps the shape as one simple part instead of having it split into an assembly.
    const TDF_Label aBox = aTool->AddShape (BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), false);
    TDataStd_Name::Set (aBox, "block");
    const TDF_Label aCylinder = aTool->AddShape (BRepPrimAPI_MakeCylinder (4., 15.).Shape(), false);
    TDataStd_Name::Set (aCylinder, "pin");
    gp_Trsf aShift, aTurn;
    aShift.SetTranslation (gp_Vec (50., 0., 0.));
    // The rotation has to come first: SetRotation sets the translation part anew, so a shift given
    // before it would be lost.
    aTurn.SetRotation (gp::OX(), M_PI / 3.);
    aTurn.SetTranslationPart (gp_Vec (0., 5., 7.));
    aTool->AddComponent (anAssembly, aBox, TopLoc_Location());
    // The box's label is used a second time, so both placements share one product and one part
    // file. With the cylinder this makes three leaves.
    aTool->AddComponent (anAssembly, aBox, TopLoc_Location (aShift));
    aTool->AddComponent (anAssembly, aCylinder, TopLoc_Location (aTurn));
    // The assembly's own shape is rebuilt from its components only here; the writer needs it up to
    // date.
    aTool->UpdateAssemblies();
    STEPCAFControl_Writer aWriter;
    const std::string aPath = theDir + "/rig.stp";
    // The third argument is the prefix for part files. Giving one, in place of the default null
    // pointer, is what makes the writer put the parts into files of their own.
    EXPECT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs, ""));
    EXPECT_EQ (aWriter.Write (aPath.c_str()), IFSelect_RetDone);
    anApp->Close (aDoc);
    return aPath;
}

std::vector<STEPTest::Leaf> OurLeaves (const std::string& thePath)
{
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())));
    EXPECT_TRUE (aReader.Transfer (aModel));
    return STEPTest::Leaves (aModel);
}

std::string ReadText (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the text is on disk before a reader
// opens the file. An existing file is replaced.
void WriteText (const std::string& thePath, const std::string& theText)
{
    std::ofstream (thePath, std::ios::binary) << theText;
}

TEST (STEP_ReaderExternal, MultiFileAssemblyReadsAsXcafReadsIt)
{
    const std::string aPath = WriteMultiFile (VeltoTest::TempDir());
    STEPTest::PeerView aPeer = STEPTest::ReadPeer (aPath);
    STEPTest::Sort (aPeer.Leaves);
    ASSERT_EQ (aPeer.Leaves.size(), 3u);
    // If the peer had not found the part files, both sides could agree on empty parts and the
    // comparison would prove nothing.
    ASSERT_GT (aPeer.Leaves.front().Faces, 0);
    STEPTest::ExpectSameLeaves (OurLeaves (aPath), aPeer.Leaves);
}

TEST (STEP_ReaderExternal, RefusedReferencesKeepTheirProducts)
{
    const fs::path aBase = VeltoTest::TempDir();
    // Leftovers of an earlier run must go first: mkfifo and create_symlink fail when the name
    // already exists.
    fs::remove_all (aBase);
    // The assembly lies one folder below the base, so "../outside.stp" names a file that really
    // exists outside its folder.
    const fs::path aDir = aBase / "asm";
    fs::create_directories (aDir);
    const std::string aMain = WriteMultiFile (aDir.string());
    const std::string aText = ReadText (aMain);

    // The file name the writer gave the box's part, as the assembly names it.
    std::string aBoxFile;
    // The writer chooses the part file names, so the box's file is found by content: the assembly
    // names it in quotes, and it holds the product name 'block'.
    for (const fs::directory_entry& anEntry : fs::directory_iterator (aDir)) {
        const std::string aName = anEntry.path().filename().string();
        if (aName != "rig.stp" && aText.find ("'" + aName + "'") != std::string::npos
            && ReadText (anEntry.path().string()).find ("'block'") != std::string::npos) {
            aBoxFile = aName;
        }
    }
    ASSERT_FALSE (aBoxFile.empty());
    const std::string aBoxText = ReadText ((aDir / aBoxFile).string());
    const std::string aBoxStem = aBoxFile.substr (0, aBoxFile.find ('.'));
    // Opening a pipe that nobody writes to blocks, so a reader that opened it before looking at
    // its type would hang here.
    ASSERT_EQ (::mkfifo ((aDir / "pipe.stp").c_str(), 0600), 0);
    // The targets outside the folder and in "sub" hold the real box. If such a reference were
    // followed, the box would come back with its six faces and the count of refused leaves would
    // fail.
    WriteText ((aBase / "outside.stp").string(), aBoxText);
    fs::create_symlink (aBase / "outside.stp", aDir / "link.stp");
    fs::create_directories (aDir / "sub");
    WriteText ((aDir / "sub" / aBoxFile).string(), aBoxText);

    struct Case
    {
        const char* Name;
        std::string Reference;
        const char* Message;
    };
    // The doubled backslash of the "backslash" case reaches the file as two characters, which a
    // STEP string reads as one.
    const Case aCases[] = {
        { "absolute", (aBase / "outside.stp").string(), "not a plain file name" },
        { "parent", "../outside.stp", "not a plain file name" },
        { "sub-folder", "sub/" + aBoxFile, "not a plain file name" },
        { "backslash", "sub\\\\" + aBoxFile, "not a plain file name" },
        { "dot-dot", "..", "not a plain file name" },
        { "fifo", "pipe.stp", "not a regular file" },
        // A missing file is a loss (an error), the others refusals.
        { "missing", "nothing.stp", "is missing; the product it holds is left empty" },
        { "link out", "link.stp", "outside the folder" },
        { "folder", "sub", "not a regular file" },
        { "itself", "rig.stp", "references itself" },
    };
    for (const Case& aCase : aCases) {
        std::string aChanged = aText;
        // The quotes are part of the search, so only whole names match. The step passes the new
        // name and both quotes: with ".." put in at a quote at 100, the search goes on from 104.
        for (size_t aPos = 0; (aPos = aChanged.find ("'" + aBoxFile + "'", aPos)) != std::string::npos;) {
            aChanged.replace (aPos + 1, aBoxFile.size(), aCase.Reference);
            aPos += aCase.Reference.size() + 2;
        }
        // Starting from the unchanged text in each round keeps one case from leaking into the
        // next.
        WriteText (aMain, aChanged);
        VeltoTest::LogCapture aLog;
        const std::vector<STEPTest::Leaf> aLeaves = OurLeaves (aMain);
        ASSERT_EQ (aLeaves.size(), 3u) << aCase.Name;
        int aRefused = 0, aPins = 0;
        for (const STEPTest::Leaf& aLeaf : aLeaves) {
            // The refused product stays, without geometry; the cylinder's
            // file still reads.
            aRefused += aLeaf.Faces == 0 ? 1 : 0;
            // Three faces mark the cylinder, its side and two ends; a box would have six.
            aPins += aLeaf.Faces == 3 ? 1 : 0;
        }
        // Two, because the box is placed twice and both placements refer to the refused file.
        EXPECT_EQ (aRefused, 2) << aCase.Name;
        EXPECT_EQ (aPins, 1) << aCase.Name;
        EXPECT_GE (aLog.Count (aCase.Message), 1u) << aCase.Name << "\n" << aLog.All();
    }
}

TEST (STEP_ReaderExternal, ReferenceCycleEnds)
{
    const fs::path aDir = VeltoTest::TempDir();
    const std::string aMain = WriteMultiFile (aDir.string());
    const std::string aText = ReadText (aMain);
    // Every part file names the assembly in place of its own data: a
    // circle rig -> part -> rig.
    for (const fs::directory_entry& anEntry : fs::directory_iterator (aDir)) {
        const std::string aName = anEntry.path().filename().string();
        if (aName != "rig.stp" && aText.find ("'" + aName + "'") != std::string::npos) {
            // The part file becomes a copy of the whole assembly in which only its own name is
            // replaced, so its references to the other part remain.
            std::string aChanged = aText;
            // 9 is the length of 'rig.stp' with its two quotes.
            for (size_t aPos = 0; (aPos = aChanged.find ("'" + aName + "'", aPos)) != std::string::npos; aPos += 9) {
                aChanged.replace (aPos + 1, aName.size(), "rig.stp");
            }
            WriteText (anEntry.path().string(), aChanged);
        }
    }
    VeltoTest::LogCapture aLog;
    velto::STEP_Reader    aReader;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aMain.c_str())));
    // Returning at all is half of the check, since following the circle would never end; the
    // transfer must also succeed in spite of the refused reference.
    EXPECT_TRUE (aReader.Transfer (aModel));
    EXPECT_GE (aLog.Count ("references itself"), 1u) << aLog.All();
}

} // namespace STEP_ReaderExternalTestLocal
