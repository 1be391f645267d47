/*
 * Sets up what the converters of one part share and collects layer items from them under a lock.
 * Layers() and LayerItems are read without that lock, so they should be read only once the
 * converters have finished.
 */
#include <STEPModelWG_PartConverterContext.hxx>

#include <STEP_WriterParameters.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>
#include <STEPSchema_GeometricRepresentationContext.hxx>
#include <STEPSchema_GlobalUnitAssignedContext.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_RepresentationItem.hxx>

namespace velto {
namespace internal {

// =======================================================================
STEPModelWG_PartConverterContext::STEPModelWG_PartConverterContext (
    const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& theGeometric,
    const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>&      theUnits,
    const Base_UTF16String&                                                thePartName,
    const std::shared_ptr<STEP_WriterParametersImpl>&                      theParameters,
    const std::shared_ptr<Base_RWInfo>&                                    theRWInfo)
: PartName (thePartName),
  Parameters (theParameters),
  RWInfo (theRWInfo)
{
    // No tolerance is passed, so the default of 1e-7 applies.
    RepresentationContext = STEPModelWG_Helper::CreateUncertaintyContext (theGeometric, theUnits);
}

STEPModelWG_PartConverterContext::~STEPModelWG_PartConverterContext() {}

// =======================================================================
void STEPModelWG_PartConverterContext::AddLayerItem (const ModelData_Layer& theLayer, const ItemPtr& theItem)
{
    // The concurrent map guards its own insertion, but not the appends to the item list and to
    // myLayerOrder.
    tbb::spin_mutex::scoped_lock aLock (myLayerMutex);
    // An existing list is left untouched by the insert. Items 1, 2, 3 added to layers A, B, A give
    // the order A, B and the list 1, 3 for A.
    std::pair<LayerItemMap::iterator, bool> anEntry = LayerItems.insert (std::make_pair (theLayer, ItemList()));
    if (anEntry.second) {
        myLayerOrder.push_back (theLayer);
    }
    anEntry.first->second.push_back (theItem);
}

} // namespace internal
} // namespace velto
