// The IFC2x3 keyword table: its rows against the keyword list kept in the
// repository, and every row's empty entity with its starting values written
// and read back.

#include <IFCTest.hxx>

#include <IFCSchema_IfcColourRgb.hxx>
#include <IFCSchema_IfcCompoundPlaneAngleMeasureEntity.hxx>
#include <IFCSchema_IfcLabelEntity.hxx>
#include <IFCSchema_IfcLengthMeasureEntity.hxx>
#include <IFCSchema_IfcLogicalEntity.hxx>
#include <IFCSchema_IfcOwnerHistory.hxx>
#include <IFCSchema_IfcPersonAndOrganization.hxx>
#include <IFCSchema_IfcApplication.hxx>
#include <IFCSchema_IfcSimpleValueEntity.hxx>
#include <IFCSchema_IfcTrimmedCurve.hxx>
#include <IFCSchema_IfcCurve.hxx>
#include <P21RM_ParserContext.hxx>
#include <P21RM_ParserHelper.hxx>

#include <algorithm>
#include <cxxabi.h>
#include <set>

namespace IFCSchema_TableTestLocal {

namespace vi = velto::internal;

// Gives the bare name of the object's real class, not of the base it is passed as: typeid on a
// reference to a polymorphic type looks at the object itself. Everything up to the last "::" is
// cut, so "velto::internal::IFCSchema_IfcWall" becomes "IFCSchema_IfcWall"; a name without "::" is
// returned whole.
std::string DynamicClass (const vi::P21Schema_BaseEntity& theEntity)
{
    int aStatus = 0;
    // The demangled name is a malloc buffer that the caller owns, hence the copy into a string
    // before std::free. On failure the pointer is null: the result is then an empty string, and
    // freeing null does nothing.
    char* aName = abi::__cxa_demangle (typeid (theEntity).name(), nullptr, nullptr, &aStatus);
    std::string aResult = aName ? aName : "";
    std::free (aName);
    const size_t aColon = aResult.rfind ("::");
    return aColon == std::string::npos ? aResult : aResult.substr (aColon + 2);
}

// Works on its own copy, so the caller's string keeps its letter case.
std::string Upper (std::string theText)
{
    std::transform (theText.begin(), theText.end(), theText.begin(), [] (char c) { return static_cast<char> (std::toupper (c)); });
    return theText;
}

// One pass over the static rows gathers keywords, kinds and class names; the driver table built
// for the parser is then checked against the same keyword list.
TEST (IFCSchema_Table, RowsMatchTheKeywordList)
{
    const std::vector<std::string> aKeywords = IFCTest::DataLines ("ifc2x3_keywords.txt");
    std::vector<std::string> aRows;
    std::vector<std::string> aClasses;
    // Indexed by a row's Kind, so the two row kinds must have the values 0 and 1. A third kind
    // needs a larger array here.
    size_t aCounts[2] = { 0, 0 };
    for (const vi::IFCBase_KeywordRow* aRow = vi::IFCBase_KeywordRows::Begin(); aRow != vi::IFCBase_KeywordRows::End(); ++aRow) {
        aRows.push_back (aRow->Keyword);
        ++aCounts[aRow->Kind];
        // NewDriver hands over a driver that this loop must delete; the drivers in the parser's
        // table are separate and are not deleted here.
        std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow->NewDriver());
        // The temporary entity lives to the end of the full expression, long enough for its class
        // name to be taken.
        aClasses.push_back (DynamicClass (*aDriver->NewEmpty()));
    }
    // Multisets leave the order out of the comparison but keep duplicates: a keyword standing
    // twice in the rows and once in the list fails here, where plain sets would compare equal.
    EXPECT_EQ (std::multiset<std::string> (aRows.begin(), aRows.end()),
               std::multiset<std::string> (aKeywords.begin(), aKeywords.end()));
    // The two counts, 260 and 40, add up to the 300 drivers expected in the table below. A new row
    // changes its own count and both checks of the table size.
    EXPECT_EQ (aCounts[vi::IFCBase_RowKind_Entity], 260u);
    EXPECT_EQ (aCounts[vi::IFCBase_RowKind_Value], 40u);
    // Rows stand in the ASCII order of their class names: IfcBSplineCurve
    // before IfcBeam, IfcBooleanClippingResult before IfcBooleanEntity.
    EXPECT_TRUE (std::is_sorted (aClasses.begin(), aClasses.end()));

