// Saving parts of a read XT model as files of their own (names, numbering,
// copies without the product structure, the mirrored model) and saving faces
// whose conversion failed as one-face sheet bodies.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>
#include <ParaWriterTest.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaG_FaultyShapeSaver.hxx>
#include <ParaG_Helper.hxx>
#include <ParaModelXDEG_PartSaverHelper.hxx>
#include <ParaModelXDEG_PartSaverWithModelBuilder.hxx>
#include <ParaSchema_AllTypes.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PropertyTable.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

#include <filesystem>
#include <fstream>
#include <set>

using namespace ParaWriterTest;

namespace {

namespace fs = std::filesystem;

// Paths come back relative to the folder and sorted, so a comparison doesn't depend on the order
// the file system lists them in. A folder that does not exist gives an empty set, not an
// exception, which the pass without a saver directory in FacesThatFailInTheReader relies on.
std::set<std::string> ParaWriterSavers_Files (const fs::path& theFolder)
{
    std::set<std::string> aNames;
    if (fs::is_directory (theFolder)) {
        for (const fs::directory_entry& anEntry : fs::recursive_directory_iterator (theFolder)) {
            // Folders are skipped, so one left empty would not show in the result.
            if (anEntry.is_regular_file()) {
                aNames.insert (fs::relative (anEntry.path(), theFolder).string());
            }
        }
    }
    return aNames;
}

//! A written model of an assembly placing one box twice and a cylinder.
std::shared_ptr<vi::ParaBase_Model> ParaWriterSavers_Assembly()
{
    const v::ModelData_Part aBox (v::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()), v::Base_UTF16String ("bracket"));
    const v::ModelData_Part aPin (v::ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (2., 9.).Shape()), v::Base_UTF16String ("pin"));
    v::ModelData_Assembly   anAssembly (v::Base_UTF16String ("asm"));
    // Both instances refer to the same part, so the written model has three placements but two
    // bodies. The tests below rely on the order: the first body and the parts of the first two
    // instances are the box.
    anAssembly.AddInstance (aBox, v::Base_UTF16String ("a"));
    anAssembly.AddInstance (aBox, v::Base_UTF16String ("b"));
    anAssembly.AddInstance (aPin, v::Base_UTF16String ("c"));
    v::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    return Transfer (aModel);
}

std::string ParaWriterSavers_Text (const TCollection_ExtendedString& theText)
{
    return v::Base_UTF16String (theText).ToUTF8().Data();
}

} // namespace

