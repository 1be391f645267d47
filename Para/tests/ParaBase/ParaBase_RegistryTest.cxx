/*
 * Checks the drivers that read records and the registry that hands them out by schema version and
 * type code. Drivers are first fed short text records through substitute readers, then sets of
 * drivers are requested, filled, dumped and compared. The table of sets is one global instance, so
 * a set added or created by one test stays there for the rest of the process. For that reason the
 * tests use version numbers of their own where they need one without a set: 31101 for adding by
 * hand and 23456 for the race between threads.
 */
#include <ParaTest.hxx>

#include <ParaBase_CustomDriver.hxx>
#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaBase_UnrecognizedEntity.hxx>
#include <ParaBase_VoidEntityVisitor.hxx>
#include <ParaMSchema.hxx>
#include <ParaSchema_AllTypes.hxx>

#include <atomic>
#include <set>
#include <thread>

using namespace velto::internal;

namespace {

//! Counts every visit.
class RegistryTest_Counter : public ParaBase_VoidEntityVisitor
{
public:
    int Count = 0;
};

//! A driver of substitute fields only.
boost::intrusive_ptr<ParaBase_RMDriver> RegistryTest_Dummy (const std::vector<ParaBase_SchemaField>& theFields,
                                                            bool theIsVariable)
{
    // Code and name are arbitrary, as the driver is used directly and is not entered in a set.
    // Each field added below brings its own substitute reader.
    boost::intrusive_ptr<ParaBase_RMDriver> aDriver (new ParaBase_CustomDriver (300, "DUMMY"));
    for (const ParaBase_SchemaField& aField : theFields) {
        aDriver->AddFieldWithDummyDriver (aField);
    }
    // A record of variable length starts with the element count, ahead of the tag: "2 5 1.5 2.5"
    // is two elements, tag 5, then the two reals. Without the flag the tag comes first, as in "3
    // 7".
    aDriver->SetVariableLength (theIsVariable);
    return aDriver;
}

// What a paste leaves behind: the tag it set, and whether it stopped exactly at the end of the
// record.
struct RegistryTest_Read
{
    int  Tag;
    bool IsAtEnd;
};

// Puts the word END behind the record and reads the next word after the paste. A reader that takes
// too little leaves a value in front of END, and one that takes too much swallows it, so both
// errors clear the flag.
RegistryTest_Read RegistryTest_Paste (const boost::intrusive_ptr<ParaBase_RMDriver>& theDriver, const std::string& theText)
{
    ParaBase::TextDataParser aParser;
    aParser.SetSchemaId (13006);
    std::istringstream                         aStream (theText + " END");
    const opencascade::handle<ParaBase_Entity> aNode = theDriver->NewEmpty();
    theDriver->Paste (aStream, aParser, *aNode);
    std::string aRest;
    aStream >> aRest;
    return {aNode->Tag(), aRest == "END"};
}

} // namespace

