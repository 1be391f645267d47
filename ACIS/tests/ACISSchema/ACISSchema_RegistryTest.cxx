// The registry: the type names of every class and the keys of the three
// driver tables against a list kept as data, the lookups that differ from
// a plain name, a file of renamed types, the library's one-time set-up and
// the combined visitor's categories.

#include <ACISTest.hxx>
#include <ACISTest_Registry.hxx>

#include <ACISBase_CombinedEntityVisitor.hxx>
#include <ACISBase_Helper.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACIS_Reader_Private.hxx>
#include <ACIS_Writer_Private.hxx>

#include <atomic>
#include <condition_variable>
#include <future>
#include <set>
#include <thread>

namespace ACISSchema_RegistryTestTools {

namespace vi = velto::internal;

//! The kept list without its comments.
std::vector<std::string> KeptRegistry()
{
    std::istringstream       aFile (ACISTest::ReadFile (ACISTest::TestsDir() + "/data/acis_keys.txt"));
    std::vector<std::string> aLines;
    for (std::string aLine; std::getline (aFile, aLine);) {
        if (!aLine.empty() && aLine[0] != '#') {
            aLines.push_back (aLine);
        }
    }
    return aLines;
}

//! The second word of the kept lines that start with theKind and a blank.
std::vector<std::string> KeptKeys (const std::string& theKind)
{
    std::vector<std::string> aKeys;
    for (const std::string& aLine : KeptRegistry()) {
        if (aLine.compare (0, theKind.size() + 1, theKind + " ") == 0) {
            aKeys.push_back (aLine.substr (theKind.size() + 1));
        }
    }
    return aKeys;
}

bool HasReader (const opencascade::handle<vi::ACISBase_MDriverTable>& theTable, const std::string& theName,
                opencascade::handle<Standard_Type>* theClass = nullptr)
{
    opencascade::handle<vi::ACISBase_ACISObjectMDriver> aDriver;
    if (!theTable->FindDriver (theName, aDriver)) {
        return false;
    }
    if (theClass) {
        *theClass = aDriver->NewEmpty()->DynamicType();
    }
    return true;
}

} // namespace ACISSchema_RegistryTestTools

using namespace ACISSchema_RegistryTestTools;

TEST (ACISSchema_Registry, ClassesAndKeysEqualTheKeptList)
{
    const std::vector<std::string> aKept = KeptRegistry();
    ASSERT_FALSE (aKept.empty()) << "no key list in " << ACISTest::TestsDir();
    const std::vector<std::string> aGenerated = ACISTest::GeneratedRegistry();
    EXPECT_EQ (aGenerated, aKept);

    // The getters' tables hold every key of the list, each under a driver
    // whose object is read under that key; a table's keys are unique.
    vi::ACISBase_Helper::InitStatic();
    const auto& anEntities = vi::ACIS_Reader_Private::GetERMDriverTable();
    const auto& aSubTypes  = vi::ACIS_Reader_Private::GetTRMDriverTable();
    for (const char* aKind : { "entity", "entity-alias", "subtype", "subtype-alias" }) {
        const bool isEntity = aKind[0] == 'e';
        for (const std::string& aKey : KeptKeys (aKind)) {
            EXPECT_TRUE (HasReader (isEntity ? anEntities : aSubTypes, aKey)) << aKind << " " << aKey;
        }
    }
    for (const char* aKind : { "entity", "subtype" }) {
        std::vector<std::string> aKeys = KeptKeys (aKind);
        for (const std::string& anAlias : KeptKeys (std::string (aKind) + "-alias")) {
            aKeys.push_back (anAlias);
        }
        EXPECT_EQ (std::set<std::string> (aKeys.begin(), aKeys.end()).size(), aKeys.size()) << aKind;
    }

    // The registry's figures: 138 named classes, 44 entity drivers and one
    // alias, 79 inline-object drivers and 23 aliases, 37 writers.
    EXPECT_EQ (KeptKeys ("class").size(), 138u);
    EXPECT_EQ (KeptKeys ("entity").size(), 44u);
    EXPECT_EQ (KeptKeys ("entity-alias").size(), 1u);
    EXPECT_EQ (KeptKeys ("subtype").size(), 79u);
    EXPECT_EQ (KeptKeys ("subtype-alias").size(), 23u);
    EXPECT_EQ (KeptKeys ("writer").size(), 37u);
}

