#ifndef _AlgoGeom_TCurveAdaptor_HeaderFile
#define _AlgoGeom_TCurveAdaptor_HeaderFile

#include <Base_IntrusiveTransient.hxx>

#include <Standard_NullObject.hxx>

namespace velto {
namespace internal {

//! The common body of AlgoGeom_CurveAdaptor (3D) and AlgoGeom_CurveAdaptor2d:
//! a kernel curve adaptor over any curve. A kernel curve gets a kernel
//! adaptor as reference and every query is answered by it. The kit's own
//! curves, and kernel offset curves over them, know their own intervals,
//! resolution and derivatives, which a kernel adaptor does not: they are
//! answered by the curve itself.
template <typename Types, typename RefBase>
class AlgoGeom_TCurveAdaptor : public RefBase
{
public:
    typedef typename Types::Curve Curve;
    typedef typename Types::Pnt Pnt;
    typedef typename Types::Vec Vec;
    typedef typename Types::KernelAdaptor KernelAdaptor;
    typedef typename Types::UserDefinedCurve UserDefinedCurve;

    typedef RefBase base_type;
    static const char* get_type_name() { return "AlgoGeom_TCurveAdaptor"; }

    //! The curve over its whole range.
    explicit AlgoGeom_TCurveAdaptor (const boost::intrusive_ptr<Curve>& theCurve)
    {
        if (!theCurve) {
            throw Standard_NullObject ("curve adaptor: null curve");
        }
        Init (theCurve, theCurve->FirstParameter(), theCurve->LastParameter());
    }

    //! The curve over [theFirst, theLast]; a kernel curve with theFirst above
    //! theLast raises Standard_ConstructionError, an own curve takes the range
    //! unchecked.
    AlgoGeom_TCurveAdaptor (const boost::intrusive_ptr<Curve>& theCurve, double theFirst, double theLast)
    {
        Init (theCurve, theFirst, theLast);
    }

    const boost::intrusive_ptr<Curve>& UDCurve() const { return myCurve; }

    //! True when the curve answers the queries itself.
    bool IsUserDefined() const { return myIsOwn; }

    GeomAbs_Shape Continuity() const override
    {
        return myIsOwn ? myCurve->Continuity() : myKernel->KernelAdaptor::Continuity();
    }

    Standard_Integer NbIntervals (const GeomAbs_Shape theS) const override
    {
        if (!myIsOwn) {
            return myKernel->KernelAdaptor::NbIntervals (theS);
        }
        if (const UserDefinedCurve* anOwn = ownCurve()) {
            return anOwn->NbIntervals (theS);
        }
        return offsetBasis()->NbIntervals (offsetBasisShape (theS));
    }

    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override
    {
        if (!myIsOwn) {
            myKernel->KernelAdaptor::Intervals (theT, theS);
        } else if (const UserDefinedCurve* anOwn = ownCurve()) {
            anOwn->Intervals (theT, theS);
        } else {
            offsetBasis()->Intervals (theT, offsetBasisShape (theS));
        }
    }

    Standard_Boolean IsClosed() const override { return myIsOwn ? myCurve->IsClosed() : myKernel->KernelAdaptor::IsClosed(); }
    Standard_Boolean IsPeriodic() const override { return myIsOwn ? myCurve->IsPeriodic() : myKernel->KernelAdaptor::IsPeriodic(); }
    Standard_Real Period() const override { return myIsOwn ? myCurve->Period() : myKernel->KernelAdaptor::Period(); }

    Pnt Value (const Standard_Real theU) const override
    {
        return myIsOwn ? myCurve->Value (theU) : myKernel->KernelAdaptor::Value (theU);
    }

    void D0 (const Standard_Real theU, Pnt& theP) const override
    {
        if (myIsOwn) {
            myCurve->D0 (theU, theP);
        } else {
            myKernel->KernelAdaptor::D0 (theU, theP);
        }
    }