// Checks first the cleaning of a single name, then the numbering that keeps the names of one
// helper apart.
TEST (ParaWriter_Savers, PartFileNamesStayInTheirFolder)
{
    struct Case
    {
        const char* Name;
        const char* File;
    };
    // Only a name that is empty or consists of one or two dots falls back to the default.
    // Elsewhere each separator, colon or control character becomes one underscore and dots stay:
    // "../x" gives ".._x", which without its slash is a plain file name, and the colon and
    // backslash of "C:\temp" give two underscores.
    const Case aCases[] = {
        {"", "unnamed_part"},      {".", "unnamed_part"},         {"..", "unnamed_part"},
        {"../x", ".._x"},          {"a/b", "a_b"},                {"/etc/passwd", "_etc_passwd"},
        {"C:\\temp\\x", "C__temp_x"}, {"tab\there\nline", "tab_here_line"}, {"bracket", "bracket"},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        EXPECT_EQ (aCase.File, ParaWriterSavers_Text (vi::ParaModelXDEG_PartSaverHelper::PlainName (
                                   TCollection_ExtendedString (aCase.Name, Standard_False), "unnamed_part")));
    }
    // A name of 500 letters has to come back cut to 128 characters or fewer.
    EXPECT_LE (vi::ParaModelXDEG_PartSaverHelper::PlainName (TCollection_ExtendedString (std::string (500, 'a').c_str()), "x").Length(), 128);

    // Numbering: every name handed out once, plain digits.
    vi::ParaModelXDEG_PartSaverHelper aHelper (nullptr, nullptr, v::Base_UTF16String ("/out"));
    const opencascade::handle<vi::ATTRIB_DEF> aDef;
    // Makes a body that carries a name attribute, or none at all for an empty string, so that the
    // unnamed case goes through the missing attribute rather than an empty text.
    auto aNamed = [&aDef] (const char* theName) {
        const opencascade::handle<vi::BODY> aBody = new vi::BODY();
        if (*theName) {
            opencascade::handle<vi::ATTRIB_DEF> aNameDef;
            opencascade::handle<vi::ATT_DEF_ID> anId;
            vi::ParaBase_AttributeHelper::CreateNameDef (aNameDef, anId);
            vi::ParaBase_AttributeHelper::CreateNameAttribute (TCollection_ExtendedString (theName), aBody, aNameDef);
        }
        return aBody;
    };
    // The order of the rows matters. "bracket_2" is taken literally first, then "bracket" is still
    // free; the second "bracket" would become "bracket_2", finds it taken and moves on to
    // "bracket_3".
    const char* const aNames[][2] = {
        {"", "/out/unnamed_part.x_t"},     {"", "/out/unnamed_part_2.x_t"},   {"", "/out/unnamed_part_3.x_t"},
        {"bracket_2", "/out/bracket_2.x_t"}, {"bracket", "/out/bracket.x_t"}, {"bracket", "/out/bracket_3.x_t"},
    };
    for (const auto& aName : aNames) {
        const opencascade::handle<vi::BODY> aBody = aNamed (aName[0]);
        EXPECT_EQ (aName[1], ParaWriterSavers_Text (aHelper.GetFileName (*aBody)));
        // Handles count references, so nodes that refer to each other would keep each other alive;
        // the links are cut by hand once the name has been read.
        aBody->ClearReferences();
    }
    const opencascade::handle<vi::BODY> aMany = aNamed ("many");
    std::string                         aLast;
    // The same body is asked for again and again, and each call hands out a new name: "many",
    // "many_2" and so on. The thousandth is "many_1000", without a digit separator. A caller
    // therefore has to keep the path it got instead of asking twice.
    for (int i = 0; i < 1000; ++i) {
        aLast = ParaWriterSavers_Text (aHelper.GetFileName (*aMany));
    }
    EXPECT_EQ ("/out/many_1000.x_t", aLast);
    aMany->ClearReferences();
}

