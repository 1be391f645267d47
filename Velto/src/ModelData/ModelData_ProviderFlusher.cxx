/*
 * Forces lazy data to load during a scene graph walk, with mask bits tested independently: 10 (8 +
 * 2) runs property tables and B-reps but skips element providers and polygons. Parts go through
 * the general element step first, then load their representations.
 */
#include <ModelData_ProviderFlusher.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_RepresentationImpl.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

namespace velto {
namespace internal {

bool ModelData_ProviderFlusher::VisitEnter (const ModelData_SceneGraphElement& theElement)
{
    // Runs before the table is fetched, so properties or providers that it attaches are picked up
    // by this same visit.
    if (myMask & ModelData_PM_SceneGraphElement) {
        theElement.Impl()->FlushProvider (false);
    }
    if (myMask & ModelData_PM_PropertyTable) {
        const ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            aTable.Impl()->FlushProviders();
        }
    }
    return true;
}

void ModelData_ProviderFlusher::operator() (const ModelData_Part& thePart)
{
    VisitEnter (static_cast<const ModelData_SceneGraphElement&> (thePart));
    if (myMask & ModelData_PM_BRep) {
        const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
        if (!aBRep.IsNull()) {
            // Called for its loading effect; the result is dropped.
            aBRep.Get();
        }
    }
    if (myMask & ModelData_PM_Poly) {
        const ModelData_PolyRepresentation aPoly = thePart.PolyRepresentation (ModelData_RM_Poly);
        if (!aPoly.IsNull()) {
            static_cast<const ModelData_Representation&> (aPoly).Impl()->Load();
        }
    }
}

} // namespace internal
} // namespace velto