    void D1 (const Standard_Real theU, Pnt& theP, Vec& theV) const override
    {
        if (myIsOwn) {
            myCurve->D1 (theU, theP, theV);
        } else {
            myKernel->KernelAdaptor::D1 (theU, theP, theV);
        }
    }

    void D2 (const Standard_Real theU, Pnt& theP, Vec& theV1, Vec& theV2) const override
    {
        if (myIsOwn) {
            myCurve->D2 (theU, theP, theV1, theV2);
        } else {
            myKernel->KernelAdaptor::D2 (theU, theP, theV1, theV2);
        }
    }

    void D3 (const Standard_Real theU, Pnt& theP, Vec& theV1, Vec& theV2, Vec& theV3) const override
    {
        if (myIsOwn) {
            myCurve->D3 (theU, theP, theV1, theV2, theV3);
        } else {
            myKernel->KernelAdaptor::D3 (theU, theP, theV1, theV2, theV3);
        }
    }

    Vec DN (const Standard_Real theU, const Standard_Integer theN) const override
    {
        return myIsOwn ? myCurve->DN (theU, theN) : myKernel->KernelAdaptor::DN (theU, theN);
    }

    //! An offset of an own curve takes the resolution of its basis: the
    //! offset changes the speed only by the offset times the curvature.
    Standard_Real Resolution (const Standard_Real theR3d) const override
    {
        if (!myIsOwn) {
            return myKernel->KernelAdaptor::Resolution (theR3d);
        }
        const UserDefinedCurve* anOwn = ownCurve();
        return anOwn ? anOwn->Resolution (theR3d) : offsetBasis()->Resolution (theR3d);
    }

protected:
    //! Sets the adaptor up; called by the constructors only.
    void Init (const boost::intrusive_ptr<Curve>& theCurve, double theFirst, double theLast)
    {
        if (!theCurve) {
            throw Standard_NullObject ("curve adaptor: null curve");
        }
        myCurve = theCurve;
        myIsOwn = isOwn (*theCurve);
        this->myFirst = theFirst;
        this->myLast = theLast;
        myKernel = nullptr;
        if (!myIsOwn) {
            const opencascade::handle<KernelAdaptor> aKernel =
                new KernelAdaptor (opencascade::handle<Curve> (theCurve.get()), theFirst, theLast);
            this->SetRef (aKernel);
            myKernel = aKernel.get();
        }
    }

    static bool isOwn (const Curve& theCurve)
    {
        if (theCurve.IsKind (STANDARD_TYPE (UserDefinedCurve))) {
            return true;
        }
        const typename Types::OffsetCurve* anOffset = dynamic_cast<const typename Types::OffsetCurve*> (&theCurve);
        return anOffset && anOffset->BasisCurve()->IsKind (STANDARD_TYPE (UserDefinedCurve));
    }

    const UserDefinedCurve* ownCurve() const { return dynamic_cast<const UserDefinedCurve*> (myCurve.get()); }

    const UserDefinedCurve* offsetBasis() const
    {
        return static_cast<const UserDefinedCurve*> (
            static_cast<const typename Types::OffsetCurve*> (myCurve.get())->BasisCurve().get());
    }

    //! An offset curve is one order less continuous than its basis.
    static GeomAbs_Shape offsetBasisShape (GeomAbs_Shape theS)
    {
        switch (theS) {
            case GeomAbs_C0: return GeomAbs_C1;
            case GeomAbs_G1:
            case GeomAbs_C1: return GeomAbs_C2;
            case GeomAbs_G2:
            case GeomAbs_C2: return GeomAbs_C3;
            default: return GeomAbs_CN;
        }
    }

    boost::intrusive_ptr<Curve> myCurve;
    //! The reference when it is a kernel adaptor: called without the virtual
    //! dispatch, so that the kit's adaptor costs little more than the kernel's.
    const KernelAdaptor* myKernel = nullptr;
    bool myIsOwn = false;
};

} // namespace internal
} // namespace velto

#endif
