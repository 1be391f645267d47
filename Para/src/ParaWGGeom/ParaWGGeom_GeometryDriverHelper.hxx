#ifndef _ParaWGGeom_GeometryDriverHelper_HeaderFile
#define _ParaWGGeom_GeometryDriverHelper_HeaderFile

#include <Base_Binder.hxx>
#include <ParaBase_Types.hxx>
#include <ParaBase_Entity.hxx>

#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cmath>
#include <initializer_list>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class Curve;
class GeomEntity;
class TRIMMED_CURVE;

//! What the geometry writers share: the links of geometry built on other
//! geometry, trimmed curves, and the checks and conversions of values.
class VELTO_EXPORT ParaWGGeom_GeometryDriverHelper
{
public:
    //! A GEOMETRIC_OWNER record naming theOwner as built on theGeometry,
    //! held by the generator and put into theGeometry's ring of records
    //! before its first one, under theBinder's lock.
    static void CreateGeometricOwner (const opencascade::handle<ParaBase_Entity>& theOwner,
                                      const opencascade::handle<GeomEntity>&      theGeometry,
                                      const boost::intrusive_ptr<Base_Binder>&    theBinder,
                                      Base_GeneratorV2*                           theGenerator);

    //! A TRIMMED_CURVE over theBasis between the kernel parameters t1 and t2
    //! (converted as the basis converts them) and the kernel points p1, p2.
    static opencascade::handle<TRIMMED_CURVE> CreateTrimmedCurve (const opencascade::handle<Curve>&        theBasis,
                                                                   const boost::intrusive_ptr<Base_Binder>& theBinder,
                                                                   double                                   theT1,
                                                                   double                                   theT2,
                                                                   const gp_Pnt&                            theP1,
                                                                   const gp_Pnt&                            theP2,
                                                                   Base_GeneratorV2*                        theGenerator);

    //! Whether a surface placement is right-handed: its main direction
    //! along X x Y.
    static bool IsDirect (const gp_Ax3& theFrame)
    {
        return theFrame.Direction().XYZ().Dot (theFrame.XDirection().XYZ().Crossed (theFrame.YDirection().XYZ()).Normalized()) > 0.0;
    }

    //! The XT vector of a direction or of a point scaled by theFactor.
    static ParaBase::Vector ToVector (const gp_XYZ& theValue, double theFactor = 1.0)
    {
        ParaBase::Vector aVector;
        aVector.X = theValue.X() * theFactor;
        aVector.Y = theValue.Y() * theFactor;
        aVector.Z = theValue.Z() * theFactor;
        return aVector;
    }

    //! The XT vector of a kernel point: each coordinate divided by the
    //! length coefficient, the inverse of the reader's multiplication, so
    //! that a file read and written again keeps its values.
    static ParaBase::Vector ToLength (const gp_XYZ& theValue, double theCoef)
    {
        ParaBase::Vector aVector;
        aVector.X = theValue.X() / theCoef;
        aVector.Y = theValue.Y() / theCoef;
        aVector.Z = theValue.Z() / theCoef;
        return aVector;
    }

    //! The vector of three null reals: an absent vector.
    static ParaBase::Vector NullVector()
    {
        ParaBase::Vector aVector;
        aVector.X = aVector.Y = aVector.Z = ParaBase::THE_NULL_REAL;
        return aVector;
    }

    static bool IsFinite (double theValue) { return std::isfinite (theValue); }
    static bool IsFinite (const gp_XYZ& theValue)
    {
        return std::isfinite (theValue.X()) && std::isfinite (theValue.Y()) && std::isfinite (theValue.Z());
    }
    static bool AreFinite (std::initializer_list<double> theValues)
    {
        for (const double aValue : theValues) {
            if (!std::isfinite (aValue)) {
                return false;
            }
        }
        return true;
    }

    //! Records that the source's geometry holds a value that is not a finite
    //! number: nothing is written for it.
    static void ReportNotFinite (Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSource);

    //! Converts a kernel object through the generator (memoised); true when
    //! a result came back.
    static bool PasteChild (Base_GeneratorV2*                              theGenerator,
                            const opencascade::handle<Standard_Transient>& theSource,
                            opencascade::handle<Standard_Transient>&       theResult,
                            boost::intrusive_ptr<Base_Binder>&             theBinder);

    //! The lock of a binder; a spare lock for a null binder.
    static Base_Binder::Mutex& MutexOf (const boost::intrusive_ptr<Base_Binder>& theBinder);
};

} // namespace internal
} // namespace velto

#endif