    IFCTest::Model aModel;
    // A reference, not a copy, so the checks after the second filling see the parser's live table.
    const vi::P21RM_DriverTable& aTable = vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers();
    EXPECT_EQ (aTable.size(), 300u);
    for (const std::string& aKeyword : aKeywords) {
        EXPECT_NE (aTable.find (IFCTest::Text (aKeyword.c_str())), aTable.end()) << aKeyword;
    }
    // Keys are exact: another letter case, a type the library does not
    // generate or one of IFC4 finds nothing.
    for (const char* aMiss : { "IfcWall", "ifcwall", "IFCWALL ", "IFCTRIANGULATEDFACESET", "IFCTELECOMADDRESS",
                               "IFCSTAIRFLIGHTTYPE", "IFCMATERIALLAYERSETUSAGE", "IFCAXIS2PLACEMENT", "" }) {
        EXPECT_EQ (aTable.find (IFCTest::Text (aMiss)), aTable.end()) << "'" << aMiss << "'";
    }
    // One keyword begins the other, IFCWALL and IFCWALLSTANDARDCASE, and each must still lead to
    // its own class.
    EXPECT_EQ (DynamicClass (*aTable.find (IFCTest::Text ("IFCWALL"))->second->NewEmpty()), "IFCSchema_IfcWall");
    EXPECT_EQ (DynamicClass (*aTable.find (IFCTest::Text ("IFCWALLSTANDARDCASE"))->second->NewEmpty()), "IFCSchema_IfcWallStandardCase");
    // A value type's class carries the suffix "Entity", which its keyword lacks.
    EXPECT_EQ (DynamicClass (*aTable.find (IFCTest::Text ("IFCLABEL"))->second->NewEmpty()), "IFCSchema_IfcLabelEntity");

    // Filling again keeps the table and its drivers.
    const vi::P21RM_BaseDriver* aWall = aTable.find (IFCTest::Text ("IFCWALL"))->second;
    vi::P21RM_Parser<vi::IFCBase_Model>::FillDrivers();
    vi::P21RM_Parser<vi::IFCBase_Model>::InitStatic();
    EXPECT_EQ (aTable.size(), 300u);
    // The same address, not just an equal class: a refill that replaced the drivers would leave
    // pointers taken earlier, such as aWall, referring to the old ones.
    EXPECT_EQ (aTable.find (IFCTest::Text ("IFCWALL"))->second, aWall);
    EXPECT_TRUE (vi::P21RM_Parser<vi::IFCBase_Model>::GetCombinedBases().empty());
}

// The rows whose keyword hides the letter case of the class name.
TEST (IFCSchema_Table, MixedCaseRows)
{
    // The class names are spelled out because no rule recovers them from the keyword:
    // IFCCSGPRIMITIVE3D has "Csg" in its class name, while IFCSIUNIT has "SI".
    const std::pair<const char*, const char*> THE_ROWS[] = {
        { "IFC2DCOMPOSITECURVE", "IFCSchema_Ifc2DCompositeCurve" },
        { "IFCASYMMETRICISHAPEPROFILEDEF", "IFCSchema_IfcAsymmetricIShapeProfileDef" },
        { "IFCAXIS1PLACEMENT", "IFCSchema_IfcAxis1Placement" },
        { "IFCAXIS2PLACEMENT2D", "IFCSchema_IfcAxis2Placement2D" },
        { "IFCAXIS2PLACEMENT3D", "IFCSchema_IfcAxis2Placement3D" },
        { "IFCBSPLINECURVE", "IFCSchema_IfcBSplineCurve" },
        { "IFCCARTESIANTRANSFORMATIONOPERATOR2D", "IFCSchema_IfcCartesianTransformationOperator2D" },
        { "IFCCARTESIANTRANSFORMATIONOPERATOR3D", "IFCSchema_IfcCartesianTransformationOperator3D" },
        { "IFCCOLOURRGB", "IFCSchema_IfcColourRgb" },
        { "IFCCSGPRIMITIVE3D", "IFCSchema_IfcCsgPrimitive3D" },
        { "IFCISHAPEPROFILEDEF", "IFCSchema_IfcIShapeProfileDef" },
        { "IFCLSHAPEPROFILEDEF", "IFCSchema_IfcLShapeProfileDef" },
        { "IFCSIUNIT", "IFCSchema_IfcSIUnit" },
        { "IFCTSHAPEPROFILEDEF", "IFCSchema_IfcTShapeProfileDef" },
        { "IFCUSHAPEPROFILEDEF", "IFCSchema_IfcUShapeProfileDef" },
    };
    IFCTest::Model aModel;
    const vi::P21RM_DriverTable& aTable = vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers();
    for (const auto& aRow : THE_ROWS) {
        const auto aFound = aTable.find (IFCTest::Text (aRow.first));
        // Must be an ASSERT, since the next line dereferences the iterator. The streamed keyword
        // tells which row was missing.
        ASSERT_NE (aFound, aTable.end()) << aRow.first;
        EXPECT_EQ (DynamicClass (*aFound->second->NewEmpty()), aRow.second);
    }
}

