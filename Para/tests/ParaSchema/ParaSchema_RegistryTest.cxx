#include <ParaSchemaTest.hxx>

#include <ParaMSchema.hxx>
#include <ParaSchema_TypeTable.hxx>
#include <Para_Writer_Private.hxx>

#include <atomic>
#include <map>
#include <climits>
#include <set>
#include <thread>

using namespace velto::internal;

// The registry against xt_types.txt, a table of the node types kept apart
// from the description the code is generated from: names in registry order,
// reader windows and type codes by version.

namespace {

struct RegistryTest_Code
{
    int Code;
    int Lo;
    int Hi;
};

struct RegistryTest_Row
{
    std::string                    Name;
    int                            Lo = 0;
    int                            Hi = 0;
    std::vector<RegistryTest_Code> Codes;

    bool HasReader (int theVersion) const { return Lo <= theVersion && theVersion <= Hi; }

    //! The code of the version; 0 when no range holds it (a fault of the file).
    int CodeAt (int theVersion) const
    {
        for (const RegistryTest_Code& aCode : Codes) {
            if (aCode.Lo <= theVersion && theVersion <= aCode.Hi) {
                return aCode.Code;
            }
        }
        return 0;
    }
};

//! "lo-hi", "-hi", "lo-" or "v" (the whole line for no text).
void RegistryTest_Range (const std::string& theText, int& theLo, int& theHi)
{
    theLo = INT_MIN;
    theHi = INT_MAX;
    if (theText.empty()) {
        return;
    }
    const size_t aDash = theText.find ('-', 1);
    if (theText[0] == '-') {
        theHi = std::stoi (theText.substr (1));
    } else if (aDash == std::string::npos) {
        theLo = theHi = std::stoi (theText);
    } else {
        theLo = std::stoi (theText.substr (0, aDash));
        if (aDash + 1 < theText.size()) {
            theHi = std::stoi (theText.substr (aDash + 1));
        }
    }
}

const std::vector<RegistryTest_Row>& RegistryTest_Rows()
{
    static const std::vector<RegistryTest_Row> THE_ROWS = [] {
        std::vector<RegistryTest_Row> aRows;
        for (const std::string& aLine : ParaSchemaTest::DataLines ("xt_types.txt")) {
            std::istringstream aWords (aLine);
            RegistryTest_Row   aRow;
            std::string        aWindow, aCode;
            aWords >> aRow.Name >> aWindow;
            RegistryTest_Range (aWindow, aRow.Lo, aRow.Hi);
            while (aWords >> aCode) {
                const size_t      anAt = aCode.find ('@');
                RegistryTest_Code aRange;
                aRange.Code = std::stoi (aCode.substr (0, anAt));
                RegistryTest_Range (anAt == std::string::npos ? std::string() : aCode.substr (anAt + 1), aRange.Lo, aRange.Hi);
                aRow.Codes.push_back (aRange);
            }
            aRows.push_back (aRow);
        }
        return aRows;
    }();
    return THE_ROWS;
}

const RegistryTest_Row* RegistryTest_Find (const std::string& theName)
{
    for (const RegistryTest_Row& aRow : RegistryTest_Rows()) {
        if (aRow.Name == theName) {
            return &aRow;
        }
    }
    return nullptr;
}

//! The registered types in registry order.
std::vector<std::string> RegistryTest_Registered()
{
    int                aCount = 0;
    const char* const* aNames = ParaMSchema::TypeNames (aCount);
    return std::vector<std::string> (aNames, aNames + aCount);
}

//! What a set of the version holds by the table, over the registered types:
//! code -> the first type offered under it; theOffered counts the readers.
std::map<int, std::string> RegistryTest_Expected (int theVersion, int& theOffered)
{
    std::map<int, std::string> aSet;
    theOffered = 0;
    for (const std::string& aName : RegistryTest_Registered()) {
        const RegistryTest_Row* aRow = RegistryTest_Find (aName);
        if (aRow && aRow->HasReader (theVersion)) {
            ++theOffered;
            aSet.emplace (aRow->CodeAt (theVersion), aName);
        }
    }
    return aSet;
}

//! code -> type name of a built set, over every code the table knows.
std::map<int, std::string> RegistryTest_Contents (const ParaBase_SchemaDriver& theSet)
{
    std::map<int, std::string> aSet;
    for (int aCode = -1; aCode <= 255; ++aCode) {
        boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
        if (theSet.FindDriver (aCode, aDriver)) {
            aSet.emplace (aCode, aDriver->TypeName());
        }
    }
    return aSet;
}

} // namespace

