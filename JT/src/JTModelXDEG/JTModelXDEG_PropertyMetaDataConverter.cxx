/*
 * Picks the meta data segment out of the data segments a node refers to and hands it to a
 * provider, so its properties are converted only when the table asks for them.
 */
#include <JTModelXDEG_PropertyMetaDataConverter.hxx>

#include <JTModelXDEG_PropertyTableProvider.hxx>

#include <JTDS_MetaDataSegment.hxx>
#include <JTE_StringPropertyAtomElement.hxx>

namespace velto {
namespace internal {

void JTModelXDEG_PropertyMetaDataConverter::operator() (const JTBase_DataSegment* theSegment, const JTDS_LSG::KeyValuePair& thePair)
{
    static const TCollection_ExtendedString THE_KEY ("JT_LLPROP_METADATA");
    const opencascade::handle<JTE_StringPropertyAtomElement> aKey =
        opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (myLSG.Element (thePair.first));
    // Both the segment type and the key text must match; a null segment or a key atom that is not
    // a string is passed over.
    if (!theSegment || theSegment->TypeId() != JTDS_MetaDataSegment::GetTypeId() || aKey.IsNull() || !aKey->Value.IsEqual (THE_KEY)) {
        return;
    }
    const JTDS_SingleElementSegment* aSegment = dynamic_cast<const JTDS_SingleElementSegment*> (theSegment);
    if (!aSegment) {
        return;
    }
    // The provider holds the segment by handle, which keeps it alive until the delayed read.
    myTable.AddProvider (std::make_shared<JTModelXDEG_PropertyTableProvider> (aSegment, myParameters, myUnitCoef));
}

} // namespace internal
} // namespace velto
