// The reader table against the list kept as data, the entities NewEmpty
// makes, the entity model's number map and the library's one-time
// initialisation.

#include <IGESTest.hxx>

#include <IGESBase_Helper.hxx>
#include <IGESSchema_Line.hxx>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <typeinfo>

namespace {

namespace vi = velto::internal;

//! Key and class name of every row of the data list.
std::map<uint64_t, std::string> ExpectedKeys()
{
    // Without the variable the path is relative, so the tests must then be started from the
    // directory that contains IGES.
    const char* aDir = std::getenv ("VELTO_TESTS_DIR");
    std::map<uint64_t, std::string> aKeys;
    // A file that cannot be opened gives an empty map and no error here. The callers notice it by
    // checking for 81 rows first.
    std::ifstream aFile (std::string (aDir ? aDir : "IGES/tests") + "/data/iges_reader_keys.txt");
    for (std::string aLine; std::getline (aFile, aLine);) {
        if (aLine.empty() || aLine[0] == '#') {
            continue;
        }
        std::istringstream aStream (aLine);
        uint64_t aKey = 0;
        std::string aClass;
        aStream >> aKey >> aClass;
        // A key listed twice keeps its last class and counts once, which the callers' check of the
        // size would also show.
        aKeys[aKey] = aClass;
    }
    return aKeys;
}

TEST (IGESReader_RegistryTest, KeysMatchTheList)
{
    vi::IGESBase_Helper::InitStatic();
    const std::map<uint64_t, std::string> anExpected = ExpectedKeys();
    ASSERT_EQ (anExpected.size(), 81u);
    const vi::IGESRM_Parser::DriverTable& aTable = vi::IGESRM_Parser::Drivers();
    // Equal sizes, together with each listed key being found below, mean that the table has no row
    // the list lacks.
    EXPECT_EQ (aTable.size(), anExpected.size());
    for (const auto& aRow : anExpected) {
        vi::IGESRM_Parser::DriverTable::const_iterator aFound = aTable.find (aRow.first);
        ASSERT_NE (aFound, aTable.end()) << aRow.first;
        IGESTest::EntityPtr anEntity = aFound->second->NewEmpty();
        // Dereferencing gives the dynamic type of the entity. The text of name() depends on the
        // compiler and may be mangled, so the class name is searched for within it.
        const std::string aType = typeid (*anEntity).name();
        EXPECT_NE (aType.find ("IGESSchema_" + aRow.second), std::string::npos) << aRow.first << " " << aType;
        // Undoes the key's make-up of 100 times the type plus the form: 11000 for type 110 leaves
        // 0, and 10999 would leave -1. The sum is done signed because an unsigned key could not go
        // below 0.
        const long long aForm = static_cast<long long> (aRow.first) - 100LL * anEntity->EntityTypeNumber();
        EXPECT_TRUE (aForm >= -1 && aForm < 100) << aRow.first;
    }
    // A second fill changes nothing.
    std::map<uint64_t, const vi::IGESRM_BaseDriver*> aBefore;
    for (const auto& aRow : aTable) {
        // Keeps the addresses of the readers, so that a second fill that replaced one by an equal
        // reader would be noticed as well.
        aBefore[aRow.first] = aRow.second.get();
    }
    vi::IGESRM_Parser::FillDrivers();
    EXPECT_EQ (aTable.size(), aBefore.size());
    for (const auto& aRow : aTable) {
        // A key that was not there before gets a null pointer from the map and so differs from its
        // reader.
        EXPECT_EQ (aBefore[aRow.first], aRow.second.get());
    }
}

//! The defaults of a class: form number and the four status digits.
struct Defaults
{
    const char* Name;
    // The form number a new entity has before any Directory Entry is read.
    int         Form;
    int         Blank;
    int         Subordinate;
    int         Use;
    int         Hierarchy;
};

// Checks the listed classes in detail and then goes through all keys for a general rule: apart
// from type, form and the status digits, a new entity holds nothing.
TEST (IGESReader_RegistryTest, NewEmptyDefaults)
{
    const Defaults THE_DEFAULTS[] = {
        { "PlaneSurface", 1, 0, 0, 0, 0 },      { "CylindricalSurface", 1, 0, 1, 0, 0 },
        { "ConicalSurface", 1, 0, 1, 0, 0 },    { "SphericalSurface", 1, 0, 1, 0, 0 },
        { "ToroidalSurface", 1, 0, 1, 0, 0 },   { "SubfigureDefinition", 0, 0, 0, 2, 0 },
        { "ColorDefinition", 0, 0, 0, 2, 0 },   { "Group", 1, 0, 0, 0, 0 },
        { "DefinitionLevels", 1, 0, 0, 0, 0 },  { "GenericData", 27, 0, 1, 2, 0 },
        { "VertexList", 1, 0, 1, 0, 0 },        { "EdgeList", 1, 0, 1, 0, 1 },
        { "Loop", 1, 0, 1, 0, 0 },              { "Face", 1, 0, 1, 0, 0 },
        { "Shell", 1, 0, 0, 0, 0 },             { "ManifoldSolid", 0, 0, 0, 0, 0 },
        { "Line", 0, 0, 0, 0, 0 },              { "BSplineSurface", 0, 0, 0, 0, 0 },
        { "CopiousData", 0, 0, 0, 0, 0 },       { "ConicArc", 0, 0, 0, 0, 0 },
    };
    vi::IGESBase_Helper::InitStatic();
    const std::map<uint64_t, std::string> aKeys = ExpectedKeys();
    ASSERT_EQ (aKeys.size(), 81u);
    for (const Defaults& aDefaults : THE_DEFAULTS) {
        // Goes through all rows and does not stop at the first match, so a class registered under
        // several keys is checked for each of them.
        for (const auto& aRow : aKeys) {
            if (aRow.second != aDefaults.Name) {
                continue;
            }
            const vi::IGESRM_BaseDriver& aDriver = *vi::IGESRM_Parser::Drivers().at (aRow.first);
            IGESTest::EntityPtr anEntity = aDriver.NewEmpty();
            IGESTest::EntityPtr aSecond = aDriver.NewEmpty();
            // Each call must make an object of its own. A shared one would carry the values read
            // for one entity into the next.
            EXPECT_NE (anEntity, aSecond);
            // The pointer returned is the only owner, so the reader keeps no reference behind.
            EXPECT_EQ (anEntity->RefCount(), 1);
            EXPECT_EQ (anEntity->formNumber, aDefaults.Form) << aDefaults.Name;
            EXPECT_EQ (anEntity->status.BlankStatus(), aDefaults.Blank) << aDefaults.Name;
            EXPECT_EQ (anEntity->status.SubordinateSwitch(), aDefaults.Subordinate) << aDefaults.Name;
            EXPECT_EQ (anEntity->status.EntityUse(), aDefaults.Use) << aDefaults.Name;
            EXPECT_EQ (anEntity->status.Hierarchy(), aDefaults.Hierarchy) << aDefaults.Name;
            EXPECT_EQ (anEntity->level, 0);
            EXPECT_EQ (anEntity->ColorNumber(), 0u);
            EXPECT_TRUE (anEntity->label.empty());
            EXPECT_FALSE (anEntity->transformation);
        }
    }
    // Every list and reference of a new entity is empty, every number 0.
    for (const auto& aRow : aKeys) {
        IGESTest::EntityPtr anEntity = vi::IGESRM_Parser::Drivers().at (aRow.first)->NewEmpty();
        // An empty model is enough for the dump, as a new entity refers to no other.
        IGESTest::Model anEmpty;
        IGESTest::Tokens aTokens = IGESTest::DumpEntity (anEmpty, *anEntity);
        for (size_t i = 4; i < aTokens.size(); ++i) { // after type, form and level
            const IGESTest::Token& aToken = aTokens[i];
            // These four may differ from 0 by default, such as the use 2 of ColorDefinition, and
            // were compared with the list above.
            if (aToken.Name == "blank" || aToken.Name == "subordinate" || aToken.Name == "use" || aToken.Name == "hierarchy") {
                continue;
            }
            EXPECT_TRUE (aToken.IntValue == 0 && aToken.RealValue == 0.0 && aToken.TextValue.empty())
                << aRow.second << " " << aToken.ToString();
        }
    }
}

// Covers the two-way map between numbers and entities: either side may occur once, and a refused
// insertion must leave no trace.
TEST (IGESReader_RegistryTest, ModelNumbers)
{
    IGESTest::Model aModel;
    IGESTest::EntityPtr a (new vi::IGESSchema_Line());
    IGESTest::EntityPtr b (new vi::IGESSchema_Line());
    EXPECT_TRUE (aModel.Insert (3, a));
    EXPECT_FALSE (aModel.Insert (5, a));     // the entity is there
    EXPECT_FALSE (aModel.Insert (3, b));     // the number is there
    EXPECT_FALSE (aModel.Insert (7, IGESTest::EntityPtr()));
    EXPECT_TRUE (aModel.Insert (1, b));      // numbers need not come in order
    // The entries are ordered by number and not by insertion: 1 went in after 3 and still comes
    // first.
    EXPECT_EQ (aModel.Entries().front().Number, 1u);
    EXPECT_EQ (aModel.Find (3), a);
    EXPECT_FALSE (aModel.Find (5));
    EXPECT_EQ (aModel.FindNumber (b.get()), 1u);
    // 0 stands for no entity, so it serves both for null and for an entity the model does not
    // hold.
    EXPECT_EQ (aModel.FindNumber (nullptr), 0u);
    // One reference is the local pointer and one the model's. The refused insertion under 5 must
    // not have added a third.
    EXPECT_EQ (a->RefCount(), 2);
    aModel.Clear();
    EXPECT_EQ (a->RefCount(), 1);
    EXPECT_EQ (aModel.FindNumber (a.get()), 0u);
}

// Eight threads may all be the first to ask for the initialisation. Whichever wins, the table must
// end up complete and with no row missing or added.
TEST (IGESReader_RegistryTest, InitStaticFromManyThreads)
{
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 8; ++i) {
        aThreads.emplace_back ([]() { vi::IGESBase_Helper::InitStatic(); });
    }
    for (std::thread& aThread : aThreads) {
        // All threads have to be joined before the table is read below, and also because
        // destroying a running std::thread ends the program.
        aThread.join();
    }
    EXPECT_EQ (vi::IGESRM_Parser::Drivers().size(), 81u);
}

} // namespace