// Descriptions and substitute readers.
TEST (ParaBase_RegistryTest, ReaderDrivers)
{
    boost::intrusive_ptr<ParaBase_RMDriver> aDriver (new ParaBase_CustomDriver (300, "DUMMY"));
    // Without fields the description is a null pointer, not an empty list. Adding a plain field
    // creates the list but no reader, in contrast to the fields added with a substitute.
    EXPECT_EQ (nullptr, aDriver->SchemaFields());
    aDriver->AddField (ParaBase_SchemaField ("a", 0, 0, 'd', true));
    ASSERT_NE (nullptr, aDriver->SchemaFields());
    EXPECT_EQ (1u, aDriver->SchemaFields()->size());
    EXPECT_TRUE (aDriver->FieldReaders().empty());
    EXPECT_THROW (ParaBase_SchemaField (nullptr, 0, 0, 'd', true), std::logic_error);

    struct Case
    {
        const char*                       Name;
        // The third part of a field is 0 for a single value, 1 for as many as the record's count
        // says, and a larger number for a fixed count, such as 3 for "TFT".
        std::vector<ParaBase_SchemaField> Fields;
        bool                              IsVariable;
        std::string                       Record;
        int                               Tag;
    };
    // The letter z takes no input, so its record is the tag alone. In the last case b has to take
    // the six numbers before the x, c takes the x, and the remaining seven letters share the
    // numbers 1 to 12. The order of the fields therefore has to match the record.
    const std::vector<Case> aCases = {
        {"an integer", {{"a", 0, 0, 'd', true}}, false, "3 7", 3},
        {"reals of the element count", {{"a", 0, 1, 'f', true}}, true, "2 5 1.5 2.5", 5},
        {"no element", {{"a", 0, 1, 'f', true}}, true, "0 5", 5},
        {"four characters", {{"a", 0, 1, 'c', true}}, true, "4 6 abcd", 6},
        {"three logicals", {{"a", 0, 3, 'l', true}}, false, "8 TFT", 8},
        {"a tag value", {{"a", 0, 0, 't', true}}, false, "9 12", 9},
        {"a letter of no value", {{"a", 0, 0, 'z', true}}, false, "10", 10},
        {"every letter", {{"b", 0, 0, 'b', true}, {"c", 0, 0, 'c', true}, {"h", 0, 0, 'h', true}, {"i", 0, 0, 'i', true},
                          {"n", 0, 0, 'n', true}, {"p", 9, 0, 'p', true}, {"u", 0, 0, 'u', true}, {"v", 0, 0, 'v', true},
                          {"w", 0, 0, 'w', true}},
         false, "11 1 2 3 4 5 6 x1 2 3 4 5 6 7 8 9 10 11 12 ", 11},
    };
    for (const Case& aCase : aCases) {
        const boost::intrusive_ptr<ParaBase_RMDriver> aDummy = RegistryTest_Dummy (aCase.Fields, aCase.IsVariable);
        // Every field gets a reader, even one whose letter has no value to read.
        EXPECT_EQ (aCase.Fields.size(), aDummy->FieldReaders().size()) << aCase.Name;
        const RegistryTest_Read aRead = RegistryTest_Paste (aDummy, aCase.Record);
        EXPECT_EQ (aCase.Tag, aRead.Tag) << aCase.Name;
        EXPECT_TRUE (aRead.IsAtEnd) << aCase.Name;
    }
    // A substitute text of a negative count reads nothing and reports it.
    const boost::intrusive_ptr<ParaBase_RMDriver> aText = RegistryTest_Dummy ({{"a", 0, 1, 'c', true}}, true);
    ParaBase::TextDataParser                      aParser;
    std::istringstream                            aStream ("-2 4 xy");
    opencascade::handle<ParaBase_Entity>          aNode = aText->NewEmpty();
    aText->Paste (aStream, aParser, *aNode);
    // The tag is still set from "-2 4 xy"; only the text stays in the stream.
    EXPECT_EQ (4, aNode->Tag());
    std::string aRest;
    aStream >> aRest;
    EXPECT_EQ ("xy", aRest);
    // The reader is called directly to see its result, which the paste above does not show.
    std::istringstream aNegative ("xy");
    EXPECT_FALSE (aText->FieldReaders()[0].Read (aNegative, aParser, *aNode, -2, aText->FieldReaders()[0]));
    const boost::intrusive_ptr<ParaBase_RMDriver> aReals = RegistryTest_Dummy ({{"a", 0, 1, 'f', true}}, true);
    std::istringstream                            aNone ("1.5");
    // Reals differ from text here: a count of -2 is no failure for them.
    EXPECT_TRUE (aReals->FieldReaders()[0].Read (aNone, aParser, *aNode, -2, aReals->FieldReaders()[0]));
    // Three logicals of which one fails: all are tried, false.
    const boost::intrusive_ptr<ParaBase_RMDriver> aFlags = RegistryTest_Dummy ({{"a", 0, 3, 'l', true}}, false);
    std::istringstream                            aShort ("TF");
    // Two logicals are there for a field of three. The count passed in is 0, because the field
    // itself fixes the number.
    EXPECT_FALSE (aFlags->FieldReaders()[0].Read (aShort, aParser, *aNode, 0, aFlags->FieldReaders()[0]));

    // The driver of a file's own type.
    ParaBase_CustomDriver aCustom (250, "WIDGET");
    // The code is the same for every version asked, unlike a lookup in a versioned set.
    EXPECT_EQ (250, aCustom.TypeId (5000));
    EXPECT_EQ (250, aCustom.TypeId (31100));
    const opencascade::handle<ParaBase_Entity> anUnknown = aCustom.NewEmpty();
    EXPECT_FALSE (anUnknown->ExistsInBaseSchema());
    RegistryTest_Counter aCounter;
    anUnknown->Accept (aCounter);
    EXPECT_EQ (0, aCounter.Count);
    // Set before cloning to show that the clone keeps the code and the name but not this flag.
    aCustom.SetVariableLength (true);
    const boost::intrusive_ptr<ParaBase_RMDriver> aClone = aCustom.EmptyClone();
    EXPECT_FALSE (aClone->IsVariableLength());
    EXPECT_EQ (250, aClone->TypeId (0));
    EXPECT_STREQ ("WIDGET", aClone->TypeName());
}

