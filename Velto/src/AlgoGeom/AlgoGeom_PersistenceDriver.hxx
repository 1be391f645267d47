#ifndef _AlgoGeom_PersistenceDriver_HeaderFile
#define _AlgoGeom_PersistenceDriver_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_UserDefinedCurve.hxx>
#include <AlgoGeom_UserDefinedSurface.hxx>
#include <Base_Macro.hxx>

#include <GeomTools_UndefinedTypeHandler.hxx>
#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

class AlgoGeom_PersistenceDriver;
DEFINE_STANDARD_HANDLE (AlgoGeom_PersistenceDriver, GeomTools_UndefinedTypeHandler)

//! The kernel's handler of geometry types its text format does not know,
//! installed once for the process. It writes and reads the kit's own
//! geometry types and hands everything else to the handler it replaced.
class VELTO_EXPORT AlgoGeom_PersistenceDriver : public GeomTools_UndefinedTypeHandler
{
public:
    //! Type codes of the own records in the kernel's text format.
    enum
    {
        IntersectionCurveCode  = 76820,
        IsoCurveCode           = 76825,
        RollingBallSurfaceCode = 76830,
        BlendBoundSurfaceCode  = 76835,
        ExtendedSurfaceCode    = 76840,
        OffsetSurfaceCode      = 76845
    };

    //! The record of an own curve; nothing for a kind without one.
    static void PrintCurve (const AlgoGeom_UserDefinedCurve& theCurve, Standard_OStream& theStream, bool theIsCompact);

    //! The record of an own surface; nothing for a kind without one.
    static void PrintSurface (const AlgoGeom_UserDefinedSurface& theSurface, Standard_OStream& theStream, bool theIsCompact);

    //! A blend point record for debugging.
    static void Print (const AlgoBlend_PointData& thePoint, Standard_OStream& theStream, bool theIsCompact);

    //! One end of a curve: its kind letter, the count and the points.
    static void PrintLimit (const AlgoGeom_IntersectionCurve::LimitDataType& theLimit, Standard_OStream& theStream);

    //! False (stream failed) for a count outside 0 to 2.
    static bool ReadLimit (Standard_IStream& theStream, AlgoGeom_IntersectionCurve::LimitDataType& theLimit);

    static void PrintPoint (const gp_XYZ& thePoint, Standard_OStream& theStream);
    static bool ReadPoint (Standard_IStream& theStream, gp_XYZ& thePoint);

    //! The process-wide driver, created and installed on the first call.
    static const opencascade::handle<AlgoGeom_PersistenceDriver>& Instance();

    explicit AlgoGeom_PersistenceDriver (const opencascade::handle<GeomTools_UndefinedTypeHandler>& thePrevious);

    void PrintCurve (const opencascade::handle<Geom_Curve>& theCurve, Standard_OStream& theStream,
                     const Standard_Boolean theIsCompact = Standard_False) const override;
    Standard_IStream& ReadCurve (const Standard_Integer theType, Standard_IStream& theStream,
                                 opencascade::handle<Geom_Curve>& theCurve) const override;

    void PrintCurve2d (const opencascade::handle<Geom2d_Curve>& theCurve, Standard_OStream& theStream,
                       const Standard_Boolean theIsCompact = Standard_False) const override;
    Standard_IStream& ReadCurve2d (const Standard_Integer theType, Standard_IStream& theStream,
                                   opencascade::handle<Geom2d_Curve>& theCurve) const override;

    void PrintSurface (const opencascade::handle<Geom_Surface>& theSurface, Standard_OStream& theStream,
                       const Standard_Boolean theIsCompact = Standard_False) const override;
    Standard_IStream& ReadSurface (const Standard_Integer theType, Standard_IStream& theStream,
                                   opencascade::handle<Geom_Surface>& theSurface) const override;

    const opencascade::handle<GeomTools_UndefinedTypeHandler>& Previous() const { return myPrevious; }

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_PersistenceDriver, GeomTools_UndefinedTypeHandler)

private:
    opencascade::handle<GeomTools_UndefinedTypeHandler> myPrevious;
};

} // namespace internal
} // namespace velto

#endif
