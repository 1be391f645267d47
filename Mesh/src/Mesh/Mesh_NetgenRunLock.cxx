/*
 * Every lock object holds the same function-local recursive mutex, created on first use, from its
 * construction to its destruction.
 */
#include <Mesh_NetgenRunLock.hxx>

namespace velto {
namespace internal {

namespace {

std::recursive_mutex& Mesh_NetgenRunLock_Mutex()
{
    static std::recursive_mutex aMutex;
    return aMutex;
}

} // namespace

Mesh_NetgenRunLock::Mesh_NetgenRunLock()
    : myLock (Mesh_NetgenRunLock_Mutex())
{}

Mesh_NetgenRunLock::~Mesh_NetgenRunLock()
{}

} // namespace internal
} // namespace velto
