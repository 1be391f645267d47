#include <STEPModelG_PMIContext.hxx>

#include <ModelData_PMITableImpl.hxx>

namespace velto {
namespace internal {

STEPModelG_PMIContext::STEPModelG_PMIContext (const ModelData_PMITable& theTable)
    : myTable (theTable)
{}

void STEPModelG_PMIContext::PrepareData()
{
    if (ModelData_PMITableImpl* anImpl = static_cast<ModelData_PMITableImpl*> (myTable.Impl())) {
        anImpl->FlushProviders();
    }
}

} // namespace internal
} // namespace velto