// The table itself: 162 types in byte order of the names, and the figures
// of its edge versions.
TEST (ParaSchema_RegistryTest, TypeTableFigures)
{
    const std::vector<RegistryTest_Row>& aRows = RegistryTest_Rows();
    ASSERT_EQ (162u, aRows.size()) << "xt_types.txt";
    for (size_t i = 1; i < aRows.size(); ++i) {
        EXPECT_LT (aRows[i - 1].Name, aRows[i].Name); // '_' after the capitals
    }
    struct Case
    {
        int Version;
        int Offered;
        int Kept;
    };
    for (const Case& aCase : std::vector<Case> {{149, 0, 0}, {0, 0, 0}, {31101, 0, 0}, {150, 66, 66}, {13006, 105, 105},
                                                {31100, 130, 130}, {1500, 64, 63}}) {
        int                anOffered = 0;
        std::map<int, int> aCodes;
        for (const RegistryTest_Row& aRow : aRows) {
            if (aRow.HasReader (aCase.Version)) {
                ++anOffered;
                ++aCodes[aRow.CodeAt (aCase.Version)];
            }
        }
        EXPECT_EQ (aCase.Offered, anOffered) << aCase.Version;
        EXPECT_EQ (aCase.Kept, static_cast<int> (aCodes.size())) << aCase.Version;
    }
    // At every readable version a positive code names one type at most, and
    // every type with a reader has a code.
    for (int aVersion = 150; aVersion <= 31100; ++aVersion) {
        std::map<int, const RegistryTest_Row*> aCodes;
        for (const RegistryTest_Row& aRow : aRows) {
            if (!aRow.HasReader (aVersion)) {
                continue;
            }
            const int aCode = aRow.CodeAt (aVersion);
            ASSERT_NE (0, aCode) << aRow.Name << " " << aVersion;
            if (aCode > 0) {
                const auto anInserted = aCodes.emplace (aCode, &aRow);
                ASSERT_TRUE (anInserted.second) << aCode << ": " << anInserted.first->second->Name << " and " << aRow.Name
                                                << " at " << aVersion;
            }
        }
    }
}

// The generated registry agrees with the table: its types in the table's
// order, at every version the reader windows and codes, and the drivers a
// set keeps under each code.
TEST (ParaSchema_RegistryTest, GeneratedAgreesWithTheTable)
{
    const std::vector<std::string> aNames = RegistryTest_Registered();
    ASSERT_LE (aNames.size(), RegistryTest_Rows().size());
    for (size_t i = 0; i < aNames.size(); ++i) {
        ASSERT_NE (nullptr, RegistryTest_Find (aNames[i])) << aNames[i];
        if (i > 0) {
            EXPECT_LT (aNames[i - 1], aNames[i]);
        }
    }
    std::set<int> aBoundaries = {0, 149, 31101};
    for (const std::string& aName : aNames) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aName);
        const RegistryTest_Row*         aRow  = RegistryTest_Find (aName);
        ASSERT_TRUE (aType && !aType->IsEmpty) << aName;
        EXPECT_EQ (aRow->Lo, aType->Table->WindowLo) << aName;
        EXPECT_EQ (aRow->Hi, aType->Table->WindowHi) << aName;
        int aFaults = 0;
        for (int aVersion = 150; aVersion <= 31100 && aFaults < 3; ++aVersion) {
            if (aRow->CodeAt (aVersion) != (*aType->WMDriver)->TypeId (aVersion)) {
                ADD_FAILURE() << aName << " at " << aVersion << ": code " << (*aType->WMDriver)->TypeId (aVersion);
                ++aFaults;
            }
        }
        for (const int aVersion : {aRow->Lo - 1, aRow->Lo, aRow->Hi, aRow->Hi + 1}) {
            EXPECT_EQ (aRow->HasReader (aVersion), static_cast<bool> (aType->Create (aVersion, false))) << aName << " " << aVersion;
            aBoundaries.insert (aVersion);
        }
        for (const RegistryTest_Code& aCode : aRow->Codes) {
            aBoundaries.insert (aCode.Lo);
            aBoundaries.insert (aCode.Hi);
        }
    }
    // The sets of every version where a window or a code changes.
    for (const int aVersion : aBoundaries) {
        if (aVersion < -1000000 || aVersion > 1000000) {
            continue;
        }
        ParaBase_SchemaDriver aSet;
        ParaMSchema::AddDrivers (aSet, aVersion, false);
        int                              anOffered = 0;
        const std::map<int, std::string> anExpected = RegistryTest_Expected (aVersion, anOffered);
        EXPECT_EQ (anExpected.size(), aSet.Size()) << aVersion;
        EXPECT_EQ (anExpected, RegistryTest_Contents (aSet)) << aVersion;
    }
}

