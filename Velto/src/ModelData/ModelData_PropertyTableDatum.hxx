#ifndef _ModelData_PropertyTableDatum_HeaderFile
#define _ModelData_PropertyTableDatum_HeaderFile

#include <ModelData_Datum.hxx>
#include <ModelData_PropertyTable.hxx>

namespace velto {
namespace internal {

//! The property table of a model object (the table is shared, not copied).
class VELTO_EXPORT ModelData_PropertyTableDatum : public ModelData_ValueDatum<ModelData_PropertyTable>
{
public:
    ModelData_PropertyTableDatum() {}
    explicit ModelData_PropertyTableDatum (const ModelData_PropertyTable& theValue)
        : ModelData_ValueDatum<ModelData_PropertyTable> (theValue) {}

    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
