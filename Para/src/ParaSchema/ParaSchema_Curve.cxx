/*
 * Gives curve nodes their shared copying and owner visit, and converts parameters through curves
 * that borrow the parameter of another curve.
 */
#include <ParaSchema_Curve.hxx>

#include <ParaBase_EntityVisitorHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Curve, GeomEntity)

void Curve::Accept (ParaBase_EntityVisitor& theVisitor) const
{
    ParaBase_EntityVisitorHelper::VisitSiblings (geometric_owner, theVisitor);
}

void Curve::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    GeomEntity::CopyFrom (theSource, theMap, theList);
    const Curve& aSource = static_cast<const Curve&> (theSource);
    use_count            = aSource.use_count;
    sense                = aSource.sense;
}

double Curve::ForwardParameter (const ParaBase_EntityRef& theCurve, double theParameter, double theScale,
                               bool theIsConverted)
{
    const ParaBase_EntityRef* aLink = &theCurve;
    // If a first curve names a second as its ParameterCurve and the second names none, step 0
    // moves aLink on and step 1 converts with the second. Curves passed on the way do not change
    // the parameter. After 64 curves without a result the loop gives up.
    for (int aStep = 0; aStep < THE_MAX_FORWARD_STEPS; ++aStep) {
        const Curve* aCurve = dynamic_cast<const Curve*> (aLink->get());
        if (!aCurve) {
            return theParameter;
        }
        const ParaBase_EntityRef* aNext = aCurve->ParameterCurve();
        if (!aNext) {
            return theIsConverted ? aCurve->ConvertedParameter (theParameter, theScale)
                                  : aCurve->OriginalParameter (theParameter, theScale);
        }
        aLink = aNext;
    }
    return theParameter;
}

} // namespace internal
} // namespace velto
