#ifndef _AlgoGeom_DomainHelper_HeaderFile
#define _AlgoGeom_DomainHelper_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! The four parameter bounds of a kernel surface or of a surface adaptor,
//! read in one form (U1, U2, V1, V2).
template <typename T>
class AlgoGeom_DomainHelper;

template <>
class AlgoGeom_DomainHelper<Geom_Surface>
{
public:
    static void Bounds (const Geom_Surface& theS, double& theU1, double& theU2, double& theV1, double& theV2)
    {
        theS.Bounds (theU1, theU2, theV1, theV2);
    }
};

template <>
class AlgoGeom_DomainHelper<Adaptor3d_Surface>
{
public:
    static void Bounds (const Adaptor3d_Surface& theS, double& theU1, double& theU2, double& theV1, double& theV2)
    {
        theU1 = theS.FirstUParameter();
        theU2 = theS.LastUParameter();
        theV1 = theS.FirstVParameter();
        theV2 = theS.LastVParameter();
    }
};

} // namespace internal
} // namespace velto

#endif
