#ifndef _Algo_BSplineCurveProcessor_HeaderFile
#define _Algo_BSplineCurveProcessor_HeaderFile

#include <Algo_CurveProcessor.hxx>

#include <NCollection_Map.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! Converts 3D curves whose type (or an ancestor type) is in its set, and
//! every 2D curve, into B-splines of bounded degree with the kernel's
//! restriction converter. The owner fills the set once before use.
class VELTO_EXPORT Algo_BSplineCurveProcessor : public Algo_CurveProcessor
{
public:
    typedef NCollection_Map<opencascade::handle<Standard_Type>> TypeSet;

    using Algo_CurveProcessor::Process;

    bool Process (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                  opencascade::handle<Geom_Curve>& theResult) const override;

    bool Process (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                  opencascade::handle<Geom2d_Curve>& theResult) const override;

    //! The conversion itself, with no type filter; a periodic curve over a
    //! whole period comes back periodic when it can.
    static bool Convert (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                         opencascade::handle<Geom_Curve>& theResult);
    static bool Convert (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                         opencascade::handle<Geom2d_Curve>& theResult);

    TypeSet&       Types() { return myTypes; }
    const TypeSet& Types() const { return myTypes; }

    //! Whether theType or one of its ancestors is in theTypes.
    static bool Contains (const TypeSet& theTypes, const opencascade::handle<Standard_Type>& theType);

    DEFINE_STANDARD_RTTIEXT (Algo_BSplineCurveProcessor, Algo_CurveProcessor)

private:
    TypeSet myTypes;
};

} // namespace internal
} // namespace velto

#endif
