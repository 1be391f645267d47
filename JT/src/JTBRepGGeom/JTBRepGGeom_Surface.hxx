#ifndef _JTBRepGGeom_Surface_HeaderFile
#define _JTBRepGGeom_Surface_HeaderFile

#include <BaseGGeom_Surface.hxx>

#include <tbb/spin_mutex.h>

namespace velto {
namespace internal {

//! A surface of a JT B-rep's surface table, with the lock held while
//! pcurves are attached on it.
class VELTO_EXPORT JTBRepGGeom_Surface : public BaseGGeom_Surface
{
public:
    explicit JTBRepGGeom_Surface (const opencascade::handle<Geom_Surface>& theSurface) : BaseGGeom_Surface (theSurface) {}

    tbb::spin_mutex& Mutex() const { return myMutex; }

    DEFINE_STANDARD_RTTIEXT (JTBRepGGeom_Surface, BaseGGeom_Surface)

private:
    mutable tbb::spin_mutex myMutex;
};

} // namespace internal
} // namespace velto

#endif
