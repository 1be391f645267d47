#ifndef _IGESWGGeom_Helper_HeaderFile
#define _IGESWGGeom_Helper_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <Standard_Handle.hxx>

#include <array>

class Geom_Curve;
class Geom_ElementarySurface;
class Geom_Surface;
class Geom_SurfaceOfRevolution;
class gp_Dir;
class gp_Pnt;
class gp_Trsf;

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IGESSchema_Direction;
class IGESSchema_Point;
class IGESSchema_TransformationMatrix;

//! Small conversions shared by the IGES writer's drivers. k is the length
//! unit coefficient: lengths are divided by it, directions are not.
class VELTO_EXPORT IGESWGGeom_Helper
{
public:
    static std::array<double, 3> ConvertGpPntToArrayPoint (const gp_Pnt& thePoint, double theCoef);

    static std::array<double, 3> ConvertGpDirToArrayDir (const gp_Dir& theDir);

    //! Row i: the scaled rotation's row i, then the translation's i-th
    //! component divided by theCoef.
    static void SetTrsfMatrixValues (const gp_Trsf& theTrsf, IGESSchema_TransformationMatrix& theMatrix, double theCoef);

    static boost::intrusive_ptr<IGESSchema_Point> ConvertGpPntToIGESPoint (const gp_Pnt& thePoint, double theCoef);

    static boost::intrusive_ptr<IGESSchema_Direction> ConvertGpDirToIGESDirection (const gp_Dir& theDir);

    //! The elementary surface swept as its iso-curve at u = 0 about its
    //! axis; the (u, v) parametrisation stays.
    static opencascade::handle<Geom_SurfaceOfRevolution> ConvertToSurfaceOfRevolution (
        const opencascade::handle<Geom_ElementarySurface>& theSurface);

    //! The curve's entity over [theFirst, theLast]; theIsShared tells
    //! whether the generator had handed the entity out before (the kernel
    //! curve was converted for another consumer). Null on failure.
    static IGESSchema_EntityPtr PasteCurve (Base_GeneratorV2&                      theGenerator,
                                            const opencascade::handle<Geom_Curve>& theCurve,
                                            double                                 theFirst,
                                            double                                 theLast,
                                            bool                                   theIsParametric,
                                            bool*                                  theIsShared = nullptr);

    //! PasteCurve, and when the entity had been handed out before, the
    //! entity of a copy of the curve instead: the entity is then the
    //! caller's alone, written over the caller's range. theIsCopied tells.
    static IGESSchema_EntityPtr PasteOwnCurve (Base_GeneratorV2&                      theGenerator,
                                               const opencascade::handle<Geom_Curve>& theCurve,
                                               double                                 theFirst,
                                               double                                 theLast,
                                               bool                                   theIsParametric,
                                               bool*                                  theIsCopied = nullptr);

    //! The write mode of the generator's body context; 1 without one.
    static int WriteMode (const Base_GeneratorV2& theGenerator);
};

} // namespace internal
} // namespace velto

#endif
