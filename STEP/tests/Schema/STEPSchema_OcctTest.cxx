// One record of every entity type, every attribute set and every reference
// pointing to a record of the attribute's class: read and written back by the
// schema classes, then read by OCCT's STEP reader, which checks the count and
// the kind of every parameter of the types it knows on its own.

#include <STEPTest.hxx>

#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <StepData_UndefinedEntity.hxx>
#include <XSControl_WorkSession.hxx>

#include <fstream>
#include <map>

namespace STEPSchema_OcctTestLocal {

struct Retarget
{
    const char* Record; //!< the record whose reference changes
    const char* From;   //!< the keyword of the record it points to
    const char* To;     //!< the keyword of the record it points to instead
};

//! "#n" of the first record of theKeyword.
std::string NumberOf (const std::string& theRecords, const std::string& theKeyword)
{
    const size_t anEq = theRecords.find ("=" + theKeyword + "(");
    const size_t aHash = theRecords.rfind ('#', anEq);
    return theRecords.substr (aHash, anEq - aHash);
}


TEST (STEPSchema_Occt, EveryEntityTypeReadsInOcct)
{
    const std::string aSamples = STEPTest::GeneratedText ("step_samples.txt");
    ASSERT_FALSE (aSamples.empty());

    // Our side: every record reads and is written back as it stood.
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read (aSamples));
    EXPECT_EQ (aModel.Data().Size(), 315u);
    std::string aWritten = aModel.WriteAll();
    EXPECT_EQ (aWritten, aSamples);

    // Where OCCT takes fewer alternatives than the schema allows, point to
    // one it takes: still a record of a class the attribute admits.
    const Retarget THE_RETARGETS[] = {
        { "GLOBAL_UNIT_ASSIGNED_CONTEXT", "DERIVED_UNIT", "NAMED_UNIT" },
        { "INVISIBILITY", "DRAUGHTING_CALLOUT", "STYLED_ITEM" },
        { "TESSELLATED_GEOMETRIC_SET", "TESSELLATED_ITEM", "COORDINATES_LIST" },
    };
    for (const Retarget& aRetarget : THE_RETARGETS) {
        const size_t aRecord = aWritten.find ("=" + std::string (aRetarget.Record) + "(");
        ASSERT_NE (aRecord, std::string::npos) << aRetarget.Record;
        const std::string aFrom = NumberOf (aWritten, aRetarget.From) + ")";
        const size_t aPos = aWritten.find (aFrom, aRecord);
        ASSERT_LT (aPos, aWritten.find ('\n', aRecord)) << aRetarget.Record;
        aWritten.replace (aPos, aFrom.size(), NumberOf (aWritten, aRetarget.To) + ")");
    }

    const std::string aPath = VeltoTest::TempDir() + "/samples.stp";
    {
        std::ofstream aFile (aPath);
        aFile << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('samples'),'2;1');\n"
                 "FILE_NAME('samples.stp','2024-01-01T00:00:00',('a'),('a'),'a','a','a');\n"
                 "FILE_SCHEMA(('AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 1 1 4 }'));\n"
                 "ENDSEC;\nDATA;\n" << aWritten << "ENDSEC;\nEND-ISO-10303-21;\n";
    }

    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
    const Handle(Interface_InterfaceModel) anOcctModel = aReader.WS()->Model();
    ASSERT_EQ (anOcctModel->NbEntities(), 315);

    // Records in file order are OCCT's entities in rank order.
    std::vector<std::string> aKeywords;
    for (size_t aPos = 0; aPos < aWritten.size();) {
        const size_t anEq = aWritten.find ('=', aPos);
        const size_t anOpen = aWritten.find ('(', anEq);
        aKeywords.push_back (aWritten.substr (anEq + 1, anOpen - anEq - 1));
        aPos = aWritten.find ('\n', aPos) + 1;
    }
    ASSERT_EQ (aKeywords.size(), 315u);

    std::vector<std::string> anUnknown;
    for (Standard_Integer i = 1; i <= anOcctModel->NbEntities(); ++i) {
        if (anOcctModel->Value (i)->IsKind (STANDARD_TYPE (StepData_UndefinedEntity))) {
            anUnknown.push_back (aKeywords[i - 1]);
        }
    }
    std::map<std::string, std::string> aFails;
    const Interface_CheckIterator aChecks = aReader.WS()->ModelCheckList();
    for (aChecks.Start(); aChecks.More(); aChecks.Next()) {
        const Standard_Integer aRank = aChecks.Number();
        if (aRank < 1 || aRank > 315 || anOcctModel->Value (aRank)->IsKind (STANDARD_TYPE (StepData_UndefinedEntity))) {
            continue;
        }
        const Handle(Interface_Check)& aCheck = aChecks.Value();
        for (Standard_Integer f = 1; f <= aCheck->NbFails(); ++f) {
            aFails[aKeywords[aRank - 1]] += std::string (aCheck->CFail (f)) + "; ";
        }
    }
    // Where the two schemas differ: OCCT's AREA_UNIT is a named unit (ours a
    // derived unit, as in AP242), and OCCT reads COMPOUND_REPRESENTATION_ITEM's
    // item_element as a bare list of items where the select holds a typed
    // LIST_REPRESENTATION_ITEM or SET_REPRESENTATION_ITEM value.
    for (const char* aKnown : { "AREA_UNIT", "COMPOUND_REPRESENTATION_ITEM" }) {
        EXPECT_EQ (aFails.erase (aKnown), 1u) << aKnown;
    }
    for (const auto& aFail : aFails) {
        ADD_FAILURE() << aFail.first << ": " << aFail.second;
    }
    std::string aList;
    for (const std::string& aKeyword : anUnknown) {
        aList += " " + aKeyword;
    }
    std::cout << anUnknown.size() << " types OCCT does not know:" << aList << std::endl;
}

} // namespace STEPSchema_OcctTestLocal
