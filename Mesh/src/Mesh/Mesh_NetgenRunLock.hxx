#ifndef _Mesh_NetgenRunLock_HeaderFile
#define _Mesh_NetgenRunLock_HeaderFile

#include <Base_Macro.hxx>

#include <mutex>

namespace velto {
namespace internal {

//! Netgen keeps process-wide state: its meshing parameters, message streams
//! and level, and it writes to the standard streams. Every Netgen run and
//! every volume-mesh write or change holds this lock, so that meshers on two
//! threads (two documents) never overlap. It may be taken again on the same
//! thread.
class VELTO_EXPORT Mesh_NetgenRunLock
{
public:
    Mesh_NetgenRunLock();
    ~Mesh_NetgenRunLock();

    Mesh_NetgenRunLock (const Mesh_NetgenRunLock&) = delete;
    Mesh_NetgenRunLock& operator= (const Mesh_NetgenRunLock&) = delete;

private:
    std::unique_lock<std::recursive_mutex> myLock;
};

} // namespace internal
} // namespace velto

#endif
