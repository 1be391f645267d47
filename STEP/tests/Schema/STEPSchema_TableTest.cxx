// The keyword table the generator makes: its rows against the keyword list
// kept in the repository, and every row's empty entity through the writer
// and back.

#include <STEPTest.hxx>

#include <P21RM_ParserContext.hxx>
#include <P21RM_ParserHelper.hxx>
#include <STEPBase_KeywordRows.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <cxxabi.h>

#include <map>
#include <typeinfo>

namespace STEPSchema_TableTestLocal {

// Gives the class name of the object itself, not of the reference's type, without its namespaces:
// velto::internal::STEPSchema_Curve becomes STEPSchema_Curve. The tests compare this with the name
// that STEPTest::ClassOf makes from a keyword.
std::string DynamicClass (const velto::internal::P21Schema_BaseEntity& theEntity)
{
    int aStatus = 0;
    char* aName = abi::__cxa_demangle (typeid (theEntity).name(), nullptr, nullptr, &aStatus);
    // The demangler returns null on failure, and a std::string must not be built from null. An
    // empty name then fails the comparison in the caller.
    std::string aResult = aName ? aName : "";
    // The buffer comes from malloc, so it is released with free, not delete; free accepts null
    // too.
    std::free (aName);
    const size_t aColon = aResult.rfind ("::");
    return aColon == std::string::npos ? aResult : aResult.substr (aColon + 2);
}


// Checks the rows twice: directly against the list, then through the driver table the parser looks
// keywords up in. The three kinds add up to the whole: 315 + 23 + 13 = 351.
TEST (STEPSchema_Table, RowsMatchTheKeywordList)
{
    namespace vi = velto::internal;
    const std::vector<std::string> aKeywords = STEPTest::DataLines ("step_keywords.txt");
    ASSERT_EQ (aKeywords.size(), 351u);

    std::vector<std::string> aRows;
    std::map<vi::STEPBase_RowKind, int> aKinds;
    for (const vi::STEPBase_KeywordRow* aRow = vi::STEPBase_KeywordRows::Begin(); aRow != vi::STEPBase_KeywordRows::End(); ++aRow) {
        aRows.push_back (aRow->Keyword);
        // A kind seen for the first time starts at 0, so the counts need no set-up, and a kind
        // without rows would read as 0 below.
        ++aKinds[aRow->Kind];
    }
    EXPECT_EQ (aRows, aKeywords); // same keywords, same (class name) order
    EXPECT_EQ (aKinds[vi::STEPBase_RowKind_Entity], 315);
    EXPECT_EQ (aKinds[vi::STEPBase_RowKind_Value], 23);
    EXPECT_EQ (aKinds[vi::STEPBase_RowKind_Combined], 13);

    STEPTest::Model aModel;
    const vi::P21RM_DriverTable& aTable = vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers();
    EXPECT_EQ (aTable.size(), 351u);
    for (const std::string& aKeyword : aKeywords) {
        EXPECT_NE (aTable.find (STEPTest::Text (aKeyword.c_str())), aTable.end()) << aKeyword;
    }
    // Lookup is exact: lower case, a trailing blank and the empty text all miss, so a keyword must
    // be cut out cleanly before it is looked up.
    for (const char* aMiss : { "cartesian_point", "CARTESIAN_POINT ", "" }) {
        EXPECT_EQ (aTable.find (STEPTest::Text (aMiss)), aTable.end()) << "'" << aMiss << "'";
    }
}

// Each row's factory makes an instance of the row's class; written, read
// back under the row's keyword and written again it gives the same text.
TEST (STEPSchema_Table, EveryEmptyInstanceRoundTrips)
{
    namespace vi = velto::internal;
    STEPTest::Model aModel;
    // The context is given the address of the model's data, so the model is declared first and
    // outlives it.
    const vi::P21RM_ParserContext aContext (&vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(), &aModel.Data());
    for (const vi::STEPBase_KeywordRow* aRow = vi::STEPBase_KeywordRows::Begin(); aRow != vi::STEPBase_KeywordRows::End(); ++aRow) {
        const std::string aKeyword = aRow->Keyword;
        std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow->NewDriver());
        const vi::P21Schema_EntityPtr anEntity = aDriver->NewEmpty();
        ASSERT_TRUE (anEntity) << aKeyword;
        const std::string aClass = DynamicClass (*anEntity);
        switch (aRow->Kind) {
            case vi::STEPBase_RowKind_Entity: {
                // An entity row's class follows from its keyword alone; a value row's class has
                // "Entity" added, as in STEPSchema_LengthMeasureEntity for LENGTH_MEASURE.
                EXPECT_EQ (aClass, STEPTest::ClassOf (aKeyword));
                const std::string aText = aModel.Write (*anEntity);
                // The "(" belongs to the comparison: without it, text starting with
                // DATUM_REFERENCE would pass for the keyword DATUM.
                EXPECT_EQ (aText.compare (0, aKeyword.size() + 1, aKeyword + "("), 0) << aText;
                STEPTest::Model aBack;
                ASSERT_TRUE (aBack.Read ("#1=" + aText + ";")) << aText;
                ASSERT_TRUE (aBack.Entity (1)) << aText;
                EXPECT_EQ (DynamicClass (*aBack.Entity (1)), aClass);
                // Equal text alone would not show that the right class was read, hence the class
                // check before it.
                EXPECT_EQ (aBack.Write (1), aText);
                break;
            }
            case vi::STEPBase_RowKind_Value: {
                EXPECT_EQ (aClass, STEPTest::ClassOf (aKeyword) + "Entity");
                const std::string aText = aModel.Write (*anEntity);
                EXPECT_EQ (aText.compare (0, aKeyword.size() + 1, aKeyword + "("), 0) << aText;
                EXPECT_EQ (aModel.Write (*anEntity, false), "");
                // Read where it stands in a file: inside a select.
                boost::string_view aView (aText);
                // The view does not own its characters, so aText has to stay alive and unchanged
                // while it is parsed.
                vi::P21Schema_EntityPtr aBack;
                vi::P21RM_ParserHelper::ParseValueEntity (aView, aBack, aContext);
                ASSERT_TRUE (aBack) << aText;
                EXPECT_EQ (DynamicClass (*aBack), aClass);
                EXPECT_EQ (aModel.Write (*aBack), aText);
                break;
            }
            case vi::STEPBase_RowKind_Combined: {
                EXPECT_EQ (aClass, STEPTest::ClassOf (aKeyword));
                const std::string aText = aModel.Write (*anEntity);
                // A combined instance is written as a bracketed group of parts, like
                // (LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.)), so there is no leading
                // keyword to compare. Reading it back must find the class from the parts together.
                EXPECT_EQ (aText.front(), '(') << aText;
                EXPECT_EQ (aModel.Write (*anEntity, false), "");
                STEPTest::Model aBack;
                ASSERT_TRUE (aBack.Read ("#1=" + aText + ";")) << aText;
                ASSERT_TRUE (aBack.Entity (1)) << aText;
                EXPECT_EQ (DynamicClass (*aBack.Entity (1)), aClass) << aText;
                EXPECT_EQ (aBack.Write (1), aText);
                break;
            }
        }
    }
}

} // namespace STEPSchema_TableTestLocal
