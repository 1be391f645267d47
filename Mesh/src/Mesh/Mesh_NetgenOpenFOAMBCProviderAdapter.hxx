#ifndef _Mesh_NetgenOpenFOAMBCProviderAdapter_HeaderFile
#define _Mesh_NetgenOpenFOAMBCProviderAdapter_HeaderFile

#include <Mesh_NetgenOpenFOAMBCProvider.hxx>

namespace velto {
namespace internal {

//! What the OpenFOAM case writer asks for each boundary condition it
//! writes: the client's provider for the duration of one write.
class VELTO_EXPORT Mesh_NetgenOpenFOAMBCProviderAdapter
{
public:
    explicit Mesh_NetgenOpenFOAMBCProviderAdapter (Mesh_NetgenOpenFOAMBCProvider* theProvider) : myProvider (theProvider) {}
    virtual ~Mesh_NetgenOpenFOAMBCProviderAdapter();

    virtual void BCDescription (int theIndex, Mesh_NetgenOpenFOAMBCProvider::Description& theDescription);

private:
    Mesh_NetgenOpenFOAMBCProvider* myProvider;
};

} // namespace internal
} // namespace velto

#endif
