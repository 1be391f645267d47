#ifndef _ModelData_BinParserPropertyProvider_HeaderFile
#define _ModelData_BinParserPropertyProvider_HeaderFile

#include <ModelData_PropertyTable.hxx>
#include <ModelData_StreamAccessor.hxx>

#include <istream>

namespace velto {
namespace internal {

//! The items of a property table of an open native binary file, added to
//! the table when it is first used.
class VELTO_EXPORT ModelData_BinParserPropertyProvider : public ModelData_PropertyTable::Provider,
                                                         public ModelData_StreamAccessor
{
public:
    ModelData_BinParserPropertyProvider (const std::shared_ptr<Base_IFStream>& theStream, int64_t thePosition,
                                         int64_t theFileSize);

    //! Adds the stored properties; stops (and logs) at the first item that
    //! cannot be read, keeping the ones before it.
    void Feed (ModelData_PropertyTable& theTable) const override;

    //! Reads an item stream (count, then name, type code and value per
    //! item) into the table; false at the first item that cannot be read.
    static bool ParseItems (std::istream& theStream, ModelData_PropertyTable& theTable);
};

} // namespace internal
} // namespace velto

#endif