// Follows one body through cloning, saving and reading back, then repeats the save where the file
// cannot be created.
TEST (ParaWriter_Savers, PartsAreSavedAlone)
{
    const std::shared_ptr<vi::ParaBase_Model> aSource = ParaWriterSavers_Assembly();
    ASSERT_TRUE (aSource);
    // Taken before cloning, to show afterwards that the copy added no node to the source.
    const int                                        aNbSource = aSource->NbSlots();
    const std::vector<opencascade::handle<vi::BODY>> aBodies   = NodesOf<vi::BODY> (*aSource);
    ASSERT_EQ (2u, aBodies.size());
    const std::shared_ptr<vi::ParaBase_Model> aCopy = vi::ParaModelXDEG_PartSaverHelper::CloneIntoNewModel (*aBodies[0], *aSource);
    ASSERT_TRUE (aCopy);
    // The body has to be the first node, since it is the root of the new model in place of the
    // assembly.
    EXPECT_FALSE (opencascade::handle<vi::BODY>::DownCast (aCopy->Find (1)).IsNull());
    EXPECT_EQ (1, Count<vi::BODY> (*aCopy));
    // The copy must stop at the body: neither its two placements nor the assembly above them may
    // come along, while its own six faces must.
    EXPECT_EQ (0, Count<vi::INSTANCE> (*aCopy));
    EXPECT_EQ (0, Count<vi::ASSEMBLY> (*aCopy));
    EXPECT_EQ (6, Count<vi::FACE> (*aCopy));
    EXPECT_EQ (aNbSource, aSource->NbSlots());

    const std::string                 aDir = VeltoTest::TempDir();
    vi::ParaModelXDEG_PartSaverHelper aHelper (aSource, vi::Base_RWInfo::Create(), v::Base_UTF16String (aDir.c_str()));
    // GetFileName only chooses the path; SavePart writes to the path it is given, so the two calls
    // go in this order.
    const TCollection_ExtendedString  aPath = aHelper.GetFileName (*aBodies[0]);
    ASSERT_TRUE (aHelper.SavePart (*aBodies[0], aPath));
    const std::shared_ptr<vi::ParaBase_Model> aRead = Parse (ParaTest::ReadFile (ParaWriterSavers_Text (aPath)));
    ASSERT_TRUE (aRead);
    EXPECT_EQ (1, Count<vi::BODY> (*aRead));
    // The header holds the bare file name with its extension, without the folder.
    EXPECT_STREQ ("bracket.x_t", TCollection_AsciiString (aRead->Header()->File).ToCString());
    // The source's header keeps its own names.
    EXPECT_STRNE ("bracket.x_t", TCollection_AsciiString (aSource->Header()->File).ToCString());

    // A part that cannot be written is said so.
    std::ofstream (aDir + "/file") << "x";
    // The output folder given here is a regular file, so no file can be created below it. This
    // fails whatever rights the user running the test has, unlike a write-protected folder.
    vi::ParaModelXDEG_PartSaverHelper aBlocked (aSource, vi::Base_RWInfo::Create(), v::Base_UTF16String ((aDir + "/file").c_str()));
    // Has to exist before SavePart is called, or the message would be missed.
    VeltoTest::LogCapture             aLog;
    EXPECT_FALSE (aBlocked.SavePart (*aBodies[0], aBlocked.GetFileName (*aBodies[0])));
    EXPECT_GT (aLog.Count ("was not written"), 0u);
}

// Calls the builder by hand in the nesting of a real walk, once with a folder that can be written
// to and once with one that cannot. The structure must come out the same in both; only the
// external file name differs.
TEST (ParaWriter_Savers, SavedPartsModel)
{
    // The walk of an assembly placing one body twice, as the product
    // structure walk makes it.
    const std::shared_ptr<vi::ParaBase_Model> aSource = ParaWriterSavers_Assembly();
    ASSERT_TRUE (aSource);
    const opencascade::handle<vi::ASSEMBLY>          anAssembly = opencascade::handle<vi::ASSEMBLY>::DownCast (aSource->Find (1));
    const std::vector<opencascade::handle<vi::INSTANCE>> anInstances = NodesOf<vi::INSTANCE> (*aSource);
    ASSERT_FALSE (anAssembly.IsNull());
    ASSERT_GE (anInstances.size(), 2u);
    // The cast to a reference throws if the first instance places something other than a body,
    // which ends the test here. The reference stays valid because the source model holds the node.
    const vi::BODY& aBody = dynamic_cast<const vi::BODY&> (*anInstances[0]->part.Entity());
    for (const bool isWritable : {true, false}) {
        SCOPED_TRACE (isWritable);
        const std::string aDir = VeltoTest::TempDir() + (isWritable ? "/out" : "/blocked");
        // A regular file at the folder's path makes each save below it fail.
        if (!isWritable) {
            std::ofstream (aDir) << "x";
        }
        // The extra parentheses are needed: without them the line would declare a function instead
        // of a model.
        const v::ModelData_Model                    aModel ((v::Base_UTF16String()));
        vi::ParaModelXDEG_PartSaverWithModelBuilder aMapper (aModel, aSource, vi::Base_RWInfo::Create(), v::Base_UTF16String (aDir.c_str()));
        const auto anAsm = aMapper.Map (*anAssembly);
        aMapper.VisitEnter (*anAssembly, anAsm, true);
        // Mapped once, outside the loop, so that both instances share one part.
        const auto aPart = aMapper.Map (aBody);
        for (size_t i = 0; i < 2; ++i) {
            const auto anInstance = aMapper.Map (*anInstances[i]);
            aMapper.VisitEnter (*anInstances[i], anInstance, true);
            // The last argument is true only on the first visit to the body; the second instance
            // meets the same body again and passes false.
            aMapper.VisitEnter (aBody, aPart, i == 0);
            aMapper.VisitLeave (aBody, aPart);
            aMapper.VisitLeave (*anInstances[i], anInstance);
        }
        aMapper.VisitLeave (*anAssembly, anAsm);

        ASSERT_EQ (1u, aModel.NumberOfRoots());
        v::ModelData_Model::ElementIterator aRoots (aModel);
        ASSERT_TRUE (aRoots.HasNext());
        const v::ModelData_Assembly aRoot = static_cast<const v::ModelData_Assembly&> (aRoots.Next());
        EXPECT_EQ ("asm", std::string (aRoot.Name().ToUTF8().Data()));
        // Both placements must be there even when the part's file could not be written.
        ASSERT_EQ (2u, aRoot.NumberOfInstances());
        const v::ModelData_Part& aPartElement = static_cast<const v::ModelData_Part&> (aPart->Element());
        EXPECT_EQ ("bracket", std::string (aPartElement.Name().ToUTF8().Data()));
        v::Base_UTF16String aPath;
        // The property is the part's link to its saved file, so it must be absent when the save
        // failed rather than name a file that is not there.
        const bool hasPath = aPartElement.Properties().FindProperty (v::ModelData_PropertyTable::ExternalFilenamePropertyName(), aPath);
        EXPECT_EQ (isWritable, hasPath);
        if (isWritable) {
            EXPECT_EQ (aDir + "/bracket.x_t", std::string (aPath.ToUTF8().Data()));
            // The test does not create the "out" folder itself; the save has to.
            EXPECT_TRUE (fs::exists (aDir + "/bracket.x_t"));
        }
    }
}

