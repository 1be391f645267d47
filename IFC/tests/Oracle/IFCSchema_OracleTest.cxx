// The generated schema against web-ifc, an independent IFC reader: the
// record layout of every entity type, and how it reads a record of every
// type as the generated writer makes it. Fails when node or web-ifc is
// missing.

#include <IFCTestSchema.hxx>

#include <P21RM_ParserHelper.hxx>

#include <cstring>

namespace IFCSchema_OracleTestLocal {

namespace vi = velto::internal;

TEST (IFCSchema_Oracle, LayoutsEqualWebIfcKeys)
{
    IFCTest::ExpectLayoutsOfWebIfc ("ifc2x3.schema", "", 260);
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
    EXPECT_EQ (aModel.Data().Size(), 260u);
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
            EXPECT_TRUE (aWritten[i] == "$" ? anArguments[anArgument] == "null" : IFCTest::Fits (aDescription, aLayout[i].Kind, anArguments[anArgument]))
                << aRecord << ": " << aLayout[i].Name << " is " << aLayout[i].Kind << ", web-ifc reads " << anArguments[anArgument];
            ++anArgument;
        }
        EXPECT_EQ (std::stoul (anArguments[0]) + aStars, aLayout.size()) << aRecord;
        ++aCompared;
    }
    EXPECT_EQ (aCompared, 260u);
}

} // namespace IFCSchema_OracleTestLocal