// The driver sets of the registry.
TEST (ParaBase_RegistryTest, DriverSets)
{
    ParaBase_SchemaDriverTable&        aTable = ParaBase_SchemaDriverTable::GlobalInstance();
    ParaBase_SchemaDriverTable::SetPtr aBase;
    ASSERT_TRUE (aTable.FindOrCreateDriver (13006, aBase));
    boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
    ASSERT_TRUE (aBase->FindDriver (12, aDriver));
    // The set of 13006 describes its fields, while the set of 12006 below gives a null description
    // for the same type code.
    EXPECT_NE (nullptr, aDriver->SchemaFields());
    ParaBase_SchemaDriverTable::SetPtr anOld;
    ASSERT_TRUE (aTable.FindOrCreateDriver (12006, anOld));
    ASSERT_TRUE (anOld->FindDriver (12, aDriver));
    EXPECT_EQ (nullptr, aDriver->SchemaFields());
    ParaBase_SchemaDriverTable::SetPtr aSecond;
    ASSERT_TRUE (aTable.FindOrCreateDriver (12006, aSecond));
    // Comparing the raw pointers proves that the second request returns the stored set and does
    // not build another.
    EXPECT_EQ (anOld.get(), aSecond.get());

    // Every version up to the newest gets a set; none above it unless given.
    ParaBase_SchemaDriverTable::SetPtr aFirst;
    EXPECT_TRUE (aTable.FindOrCreateDriver (1, aFirst));
    ParaBase_SchemaDriverTable::SetPtr aNewer;
    // One above the newest version, 31100. This has to run before the set is added below, and a
    // refused request leaves the pointer empty.
    EXPECT_FALSE (aTable.FindOrCreateDriver (31101, aNewer));
    EXPECT_FALSE (aNewer);
    const ParaBase_SchemaDriverTable::SetPtr aGiven = std::make_shared<ParaBase_SchemaDriver>();
    aTable.AddDriver (31101, aGiven);
    EXPECT_TRUE (aTable.FindOrCreateDriver (31101, aNewer));
    EXPECT_EQ (aGiven, aNewer);
    // The version is already taken, so this second set is dropped and the first one stays.
    aTable.AddDriver (31101, std::make_shared<ParaBase_SchemaDriver>());
    // Cleared first, or the comparison below would pass on the old value even if the request did
    // nothing.
    aNewer.reset();
    aTable.FindOrCreateDriver (31101, aNewer);
    EXPECT_EQ (aGiven, aNewer);
    EXPECT_NE (nullptr, aTable.LatestSupportedDriver());

    // A set keeps the first driver of a code and ignores empty ones.
    ParaBase_SchemaDriver aSet;
    aSet.AddDriver (5, nullptr);
    EXPECT_EQ (0u, aSet.Size());
    const boost::intrusive_ptr<ParaBase_RMDriver> a (new ParaBase_CustomDriver (5, "A"));
    const boost::intrusive_ptr<ParaBase_RMDriver> b (new ParaBase_CustomDriver (5, "B"));
    aSet.AddDriver (5, a);
    aSet.AddDriver (5, b);
    // The set files a driver under the code passed in, not the driver's own: this one is made with
    // 5 but is found under -1.
    aSet.AddDriver (-1, b);
    boost::intrusive_ptr<ParaBase_RMDriver> aFound;
    EXPECT_TRUE (aSet.FindDriver (5, aFound));
    EXPECT_EQ (a, aFound);
    EXPECT_TRUE (aSet.FindDriver (-1, aFound));
    EXPECT_FALSE (aSet.FindDriver (6, aFound));
    // A failed search leaves the output alone, so it still holds the driver found under -1.
    EXPECT_EQ (b, aFound);
}

// The text form of a set: sorted by type code.
TEST (ParaBase_RegistryTest, Dump)
{
    ParaBase_SchemaDriver anEmpty;
    std::ostringstream    aText;
    anEmpty.Dump (aText);
    // Even an empty set writes the line for the null type.
    EXPECT_EQ ("1 NULLP; Null; 1 0 0\n", aText.str());
    ParaBase_SchemaDriver aSet;
    // Added in descending order, so that the sorted output cannot come from the order of
    // insertion. The second argument asks for field descriptions: CHAR_VALUES gets a line for its
    // field, POINT gets none.
    aSet.AddDriver (84, CHAR_VALUESDriver::Create (13006, true));
    aSet.AddDriver (29, POINTDriver::Create (13006, false));
    std::ostringstream aDump;
    aSet.Dump (aDump);
    EXPECT_EQ ("1 NULLP; Null; 1 0 0\n29 POINT; ;\n84 CHAR_VALUES; ; 1 1 1\nvalues; c; 1 0 1\n", aDump.str());
}

