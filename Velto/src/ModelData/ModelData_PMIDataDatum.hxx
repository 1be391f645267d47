#ifndef _ModelData_PMIDataDatum_HeaderFile
#define _ModelData_PMIDataDatum_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Datum.hxx>

#include <vector>

namespace velto {
namespace internal {

class ModelData_PMIDataImpl;

typedef std::vector<ModelData_PMIDataImpl*, Base_Allocator<ModelData_PMIDataImpl*> > ModelData_PMIDataImplList;

//! The PMI items attached to one B-rep subshape, each at most once. The
//! pointers hold no reference: a PMI table or another handle keeps the
//! items alive.
class VELTO_EXPORT ModelData_PMIDataDatum : public ModelData_ValueDatum<ModelData_PMIDataImplList>
{
public:
    ModelData_PMIDataDatum() {}
    explicit ModelData_PMIDataDatum (const ModelData_PMIDataImplList& theValue)
        : ModelData_ValueDatum<ModelData_PMIDataImplList> (theValue) {}

    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