// Edge cases of the sets: codes shared and changed by version, the first
// type offered under -1 kept, no set outside the readable versions,
// descriptions only where the file layer asks for them.
TEST (ParaSchema_RegistryTest, DriverSetEdgeCases)
{
    struct Case
    {
        int         Version;
        int         Code;
        const char* Type; // "" for no driver
    };
    const std::vector<Case> aCases = {
        {1400, 36, "CPC"},           {1400, 62, "CPS"},           {1400, 64, "PATCH"},          {1400, 42, "SEGMENT"},
        {1500, -1, "CPC"},           {1500, 62, ""},              {1500, 64, ""},               {1500, 42, ""},
        {2009, 48, "CPC"},           {2009, 69, "CPS"},           {2009, 36, "OBSOLETE_CPC"},   {2009, 62, "OBSOLETE_CPS"},
        {2009, 64, "BASIC_PATCH"},   {2009, 42, "BASIC_SEGMENT"}, {7014, 9, "DELTA"},           {7016, 9, "MARK"},
        {7014, 171, "SMARK"},        {8050, 171, "ROLL_DATA"},    {7014, 170, "SESSION_DATA"},  {7016, 172, "SESSION_DATA"},
        {8050, 170, "PMARK_ARRAY"},  {8050, 169, "PMARK_ARRAY_INTERNAL"}, {7016, 4, "PMARK"},  {13006, 49, "OBSOLETE_SP_CURVE"},
        {31100, 201, "MESH"},        {31100, 200, "POLYLINE"},    {31100, 118, "OBSOLETE_MESH"}, {31100, 119, "OBSOLETE_POLYLINE"},
        {31100, 143, "MESH_CHART"},  {31100, 144, "MESH_CHART_SPAN"}, {31100, 142, "MESH_INTERSECTION"},
        {28050, 119, ""},            {28050, 118, ""},            {28002, 119, "POLYLINE"},     {28101, 119, "OBSOLETE_POLYLINE"},
        {30100, 207, "SCHEMA_CHAR_VALUES"}, {30000, 207, ""},     {30100, 211, "SCHEMA_DATA"},  {26104, 189, "PSM_MESH"},
    };
    for (const Case& aCase : aCases) {
        ParaBase_SchemaDriver aSet;
        ParaMSchema::AddDrivers (aSet, aCase.Version, false);
        boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
        const bool                              isFound = aSet.FindDriver (aCase.Code, aDriver);
        EXPECT_EQ (aCase.Type, std::string (isFound ? aDriver->TypeName() : "")) << aCase.Version << " " << aCase.Code;
    }
    for (const int aVersion : {149, 0, -5, 31101}) {
        ParaBase_SchemaDriver aSet;
        ParaMSchema::AddDrivers (aSet, aVersion, true);
        EXPECT_EQ (0u, aSet.Size()) << aVersion;
    }
    // A second registration keeps the drivers of the first.
    ParaBase_SchemaDriver aSet;
    ParaMSchema::AddDrivers (aSet, 13006, true);
    const std::map<int, std::string>        aFirst = RegistryTest_Contents (aSet);
    boost::intrusive_ptr<ParaBase_RMDriver> aShell;
    ASSERT_TRUE (aSet.FindDriver (13, aShell));
    ParaMSchema::AddDrivers (aSet, 13006, true);
    boost::intrusive_ptr<ParaBase_RMDriver> aShellAgain;
    ASSERT_TRUE (aSet.FindDriver (13, aShellAgain));
    EXPECT_EQ (aShell, aShellAgain);
    EXPECT_EQ (aFirst, RegistryTest_Contents (aSet));
    // Descriptions in the sets of the base and the newest schema only.
    for (const int aVersion : {12006, 13006, 30100, 31100}) {
        ParaBase_SchemaDriverTable::SetPtr aStored;
        ASSERT_TRUE (ParaBase_SchemaDriverTable::GlobalInstance().FindOrCreateDriver (aVersion, aStored));
        boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
        ASSERT_TRUE (aStored->FindDriver (13, aDriver));
        EXPECT_EQ (aVersion == 13006 || aVersion == 31100, aDriver->SchemaFields() != nullptr) << aVersion;
    }
    EXPECT_EQ (31100, ParaMSchema::MaxSchemaFromFile());
    EXPECT_EQ (0, ParaMSchema::MaxSchemaFromSamples());
    struct Max
    {
        int Version;
        int Code;
    };
    for (const Max& aMax : std::vector<Max> {{3300, 120}, {3301, 140}, {30000, 205}, {30001, 214}, {30100, 214},
                                             {30101, 215}, {31100, 215}, {-5, 120}, {40000, 215}}) {
        EXPECT_EQ (aMax.Code, ParaMSchema::MaxTypeId (aMax.Version)) << aMax.Version;
    }
}