// Each row's factory makes an instance of exactly the row's class, with the
// starting values: written, every parameter is a default; read back under
// the row's keyword and written again it gives the same text.
TEST (IFCSchema_Table, EveryEmptyInstanceRoundTrips)
{
    const std::set<std::string> THE_DEFAULTS { "0.0", "0", ".F.", "''", "*", "$", "()" };
    IFCTest::Model aModel;
    // Built from the addresses of the driver table and of aModel's data, so aModel is declared
    // first and outlives it. Only the value rows below use this context; entity rows are read
    // through a model of their own.
    const vi::P21RM_ParserContext aContext (&vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers(), &aModel.Data());
    for (const vi::IFCBase_KeywordRow* aRow = vi::IFCBase_KeywordRows::Begin(); aRow != vi::IFCBase_KeywordRows::End(); ++aRow) {
        const std::string aKeyword = aRow->Keyword;
        std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow->NewDriver());
        const vi::P21Schema_EntityPtr anEntity = aDriver->NewEmpty();
        ASSERT_TRUE (anEntity) << aKeyword;
        // The returned pointer is the sole owner; a higher count would mean that something else
        // kept a reference and the entity would outlive this loop step.
        EXPECT_EQ (anEntity->RefCount(), 1) << aKeyword;
        const std::string aClass = DynamicClass (*anEntity);
        // sizeof counts the terminating zero as well, hence the minus one: 11 - 1 = 10 characters
        // are dropped, and "IFCSchema_IfcWall" leaves "IfcWall".
        const std::string aName = aClass.substr (sizeof ("IFCSchema_") - 1);
        const std::string aText = aModel.Write (*anEntity);
        // The opening parenthesis is part of the comparison, so for IFCWALL a text that begins
        // with "IFCWALLSTANDARDCASE(" does not pass.
        ASSERT_EQ (aText.compare (0, aKeyword.size() + 1, aKeyword + "("), 0) << aText;
        if (aRow->Kind == vi::IFCBase_RowKind_Entity) {
            EXPECT_EQ (Upper (aName), aKeyword);
            for (const std::string& aParameter : IFCTest::Parameters (aText)) {
                // An enumeration at its first literal, every other kind at
                // its zero, empty or unset value.
                EXPECT_TRUE (THE_DEFAULTS.count (aParameter) != 0 || (aParameter.front() == '.' && aParameter.back() == '.'))
                    << aText;
            }
            // A fresh model for each row, so that every record can be number 1.
            IFCTest::Model aBack;
            ASSERT_TRUE (aBack.Read ("#1=" + aText + ";")) << aText;
            ASSERT_TRUE (aBack.Entity (1)) << aText;
            // Checked apart from the text, because the written text shows the keyword but not the
            // C++ class behind it.
            EXPECT_EQ (DynamicClass (*aBack.Entity (1)), aClass);
            EXPECT_EQ (aBack.Write (1), aText);
        } else {
            // For the row IFCLABEL the class name gives "IFCLABELENTITY", the keyword with the
            // suffix added.
            EXPECT_EQ (Upper (aName), aKeyword + "ENTITY");
            const std::vector<std::string> aValue = IFCTest::Parameters (aText);
            // A value type writes exactly one parameter. The ASSERT also guards the call of
            // front() on the next line.
            ASSERT_EQ (aValue.size(), 1u) << aText;
            EXPECT_TRUE (THE_DEFAULTS.count (aValue.front()) != 0) << aText;
            // Read where it stands in a file: inside a select.
            boost::string_view aView (aText);
            vi::P21Schema_EntityPtr aBack;
            // The class is found from the keyword in the text through the context's drivers, and
            // the result comes back in aBack. aView only points into aText, which therefore has to
            // stay unchanged during the parse.
            vi::P21RM_ParserHelper::ParseValueEntity (aView, aBack, aContext);
            ASSERT_TRUE (aBack) << aText;
            EXPECT_EQ (DynamicClass (*aBack), aClass);
            EXPECT_EQ (aModel.Write (*aBack), aText);
        }
    }
}