// Cuts one face out of a sound box and checks what is left of its surroundings, then does the same
// with hand-made nodes whose links are damaged.
TEST (ParaWriter_Savers, FaultyFaceModel)
{
    const std::shared_ptr<vi::ParaBase_Model> aSource = Transfer (ModelOf (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()));
    ASSERT_TRUE (aSource);
    const int                                      aNbSource = aSource->NbSlots();
    const std::vector<opencascade::handle<vi::FACE>> aFaces  = NodesOf<vi::FACE> (*aSource);
    const std::shared_ptr<vi::ParaBase_Model>      aModel    = vi::ParaG_Helper::CreateFileModelFromShape (aFaces[0]);
    ASSERT_TRUE (aModel);
    EXPECT_EQ (aNbSource, aSource->NbSlots());
    const opencascade::handle<vi::BODY> aBody = opencascade::handle<vi::BODY>::DownCast (aModel->Find (1));
    ASSERT_FALSE (aBody.IsNull());
    EXPECT_EQ (3, aBody->body_type);
    EXPECT_EQ (1, Count<vi::FACE> (*aModel));
    const opencascade::handle<vi::FACE> aFace  = First<vi::FACE> (*aModel);
    const vi::SHELL*                    aShell = dynamic_cast<const vi::SHELL*> (aBody->shell.get());
    ASSERT_TRUE (aShell);
    // The shell reaches its faces through two chains, and the single face must head both. The
    // checks on next and previous_front below make sure that neither chain still leads to the
    // box's other faces.
    EXPECT_EQ (aFace.get(), aShell->face.get());
    EXPECT_EQ (aFace.get(), aShell->front_face.get());
    EXPECT_FALSE (aFace->next.HasEntity());
    EXPECT_FALSE (aFace->previous_front.HasEntity());
    EXPECT_EQ (4, Count<vi::EDGE> (*aModel));
    // Each of the four edges has two halfedges, eight in all. Four lie in the face's loop; the
    // other four belonged to neighbouring faces and stay only as partners, without a loop. Their
    // ring links and curve must be gone, as these would lead back to what was cut away.
    int aNbFree = 0;
    for (const opencascade::handle<vi::HALFEDGE>& aHalf : NodesOf<vi::HALFEDGE> (*aModel)) {
        if (!aHalf->loop.HasEntity()) {
            ++aNbFree;
            EXPECT_FALSE (aHalf->forward.HasEntity());
            EXPECT_FALSE (aHalf->backward.HasEntity());
            EXPECT_FALSE (aHalf->curve.HasEntity());
        }
    }
    EXPECT_EQ (4, aNbFree);
    // A vertex keeps only the halfedges of the face's edges.
    for (const opencascade::handle<vi::VERTEX>& aVertex : NodesOf<vi::VERTEX> (*aModel)) {
        int aCount = 0;
        // The limit of ten ends the walk if the chain runs in a circle. Two is right for a
        // rectangular face, where two of its edges meet at each corner; in the whole box a third
        // edge meets there too.
        for (const vi::HALFEDGE* aHalf = dynamic_cast<const vi::HALFEDGE*> (aVertex->halfedge.get()); aHalf && aCount < 10;
             aHalf                     = dynamic_cast<const vi::HALFEDGE*> (aHalf->next_at_vx.get())) {
            ++aCount;
        }
        EXPECT_EQ (2, aCount);
    }
    EXPECT_FALSE (Bytes (aModel, false).empty());

    // A damaged ring and vertex chain that run into loops end.
    const opencascade::handle<vi::FACE>     aBad    = new vi::FACE();
    const opencascade::handle<vi::LOOP>     aLoop   = new vi::LOOP();
    const opencascade::handle<vi::HALFEDGE> aHalves[3] = {new vi::HALFEDGE(), new vi::HALFEDGE(), new vi::HALFEDGE()};
    const opencascade::handle<vi::VERTEX>   aVertex = new vi::VERTEX();
    aBad->loop.SetEntity (aLoop);
    aLoop->halfedge.SetEntity (aHalves[0]);
    // The ring runs 0, 1, 2, 1, 2 and so on. It never comes back to its start, so a walk that
    // waits for the first halfedge would not end.
    aHalves[0]->forward.SetEntity (aHalves[1]);
    aHalves[1]->forward.SetEntity (aHalves[2]);
    aHalves[2]->forward.SetEntity (aHalves[1]);
    aHalves[0]->vertex.SetEntity (aVertex);
    // The vertex chain alternates between halfedges 1 and 2 and never reaches a null link.
    aVertex->halfedge.SetEntity (aHalves[1]);
    aHalves[1]->next_at_vx.SetEntity (aHalves[2]);
    aHalves[2]->next_at_vx.SetEntity (aHalves[1]);
    // An attribute that leads to a body whose chain heads are of the wrong
    // kind, before an edge curve is met.
    const opencascade::handle<vi::ATTRIBUTE> anAttribute = new vi::ATTRIBUTE();
    const opencascade::handle<vi::BODY>      aStranger   = new vi::BODY();
    const opencascade::handle<vi::EDGE>      anEdge      = new vi::EDGE();
    // A loop is put where a curve and a vertex are expected, so following these heads needs a
    // check of the node's kind.
    aStranger->boundary_curve.SetEntity (aLoop);
    aStranger->vertex.SetEntity (aLoop);
    anAttribute->owner.SetEntity (aStranger);
    aBad->attributes_features.SetEntity (anAttribute);
    aHalves[0]->edge.SetEntity (anEdge);
    anEdge->curve.SetEntity (new vi::LINE());
    // The first thing tested is that this call returns at all; after that it must still give a
    // model with the one face.
    const std::shared_ptr<vi::ParaBase_Model> aDamaged = vi::ParaG_Helper::CreateFileModelFromShape (aBad);
    ASSERT_TRUE (aDamaged);
    EXPECT_EQ (1, Count<vi::FACE> (*aDamaged));
    // These nodes were made by hand and some refer to each other in circles, such as halfedges 1
    // and 2, so counting references alone would never free them.
    for (const opencascade::handle<vi::ParaBase_Entity>& aNode :
         {opencascade::handle<vi::ParaBase_Entity> (anAttribute), opencascade::handle<vi::ParaBase_Entity> (aStranger),
          opencascade::handle<vi::ParaBase_Entity> (anEdge)}) {
        aNode->ClearReferences();
    }
    for (const opencascade::handle<vi::ParaBase_Entity>& aNode :
         {opencascade::handle<vi::ParaBase_Entity> (aBad), opencascade::handle<vi::ParaBase_Entity> (aLoop),
          opencascade::handle<vi::ParaBase_Entity> (aVertex)}) {
        aNode->ClearReferences();
    }
    for (const opencascade::handle<vi::HALFEDGE>& aHalf : aHalves) {
        aHalf->ClearReferences();
    }
}

