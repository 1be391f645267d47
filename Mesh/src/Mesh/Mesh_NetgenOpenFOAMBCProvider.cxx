/*
 * Defines the virtual destructor that lets providers be deleted through the interface.
 */
#include <Mesh_NetgenOpenFOAMBCProvider.hxx>

namespace velto {

Mesh_NetgenOpenFOAMBCProvider::~Mesh_NetgenOpenFOAMBCProvider()
{}

} // namespace velto