// The starting values of a few classes, member by member.
TEST (IFCSchema_Table, StartingValues)
{
    const auto aHistory = vi::make_intrusive<vi::IFCSchema_IfcOwnerHistory>();
    EXPECT_FALSE (aHistory->OwningUser);
    EXPECT_FALSE (aHistory->OwningApplication);
    EXPECT_FALSE (aHistory->State);
    EXPECT_FALSE (aHistory->LastModifiedDate);
    EXPECT_FALSE (aHistory->LastModifyingUser);
    EXPECT_FALSE (aHistory->LastModifyingApplication);
    // The enumeration has no unset state, so a new history reads as NOCHANGE rather than as empty.
    EXPECT_EQ (aHistory->ChangeAction, vi::IFCSchema_IfcChangeActionEnum_NOCHANGE);
    EXPECT_EQ (aHistory->CreationDate, 0);

    const auto aCurve = vi::make_intrusive<vi::IFCSchema_IfcTrimmedCurve>();
    EXPECT_FALSE (aCurve->BasisCurve);
    EXPECT_TRUE (aCurve->Trim1.empty() && aCurve->Trim2.empty());
    EXPECT_FALSE (aCurve->SenseAgreement);
    EXPECT_EQ (aCurve->MasterRepresentation, vi::IFCSchema_IfcTrimmingPreference_CARTESIAN);

    const auto aColour = vi::make_intrusive<vi::IFCSchema_IfcColourRgb>();
    EXPECT_FALSE (aColour->Name);
    EXPECT_EQ (aColour->Red, 0.0);
    EXPECT_EQ (aColour->Green, 0.0);
    EXPECT_EQ (aColour->Blue, 0.0);

    EXPECT_EQ (vi::make_intrusive<vi::IFCSchema_IfcLengthMeasureEntity>()->myValue, 0.0);
    EXPECT_TRUE (vi::make_intrusive<vi::IFCSchema_IfcLabelEntity>()->myValue.empty());
    // A logical starts as false, not as unknown, in line with the ".F." among the defaults of the
    // round trip test.
    EXPECT_EQ (vi::make_intrusive<vi::IFCSchema_IfcLogicalEntity>()->myValue, vi::IFCSchema_IfcLogical_F);
    EXPECT_TRUE (vi::make_intrusive<vi::IFCSchema_IfcCompoundPlaneAngleMeasureEntity>()->myValue.empty());
    // The value is itself a select, so its starting state is null rather than a zero or an empty
    // text.
    EXPECT_TRUE (vi::make_intrusive<vi::IFCSchema_IfcSimpleValueEntity>()->myValue.IsNull());

    // Two entities of one driver are two objects; the last reference frees
    // an entity and releases what it references, and no more.
    IFCTest::Model aModel;
    const vi::P21RM_BaseDriver* aDriver = vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers().find (IFCTest::Text ("IFCCURVE"))->second;
    const vi::P21Schema_EntityPtr aFirst = aDriver->NewEmpty();
    const vi::P21Schema_EntityPtr aSecond = aDriver->NewEmpty();
    // Compares the addresses held by the two pointers; the entities' contents, equal at this
    // point, play no part.
    EXPECT_NE (aFirst, aSecond);
    EXPECT_EQ (DynamicClass (*aFirst), "IFCSchema_IfcCurve");
    {
        const auto aUser = vi::make_intrusive<vi::IFCSchema_IfcPersonAndOrganization>();
        const auto anApplication = vi::make_intrusive<vi::IFCSchema_IfcApplication>();
        auto anOther = vi::make_intrusive<vi::IFCSchema_IfcOwnerHistory>();
        anOther->OwningUser = aUser;
        anOther->LastModifyingApplication = anApplication;
        // One reference is the local pointer, the other the attribute of anOther.
        EXPECT_EQ (aUser->RefCount(), 2);
        EXPECT_EQ (anApplication->RefCount(), 2);
        // Drops the only reference to the history. Its destruction gives back one reference on
        // each attribute, taking both counts from 2 to 1; the local pointers still keep the two
        // entities alive.
        anOther.reset();
        EXPECT_EQ (aUser->RefCount(), 1);
        EXPECT_EQ (anApplication->RefCount(), 1);
    }
}

} // namespace IFCSchema_TableTestLocal
