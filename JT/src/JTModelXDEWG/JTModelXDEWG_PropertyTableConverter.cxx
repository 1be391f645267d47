/*
 * Receives the entries of a property table one by one, through the overload that fits the value's
 * type, and turns them into key and value pairs of a node's meta data. Overloads that need no
 * special handling append straight to the list given to the constructor; others narrow or convert
 * the value first and then pass it on to a simpler overload. Reserved text names leave this path
 * and reach the node through the model builder. Lengths, areas and volumes are divided by the
 * matching power of one scale.
 */
#include <JTModelXDEWG_PropertyTableConverter.hxx>

#include <JTWGTopo_ModelBuilder.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTE_BaseNodeElement.hxx>
#include <JTE_DatePropertyAtomElement.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTableHelper.hxx>

#include <Bnd_Box.hxx>
#include <gp_XYZ.hxx>

#include <limits>
#include <string>

namespace velto {
namespace internal {

// The list and the builder are held by reference and the node by plain pointer, so all three must
// outlive the visitor. The box name flag is the inverse of the setting: with the setting on, which
// is also the default, the bounding box keeps its own name.
JTModelXDEWG_PropertyTableConverter::JTModelXDEWG_PropertyTableConverter (PropertyList&              theList,
                                                                          JTWGTopo_ModelBuilder&     theBuilder,
                                                                          const JTE_BaseNodeElement* theNode)
    : myList (theList),
      myBuilder (theBuilder),
      myNode (theNode),
      mySuffix ("::"),
      myScale (1.0),
      myUseSecondBoxName (!Base_Settings::Default()->BoolValue (Base_Settings::JT_WriteGeneratorName, true))
{}

TCollection_ExtendedString JTModelXDEWG_PropertyTableConverter::ToMbString (const Base_UTF16String& theText)
{
    return theText.ToExtendedString();
}

// A property "Mass" gets the key "Mass::".
TCollection_ExtendedString JTModelXDEWG_PropertyTableConverter::Key (const Base_UTF16String& theName) const
{
    TCollection_ExtendedString aKey = ToMbString (theName);
    aKey += mySuffix;
    return aKey;
}

void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, int theValue)
{
    myList.emplace_back (Key (theName), theValue);
}

void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, long theValue)
{
    // With a 64-bit long, 3000000000 is above 2147483647 and goes on as the text "3000000000"; 42
    // stays an integer.
    if (theValue >= std::numeric_limits<int>::min() && theValue <= std::numeric_limits<int>::max()) {
        (*this) (theName, static_cast<int> (theValue));
        return;
    }
    // JT integers have 32 bits: the whole value survives as text
    VELTO_LOG_WARNING ("Property " << theName << " = " << theValue << " does not fit a JT integer; it is written as text");
    myList.emplace_back (Key (theName), TCollection_ExtendedString (std::to_string (theValue).c_str()));
}

void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, float theValue)
{
    myList.emplace_back (Key (theName), theValue);
}

// Area and volume are recognized by name and stored in converted form under the JT keys. Other
// doubles are narrowed to float, so about seven significant digits remain. The cast is needed:
// without it the call would pick this overload again and recurse without end.
void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, double theValue)
{
    if (Base_Helper::IsEqual (theName, ModelData_PropertyTable::SurfaceAreaPropertyName())) {
        TCollection_ExtendedString aKey = JTBase_PropertyHelper::CAD_SURFACE_AREAString();
        aKey += mySuffix;
        // Area takes the scale squared and volume the scale cubed. A scale of 10 would turn an
        // area of 500 into 5 and a volume of 5000 into 5; the present 1.0 leaves both unchanged.
        myList.emplace_back (aKey, Base_Helper::Convert (theValue / (myScale * myScale)));
    } else if (Base_Helper::IsEqual (theName, ModelData_PropertyTable::VolumePropertyName())) {
        TCollection_ExtendedString aKey = JTBase_PropertyHelper::CAD_VOLUMEString();
        aKey += mySuffix;
        myList.emplace_back (aKey, Base_Helper::Convert (theValue / (myScale * myScale * myScale)));
    } else {
        (*this) (theName, static_cast<float> (theValue));
    }
}

void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue)
{
    JTE_DatePropertyAtomElement::Data_type aDate;
    aDate.Clear();
    aDate.Set (static_cast<long> (theValue.myValue));
    myList.emplace_back (Key (theName), aDate);
}

// Forwarding makes both text types pass the same check for reserved names.
void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    (*this) (theName, ToMbString (theValue));
}

void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const TCollection_ExtendedString& theValue)
{
    const TCollection_ExtendedString aName = ToMbString (theName);
    if (JTBase_PropertyHelper::IsSupportedReservedProperty (aName)) {
        // A reserved name is passed on without the suffix. The return below applies with or
        // without a node, so a reserved text with no node is dropped and does not end up in the
        // list.
        if (myNode) {
            myBuilder.AddProperty (*myNode, aName, theValue);
        }
        return;
    }
    myList.emplace_back (Key (theName), theValue);
}

// The key must already be complete: no suffix is added and reserved names are not looked for.
void JTModelXDEWG_PropertyTableConverter::operator() (const TCollection_ExtendedString& theKey, const TCollection_ExtendedString& theValue)
{
    myList.emplace_back (theKey, theValue);
}

void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    if (!Base_Helper::IsEqual (theName, ModelData_PropertyTable::CentroidPropertyName())) {
        return;
    }
    TCollection_ExtendedString aKey = JTBase_PropertyHelper::CAD_CENTER_OF_GRAVITYString();
    aKey += mySuffix;
    // Coordinates are lengths, so they take the scale once, unlike area and volume.
    myList.emplace_back (aKey, Base_Helper::Convert (gp_XYZ (theValue.X(), theValue.Y(), theValue.Z()) / myScale));
}

void JTModelXDEWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    if (theValue.IsInfinite()) {
        return;
    }
    Bnd_Box aBox;
    aBox.Update (theValue.MinCorner().X() / myScale, theValue.MinCorner().Y() / myScale, theValue.MinCorner().Z() / myScale,
                 theValue.MaxCorner().X() / myScale, theValue.MaxCorner().Y() / myScale, theValue.MaxCorner().Z() / myScale);
    // The other name replaces the key of the bounding box property alone; boxes under other names
    // keep theirs.
    if (myUseSecondBoxName && Base_Helper::IsEqual (theName, ModelData_PropertyTable::BoundingBoxPropertyName())) {
        myList.emplace_back (Key (ModelData_PropertyTableHelper::BoundingBoxPropertyNameV2()), Base_Helper::Convert (aBox));
        return;
    }
    (*this) (theName, Base_Helper::Convert (aBox));
}

} // namespace internal
} // namespace velto