// Fills two generators with failures, a warning and a failed edge, and expects files for the three
// failed faces only, in one folder per generator.
TEST (ParaWriter_Savers, FaultyFacesAreSavedPerGenerator)
{
    const std::shared_ptr<vi::ParaBase_Model> aSource = Transfer (ModelOf (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()));
    ASSERT_TRUE (aSource);
    const std::vector<opencascade::handle<vi::FACE>> aFaces = NodesOf<vi::FACE> (*aSource);
    Generator                                        aFirst, aSecond;
    for (int i = 0; i < 2; ++i) {
        aFirst.Gen->AddFail (opencascade::handle<Standard_Transient> (aFaces[i]), "Failed");
    }
    aFirst.Gen->AddWarning (opencascade::handle<Standard_Transient> (aFaces[2]), "Only a warning");
    aSecond.Gen->AddFail (opencascade::handle<Standard_Transient> (aFaces[3]), "Failed");
    // Not a face: not saved.
    aSecond.Gen->AddFail (opencascade::handle<Standard_Transient> (First<vi::EDGE> (*aSource)), "Failed");

    const std::string aBase = VeltoTest::TempDir();
    // The comparison below lists everything under this folder, so leftovers of other tests have to
    // go first.
    for (const fs::directory_entry& anEntry : fs::directory_iterator (aBase)) {
        fs::remove_all (anEntry.path());
    }
    {
        // An empty directory is what turns saving off.
        const Setting aSetting (v::Base_Settings::Common_FaultyShapeSaverDir, std::string());
        EXPECT_FALSE (vi::ParaG_FaultyShapeSaver::IsEnabled());
    }
    {
        const Setting aSetting (v::Base_Settings::Common_FaultyShapeSaverDir, aBase);
        EXPECT_TRUE (vi::ParaG_FaultyShapeSaver::IsEnabled());
    }
    // A conversion name cannot lead out of the folder.
    vi::ParaG_FaultyShapeSaver aSaver (v::Base_UTF16String (aBase.c_str()), v::Base_UTF16String ("../../segment"));
    // Each slash of the name becomes an underscore, so "../../segment" is one folder directly
    // below the base.
    EXPECT_EQ (aBase + "/.._.._segment", std::string (aSaver.Directory().ToUTF8().Data()));
    aSaver.Save (aFirst.Gen);
    aSaver.Save (aSecond.Gen);
    // The folder's name ends in the generator's address as a decimal number, which keeps apart two
    // generators with the same conversion name. It differs between runs and so is worked out here.
    const std::string aFirstDir  = ".._.._segment" + std::to_string (reinterpret_cast<uintptr_t> (aFirst.Gen.get()));
    const std::string aSecondDir = ".._.._segment" + std::to_string (reinterpret_cast<uintptr_t> (aSecond.Gen.get()));
    // The file number belongs to the saver, not to the generator: the first one uses 0 and 1, and
    // the second goes on with 2.
    const std::set<std::string> anExpected = {aFirstDir + "/FaultyFace_0.x_t", aFirstDir + "/FaultyFace_1.x_t",
                                              aSecondDir + "/FaultyFace_2.x_t"};
    EXPECT_EQ (anExpected, ParaWriterSavers_Files (aBase));
    const std::shared_ptr<vi::ParaBase_Model> aRead = Parse (ParaTest::ReadFile (aBase + "/" + aSecondDir + "/FaultyFace_2.x_t"));
    ASSERT_TRUE (aRead);
    const opencascade::handle<vi::BODY> aBody = opencascade::handle<vi::BODY>::DownCast (aRead->Find (1));
    ASSERT_FALSE (aBody.IsNull());
    EXPECT_EQ (3, aBody->body_type);
    EXPECT_EQ (1, Count<vi::FACE> (*aRead));
}