// The registry function: one reader per type of a version, the first name
// in ASCII order winning a code; the largest type codes.
TEST (ParaBase_RegistryTest, SchemaFunctions)
{
    int                      aCount = 0;
    const char* const*       aNames = ParaMSchema::TypeNames (aCount);
    // Copied into strings because comparing the raw pointers would order addresses, not names.
    std::vector<std::string> aSorted (aNames, aNames + aCount);
    EXPECT_TRUE (std::is_sorted (aSorted.begin(), aSorted.end()));
    ParaBase_SchemaDriver aSet;
    ParaMSchema::AddDrivers (aSet, 13006, false);
    boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
    ASSERT_TRUE (aSet.FindDriver (10, aDriver));
    EXPECT_STREQ ("ASSEMBLY", aDriver->TypeName());
    EXPECT_FALSE (aSet.FindDriver (64, aDriver)); // BASIC_PATCH ends at 9003
    // A fresh set, so that type code 64 can only come from version 5000, which lies before the end
    // of BASIC_PATCH.
    ParaBase_SchemaDriver anOld;
    ParaMSchema::AddDrivers (anOld, 5000, false);
    EXPECT_TRUE (anOld.FindDriver (64, aDriver));
    EXPECT_STREQ ("BASIC_PATCH", aDriver->TypeName());
    struct Row
    {
        int Version;
        int Max;
    };
    // Some rows sit on both sides of a step: 3300 still gives 120 and 3301 gives 140, as 30100
    // gives 214 and 30101 gives 215.
    for (const Row& aRow : std::vector<Row> {{100, 120}, {3300, 120}, {3301, 140}, {5015, 140}, {5059, 142}, {7007, 161},
                                             {9001, 173}, {9100, 182}, {11004, 184}, {16004, 185}, {20000, 186},
                                             {25001, 189}, {26105, 194}, {28002, 200}, {28101, 203}, {30000, 205},
                                             {30100, 214}, {30101, 215}, {31100, 215}}) {
        EXPECT_EQ (aRow.Max, ParaMSchema::MaxTypeId (aRow.Version)) << aRow.Version;
    }
    EXPECT_EQ (31100, ParaMSchema::MaxSchemaFromFile());
}

// Sixteen threads asking for one new version all get a set; the table keeps
// one.
TEST (ParaBase_RegistryTest, ConcurrentRequests)
{
    // No other test here asks for this version, so the threads compete to create its set. Being a
    // constant, it can be used in the lambda without a capture.
    const int                                       aVersion = 23456;
    // Sized before the threads start: each writes only its own element and nothing moves, so no
    // lock is needed.
    std::vector<ParaBase_SchemaDriverTable::SetPtr> aSets (16);
    std::atomic<int>                                aReady (0);
    std::vector<std::thread>                        aThreads;
    for (int i = 0; i < 16; ++i) {
        aThreads.emplace_back ([&aSets, &aReady, i] {
            ++aReady;
            // Holds each thread until all 16 have arrived, so that the requests overlap as far as
            // possible. The number must equal the number of threads started, or the wait never
            // ends.
            while (aReady.load() < 16) {
            }
            ParaBase_SchemaDriverTable::GlobalInstance().FindOrCreateDriver (aVersion, aSets[static_cast<size_t> (i)]);
        });
    }
    // The results may be read only after every thread has ended, and the locals captured by
    // reference must live until then.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (const ParaBase_SchemaDriverTable::SetPtr& aSet : aSets) {
        ASSERT_TRUE (aSet);
        boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
        // Finding a known type shows that the set was already filled when the thread received it.
        EXPECT_TRUE (aSet->FindDriver (12, aDriver));
    }
    ParaBase_SchemaDriverTable::SetPtr aStored;
    ParaBase_SchemaDriverTable::GlobalInstance().FindOrCreateDriver (aVersion, aStored);
    // The stored set must be one of the sixteen. The threads need not all hold the same one.
    EXPECT_NE (aSets.end(), std::find (aSets.begin(), aSets.end(), aStored));
}