// The writer table: one driver per type, each under its own class; a
// second registration changes nothing; a null driver is ignored.
TEST (ParaSchema_RegistryTest, WriterTable)
{
    const std::vector<std::string>                          aNames = RegistryTest_Registered();
    Base_DriverTable<opencascade::handle<ParaBase_WMDriver> > aTable;
    ParaMSchema::AddDrivers (aTable);
    EXPECT_EQ (static_cast<int> (aNames.size()), aTable.Size());
    std::vector<opencascade::handle<ParaBase_WMDriver> > aFirst;
    for (const std::string& aName : aNames) {
        const ParaSchemaTest::TypeInfo*        aType = ParaSchemaTest::FindType (aName);
        opencascade::handle<ParaBase_WMDriver> aDriver;
        ASSERT_TRUE (aTable.Find (aType->New()->DynamicType(), aDriver)) << aName;
        EXPECT_EQ (*aType->WMDriver, aDriver) << aName;
        EXPECT_EQ (aType->New()->DynamicType(), aDriver->SourceType()) << aName;
        aFirst.push_back (aDriver);
    }
    ParaMSchema::AddDrivers (aTable);
    aTable.AddDriver (opencascade::handle<ParaBase_WMDriver>());
    EXPECT_EQ (static_cast<int> (aNames.size()), aTable.Size());
    for (size_t i = 0; i < aNames.size(); ++i) {
        opencascade::handle<ParaBase_WMDriver> aDriver;
        ASSERT_TRUE (aTable.Find (ParaSchemaTest::FindType (aNames[i])->New()->DynamicType(), aDriver));
        EXPECT_EQ (aFirst[i], aDriver) << aNames[i];
    }
    // The process's table is filled on first use.
    EXPECT_EQ (static_cast<int> (aNames.size()), Para_Writer_Private::GetDriverTable().Size());
}

// Eight threads build the set of one version and register the writer table
// at once: the sets are equal and the table complete.
TEST (ParaSchema_RegistryTest, ConcurrentRegistration)
{
    const int                                                aThreads = 8;
    std::vector<ParaBase_SchemaDriver>                       aSets (aThreads);
    Base_DriverTable<opencascade::handle<ParaBase_WMDriver> > aTable;
    std::atomic<int>                                         aReady (0);
    std::vector<std::thread>                                 aPool;
    for (int i = 0; i < aThreads; ++i) {
        aPool.emplace_back ([&, i] {
            ++aReady;
            while (aReady.load() < aThreads) {
            }
            ParaMSchema::AddDrivers (aSets[static_cast<size_t> (i)], 8050, i % 2 == 0);
            ParaMSchema::AddDrivers (aTable);
        });
    }
    for (std::thread& aThread : aPool) {
        aThread.join();
    }
    const std::map<int, std::string> aFirst = RegistryTest_Contents (aSets[0]);
    EXPECT_FALSE (aFirst.empty());
    for (const ParaBase_SchemaDriver& aSet : aSets) {
        EXPECT_EQ (aFirst, RegistryTest_Contents (aSet));
    }
    EXPECT_EQ (static_cast<int> (RegistryTest_Registered().size()), aTable.Size());
}
