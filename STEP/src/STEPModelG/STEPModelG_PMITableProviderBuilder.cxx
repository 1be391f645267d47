/*
 * Sorts a part's representations by the kinds of item they hold and, when one qualifies, makes the
 * PMI provider from them. Build calls Annotations once for both results, the representation to
 * read and the list of saved views, and hands them to the provider together with a generator built
 * for it.
 */
#include <STEPModelG_PMITableProviderBuilder.hxx>

#include <STEPModelG_PMITableProvider.hxx>

#include <STEPG_GeneratorBuilder.hxx>
#include <STEPSchema_AnnotationOccurrence.hxx>
#include <STEPSchema_CameraModelD3.hxx>
#include <STEPSchema_DraughtingCallout.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

boost::intrusive_ptr<STEPSchema_Representation> STEPModelG_PMITableProviderBuilder::Annotations (
    const std::vector<boost::intrusive_ptr<STEPSchema_Representation>>& theRepresentations,
    std::vector<boost::intrusive_ptr<STEPSchema_Representation>>*       theSavedViews)
{
    boost::intrusive_ptr<STEPSchema_Representation> anAnnotations;
    for (const boost::intrusive_ptr<STEPSchema_Representation>& aRepresentation : theRepresentations) {
        if (!aRepresentation) {
            continue;
        }
        // The flags gather over all items, so their order does not matter: a camera followed by a
        // callout still makes a saved view. A camera alone sets neither result.
        bool hasAnnotation = false, hasCamera = false;
        for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : aRepresentation->items) {
            hasAnnotation = hasAnnotation || dynamic_cast<const STEPSchema_AnnotationOccurrence*> (anItem.get())
                         || dynamic_cast<const STEPSchema_DraughtingCallout*> (anItem.get());
            hasCamera = hasCamera || dynamic_cast<const STEPSchema_CameraModelD3*> (anItem.get());
            if (hasAnnotation && hasCamera) {
                break;
            }
        }
        if (hasAnnotation && hasCamera) {
            if (theSavedViews) {
                theSavedViews->push_back (aRepresentation);
            }
        } else if (hasAnnotation) {
            // Overwritten by each later match, while saved views pile up in input order: of two
            // matches A and B, B is returned.
            anAnnotations = aRepresentation;
        }
    }
    return anAnnotations;
}

std::shared_ptr<STEPModelG_PMITableProvider> STEPModelG_PMITableProviderBuilder::Build (
    const std::vector<boost::intrusive_ptr<STEPSchema_Representation>>& theRepresentations,
    const STEPG_GeneratorBuilder&                                        theGeneratorBuilder)
{
    std::vector<boost::intrusive_ptr<STEPSchema_Representation>> aSavedViews;
    const boost::intrusive_ptr<STEPSchema_Representation>        anAnnotations = Annotations (theRepresentations, &aSavedViews);
    // Saved views alone make no provider; those collected are dropped here.
    if (!anAnnotations) {
        return nullptr;
    }
    // Has to come before the provider exists, as its name tables must be ready when reader threads
    // start.
    STEPModelG_PMITableProvider::InitStatic();
    return std::allocate_shared<STEPModelG_PMITableProvider> (std::allocator<STEPModelG_PMITableProvider>(), anAnnotations, aSavedViews,
                                                              theGeneratorBuilder.Build());
}

} // namespace internal
} // namespace velto
