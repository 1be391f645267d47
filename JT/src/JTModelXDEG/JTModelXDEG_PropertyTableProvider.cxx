/*
 * Decodes a meta data segment on demand and copies its properties into the table being fed. Each
 * property passes through three steps: a text is offered to AddMassProperty(), a reserved key is
 * then skipped, and what remains is added under its shortened name with its own type. The segment
 * may be discarded at the end, once nothing more is read from it.
 */
#include <JTModelXDEG_PropertyTableProvider.hxx>

#include <JTModelXDEG_PropertyConverter.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTDS_SingleElementSegment.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

JTModelXDEG_PropertyTableProvider::JTModelXDEG_PropertyTableProvider (const opencascade::handle<JTDS_SingleElementSegment>& theSegment,
                                                                      const JT_ReaderParameters&                            theParameters,
                                                                      double                                                theUnitCoef)
    : mySegment (theSegment), myParameters (theParameters), myUnitCoef (theUnitCoef)
{}

JTModelXDEG_PropertyTableProvider::~JTModelXDEG_PropertyTableProvider() {}

void JTModelXDEG_PropertyTableProvider::Feed (ModelData_PropertyTable& theTable) const
{
    if (mySegment.IsNull()) {
        return;
    }
    VELTO_LOG_TRACE ("Converting meta data segment, guid: " << mySegment->SegmentId().ToString());
    const opencascade::handle<JTE_PropertyProxyMetaDataElement> anElement =
        opencascade::handle<JTE_PropertyProxyMetaDataElement>::DownCast (mySegment->Element());
    // The cast gives null for an element of another kind as well as for no element; the table then
    // stays as it was.
    if (anElement.IsNull()) {
        return;
    }
    for (const JTE_PropertyProxyMetaDataElement::PropertyType& aProperty : anElement->Properties) {
        const TCollection_ExtendedString aName = JTBase_PropertyHelper::RemoveSuffix (aProperty.first);
        if (const TCollection_ExtendedString* aText = std::get_if<TCollection_ExtendedString> (&aProperty.second)) {
            bool isAdded = false;
            // The result is ignored and only isAdded counts. A mass property or box whose text did
            // not convert therefore goes on to the steps below and, if its key is not reserved, is
            // kept as plain text; JTModelXDEG_PropertyTableConverter drops such a mass property
            // instead.
            JTModelXDEG_PropertyConverter::AddMassProperty (aName, *aText, myUnitCoef, true, theTable, isAdded);
            if (isAdded) {
                continue;
            }
        }
        // This comes after the mass property step so that reserved keys can still supply mass
        // values and the box. It needs the full key, not aName, which has lost its suffix.
        if (JTBase_PropertyHelper::IsReserved (aProperty.first)) {
            continue;
        }
        const Base_UTF16String aKey (aName);
        // A value holds one of several types, so at most one branch applies; a type not listed is
        // skipped.
        if (const TCollection_ExtendedString* aText = std::get_if<TCollection_ExtendedString> (&aProperty.second)) {
            theTable.Add (aKey, Base_UTF16String (*aText));
        } else if (const int* anInt = std::get_if<int> (&aProperty.second)) {
            theTable.Add (aKey, *anInt);
        } else if (const float* aFloat = std::get_if<float> (&aProperty.second)) {
            theTable.Add (aKey, *aFloat);
        } else if (const JTE_DatePropertyAtomElement::Data_type* aDate = std::get_if<JTE_DatePropertyAtomElement::Data_type> (&aProperty.second)) {
            theTable.Add (aKey, ModelData_PropertyTable::TimeType (static_cast<ModelData_PropertyTable::TimeVal> (aDate->Get())));
        }
    }
    // Discarding must wait until the loop has copied the values, since aProperty refers into the
    // segment's element.
    if (myParameters.JTImpl().myDiscardDataSegments) {
        mySegment->Discard();
    }
}

} // namespace internal
} // namespace velto
