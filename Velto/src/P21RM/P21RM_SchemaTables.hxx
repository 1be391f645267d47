#ifndef _P21RM_SchemaTables_HeaderFile
#define _P21RM_SchemaTables_HeaderFile

#include <P21RM_Parser.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The keyword table and the combined-base list of the schema whose model
//! is ModelType, for the schema binding's definitions of the static members
//! of P21RM_Parser<ModelType>; only that binding's library uses them.
//!
//! Both live in function-local statics, so they exist whenever they are
//! first asked for, even from another library's static initialiser.
template <typename ModelType>
class P21RM_SchemaTables
{
public:
    static P21RM_DriverTable& Drivers()
    {
        static P21RM_DriverTable THE_TABLE;
        return THE_TABLE;
    }

    static P21RM_BaseParser::KeywordList& CombinedBases()
    {
        static P21RM_BaseParser::KeywordList THE_LIST;
        return THE_LIST;
    }

    //! Adds the driver of every generated row (Row::Keyword, Row::NewDriver,
    //! with the row's attribute names, Row::Attributes) whose keyword the
    //! table lacks; the rows of an earlier, interrupted
    //! fill stay as they are, so filling twice leaves the table as once.
    template <typename Row>
    static void FillDrivers (const Row* theBegin, const Row* theEnd)
    {
        P21RM_DriverTable& aTable = Drivers();
        for (const Row* aRow = theBegin; aRow != theEnd; ++aRow) {
            Base_String::StringType aKey (aRow->Keyword);
            if (aTable.find (aKey) != aTable.end()) {
                continue;
            }
            std::unique_ptr<P21RM_BaseDriver> aDriver (aRow->NewDriver());
            aDriver->SetAttributeNames (aRow->Attributes);
            aTable.insert (aKey, aDriver.release());
        }
    }
};

} // namespace internal
} // namespace velto

#endif
