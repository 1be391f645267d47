#ifndef _P21RM_DriverRows_HeaderFile
#define _P21RM_DriverRows_HeaderFile

#include <P21RM_ParserContext.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Fills a schema's keyword table from its generated rows: constant records
//! of a keyword and the maker of its driver (Row::Keyword, Row::NewDriver).
class P21RM_DriverRows
{
public:
    //! Adds the driver of every row whose keyword the table lacks; the rows
    //! of an earlier, interrupted fill stay as they are, so filling twice
    //! leaves the table as once.
    template <typename Row>
    static void Fill (P21RM_DriverTable& theTable, const Row* theBegin, const Row* theEnd)
    {
        for (const Row* aRow = theBegin; aRow != theEnd; ++aRow) {
            Base_String::StringType aKey (aRow->Keyword);
            if (theTable.find (aKey) != theTable.end()) {
                continue;
            }
            std::unique_ptr<P21RM_BaseDriver> aDriver (aRow->NewDriver());
            theTable.insert (aKey, aDriver.release());
        }
    }
};

} // namespace internal
} // namespace velto

#endif