TEST (ACISSchema_Registry, LookupsByTableAndClass)
{
    vi::ACISBase_Helper::InitStatic();
    const auto& anEntities = vi::ACIS_Reader_Private::GetERMDriverTable();
    const auto& aSubTypes  = vi::ACIS_Reader_Private::GetTRMDriverTable();
    const auto& aWriters   = vi::ACIS_Writer_Private::GetWMDriverTable();

    struct Lookup
    {
        const char* Name;
        const char* EntityClass;  //!< "" for no driver in the entity table
        const char* SubTypeClass; //!< "" for no driver in the sub-type table
    };
    const Lookup THE_LOOKUPS[] = {
        { "tcoedge-coedge", "ACISTopo_TCoEdge", "" },
        { "tcoedge", "", "" },
        { "plane-surface", "ACISGeom_Plane", "" },
        { "plane", "", "ACISGeom_PlaneDef" },
        { "null_pcurve", "", "ACISGeom_NullPCurveDef" },
        { "null_pcurve-pcurve", "ACISGeom_NullPCurve", "" },
        { "pcurve", "ACISGeom_PCurve", "ACISGeom_PCurveDef" },
        { "exactsur", "", "ACISGeom_ExactSplSur" },
        { "exact_spl_sur", "", "ACISGeom_ExactSplSur" },
        { "vertexblendsur", "", "ACISGeom_VblSurf" },
        { "VBL_SURF", "", "ACISGeom_VblSurf" },
        { "exppc", "", "ACISGeom_ExpParCur" },
        { "exp_par_cur", "", "ACISGeom_ExpParCur" },
        { "helixsplline", "", "ACISGeom_HelixSplSur" },
        { "helix_spl_line", "", "ACISGeom_HelixSplLine" },
        { "surfintcur", "", "ACISGeom_IntIntCur" },
        { "surfcur", "", "ACISGeom_SurfIntCur" },
        { "colour-tsl-attrib", "ACISAttr_Col", "" },
        { "color-adesk-attrib", "ACISAttr_Color", "" },
        { "render-rbase-attrib", "ACISRender_Render", "" },
        { "render-lwd-attrib", "ACISRender_Render", "" },
        { "point", "ACISGeom_Point", "ACISGeom_Point" },
        // Classes no table reads by their own name.
        { "curve", "", "" },
        { "surface", "", "" },
        { "par_cur", "", "" },
        { "none", "", "" },
        { "circle", "", "" },
        { "var_cross_section", "", "" },
        { "gen", "", "" },
        { "st", "", "" },
        { "tsl", "", "" },
        { "adesk", "", "" },
        { "rbase", "", "" },
        { "unrecognized", "", "" },
    };
    for (const Lookup& aLookup : THE_LOOKUPS) {
        for (int aTable = 0; aTable < 2; ++aTable) {
            const std::string                  anExpected = aTable == 0 ? aLookup.EntityClass : aLookup.SubTypeClass;
            opencascade::handle<Standard_Type> aClass;
            const bool isFound = HasReader (aTable == 0 ? anEntities : aSubTypes, aLookup.Name, &aClass);
            EXPECT_EQ (isFound, !anExpected.empty()) << aLookup.Name << " in table " << aTable;
            if (isFound) {
                EXPECT_EQ (std::string (aClass->Name()), anExpected) << aLookup.Name;
            }
        }
    }
    EXPECT_EQ (vi::ACISGeom_Plane::GetSaveType(), vi::ACISGeom_PlaneDef::GetSaveType());
    EXPECT_EQ (vi::ACISGeom_NullPCurveDef::GetCumulativeSaveType(), "null_pcurve-pcurve");

    // Writers: by class, or along the class's bases.
    struct WriterLookup
    {
        opencascade::handle<Standard_Type> Class;
        bool                               HasOwn;
        const char*                        Source; //!< with the bases; "" for none
    };
    const WriterLookup THE_WRITERS[] = {
        { STANDARD_TYPE (vi::ACISGeom_Plane), false, "ACISGeom_Surface" },
        { STANDARD_TYPE (vi::ACISGeom_PlaneDef), true, "ACISGeom_PlaneDef" },
        { STANDARD_TYPE (vi::ACISTopo_TEdge), false, "ACISTopo_Edge" },
        { STANDARD_TYPE (vi::ACISTopo_SubShell), false, "" },
        { STANDARD_TYPE (vi::ACISAttr_GenString), true, "ACISAttr_GenString" },
        { STANDARD_TYPE (vi::ACISAttr_GenInteger), false, "ACISAttr_GenName" },
        { STANDARD_TYPE (vi::ACISGeom_ExactIntCur), true, "ACISGeom_ExactIntCur" },
    };
    for (const WriterLookup& aLookup : THE_WRITERS) {
        opencascade::handle<vi::ACISBase_WMDriver> aDriver;
        EXPECT_EQ (aWriters->FindDriver (aLookup.Class, aDriver, false), aLookup.HasOwn) << aLookup.Class->Name();
        const bool isFound = aWriters->FindDriver (aLookup.Class, aDriver, true);
        EXPECT_EQ (isFound, *aLookup.Source != 0) << aLookup.Class->Name();
        if (isFound) {
            EXPECT_EQ (std::string (aDriver->SourceType()->Name()), aLookup.Source);
        }
    }
}

