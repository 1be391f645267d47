#ifndef _AlgoGeom_TRefCurveAdaptor_HeaderFile
#define _AlgoGeom_TRefCurveAdaptor_HeaderFile

#include <AlgoGeom_CurveTypes.hxx>

#include <Standard_NoSuchObject.hxx>

#include <limits>

namespace velto {
namespace internal {

//! A curve adaptor that answers every query from another adaptor of the same
//! interface, its reference; the common body of AlgoGeom_RefCurveAdaptor (3D)
//! and AlgoGeom_RefCurveAdaptor2d. Derived adaptors set the reference for
//! kernel curves and leave it empty for the kit's own curves, overriding what
//! then needs another answer. Without a reference the range queries give the
//! stored range and GetType gives GeomAbs_OtherCurve; every other query
//! raises Standard_NoSuchObject.
template <typename Types>
class AlgoGeom_TRefCurveAdaptor : public Types::Adaptor
{
public:
    typedef typename Types::Adaptor Adaptor;
    typedef opencascade::handle<Adaptor> AdaptorHandle;
    typedef typename Types::Pnt Pnt;
    typedef typename Types::Vec Vec;

    // Registered with the kernel's run-time types between the interface
    // and the concrete 3D or 2D class.
    typedef Adaptor base_type;
    static const char* get_type_name() { return "AlgoGeom_TRefCurveAdaptor"; }

    //! No reference; the range is empty (first above last).
    AlgoGeom_TRefCurveAdaptor() : myFirst (std::numeric_limits<double>::max()), myLast (-std::numeric_limits<double>::max()) {}

    explicit AlgoGeom_TRefCurveAdaptor (const AdaptorHandle& theRef) : AlgoGeom_TRefCurveAdaptor() { SetRef (theRef); }

    //! Replaces the reference; the stored range becomes the reference's, or
    //! the empty range for a null reference.
    void SetRef (const AdaptorHandle& theRef)
    {
        myRef = theRef;
        myFirst = myRef.IsNull() ? std::numeric_limits<double>::max() : myRef->FirstParameter();
        myLast = myRef.IsNull() ? -std::numeric_limits<double>::max() : myRef->LastParameter();
    }

    const AdaptorHandle& Ref() const { return myRef; }

    Standard_Real FirstParameter() const override { return myRef.IsNull() ? myFirst : myRef->FirstParameter(); }
    Standard_Real LastParameter() const override { return myRef.IsNull() ? myLast : myRef->LastParameter(); }
    GeomAbs_Shape Continuity() const override { return ref().Continuity(); }
    Standard_Integer NbIntervals (const GeomAbs_Shape theS) const override { return ref().NbIntervals (theS); }
    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override { ref().Intervals (theT, theS); }

    AdaptorHandle Trim (const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theTol) const override
    {
        return ref().Trim (theFirst, theLast, theTol);
    }

    Standard_Boolean IsClosed() const override { return ref().IsClosed(); }
    Standard_Boolean IsPeriodic() const override { return ref().IsPeriodic(); }
    Standard_Real Period() const override { return ref().Period(); }
    Pnt Value (const Standard_Real theU) const override { return ref().Value (theU); }
    void D0 (const Standard_Real theU, Pnt& theP) const override { ref().D0 (theU, theP); }
    void D1 (const Standard_Real theU, Pnt& theP, Vec& theV) const override { ref().D1 (theU, theP, theV); }

    void D2 (const Standard_Real theU, Pnt& theP, Vec& theV1, Vec& theV2) const override
    {
        ref().D2 (theU, theP, theV1, theV2);
    }

    void D3 (const Standard_Real theU, Pnt& theP, Vec& theV1, Vec& theV2, Vec& theV3) const override
    {
        ref().D3 (theU, theP, theV1, theV2, theV3);
    }

    Vec DN (const Standard_Real theU, const Standard_Integer theN) const override { return ref().DN (theU, theN); }
    Standard_Real Resolution (const Standard_Real theR3d) const override { return ref().Resolution (theR3d); }
    GeomAbs_CurveType GetType() const override { return myRef.IsNull() ? GeomAbs_OtherCurve : myRef->GetType(); }
    typename Types::Lin Line() const override { return ref().Line(); }
    typename Types::Circ Circle() const override { return ref().Circle(); }
    typename Types::Elips Ellipse() const override { return ref().Ellipse(); }
    typename Types::Hypr Hyperbola() const override { return ref().Hyperbola(); }
    typename Types::Parab Parabola() const override { return ref().Parabola(); }
    Standard_Integer Degree() const override { return ref().Degree(); }
    Standard_Boolean IsRational() const override { return ref().IsRational(); }
    Standard_Integer NbPoles() const override { return ref().NbPoles(); }
    Standard_Integer NbKnots() const override { return ref().NbKnots(); }
    opencascade::handle<typename Types::BezierCurve> Bezier() const override { return ref().Bezier(); }
    opencascade::handle<typename Types::BSplineCurve> BSpline() const override { return ref().BSpline(); }

protected:
    const Adaptor& ref() const
    {
        if (myRef.IsNull()) {
            throw Standard_NoSuchObject ("curve adaptor: the query needs a kernel curve");
        }
        return *myRef;
    }

    AdaptorHandle myRef;
    double myFirst;
    double myLast;
};

} // namespace internal
} // namespace velto

#endif
