// The IFC4 schema against web-ifc, an independent IFC reader: the record
// layout of every entity type, and how it reads a file that the formatter
// writes with a record of every type. Fails when node or web-ifc is missing.

#include <IFCTestSchema.hxx>

#include <IFC4Base_Samples.hxx>
#include <IFCWM_Formatter.hxx>

#include <cctype>

namespace IFC4Schema_OracleTestLocal {

namespace vi = velto::internal;

std::string Upper (std::string theText)
{
    for (char& c : theText) {
        c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    return theText;
}

TEST (IFC4Schema_Oracle, LayoutsEqualWebIfcKeys)
{
    IFCTest::ExpectLayoutsOfWebIfc ("ifc4.schema", "IFC4", 147);
}

// One record of every entity type with every attribute set, built in C++ and
// written through the IFC formatter, is the text the description gives;
// web-ifc opens the file as IFC4, reads each record as its class, with as
// many arguments as the record has attributes (it drops "*") and of the
// kinds the description gives.
TEST (IFC4Schema_Oracle, SamplesReadAlike)
{
    const IFCTest::Description aDescription = IFCTest::ReadDescription ("ifc4.schema");
    const std::string aSamples = IFCTest::ReadText (IFCTest::GeneratedDir() + "/ifc4_samples.txt");
    ASSERT_FALSE (aSamples.empty());

    vi::P21Base_Model aModel;
    vi::IFC4Base_Samples::Fill (aModel);
    EXPECT_EQ (aModel.Size(), 147u);
    velto::IFC_WriterParameters aParameters;
    aParameters.Impl()->myDeterministicWrite = true;
    const std::string aPath = VeltoTest::TempDir() + "/samples4.ifc";
    ASSERT_TRUE (vi::IFCWM_Formatter (aParameters).Format (aModel, velto::Base_UTF16String (aPath.c_str())));
    const std::string aText = IFCTest::ReadText (aPath);
    const size_t aData = aText.find ("DATA;\n");
    const size_t anEnd = aText.find ("ENDSEC;\n", aData);
    ASSERT_NE (anEnd, std::string::npos) << aText;
    EXPECT_EQ (aText.substr (aData + 6, anEnd - aData - 6), aSamples);
    EXPECT_NE (aText.find ("FILE_SCHEMA(('IFC4'));\n"), std::string::npos) << aText;

    const IFCTest::Run aRun = IFCTest::Oracle ("records '" + aPath + "'");
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    const std::vector<std::vector<std::string> > aLines = IFCTest::Words (aRun.Output);
    ASSERT_FALSE (aLines.empty());
    EXPECT_EQ (aLines[0], (std::vector<std::string> { "schema", "IFC4" }));
    std::map<std::string, std::vector<std::string> > aRead;
    for (size_t i = 1; i < aLines.size(); ++i) {
        aRead["#" + aLines[i][0]] = std::vector<std::string> (aLines[i].begin() + 1, aLines[i].end());
    }

    std::map<std::string, std::string> aByKeyword;
    for (const auto& anEntry : aDescription.Entities) {
        aByKeyword[Upper (anEntry.first)] = anEntry.first;
    }
    std::istringstream aStream (aSamples);
    std::string aRecord;
    size_t aCompared = 0;
    while (std::getline (aStream, aRecord)) {
        const std::string aNumber = aRecord.substr (0, aRecord.find ('='));
        const std::string aKeyword = aRecord.substr (aNumber.size() + 1, aRecord.find ('(') - aNumber.size() - 1);
        const std::vector<IFCTest::Attribute> aLayout = aDescription.Record (aByKeyword.at (aKeyword));
        const std::vector<std::string> aWritten = IFCTest::Parameters (aRecord);
        ASSERT_EQ (aWritten.size(), aLayout.size()) << aRecord;
        const auto aFound = aRead.find (aNumber);
        ASSERT_NE (aFound, aRead.end()) << aRecord;
        const std::vector<std::string>& anArguments = aFound->second;
        ASSERT_GE (anArguments.size(), 2u) << aRecord;
        EXPECT_EQ (Upper (anArguments[0]), aKeyword) << aRecord;
        size_t aStars = 0;
        size_t anArgument = 2;
        for (size_t i = 0; i < aLayout.size(); ++i) {
            if (aWritten[i] == "*") {
                ++aStars;
                continue;
            }
            ASSERT_LT (anArgument, anArguments.size()) << aRecord;
            // "$" and "(*)" only where a select has no typed value here (a
            // unit, a curve font): web-ifc drops the "*" of the list too.
            const std::string& aKind = anArguments[anArgument];
            EXPECT_TRUE (aWritten[i] == "$" ? aKind == "null"
                         : aWritten[i] == "(*)" ? aKind == "L"
                         : IFCTest::Fits (aDescription, aLayout[i].Kind, aKind))
                << aRecord << ": " << aLayout[i].Name << " is " << aLayout[i].Kind << ", web-ifc reads " << aKind;
            ++anArgument;
        }
        EXPECT_EQ (std::stoul (anArguments[1]) + aStars, aLayout.size()) << aRecord;
        ++aCompared;
    }
    EXPECT_EQ (aCompared, 147u);
}

} // namespace IFC4Schema_OracleTestLocal
