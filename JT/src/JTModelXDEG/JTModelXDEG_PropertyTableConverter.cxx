/*
 * Converts one key and value pair of atoms per call and adds the result to the table. The key
 * decides whether the pair is wanted and under which name; the value atom's type decides how it is
 * stored. Mass properties are tried first among text values, through the shared AddMassProperty().
 */
#include <JTModelXDEG_PropertyTableConverter.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTE_FloatingPointPropertyAtomElement.hxx>
#include <JTE_IntegerPropertyAtomElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>

namespace velto {
namespace internal {

void JTModelXDEG_PropertyTableConverter::operator() (const JTDS_LSG::KeyValuePair& thePair)
{
    const opencascade::handle<JTBase_Element> aKey   = myLSG.Element (thePair.first);
    const opencascade::handle<JTBase_Element> aValue = myLSG.Element (thePair.second);
    // Either atom may be absent from the scene graph, and only a string atom can serve as a key.
    if (aKey.IsNull() || aValue.IsNull() || aKey->TypeId() != JTE_StringPropertyAtomElement::GetTypeId()) {
        return;
    }
    const TCollection_ExtendedString& aKeyText = static_cast<const JTE_StringPropertyAtomElement&> (*aKey).Value;
    const TCollection_ExtendedString  aName    = JTBase_PropertyHelper::RemoveSuffix (aKeyText);
    // The test reads the full key, because aName has already lost the suffix.
    const bool isConverted = !JTBase_PropertyHelper::IsReserved (aKeyText) || JTBase_PropertyHelper::IsSupportedReservedProperty (aKeyText);
    const JTBase_GUID& aType = aValue->TypeId();
    if (aType == JTE_StringPropertyAtomElement::GetTypeId()) {
        const TCollection_ExtendedString& aText = static_cast<const JTE_StringPropertyAtomElement&> (*aValue).Value;
        bool                              isAdded = false;
        // AddMassProperty() runs before isConverted is looked at, so a mass property is taken even
        // under a reserved key. One whose text does not convert is dropped, not kept as plain
        // text. The false argument leaves a bounding box name to be handled as ordinary text.
        if (!AddMassProperty (aName, aText, myUnitCoef, false, myTable, isAdded) && isConverted) {
            myTable.Add (Base_UTF16String (aName), Base_UTF16String (aText));
        }
        return;
    }
    if (!isConverted) {
        return;
    }
    // From here the value keeps its own type; an atom of a type not listed adds nothing.
    if (aType == JTE_IntegerPropertyAtomElement::GetTypeId()) {
        myTable.Add (Base_UTF16String (aName), static_cast<const JTE_IntegerPropertyAtomElement&> (*aValue).Value);
    } else if (aType == JTE_FloatingPointPropertyAtomElement::GetTypeId()) {
        myTable.Add (Base_UTF16String (aName), static_cast<const JTE_FloatingPointPropertyAtomElement&> (*aValue).Value);
    } else if (aType == JTE_DatePropertyAtomElement::GetTypeId()) {
        myTable.Add (Base_UTF16String (aName),
                     ModelData_PropertyTable::TimeType (static_cast<ModelData_PropertyTable::TimeVal> (
                         static_cast<const JTE_DatePropertyAtomElement&> (*aValue).Value.Get())));
    }
}

} // namespace internal
} // namespace velto
