#ifndef _ACISGGeom_CurveDefDriver_HeaderFile
#define _ACISGGeom_CurveDefDriver_HeaderFile

#include <ACISGGeom_GeometryDriver.hxx>

namespace velto {
namespace internal {

//! The base of the drivers of curve definitions.
class VELTO_EXPORT ACISGGeom_CurveDefDriver : public ACISGGeom_GeometryDriver
{
};

} // namespace internal
} // namespace velto

#endif
