/*
 * Collects from a representation the items that are taken as its bodies. Extract asks IsBody of
 * each item and, where the answer is no, goes on to the item a styled item points to and asks
 * again. The extractor is itself the vector of results, so callers read it directly after Extract.
 * Items that lead to no body, null ones included, leave no trace, and the result may be shorter
 * than the representation's list.
 */
#include <IFCModelG_BodyExtractor.hxx>

#include <IFCSchema_IfcBooleanResult.hxx>
#include <IFCSchema_IfcCsgPrimitive3D.hxx>
#include <IFCSchema_IfcFaceBasedSurfaceModel.hxx>
#include <IFCSchema_IfcGeometricSet.hxx>
#include <IFCSchema_IfcHalfSpaceSolid.hxx>
#include <IFCSchema_IfcManifoldSolidBrep.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcShellBasedSurfaceModel.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <IFCSchema_IfcSweptAreaSolid.hxx>
#include <IFCSchema_IfcTopologicalRepresentationItem.hxx>

namespace velto {
namespace internal {

bool IFCModelG_BodyExtractor::IsBody (const IFCSchema_IfcRepresentationItem& theItem)
{
    const IFCSchema_IfcRepresentationItem* p = &theItem;
    // A half space standing alone is read to be told as no finite solid,
    // not passed over in silence.
    return dynamic_cast<const IFCSchema_IfcHalfSpaceSolid*> (p) || dynamic_cast<const IFCSchema_IfcBooleanResult*> (p)
           || dynamic_cast<const IFCSchema_IfcCsgPrimitive3D*> (p) || dynamic_cast<const IFCSchema_IfcFaceBasedSurfaceModel*> (p) || dynamic_cast<const IFCSchema_IfcGeometricSet*> (p)
           || dynamic_cast<const IFCSchema_IfcManifoldSolidBrep*> (p) || dynamic_cast<const IFCSchema_IfcMappedItem*> (p)
           || dynamic_cast<const IFCSchema_IfcShellBasedSurfaceModel*> (p) || dynamic_cast<const IFCSchema_IfcSweptAreaSolid*> (p)
           || dynamic_cast<const IFCSchema_IfcTopologicalRepresentationItem*> (p);
}

void IFCModelG_BodyExtractor::Extract (const IFCSchema_IfcRepresentation& theRepresentation)
{
    // One extractor may serve several representations in turn: without this the bodies of the one
    // before would be added again.
    clear();
    for (const auto& anItem : theRepresentation.Items) {
        const IFCSchema_IfcRepresentationItem* aCurrent = anItem.get();
        // Styled items that style styled items are followed a short way.
        for (size_t aDepth = 0; aCurrent && aDepth < 64; ++aDepth) {
            // The test comes before the step to the styled item, so up to 64 items of a chain are
            // looked at; the bound also ends a ring of styled items.
            if (IsBody (*aCurrent)) {
                push_back (const_cast<IFCSchema_IfcRepresentationItem*> (aCurrent));
                break;
            }
            // An item that is neither a body nor a styled item, or a styled item that styles
            // nothing, makes aCurrent null, which ends the loop with nothing added.
            const auto* aStyled = dynamic_cast<const IFCSchema_IfcStyledItem*> (aCurrent);
            aCurrent = aStyled && aStyled->Item ? aStyled->Item->get() : nullptr;
        }
    }
}

} // namespace internal
} // namespace velto
