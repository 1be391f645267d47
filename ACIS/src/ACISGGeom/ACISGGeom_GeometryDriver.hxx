#ifndef _ACISGGeom_GeometryDriver_HeaderFile
#define _ACISGGeom_GeometryDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! The base of the drivers of ACIS definitions; by itself it converts nothing.
class VELTO_EXPORT ACISGGeom_GeometryDriver : public ACISBase_ACISObjectGDriver
{
};

} // namespace internal
} // namespace velto

#endif
