#ifndef _ModelData_PMITableDatum_HeaderFile
#define _ModelData_PMITableDatum_HeaderFile

#include <ModelData_Datum.hxx>
#include <ModelData_PMITable.hxx>

namespace velto {
namespace internal {

//! The PMI table of a scene-graph element (the table is shared, not copied).
class VELTO_EXPORT ModelData_PMITableDatum : public ModelData_ValueDatum<ModelData_PMITable>
{
public:
    ModelData_PMITableDatum() {}
    explicit ModelData_PMITableDatum (const ModelData_PMITable& theValue)
        : ModelData_ValueDatum<ModelData_PMITable> (theValue) {}

    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
