/*
 * Passes each boundary-condition query on to the client's provider through a plain pointer, which
 * must be non-null and outlive the adapter.
 */
#include <Mesh_NetgenOpenFOAMBCProviderAdapter.hxx>

namespace velto {
namespace internal {

Mesh_NetgenOpenFOAMBCProviderAdapter::~Mesh_NetgenOpenFOAMBCProviderAdapter()
{}

void Mesh_NetgenOpenFOAMBCProviderAdapter::BCDescription (int theIndex, Mesh_NetgenOpenFOAMBCProvider::Description& theDescription)
{
    myProvider->BCDescription (theIndex, theDescription);
}

} // namespace internal
} // namespace velto
