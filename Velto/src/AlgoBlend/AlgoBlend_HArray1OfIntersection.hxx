#ifndef _AlgoBlend_HArray1OfIntersection_HeaderFile
#define _AlgoBlend_HArray1OfIntersection_HeaderFile

#include <AlgoBlend_Intersection.hxx>

#include <NCollection_Array1.hxx>
#include <NCollection_DefineHArray1.hxx>

namespace velto {
namespace internal {

typedef NCollection_Array1<AlgoBlend_Intersection> AlgoBlend_Array1OfIntersection;

//! The pieces of one plane section, shared by handle.
DEFINE_HARRAY1 (AlgoBlend_HArray1OfIntersection, AlgoBlend_Array1OfIntersection)

} // namespace internal
} // namespace velto

#endif