TEST (ParaWriter_Savers, FacesThatFailInTheReader)
{
    // A box as a file's nodes, two of its faces without a surface: the
    // reader's provider fails them and saves each as a sheet of its own.
    ParaTestBuilder::Builder aBuilder;
    aBuilder.Body (BRepPrimAPI_MakeBox (10., 20., 30.).Shape());
    const std::vector<opencascade::handle<vi::FACE>> aFaces = NodesOf<vi::FACE> (*aBuilder.Model());
    // Faces 1 and 4 are accessed by index next.
    ASSERT_EQ (6u, aFaces.size());
    // The surfaces have to be removed before File() is called, so that the text lacks them.
    aFaces[1]->surface.Nullify();
    aFaces[4]->surface.Nullify();
    const std::string aFile = aBuilder.File();

    const fs::path aBase = VeltoTest::TempDir();
    fs::remove_all (aBase / "saved");
    // The pass without a directory comes first, while it can still be checked that nothing creates
    // the folder.
    for (const bool isSet : {false, true}) {
        SCOPED_TRACE (isSet);
        const Setting      aSetting (v::Base_Settings::Common_FaultyShapeSaverDir, isSet ? (aBase / "saved").string() : std::string());
        v::ModelData_Model aModel;
        ASSERT_TRUE (ParaReaderTest::ReadAndTransfer (aFile, aModel));
        const std::vector<v::ModelData_Part> aParts = ParaReaderTest::Parts (aModel);
        ASSERT_EQ (1u, aParts.size());
        // Six faces less the two that fail. The count is the same in both passes, so saving must
        // not change what is read.
        EXPECT_EQ (4, ParaReaderTest::Count (ParaReaderTest::ShapeOf (aParts[0]), TopAbs_FACE));
        const std::set<std::string> aSaved = ParaWriterSavers_Files (aBase / "saved");
        if (!isSet) {
            EXPECT_TRUE (aSaved.empty());
            EXPECT_FALSE (fs::exists (aBase / "saved"));
            continue;
        }
        // One body, one generator: both files in its folder.
        ASSERT_EQ (2u, aSaved.size());
        // The generator's address is not known here, so the folder is taken from the first path.
        // The parent would be empty if the file lay directly in "saved".
        const std::string aFolder = fs::path (*aSaved.begin()).parent_path().string();
        EXPECT_FALSE (aFolder.empty());
        // The files are numbered in the order of saving, not by the faces' places 1 and 4 in the
        // body.
        EXPECT_EQ ((std::set<std::string> {aFolder + "/FaultyFace_0.x_t", aFolder + "/FaultyFace_1.x_t"}), aSaved);
        for (const std::string& aName : aSaved) {
            SCOPED_TRACE (aName);
            const std::shared_ptr<vi::ParaBase_Model> aRead = Parse (ParaTest::ReadFile ((aBase / "saved" / aName).string()));
            ASSERT_TRUE (aRead);
            const opencascade::handle<vi::BODY> aBody = opencascade::handle<vi::BODY>::DownCast (aRead->Find (1));
            ASSERT_FALSE (aBody.IsNull());
            EXPECT_EQ (3, aBody->body_type);
            EXPECT_EQ (1, Count<vi::BODY> (*aRead));
            const std::vector<opencascade::handle<vi::FACE>> aSheet = NodesOf<vi::FACE> (*aRead);
            ASSERT_EQ (1u, aSheet.size());
            // The saved sheet keeps the fault: the surface is still missing, while the face's four
            // edges are there.
            EXPECT_FALSE (aSheet[0]->surface.HasEntity());
            EXPECT_EQ (4, Count<vi::EDGE> (*aRead));
        }
    }
}
