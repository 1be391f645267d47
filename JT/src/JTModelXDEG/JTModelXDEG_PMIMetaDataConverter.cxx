/*
 * Filters the data segments reported for a node down to its PMI, and registers a provider for each
 * one with both the table and the converter's own list, which share ownership of it.
 */
#include <JTModelXDEG_PMIMetaDataConverter.hxx>

#include <JTModelXDEG_PMITableProvider.hxx>

#include <JTDS_MetaDataSegment.hxx>
#include <JTDS_PMIDataSegment.hxx>
#include <JTE_StringPropertyAtomElement.hxx>

namespace velto {
namespace internal {

void JTModelXDEG_PMIMetaDataConverter::operator() (const JTBase_DataSegment* theSegment, const JTDS_LSG::KeyValuePair& thePair)
{
    static const TCollection_ExtendedString THE_KEY ("JT_LLPROP_PMI");
    const opencascade::handle<JTE_StringPropertyAtomElement> aKey =
        opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (myLSG.Element (thePair.first));
    // The null tests guard the dereferences after them. The segment type is compared exactly, so a
    // type derived from these two is not accepted.
    if (!theSegment || aKey.IsNull() || !aKey->Value.IsEqual (THE_KEY)
        || (theSegment->TypeId() != JTDS_MetaDataSegment::GetTypeId() && theSegment->TypeId() != JTDS_PMIDataSegment::GetTypeId())) {
        return;
    }
    const JTDS_SingleElementSegment* aSegment = dynamic_cast<const JTDS_SingleElementSegment*> (theSegment);
    if (!aSegment) {
        return;
    }
    // The context starts out null; it is supplied later through the provider's own methods.
    const std::shared_ptr<JTModelXDEG_PMITableProvider> aProvider =
        std::make_shared<JTModelXDEG_PMITableProvider> (aSegment, myParameters, std::shared_ptr<JTModelXDEG_BasePMIContext>(), myUnitCoef);
    myTable.AddProvider (aProvider);
    myProviders.push_back (aProvider);
}

} // namespace internal
} // namespace velto
