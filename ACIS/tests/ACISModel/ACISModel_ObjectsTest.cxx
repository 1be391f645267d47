// The object model: resolution of links, the model's tables, the file
// header, type names, navigation of the topology and the visitors' walks.

#include <ACISTestCube.hxx>

#include <ACISBase_APATTERN.hxx>
#include <ACISBase_EntityVisitorHelper.hxx>
#include <ACISBase_TextDataParser.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>
#include <ACISBase_VoidEntityVisitor.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISTopo_SubShell.hxx>
#include <ACISTopo_TCoEdge.hxx>
#include <ACISTopo_TEdge.hxx>
#include <ACISTopo_TVertex.hxx>
#include <ACISTopo_Wire.hxx>

#include <thread>

namespace ACISModel_ObjectsTestTools {

namespace vi = velto::internal;

//! A shareable inline object of no type the library knows.
class SharedThing : public vi::ACISBase_SubTypeObject
{
public:
    const std::string& SaveType() const override
    {
        // The string is static because the function returns a reference, which has to stay valid
        // after the call.
        static const std::string THE_NAME ("thing");
        return THE_NAME;
    }
    // Gives the class a run-time type of its own; without it DynamicType would report the parent
    // class.
    DEFINE_STANDARD_RTTI_INLINE (SharedThing, vi::ACISBase_SubTypeObject)
};

} // namespace ACISModel_ObjectsTestTools

