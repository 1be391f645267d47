/*
 * Shared steps of the geometry drivers: pasting a child through the generator, reporting bad
 * values, building trimmed curves and recording who uses a geometry node. The last of these
 * changes a node that several threads may share, so it works under the mutex of that node's
 * binder. PasteChild hands out this binder, and the caller passes it on to CreateGeometricOwner or
 * CreateTrimmedCurve.
 */
#include <ParaWGGeom_GeometryDriverHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_GEOMETRIC_OWNER.hxx>
#include <ParaSchema_GeomEntity.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

namespace velto {
namespace internal {

namespace ParaWGGeom_GeometryDriverHelperLocal {

// Points the reference at the node itself and sets its key to 0, so that no earlier key stays
// beside the new entity.
template <typename T>
void Link (ParaBase_EntityRef& theRef, const opencascade::handle<T>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

} // namespace ParaWGGeom_GeometryDriverHelperLocal

// Adds a record that theOwner uses theGeometry. The records of one geometry form a ring linked
// both ways, and the geometry points at the first. theBinder must be the one that came with
// theGeometry, or two threads could change the same ring under different mutexes.
void ParaWGGeom_GeometryDriverHelper::CreateGeometricOwner (const opencascade::handle<ParaBase_Entity>& theOwner,
                                                            const opencascade::handle<GeomEntity>&      theGeometry,
                                                            const boost::intrusive_ptr<Base_Binder>&    theBinder,
                                                            Base_GeneratorV2*                           theGenerator)
{
    namespace L = ParaWGGeom_GeometryDriverHelperLocal;
    const opencascade::handle<GEOMETRIC_OWNER> aRecord = new GEOMETRIC_OWNER();
    L::Link (aRecord->owner, theOwner);
    L::Link (aRecord->shared_geometry, theGeometry);
    theGenerator->Bind (aRecord);

    // Held until the method returns, because finding the last record and relinking the ring must
    // be one step. The new record is filled and bound before this, while no other record refers to
    // it.
    Base_Binder::Mutex::scoped_lock aLock (MutexOf (theBinder));
    const opencascade::handle<GEOMETRIC_OWNER> aFirst = opencascade::handle<GEOMETRIC_OWNER>::DownCast (theGeometry->geometric_owner.Entity());
    if (!aFirst.IsNull()) {
        // The record before the first one is the last, so appending needs no walk round the ring.
        // It has to be read before the first record's previous link is overwritten below.
        opencascade::handle<GEOMETRIC_OWNER> aLast = opencascade::handle<GEOMETRIC_OWNER>::DownCast (aFirst->previous.Entity());
        if (aLast.IsNull()) {
            aLast = aFirst;
        }
        // With A and B in the ring, adding C gives A.previous = C, C.next = A, C.previous = B and
        // B.next = C, so the order is A, B, C and back to A. With A alone, first and last are the
        // same record and the same four links still hold.
        L::Link (aFirst->previous, aRecord);
        L::Link (aRecord->next, aFirst);
        L::Link (aRecord->previous, aLast);
        L::Link (aLast->next, aRecord);
    } else {
        L::Link (theGeometry->geometric_owner, aRecord);
        // A single record is its own neighbour on both sides, which keeps the ring closed for the
        // next call.
        L::Link (aRecord->next, aRecord);
        L::Link (aRecord->previous, aRecord);
    }
}

opencascade::handle<TRIMMED_CURVE> ParaWGGeom_GeometryDriverHelper::CreateTrimmedCurve (const opencascade::handle<Curve>&        theBasis,
                                                                                        const boost::intrusive_ptr<Base_Binder>& theBinder,
                                                                                        double                                   theT1,
                                                                                        double                                   theT2,
                                                                                        const gp_Pnt&                            theP1,
                                                                                        const gp_Pnt&                            theP2,
                                                                                        Base_GeneratorV2*                        theGenerator)
{
    namespace L = ParaWGGeom_GeometryDriverHelperLocal;
    const opencascade::handle<TRIMMED_CURVE> aCurve = new TRIMMED_CURVE();
    theGenerator->Bind (aCurve);
    aCurve->sense = '+';
    L::Link (aCurve->basis_curve, theBasis);
    const double aCoef = theGenerator->UnitCoef();
    // The end parameters go through OriginalParameter and the end points through ToLength, with
    // one coefficient for both. The caller must pass matching pairs: theT1 with theP1, theT2 with
    // theP2.
    aCurve->parm_1     = aCurve->OriginalParameter (theT1, aCoef);
    aCurve->parm_2     = aCurve->OriginalParameter (theT2, aCoef);
    aCurve->point_1    = ToLength (theP1.XYZ(), aCoef);
    aCurve->point_2    = ToLength (theP2.XYZ(), aCoef);
    // The trimmed curve counts as an owner of its basis, so theBinder has to be the basis curve's
    // binder.
    CreateGeometricOwner (aCurve, theBasis, theBinder, theGenerator);
    return aCurve;
}

// Only records the failure; the driver that calls it must return by itself without setting
// theResult.
void ParaWGGeom_GeometryDriverHelper::ReportNotFinite (Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSource)
{
    theGenerator->AddFail (theSource, "Geometry with a value that is not a finite number. Skipped");
}

// True only when the paste succeeded and gave a result that is not null. The type of the result is
// not checked, so callers downcast and test again. theBinder receives the child's binder, needed
// later to lock the child.
bool ParaWGGeom_GeometryDriverHelper::PasteChild (Base_GeneratorV2*                              theGenerator,
                                                  const opencascade::handle<Standard_Transient>& theSource,
                                                  opencascade::handle<Standard_Transient>&       theResult,
                                                  boost::intrusive_ptr<Base_Binder>&             theBinder)
{
    Base_GDriverContext aContext (theGenerator);
    return theGenerator->Impl().Paste (theSource, theResult, theBinder, aContext, true) && !theResult.IsNull();
}

Base_Binder::Mutex& ParaWGGeom_GeometryDriverHelper::MutexOf (const boost::intrusive_ptr<Base_Binder>& theBinder)
{
    // Stands in when there is no binder, so callers can lock without a test of their own. It is
    // one mutex for the whole program: calls without a binder wait for each other even when their
    // geometry differs.
    static Base_Binder::Mutex THE_SPARE;
    return theBinder ? theBinder->GetMutex() : THE_SPARE;
}

} // namespace internal
} // namespace velto
