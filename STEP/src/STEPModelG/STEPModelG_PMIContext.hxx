#ifndef _STEPModelG_PMIContext_HeaderFile
#define _STEPModelG_PMIContext_HeaderFile

#include <STEPSchema_BaseEntity.hxx>

#include <ModelData_PMIData.hxx>
#include <ModelData_PMITable.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

class ModelData_PMITableImpl;

//! The PMI data made from the STEP entities of one part, shared by its PMI
//! table provider (which fills it) and its B-rep provider (which attaches
//! it to the converted faces and edges).
class VELTO_EXPORT STEPModelG_PMIContext
{
public:
    explicit STEPModelG_PMIContext (const ModelData_PMITable& theTable);

    //! Feeds the table's providers, so that the map is complete.
    void PrepareData();

    std::unordered_map<const STEPSchema_BaseEntity*, ModelData_PMIData> myEntityPMIData;
    ModelData_PMITable                                                  myTable;
};

} // namespace internal
} // namespace velto

#endif