namespace {

namespace vi = velto::internal;
using ACISModel_ObjectsTestTools::SharedThing;

// The number after each "@" is the length of the string that follows, so "ACIS 28.0" needs @9.
// Whoever changes a string has to change its count too. The third number of the first line is the
// count of top-level entities.
const char THE_OBJECTS_HEAD[] = "700 0 1 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n";

// The end marker is added here, so each record passed in has to close with "#" and a line feed of
// its own. Records are numbered from 0 in the order of the text, and pointers such as $1 refer to
// that order.
ACISTest::ModelPtr ParseRecords (const std::string& theRecords, const std::string& theHead = THE_OBJECTS_HEAD)
{
    return ACISTest::Parse (theHead + theRecords + "End-of-ACIS-data ");
}

// Gives a null handle when the record is of another type than T, so a test that is not sure of its
// text checks the handle before using it.
template <typename T>
opencascade::handle<T> Record (const ACISTest::ModelPtr& theModel, int theNumber)
{
    return opencascade::handle<T>::DownCast (theModel->Find (theNumber));
}

TEST (ACISModel_Objects, ResolvingOneLink)
{
    // Record 0 is a point whose attribute pointer is the case's; 1 an
    // attribute, 2 a record of an unknown type, 3 a second point.
    struct Case
    {
        const char* Pointer;
        bool        Resolved;
        int         Target; //!< -1: the link ends empty
    };
    // $-1 is a valid empty pointer and counts as resolved. The other ways to end empty are
    // failures: a negative number other than -1, a number past the last record, an unrecognised
    // record and a record of the wrong type.
    const Case THE_CASES[] = {
        { "$-1", true, -1 },  { "$1", true, 1 },   { "$-2", false, -1 },
        { "$9", false, -1 },  { "$2", false, -1 }, { "$3", false, -1 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Pointer);
        const std::string  aRecords = std::string ("point ") + aCase.Pointer
                                   + " -1 $-1 0 0 0 #\nattrib $-1 -1 $-1 $-1 $0 #\nmystery $-1 #\npoint $-1 -1 $-1 1 1 1 #\n";
        ACISTest::ModelPtr aModel = ParseRecords (aRecords);
        const opencascade::handle<vi::ACISBase_Entity> aPoint = aModel->Find (0);
        // LinkText gives the record number of the target, or -1 for an empty link, so both
        // outcomes compare as text with the one Target column.
        EXPECT_EQ (ACISTest::LinkText (*aModel, aPoint->attribute.Entity()), std::to_string (aCase.Target));
        // The key goes back to 0 whether the pointer was resolved or not.
        EXPECT_EQ (aPoint->attribute.KeyValue(), 0);
        EXPECT_TRUE (vi::ACISBase_Entity::IsUnrecognizedEntity (aModel->Find (2).get()));
        // A resolved link is kept when resolved again.
        EXPECT_TRUE (aPoint->ResolveReferences (*aModel));
        // The same pointer on a fresh record tells success or failure.
        opencascade::handle<vi::ACISGeom_Point> aFresh     = new vi::ACISGeom_Point();
        int                                     aReference = 0;
        std::istringstream                      aText (aCase.Pointer);
        // The key comes from the text parser instead of being written down as a number, so it has
        // the same form as a key read from a file.
        vi::ACISBase_TextDataParser().ParsePointer (aText, aReference);
        aFresh->attribute.SetKey (aReference);
        EXPECT_EQ (aFresh->ResolveReferences (*aModel), aCase.Resolved);
    }
    // An attribute whose next pointer names a point gets no next.
    ACISTest::ModelPtr aModel = ParseRecords ("attrib $-1 -1 $1 $-1 $1 #\npoint $-1 -1 $-1 1 1 1 #\n");
    const opencascade::handle<vi::ACISBase_Attrib> anAttrib = Record<vi::ACISBase_Attrib> (aModel, 0);
    // Next and owner both name record 1. The point is refused as an attribute but accepted as an
    // owner, so one link that fails does not stop the others of the same record.
    EXPECT_FALSE (anAttrib->next.HasEntity());
    EXPECT_TRUE (anAttrib->owner.HasEntity());
    EXPECT_EQ (anAttrib->TopParent(), aModel->Find (1));
}

TEST (ACISModel_Objects, ReleasingTheModelBreaksEveryCycle)
{
    // An attribute that is its own attribute, a face and loop that name each
    // other, a coedge that is its own partner: all released with the model.
    ACISTest::ModelPtr aModel = ParseRecords ("attrib $0 -1 $0 $0 $0 #\nface $-1 -1 $-1 $-1 $2 $-1 $-1 $-1 forward single #\n"
                                              "loop $-1 -1 $-1 $-1 $3 $1 #\ncoedge $-1 -1 $-1 $3 $3 $3 $-1 forward $2 $-1 #\n");
    // These handles keep the entities alive beyond the model, so that their reference counts can
    // still be read after it is gone.
    std::vector<opencascade::handle<vi::ACISBase_Entity> > aKept;
    for (int i = 0; i < 4; ++i) {
        aKept.push_back (aModel->Find (i));
        ASSERT_FALSE (aKept.back().IsNull());
    }
    // Checks that the cycle really exists before the release; otherwise the counts below would
    // prove nothing.
    EXPECT_EQ (aKept[0]->attribute.Entity(), aKept[0]);
    aModel.reset();
    for (const opencascade::handle<vi::ACISBase_Entity>& anEntity : aKept) {
        // The one reference left is the handle in aKept. A link that still named the entity would
        // make it 2 or more. The loop takes the handles by reference because a copy would add one
        // itself.
        EXPECT_EQ (anEntity->GetRefCount(), 1) << anEntity->DynamicType()->Name();
    }
}

TEST (ACISModel_Objects, InlineObjectRegistry)
{
    // A model without records has -1 as its first number, and looking up -1 gives a null handle
    // instead of an error.
    ACISTest::ModelPtr aModel = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
    EXPECT_EQ (aModel->FirstNumber(), -1);
    EXPECT_TRUE (aModel->Find (-1).IsNull());

    opencascade::handle<SharedThing> aThing = new SharedThing();
    // A null object is refused with -1 and uses up no number: the next Add still gets 0.
    EXPECT_EQ (aModel->Add (opencascade::handle<vi::ACISBase_SubTypeObject>()), -1);
    EXPECT_EQ (aModel->Add (aThing), 0);
    // Adding the same object again gives it a second number. Both numbers lead to the object, but
    // the map from object to number keeps the later one, 1.
    EXPECT_EQ (aModel->Add (aThing), 1);
    EXPECT_EQ (aModel->SubTypeNumbers().Find (aThing), 1);
    EXPECT_EQ (aModel->FindSubType (0), aThing);
    // Binding: new number true, a bound one replaced false.
    opencascade::handle<SharedThing> anOther = new SharedThing();
    EXPECT_TRUE (aModel->Bind (2, anOther));
    // False does not mean refused: the new object takes the place of the old one, as the next line
    // shows.
    EXPECT_FALSE (aModel->Bind (2, aThing));
    EXPECT_EQ (aModel->FindSubType (2), aThing);

    // Add from several threads: every object a number of its own.
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 8; ++i) {
        // The lambda holds the model by reference, so the threads have to be joined before aModel
        // goes out of scope, and before its tables are read below.
        aThreads.emplace_back ([&aModel] {
            for (int k = 0; k < 1000; ++k) {
                aModel->Add (new SharedThing());
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // Numbers 0, 1 and 2 were taken before the threads started, and 8 threads add 1000 each. Two
    // objects given the same number would share one entry and leave the total short of 8003.
    EXPECT_EQ (aModel->SubTypes().Extent(), 3 + 8000);

    // The object iterator sees entities, then the inline objects.
    aModel->Bind (0, opencascade::handle<vi::ACISBase_Entity> (new vi::ACISGeom_Point()));
    int anEntities = 0, anInline = 0;
    // The conditional selects one of the two counters itself, not a copy, so the increment reaches
    // the variable.
    for (ACISTest::Model::ObjectIterator anIt (*aModel); anIt.More(); anIt.Next()) {
        (dynamic_cast<const vi::ACISBase_Entity*> (anIt.Value().get()) ? anEntities : anInline)++;
    }
    EXPECT_EQ (anEntities, 1);
    // The iterator counts numbers, not distinct objects: aThing is bound to 0, 1 and 2 and is seen
    // three times.
    EXPECT_EQ (anInline, 8003);
}

TEST (ACISModel_Objects, RootsAreBodiesAndTheHeadersFirstRecords)
{
    const std::string aRecords = "point $-1 -1 $-1 0 0 0 #\npoint $-1 -1 $-1 0 0 0 #\npoint $-1 -1 $-1 0 0 0 #\n"
                                 "body $-1 -1 $-1 $-1 $-1 $-1 #\n";
    const std::string aHead = "700 0 2 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n";
    // A count of 2 makes records 0 and 1 roots, and the body, record 3, is added to them: 3 in
    // all.
    EXPECT_EQ (ParseRecords (aRecords, aHead)->Roots().Length(), 3);
    const std::string aProE = "700 0 2 0 \n@17 PRO/ENGINEER 2001 @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n";
    // The count is 2 here as well, but with this product string it is not used and only the body
    // is left.
    EXPECT_EQ (ParseRecords (aRecords, aProE)->Roots().Length(), 1);
    // A count larger than the records: only the body, with a WARNING.
    for (const char* aCount : { "5", "2147483647" }) {
        // A new capture for each count, so that the single warning expected below belongs to this
        // file alone. The second count is the largest 32-bit int, which must not be used as a loop
        // bound or a size.
        VeltoTest::LogCapture aLog;
        const std::string     aHuge = std::string ("700 0 ") + aCount + " 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n";
        EXPECT_EQ (ParseRecords (aRecords, aHuge)->Roots().Length(), 1) << aCount;
        EXPECT_EQ (aLog.Count (std::string ("The ACIS header announces ") + aCount + " top-level entities but the file holds 4 records"), 1u)
            << aLog.All();
    }
    VeltoTest::LogCapture aLog;
    const std::string aFour = "700 0 4 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n";
    // The body is one of the first four records and a body too, yet it is listed once: 4 roots,
    // not 5. A count equal to the number of records is still accepted without a warning.
    EXPECT_EQ (ParseRecords (aRecords, aFour)->Roots().Length(), 4);
    EXPECT_TRUE (aLog.Lines().empty()) << aLog.All();
}

TEST (ACISModel_Objects, FileHeader)
{
    opencascade::handle<vi::ACISBase_FileHeader> aHeader = new vi::ACISBase_FileHeader();
    EXPECT_EQ (aHeader->Version(), 700);
    // The version string names the version the file is written as.
    EXPECT_EQ (aHeader->acisVersion, "ACIS 7.0");
    EXPECT_EQ (aHeader->product, "CAD Tornavell 3.7.0 (tornavell.example)");
    // The length has to be right because the header writes it in front of the date; a line feed at
    // the end would make it 25.
    EXPECT_EQ (aHeader->date.size(), 24u);
    aHeader->SetVersion (400);
    EXPECT_EQ (aHeader->Version(), 400);
    EXPECT_EQ (aHeader->acisVersion, "ACIS 4.0");

    // Written at 700: the numbers, the strings with "@", the reals.
    ACISTest::ModelPtr aModel = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
    // A fixed date makes the header text comparable from run to run.
    aModel->Header()->date    = "Thu Jan  1 00:00:00 1970";
    const std::vector<std::string> aLines = ACISTest::Lines (ACISTest::Format (aModel));
    ASSERT_EQ (aLines.size(), 4u);
    EXPECT_EQ (aLines[0], "700 0 0 0 ");
    EXPECT_EQ (aLines[1], "@39 CAD Tornavell 3.7.0 (tornavell.example) @8 ACIS 7.0 @24 Thu Jan  1 00:00:00 1970 ");
    // The reals have 17 significant digits, enough for each double to read back unchanged; 1e-07
    // therefore appears as 9.9999999999999995e-08.
    EXPECT_EQ (aLines[2], "1 9.9999999999999995e-08 9.9999999999999998e-13 ");
    EXPECT_EQ (aLines[3], "End-of-ACIS-data ");

    struct Case
    {
        const char* Text;
        bool        Read;
        int         Version;
        // The version number as it stands in the file, which for 21500 differs from the 700 that
        // the header reports as its version.
        int         Original;
        double      Scale;
        const char* Product;
    };
    // The three failing cases have a negative first count, a negative second count and a word
    // where a real has to be. The scale of -25.4 is no failure: its sign is dropped and 25.4 is
    // kept.
    const Case THE_CASES[] = {
        // 150: the first line alone; the product stays the default.
        { "150 3 1 1 \n", true, 150, 150, 1.0, "CAD Tornavell 3.7.0 (tornavell.example)" },
        // 21500: read as 700 from the date on.
        { "21500 0 1 0 \n@1 p @1 v @1 d \n-25.4 1e-6 1e-10 \n", true, 700, 21500, 25.4, "p" },
        { "700 -1 1 0 \n@1 p @1 v @1 d \n1 1e-6 1e-10 \n", false, 700, 700, 1.0, "" },
        { "700 0 -1 0 \n@1 p @1 v @1 d \n1 1e-6 1e-10 \n", false, 700, 700, 1.0, "" },
        { "700 0 1 0 \n@1 p @1 v @1 d \n1 x 1e-10 \n", false, 700, 700, 1.0, "" },
        // 2500: a logical and, when "T", a string, both dropped.
        { "2500 0 1 0 \n@1 p @1 v @1 d \n1 1e-6 1e-10 \nT @3 abc \n", true, 2500, 2500, 1.0, "p" },
        { "2500 0 1 0 \n@1 p @1 v @1 d \n1 1e-6 1e-10 \nF \n", true, 2500, 2500, 1.0, "p" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Text);
        bool               isOk  = false;
        ACISTest::ModelPtr aRead = ACISTest::Parse (std::string (aCase.Text) + "End-of-ACIS-data ", &isOk);
        EXPECT_EQ (isOk, aCase.Read);
        // For a header that fails to read, the remaining columns of the table are not compared.
        if (aCase.Read) {
            EXPECT_EQ (aRead->Header()->Version(), aCase.Version);
            EXPECT_EQ (aRead->Header()->OriginalVersion(), aCase.Original);
            EXPECT_EQ (aRead->Header()->IsHighOriginalVersion(), aCase.Original > 9900);
            EXPECT_EQ (aRead->Header()->unitScale, aCase.Scale);
            EXPECT_EQ (aRead->Header()->product, aCase.Product);
        }
    }
    // The text is the version divided by 100, a point and the remainder without a leading zero:
    // 105 gives 1 and 5, so "1.5" and not "1.05", while 2800 gives "28.0".
    for (const auto& aText : std::vector<std::pair<int, const char*> > {
             { 700, "7.0" }, { 2800, "28.0" }, { 105, "1.5" }, { 21800, "218.0" } }) {
        EXPECT_EQ (vi::ACISBase_FileHeader::VersionText (aText.first), velto::Base_UTF16String (aText.second));
    }
    opencascade::handle<vi::ACISBase_FileHeader> anOda = new vi::ACISBase_FileHeader();
    anOda->product = "Open Design Alliance ACIS Builder";
    // Setting the product by hand is enough, since the check goes by that text and needs no file
    // to be read.
    EXPECT_TRUE (anOda->IsODAGenerated());
    EXPECT_FALSE (anOda->IsProEngineerGenerated());
}

TEST (ACISModel_Objects, TypeNames)
{
    struct Case
    {
        const std::string& Type;
        const std::string& Cumulative;
        const char*        ExpectedType;
        const char*        ExpectedCumulative;
    };
    // The cumulative name starts with the type's own name and appends those of its bases with "-".
    // The plane record and the plane definition share the name "plane", and only the record adds
    // "surface". A point adds nothing.
    const Case THE_CASES[] = {
        { vi::ACISBase_Attrib::GetSaveType(), vi::ACISBase_Attrib::GetCumulativeSaveType(), "attrib", "attrib" },
        { vi::ACISBase_APATTERN::GetSaveType(), vi::ACISBase_APATTERN::GetCumulativeSaveType(), "APATTERN", "APATTERN" },
        { vi::ACISBase_UnrecognizedEntity::GetSaveType(), vi::ACISBase_UnrecognizedEntity::GetCumulativeSaveType(),
          "unrecognized", "unrecognized" },
        { vi::ACISTopo_TCoEdge::GetSaveType(), vi::ACISTopo_TCoEdge::GetCumulativeSaveType(), "tcoedge", "tcoedge-coedge" },
        { vi::ACISTopo_TEdge::GetSaveType(), vi::ACISTopo_TEdge::GetCumulativeSaveType(), "tedge", "tedge-edge" },
        { vi::ACISTopo_TVertex::GetSaveType(), vi::ACISTopo_TVertex::GetCumulativeSaveType(), "tvertex", "tvertex-vertex" },
        { vi::ACISGeom_Plane::GetSaveType(), vi::ACISGeom_Plane::GetCumulativeSaveType(), "plane", "plane-surface" },
        { vi::ACISGeom_PlaneDef::GetSaveType(), vi::ACISGeom_PlaneDef::GetCumulativeSaveType(), "plane", "plane" },
        { vi::ACISGeom_Straight::GetSaveType(), vi::ACISGeom_Straight::GetCumulativeSaveType(), "straight",
          "straight-curve" },
        { vi::ACISTopo_Transform::GetSaveType(), vi::ACISTopo_Transform::GetCumulativeSaveType(), "transform", "transform" },
        { vi::ACISGeom_PCurve::GetSaveType(), vi::ACISGeom_PCurve::GetCumulativeSaveType(), "pcurve", "pcurve" },
        { vi::ACISGeom_Point::GetSaveType(), vi::ACISGeom_Point::GetCumulativeSaveType(), "point", "point" },
    };
    for (const Case& aCase : THE_CASES) {
        EXPECT_EQ (aCase.Type, aCase.ExpectedType);
        EXPECT_EQ (aCase.Cumulative, aCase.ExpectedCumulative);
    }
    EXPECT_EQ (vi::ACISBase_ACISObject::GetCumulativeSaveType(), "");
    // An unrecognised record keeps the name it was read with.
    vi::ACISBase_UnrecognizedEntity anUnknown ("foo-bar");
    // Both names have to be kept apart: SaveType is the same for all unrecognised records, so code
    // that needs the name from the file has to take typeName.
    EXPECT_EQ (anUnknown.SaveType(), "unrecognized");
    EXPECT_EQ (anUnknown.typeName, "foo-bar");
}

TEST (ACISModel_Objects, TopologyNavigation)
{
    // Writing the cube and reading it back gives its records the numbers used below: 0 for the
    // body, 21 and 36 for the first two faces, 26 for a coedge. A change in MakeCube or in the
    // writing order would move them.
    ACISTest::ModelPtr aCube = ACISTest::Parse (ACISTest::Format (ACISTest::MakeCube (700)));
    const opencascade::handle<vi::ACISTopo_Body> aBody = Record<vi::ACISTopo_Body> (aCube, 0);
    ASSERT_FALSE (aBody.IsNull());
    EXPECT_EQ (aBody->Parent(), nullptr);
    EXPECT_TRUE (aBody->Next().IsNull());
    EXPECT_EQ (aBody->Prev(), nullptr);
    const opencascade::handle<vi::ACISTopo_Face> aFirst  = Record<vi::ACISTopo_Face> (aCube, 21);
    const opencascade::handle<vi::ACISTopo_Face> aSecond = Record<vi::ACISTopo_Face> (aCube, 36);
    EXPECT_EQ (aFirst->Prev(), nullptr);
    EXPECT_EQ (aSecond->Prev(), aFirst.get());
    EXPECT_EQ (aFirst->Parent(), aCube->Find (4).get());
    // With a subshell link the face's parent is the subshell.
    opencascade::handle<vi::ACISTopo_SubShell> aSubShell = new vi::ACISTopo_SubShell();
    aFirst->subshell                                     = vi::ACISBase_Link<vi::ACISTopo_SubShell> (aSubShell);
    EXPECT_EQ (aFirst->Parent(), aSubShell.get());
    // The link is removed because the cube is used further: left in place, the face would go on
    // reporting the subshell as its parent.
    aFirst->subshell.Nullify();

    // A coedge's previous sibling is its previous link; its surface that of
    // its loop's face.
    const opencascade::handle<vi::ACISTopo_CoEdge> aCoEdge = Record<vi::ACISTopo_CoEdge> (aCube, 26);
    ASSERT_FALSE (aCoEdge.IsNull());
    EXPECT_EQ (aCoEdge->Prev(), aCoEdge->previousCoedge.get());
    // The way to the surface leads from the coedge to its loop, from there to the face and on to
    // its surface, so coedge 26 has to lie in a loop of face 21.
    EXPECT_EQ (aCoEdge->Surface(), aFirst->surface.Entity());
    EXPECT_EQ (aCoEdge->FirstChild(), aCoEdge->edge.Entity());

    // A body whose lump pointer names a shell keeps no lump.
    ACISTest::ModelPtr aWrong = ParseRecords ("body $-1 -1 $-1 $1 $-1 $-1 #\nshell $-1 -1 $-1 $-1 $-1 $-1 $-1 $-1 #\n");
    EXPECT_FALSE (Record<vi::ACISTopo_Body> (aWrong, 0)->lump.HasEntity());
    opencascade::handle<vi::ACISTopo_Body> aFresh = new vi::ACISTopo_Body();
    // Parsing has already settled the pointer of the body read above, so a fresh body with a key
    // still set is needed to see the failure returned.
    aFresh->lump.SetKey (2);
    EXPECT_FALSE (aFresh->ResolveReferences (*aWrong));

    // Lumps: the second's previous sibling is the first.
    ACISTest::ModelPtr aTwo = ParseRecords ("body $-1 -1 $-1 $1 $-1 $-1 #\nlump $-1 -1 $-1 $2 $-1 $0 #\n"
                                            "lump $-1 -1 $-1 $-1 $-1 $0 #\n");
    EXPECT_EQ (Record<vi::ACISTopo_Lump> (aTwo, 1)->Prev(), nullptr);
    // The record of lump 2 names its body but no previous lump, so the answer has to be found
    // through the body: its lump pointer gives 1, whose next pointer gives 2.
    EXPECT_EQ (Record<vi::ACISTopo_Lump> (aTwo, 2)->Prev(), aTwo->Find (1).get());

    // A wire of one coedge whose edge has no curve stands for a vertex.
    ACISTest::ModelPtr aWires = ParseRecords ("wire $-1 -1 $-1 $-1 $1 $-1 $-1 out #\n"
                                              "coedge $-1 -1 $-1 $-1 $-1 $-1 $2 forward $0 $-1 #\n"
                                              "edge $-1 -1 $-1 $-1 0 $-1 0 $1 $-1 forward @7 unknown #\n"
                                              "wire $-1 -1 $-1 $-1 $4 $-1 $-1 out #\n"
                                              "coedge $-1 -1 $-1 $-1 $-1 $-1 $5 forward $3 $-1 #\n"
                                              "edge $-1 -1 $-1 $-1 0 $-1 0 $4 $6 forward @7 unknown #\n"
                                              "straight-curve $-1 -1 $-1 0 0 0 1 0 0 I I #\n");
    // Records 0 to 2 and 3 to 5 are two wires of the same build. They differ in the curve pointer
    // of the edge, $-1 in the first and $6 in the second, so that alone decides the answer.
    EXPECT_TRUE (Record<vi::ACISTopo_Wire> (aWires, 0)->IsVertex());
    EXPECT_FALSE (Record<vi::ACISTopo_Wire> (aWires, 3)->IsVertex());
    // The owner of this coedge is a wire and not a loop, so there is no face to take a surface
    // from and the handle is null.
    EXPECT_TRUE (Record<vi::ACISTopo_CoEdge> (aWires, 1)->Surface().IsNull());
}

//! Records what a walk enters, leaves and visits, by record number.
class WalkVisitor : public vi::ACISBase_VoidEntityVisitor
{
public:
    // The model is held by reference and has to outlive the visitor.
    explicit WalkVisitor (const ACISTest::Model& theModel) : myModel (theModel) {}
    using vi::ACISBase_VoidEntityVisitor::VisitEnter;
    using vi::ACISBase_VoidEntityVisitor::VisitLeave;
    using vi::ACISBase_VoidEntityVisitor::operator();

    // Declaring one overload here hides the others of the base class for calls on a WalkVisitor;
    // the using lines above bring them back. Returning true accepts the vertex, so a count above 1
    // comes from the walk itself.
    bool VisitEnter (const vi::ACISTopo_Vertex& theVertex) override
    {
        ++myVertexEnters[Number (theVertex)];
        return true;
    }
    // Counted apart from the entries, because a unique walk holds back repeated entries but not
    // the leaving calls.
    void VisitLeave (const vi::ACISTopo_Vertex& theVertex) override { ++myVertexLeaves[Number (theVertex)]; }
    void operator() (const vi::ACISGeom_Plane& thePlane) override { ++myPlanes[Number (thePlane)]; }
    void operator() (const vi::ACISTopo_Transform&) override { ++myTransforms; }

    std::string Number (const vi::ACISBase_Entity& theEntity) const
    {
        int aNumber = -1;
        // The handle needs a pointer that is not const, though nothing is changed through it. It
        // also counts a reference while it lives, so the entity has to be held by another handle
        // already, or it would be deleted when this one goes. If the entity is not found, the
        // number stays -1.
        myModel.FindNumber (opencascade::handle<vi::ACISBase_Entity> (const_cast<vi::ACISBase_Entity*> (&theEntity)),
                            aNumber);
        return std::to_string (aNumber);
    }

    const ACISTest::Model&     myModel;
    std::map<std::string, int> myVertexEnters;
    std::map<std::string, int> myVertexLeaves;
    std::map<std::string, int> myPlanes;
    int                        myTransforms = 0;
};

TEST (ACISModel_Objects, UniqueWalkOfTheCube)
{
    ACISTest::ModelPtr aCube = ACISTest::Parse (ACISTest::Format (ACISTest::MakeCube (700)));
    WalkVisitor        aVisitor (*aCube);
    vi::ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*aCube->Find (0), aVisitor);
    // Every vertex is entered once and left once per edge that reaches it
    // (three edges at each cube corner, two ends of each edge walked).
    EXPECT_EQ (aVisitor.myVertexEnters.size(), 8u);
    for (const auto& anEnter : aVisitor.myVertexEnters) {
        EXPECT_EQ (anEnter.second, 1) << anEnter.first;
        // A cube has 12 edges with 2 ends each, so 24 leaving calls fall on 8 vertices, 3 for
        // each. A vertex never left would be added to the map with 0 here and fail the check.
        EXPECT_EQ (aVisitor.myVertexLeaves[anEnter.first], 3) << anEnter.first;
    }
    EXPECT_EQ (aVisitor.myPlanes.size(), 6u);
    for (const auto& aPlane : aVisitor.myPlanes) {
        EXPECT_EQ (aPlane.second, 1);
    }
    EXPECT_EQ (aVisitor.myTransforms, 1);
}

//! Counts the attributes a walk accepts.
class AttributeCounter : public vi::ACISBase_VoidEntityVisitor
{
public:
    int myCount = 0;
};

//! An attribute that reports its visits to an AttributeCounter.
class CountedAttrib : public vi::ACISBase_Attrib
{
public:
    // Replaces the usual dispatch and does not look at the next attribute, so the count shows how
    // often the walker itself reaches each link of the chain.
    void Accept (vi::ACISBase_EntityVisitor& theVisitor) const override
    {
        // A visitor of another type gives a null pointer here and is passed over.
        if (AttributeCounter* aCounter = dynamic_cast<AttributeCounter*> (&theVisitor)) {
            ++aCounter->myCount;
        }
    }
};

TEST (ACISModel_Objects, ChainsThatCloseOnThemselvesAreWalkedOnce)
{
    // Attributes a -> b -> c -> a on a point; and a -> b -> c -> b.
    for (const int aBack : { 0, 1 }) {
        opencascade::handle<vi::ACISGeom_Point> aPoint = new vi::ACISGeom_Point();
        opencascade::handle<CountedAttrib>      aChain[3] = { new CountedAttrib(), new CountedAttrib(), new CountedAttrib() };
        aChain[0]->Init (aChain[1], nullptr, aPoint);
        aChain[1]->Init (aChain[2], aChain[0], aPoint);
        // Init takes next, previous and owner in that order; this call closes the ring.
        aChain[2]->Init (aChain[aBack], aChain[1], aPoint);
        aPoint->attribute = vi::ACISBase_Link<vi::ACISBase_Attrib> (aChain[0]);
        AttributeCounter aCounter;
        vi::ACISBase_EntityVisitorHelper::VisitEntity (*aPoint, aCounter);
        EXPECT_EQ (aCounter.myCount, 3) << aBack;
        for (auto& anAttrib : aChain) {
            // The attributes hold each other by handles and no model is there to release them, so
            // without this call the ring would keep itself alive after the test.
            anAttrib->ClearReferences();
        }
    }

    // Faces 1 -> 2 -> 1 in a shell: each accepted once.
    ACISTest::ModelPtr aShells = ParseRecords (
        "shell $-1 -1 $-1 $-1 $-1 $1 $-1 $-1 #\nface $-1 -1 $-1 $2 $-1 $0 $-1 $3 forward single #\n"
        "face $-1 -1 $-1 $1 $-1 $0 $-1 $3 forward single #\nplane-surface $-1 -1 $-1 0 0 0 0 0 1 1 0 0 forward_v I I I I #\n");
    WalkVisitor aWalk (*aShells);
    aShells->Find (0)->Accept (aWalk);
    // Both faces name the same plane, record 3, and this walk does not filter repeats, so one
    // visit for each face gives 2. Going round the ring of faces once more would give a higher
    // count.
    EXPECT_EQ (aWalk.myPlanes["3"], 2);
}

} // namespace
