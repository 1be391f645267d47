// The generated schema against web-ifc, an independent IFC reader: the
// record layout of every entity type, and how it reads a record of every
// type as the generated writer makes it. Fails when node or web-ifc is
// missing.

#include <IFCTestSchema.hxx>

#include <P21RM_ParserHelper.hxx>

#include <cstring>

namespace IFCSchema_OracleTestLocal {

namespace vi = velto::internal;

//! Whether web-ifc's kind of an argument fits the description's kind of the
//! attribute that the sample record sets: text 1, typed value 2, enumeration
//! (also Boolean and logical) 3, real 4, reference 5, integer 10, lists "L"
//! with their elements.
bool Fits (const IFCTest::Description& theDescription, std::string theKind, const std::string& theCode)
{
    if (theKind.compare (0, 9, "optional ") == 0) {
        theKind.erase (0, 9);
    }
    for (const char* aList : { "list of ", "set of " }) {
        if (theKind.compare (0, std::strlen (aList), aList) == 0) {
            // The samples hold one element per list.
            return theCode.size() > 1 && theCode[0] == 'L' && Fits (theDescription, theKind.substr (std::strlen (aList)), theCode.substr (1));
        }
    }
    static const std::map<std::string, std::string> THE_CODES {
        { "string", "1" }, { "real", "4" }, { "integer", "10" }, { "boolean", "3" }, { "logical", "3" },
    };
    const auto aPrimitive = THE_CODES.find (theKind);
    if (aPrimitive != THE_CODES.end()) {
        return theCode == aPrimitive->second;
    }
    const std::string& aType = theDescription.Kinds.at (theKind);
    if (aType == "entity") {
        return theCode == "5";
    }
    if (aType == "enum") {
        return theCode == "3";
    }
    return aType == "select" && (theCode == "5" || theCode == "2");
}

TEST (IFCSchema_Oracle, LayoutsEqualWebIfcKeys)
{
    const IFCTest::Description aDescription = IFCTest::ReadDescription();
    ASSERT_EQ (aDescription.Entities.size(), 258u);
    std::string aNames;
    for (const auto& anEntity : aDescription.Entities) {
        aNames += " " + anEntity.first;
    }
    const IFCTest::Run aRun = IFCTest::Oracle ("keys" + aNames);
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    size_t aCompared = 0;
    for (const std::vector<std::string>& aLine : IFCTest::Words (aRun.Output)) {
        std::vector<std::string> aLayout;
        for (const IFCTest::Attribute& anAttribute : aDescription.Record (aLine[0])) {
            aLayout.push_back (anAttribute.Name);
        }
        EXPECT_EQ (aLayout, std::vector<std::string> (aLine.begin() + 1, aLine.end())) << aLine[0];
        ++aCompared;
    }
    EXPECT_EQ (aCompared, 258u);
}

// The sample file holds one record of every entity type with every
// attribute set. The generated reader and writer give it back unchanged;
// web-ifc reads as many arguments as the record has attributes (it drops
// "*") and of the kinds the description gives.
TEST (IFCSchema_Oracle, SamplesReadAlike)
{
    const IFCTest::Description aDescription = IFCTest::ReadDescription();
    const std::string aSamples = IFCTest::ReadText (IFCTest::GeneratedDir() + "/ifc2x3_samples.txt");
    ASSERT_FALSE (aSamples.empty());
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read (aSamples));
    EXPECT_EQ (aModel.Data().Size(), 258u);
    EXPECT_EQ (aModel.WriteAll(), aSamples);

    const std::string aPath = VeltoTest::TempDir() + "/samples.ifc";
    std::ofstream (aPath, std::ios::binary) << IFCTest::FileText (aSamples);
    const IFCTest::Run aRun = IFCTest::Oracle ("lines '" + aPath + "'");
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    std::map<std::string, std::vector<std::string> > aRead;
    for (const std::vector<std::string>& aLine : IFCTest::Words (aRun.Output)) {
        aRead["#" + aLine[0]] = std::vector<std::string> (aLine.begin() + 1, aLine.end());
    }

    std::map<std::string, std::string> aByKeyword;
    for (const auto& anEntry : aDescription.Entities) {
        std::string aKeyword = anEntry.first;
        for (char& c : aKeyword) {
            c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
        }
        aByKeyword[aKeyword] = anEntry.first;
    }
    std::istringstream aStream (aSamples);
    std::string aRecord;
    size_t aCompared = 0;
    while (std::getline (aStream, aRecord)) {
        const std::string aNumber = aRecord.substr (0, aRecord.find ('='));
        const vi::P21Schema_EntityPtr anEntity = aModel.Entity (std::stoull (aNumber.substr (1)));
        ASSERT_TRUE (anEntity) << aRecord;
        ASSERT_TRUE (IFCTest::RowOf (*anEntity)) << aRecord;
        const std::vector<IFCTest::Attribute> aLayout = aDescription.Record (aByKeyword.at (IFCTest::RowOf (*anEntity)->Keyword));
        const std::vector<std::string> aWritten = IFCTest::Parameters (aRecord);
        ASSERT_EQ (aWritten.size(), aLayout.size()) << aRecord;
        const auto aFound = aRead.find (aNumber);
        ASSERT_NE (aFound, aRead.end()) << aRecord;
        const std::vector<std::string>& anArguments = aFound->second;
        size_t aStars = 0;
        size_t anArgument = 1;
        for (size_t i = 0; i < aLayout.size(); ++i) {
            if (aWritten[i] == "*") {
                ++aStars;
                continue;
            }
            ASSERT_LT (anArgument, anArguments.size()) << aRecord;
            // "$" only where the schema offers no value of the kind (the select
            // of a specular highlight has no typed value here).
            EXPECT_TRUE (aWritten[i] == "$" ? anArguments[anArgument] == "null" : Fits (aDescription, aLayout[i].Kind, anArguments[anArgument]))
                << aRecord << ": " << aLayout[i].Name << " is " << aLayout[i].Kind << ", web-ifc reads " << anArguments[anArgument];
            ++anArgument;
        }
        EXPECT_EQ (std::stoul (anArguments[0]) + aStars, aLayout.size()) << aRecord;
        ++aCompared;
    }
    EXPECT_EQ (aCompared, 258u);
}

} // namespace IFCSchema_OracleTestLocal
