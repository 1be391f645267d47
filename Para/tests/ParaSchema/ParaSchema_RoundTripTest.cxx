#include <ParaSchemaTest.hxx>

#include <ParaSchema_TypeOps.hxx>

using namespace velto::internal;

namespace {

//! A layout that carries an element count but not the field it counts: the
//! reader reads the count and keeps nothing of it, so a node read there
//! writes the count 0.
bool RoundTripTest_IsCountOnly (const ParaSchema_TypeTable& theTable, int theVersion)
{
    const ParaSchema_TypeTable::Layout* aLayout = ParaSchema_TypeOps::FindLayout (theTable, theVersion);
    if (!aLayout || !aLayout->IsVariableLength) {
        return false;
    }
    for (int i = 0; i < aLayout->NbFields; ++i) {
        if (theTable.Variants[aLayout->Fields[i]].Count == 1) {
            return false;
        }
    }
    return true;
}

//! The record without its leading element count.
std::string RoundTripTest_AfterCount (const std::string& theRecord, bool theIsText)
{
    if (!theIsText) {
        return theRecord.substr (4);
    }
    return theRecord.substr (theRecord.find (' ') + 1);
}

//! Write, read with the version's reader, write again: the two records are
//! the same bytes, and the reader reads the record to its end.
void RoundTripTest_Check (const ParaSchemaTest::TypeInfo& theType, bool theIsText)
{
    ParaSchemaTest::Pool                       aPool;
    const opencascade::handle<ParaBase_Entity> aNode   = ParaSchemaTest::Sample (theType, aPool);
    int                                        aFaults = 0;
    for (int aVersion = 150; aVersion <= 31100 && aFaults < 5; ++aVersion) {
        const boost::intrusive_ptr<ParaBase_RMDriver> aReader = theType.Create (aVersion, false);
        if (!aReader) {
            continue;
        }
        const std::string                          aFirst = ParaSchemaTest::Record (*theType.WMDriver, aNode, aVersion, theIsText);
        const opencascade::handle<ParaBase_Entity> aRead  = ParaSchemaTest::ReadRecord (aReader, aFirst, aVersion, theIsText);
        if (aRead.IsNull()) {
            ADD_FAILURE() << theType.Name << " at " << aVersion << (theIsText ? " (text)" : " (binary)") << ": not read";
            ++aFaults;
            continue;
        }
        const std::string aSecond = ParaSchemaTest::Record (*theType.WMDriver, aRead, aVersion, theIsText);
        const bool        isCountOnly = RoundTripTest_IsCountOnly (*theType.Table, aVersion);
        if (isCountOnly ? RoundTripTest_AfterCount (aFirst, theIsText) != RoundTripTest_AfterCount (aSecond, theIsText)
                        : aFirst != aSecond) {
            ADD_FAILURE() << theType.Name << " at " << aVersion << (theIsText ? " (text)" : " (binary)") << ": "
                          << ParaTest::Hex (aFirst) << " != " << ParaTest::Hex (aSecond);
            ++aFaults;
        }
    }
}

} // namespace

// Reader and writer agree at every version of every node type.
TEST (ParaSchema_RoundTripTest, EveryTypeAtEveryVersionText)
{
    for (const ParaSchemaTest::TypeInfo* aType : ParaSchemaTest::RowTypes()) {
        RoundTripTest_Check (*aType, true);
    }
}

TEST (ParaSchema_RoundTripTest, EveryTypeAtEveryVersionBinary)
{
    for (const ParaSchemaTest::TypeInfo* aType : ParaSchemaTest::RowTypes()) {
        RoundTripTest_Check (*aType, false);
    }
}
