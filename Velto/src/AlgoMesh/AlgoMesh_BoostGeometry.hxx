#ifndef _AlgoMesh_BoostGeometry_HeaderFile
#define _AlgoMesh_BoostGeometry_HeaderFile

// Boost.Geometry's algorithms, for every unit of the mesher that runs them.
//
// Boost 1.74's get_rescale_policy leaves its scale factor unset when both
// geometries are empty and copies it into a policy that is then never used.
// GCC 12 finds that copy only after inlining and reports it as
// -Wmaybe-uninitialized although it lies in a system header; the report
// names Boost's lines, so only a pragma around the header's first inclusion
// in a unit reaches it. Every unit includes the algorithms through this
// header, so that a unity batch gets them with the pragma whichever of its
// files comes first.
// Clang has no such warning and would report the pragma's name as unknown.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#pragma GCC diagnostic pop
#else
#include <boost/geometry.hpp>
#endif

#endif