TEST (ACISSchema_Registry, EveryTypeRenamedIsKeptUnrecognised)
{
    // One record per entity key and one inline object per sub-type key,
    // every name component prefixed so that no driver knows it.
    auto aRenamed = [] (const std::string& theName) {
        std::string aName = "x";
        for (char aChar : theName) {
            aName += aChar;
            if (aChar == '-') {
                aName += 'x';
            }
        }
        return aName;
    };
    std::vector<std::string> aKeys = KeptKeys ("entity");
    for (const std::string& anAlias : KeptKeys ("entity-alias")) {
        aKeys.push_back (anAlias);
    }
    std::vector<std::string> anInline = KeptKeys ("subtype");
    for (const std::string& anAlias : KeptKeys ("subtype-alias")) {
        anInline.push_back (anAlias);
    }
    std::string aText = "700 " + std::to_string (aKeys.size()) + " 0 0 \n@1 a @1 b @1 c \n1 1e-07 1e-12 \n";
    for (size_t i = 0; i < aKeys.size(); ++i) {
        aText += aRenamed (aKeys[i]) + " $-1 -1 $-1 1 2 { " + aRenamed (anInline[i % anInline.size()]) + " 3 { "
               + aRenamed (anInline[(i + 1) % anInline.size()]) + " 4 } } $" + std::to_string ((i + 1) % aKeys.size())
               + " forward #\n";
    }
    aText += "End-of-ACIS-data ";
    bool                    isOk   = false;
    const ACISTest::ModelPtr aModel = ACISTest::Parse (aText, &isOk);
    EXPECT_TRUE (isOk);
    for (int i = 0; i < static_cast<int> (aKeys.size()); ++i) {
        const opencascade::handle<vi::ACISBase_ACISObject> aRecord = aModel->Find (i);
        ASSERT_FALSE (aRecord.IsNull()) << aKeys[i];
        EXPECT_TRUE (aRecord->IsKind (STANDARD_TYPE (vi::ACISBase_UnrecognizedEntity))) << aKeys[i];
    }
    EXPECT_TRUE (aModel->Find (static_cast<int> (aKeys.size())).IsNull());
}

TEST (ACISSchema_Registry, SetUpFromEightThreadsBuildsEachTableOnce)
{
    std::atomic<int>        aWaiting (8);
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 8; ++i) {
        aThreads.emplace_back ([&aWaiting] {
            --aWaiting;
            while (aWaiting.load() > 0) {
                std::this_thread::yield();
            }
            vi::ACISBase_Helper::InitStatic();
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // Two colour tables and three driver tables, each built once in the
    // process, whenever that was.
    EXPECT_EQ (vi::ACISBase_Helper::NbTablesBuilt(), 5);
    EXPECT_FALSE (vi::ACIS_Reader_Private::GetERMDriverTable().IsNull());
    EXPECT_FALSE (vi::ACIS_Writer_Private::GetWMDriverTable().IsNull());

    // Once done, a call takes no lock: it returns while the lock is held.
    vi::ACISBase_Helper::InitLock().lock();
    std::future<void> aCall = std::async (std::launch::async, [] { vi::ACISBase_Helper::InitStatic(); });
    const bool        isDone = aCall.wait_for (std::chrono::seconds (10)) == std::future_status::ready;
    vi::ACISBase_Helper::InitLock().unlock();
    EXPECT_TRUE (isDone);
    aCall.wait();
    EXPECT_EQ (vi::ACISBase_Helper::NbTablesBuilt(), 5);
}

namespace ACISSchema_RegistryTestTools {

//! Counts the surfaces it is shown, by type name; everything else goes
//! the combined visitor's way.
class SurfaceCounter : public vi::ACISBase_CombinedEntityVisitor
{
public:
    bool DoVisit (const vi::ACISGeom_Surface& theEntity) override
    {
        Seen.insert (theEntity.SaveType());
        return true;
    }
    using vi::ACISBase_CombinedEntityVisitor::DoVisit;

    std::multiset<std::string> Seen;
};

} // namespace ACISSchema_RegistryTestTools

TEST (ACISSchema_Registry, CombinedVisitorSeesTheFiveSurfaceKinds)
{
    // A new object of every entity the entity table reads.
    SurfaceCounter aCounter;
    const auto&    anEntities = ACISTest::EntityTable();
    for (const std::string& aKey : KeptKeys ("entity")) {
        opencascade::handle<vi::ACISBase_ACISObjectMDriver> aDriver;
        ASSERT_TRUE (anEntities->FindDriver (aKey, aDriver)) << aKey;
        aDriver->NewEmpty()->Accept (aCounter);
    }
    EXPECT_EQ (aCounter.Seen, (std::multiset<std::string> { "cone", "plane", "sphere", "spline", "torus" }));
}
