/*
 * Turns the property sets and element quantities of an IFC object into entries of a property
 * table, at the time the table asks for them. AttachProperties looks up the object's sets in the
 * model and hangs a provider on a new table; Feed later runs one converter over those sets. The
 * converter builds a dotted name for each property, and a small value class works out the kind of
 * a typed value and scales measures by the property's own unit or the file's. Single values keep
 * their number or text kind in the table, while lists and enumerations become one text entry.
 */
#include <IFCModelG_PropertyTableProvider.hxx>

#include <IFCModelG_Helper.hxx>
#include <IFCModelG_StructuredModel.hxx>

#include <IFCG_Helper.hxx>
#include <IFCSchema_IfcAreaMeasureEntity.hxx>
#include <IFCSchema_IfcBooleanEntity.hxx>
#include <IFCSchema_IfcComplexProperty.hxx>
#include <IFCSchema_IfcCountMeasureEntity.hxx>
#include <IFCSchema_IfcElementQuantity.hxx>
#include <IFCSchema_IfcIdentifierEntity.hxx>
#include <IFCSchema_IfcIntegerEntity.hxx>
#include <IFCSchema_IfcLabelEntity.hxx>
#include <IFCSchema_IfcLengthMeasureEntity.hxx>
#include <IFCSchema_IfcLogicalEntity.hxx>
#include <IFCSchema_IfcMassMeasureEntity.hxx>
#include <IFCSchema_IfcNamedUnit.hxx>
#include <IFCSchema_IfcNumericMeasureEntity.hxx>
#include <IFCSchema_IfcObject.hxx>
#include <IFCSchema_IfcPhysicalSimpleQuantity.hxx>
#include <IFCSchema_IfcPlaneAngleMeasureEntity.hxx>
#include <IFCSchema_IfcPositiveLengthMeasureEntity.hxx>
#include <IFCSchema_IfcPropertyEnumeratedValue.hxx>
#include <IFCSchema_IfcPropertyEnumeration.hxx>
#include <IFCSchema_IfcPropertyListValue.hxx>
#include <IFCSchema_IfcPropertySet.hxx>
#include <IFCSchema_IfcPropertySingleValue.hxx>
#include <IFCSchema_IfcQuantityArea.hxx>
#include <IFCSchema_IfcQuantityLength.hxx>
#include <IFCSchema_IfcQuantityVolume.hxx>
#include <IFCSchema_IfcQuantityWeight.hxx>
#include <IFCSchema_IfcRealEntity.hxx>
#include <IFCSchema_IfcTextEntity.hxx>
#include <IFCSchema_IfcUnitEnum.hxx>
#include <IFCSchema_IfcVolumeMeasureEntity.hxx>

#include <Base_Logger.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <cmath>
#include <locale>
#include <sstream>

namespace velto {
namespace internal {

namespace {

// Builds the key under which the model is asked for the coefficient of a unit kind. It has to
// agree with the key used when the coefficients were stored: UnitCoef answers 1 for a key it does
// not know, so a mismatch would leave values unscaled without any error.
IFCG_Helper::UnitMarker IFCModelG_PTP_Marker (IFCSchema_IfcUnitEnum theKind)
{
    return 256 + static_cast<IFCG_Helper::UnitMarker> (theKind);
}

// Gives the three logical states as words, since a logical may be unknown and so does not fit the
// 1 or 0 used for booleans. A value outside the three gives an empty text.
const char* IFCModelG_PTP_LogicalText (IFCSchema_IfcLogical theValue)
{
    switch (theValue) {
        case IFCSchema_IfcLogical_F: return "False";
        case IFCSchema_IfcLogical_T: return "True";
        case IFCSchema_IfcLogical_U: return "Unknown";
        default: return "";
    }
}

//! Numbers written the same under any global locale.
template <typename T>
std::string IFCModelG_PTP_Number (T theValue)
{
    std::ostringstream aStream;
    // A global locale could otherwise bring a decimal comma or digit grouping, which would be
    // confused with the ", " that separates list items.
    aStream.imbue (std::locale::classic());
    // Seventeen significant digits let a double be read back exactly; the price is that 0.1 is
    // written as 0.10000000000000001. Integers are not affected.
    aStream.precision (17);
    aStream << theValue;
    return aStream.str();
}

//! One typed value of a property: its kind, and for measures the scaled
//! value. The coefficient comes from the property's own unit when it has
//! one, else from the file's unit of the measure's kind.
class IFCModelG_PTP_Value
{
public:
    // None stays for a null value or a type the constructor does not handle; such a value adds
    // neither a table entry nor a list item.
    enum Kind { None, Real, Integer, Text };

    // Tries the value's type against the handled ones and takes the first that fits. Only the
    // measure branches use theUnit and theModel; plain numbers, counts, texts and booleans are
    // stored unscaled.
    IFCModelG_PTP_Value (const P21Schema_BaseEntity* theValue, const IFCSchema_IfcUnit* theUnit, const IFCModelG_StructuredModel& theModel)
    {
        const P21Schema_BaseEntity* v = theValue;
        if (!v) {
            return;
        }
        // Shared by the measure branches. The property's own unit wins, and theKind matters only
        // when that unit is absent or null. For example, a length of 2.5 with a file coefficient
        // of 1000 is stored as 2500.
        auto aMeasure = [&] (double theRaw, IFCSchema_IfcUnitEnum theKind) {
            myKind = Real;
            const double aCoef = theUnit && !theUnit->IsNull() ? IFCG_Helper::ExtractUnitAndUnitCoef (*theUnit).second
                                                               : theModel.UnitCoef (IFCModelG_PTP_Marker (theKind));
            myReal = theRaw * aCoef;
            myIsMeasure = true;
        };
        if (const auto* aReal = dynamic_cast<const IFCSchema_IfcRealEntity*> (v)) {
            myKind = Real, myReal = aReal->Value();
        } else if (const auto* aNumeric = dynamic_cast<const IFCSchema_IfcNumericMeasureEntity*> (v)) {
            // Stored as Real but not marked as a measure, so it reaches the table as a single
            // value while ListText refuses it. Counts behave the same way.
            myKind = Real, myReal = aNumeric->Value();
        } else if (const auto* aCount = dynamic_cast<const IFCSchema_IfcCountMeasureEntity*> (v)) {
            myKind = Real, myReal = aCount->Value();
        } else if (const auto* anInteger = dynamic_cast<const IFCSchema_IfcIntegerEntity*> (v)) {
            myKind = Integer, myInteger = anInteger->Value();
        } else if (const auto* aBoolean = dynamic_cast<const IFCSchema_IfcBooleanEntity*> (v)) {
            // Booleans share the Integer kind, so true becomes the number 1 in the table and the
            // text "1" in a list.
            myKind = Integer, myInteger = aBoolean->Value() ? 1 : 0;
        } else if (const auto* aLabel = dynamic_cast<const IFCSchema_IfcLabelEntity*> (v)) {
            myKind = Text, myText = IFCModelG_Helper::Text (aLabel->Value());
        } else if (const auto* aText = dynamic_cast<const IFCSchema_IfcTextEntity*> (v)) {
            myKind = Text, myText = IFCModelG_Helper::Text (aText->Value());
        } else if (const auto* anIdentifier = dynamic_cast<const IFCSchema_IfcIdentifierEntity*> (v)) {
            myKind = Text, myText = IFCModelG_Helper::Text (anIdentifier->Value());
        } else if (const auto* aLogical = dynamic_cast<const IFCSchema_IfcLogicalEntity*> (v)) {
            myKind = Text, myText = Base_UTF16String (IFCModelG_PTP_LogicalText (aLogical->Value()));
        } else if (const auto* aLength = dynamic_cast<const IFCSchema_IfcLengthMeasureEntity*> (v)) {
            aMeasure (aLength->Value(), IFCSchema_IfcUnitEnum_LENGTHUNIT);
        } else if (const auto* aPositive = dynamic_cast<const IFCSchema_IfcPositiveLengthMeasureEntity*> (v)) {
            aMeasure (aPositive->Value(), IFCSchema_IfcUnitEnum_LENGTHUNIT);
        } else if (const auto* anArea = dynamic_cast<const IFCSchema_IfcAreaMeasureEntity*> (v)) {
            aMeasure (anArea->Value(), IFCSchema_IfcUnitEnum_AREAUNIT);
        } else if (const auto* aVolume = dynamic_cast<const IFCSchema_IfcVolumeMeasureEntity*> (v)) {
            aMeasure (aVolume->Value(), IFCSchema_IfcUnitEnum_VOLUMEUNIT);
        } else if (const auto* aMass = dynamic_cast<const IFCSchema_IfcMassMeasureEntity*> (v)) {
            aMeasure (aMass->Value(), IFCSchema_IfcUnitEnum_MASSUNIT);
            // Keeps masses out of lists only; AddTo does not look at this flag, so a single mass
            // value is still added.
            myIsListed = false;
        } else if (const auto* anAngle = dynamic_cast<const IFCSchema_IfcPlaneAngleMeasureEntity*> (v)) {
            aMeasure (anAngle->Value(), IFCSchema_IfcUnitEnum_PLANEANGLEUNIT);
        }
    }

    //! Adds the value as an entry of the table.
    void AddTo (ModelData_PropertyTable& theTable, const Base_UTF16String& theName) const
    {
        switch (myKind) {
            case Real: theTable.Add (theName, myReal); break;
            case Integer: theTable.Add (theName, myInteger); break;
            case Text: theTable.Add (theName, myText); break;
            default: break;
        }
    }

    //! The value as an item of a list; false for kinds lists leave out.
    bool ListText (Base_UTF16String& theText) const
    {
        // A Real passes only as a scaled measure or after MarkRealType, because the kind alone
        // cannot tell a real from a numeric or count value.
        if (!myIsListed || myKind == None || (myKind == Real && !myIsMeasure && !myIsRealType)) {
            return false;
        }
        switch (myKind) {
            case Real: theText = Base_UTF16String (IFCModelG_PTP_Number (myReal).c_str()); return true;
            case Integer: theText = Base_UTF16String (IFCModelG_PTP_Number (myInteger).c_str()); return true;
            case Text: theText = myText; return true;
            default: return false;
        }
    }

    // Has to be called before ListText for an item that is a plain real, otherwise the item is
    // left out of its list.
    void MarkRealType() { myIsRealType = true; }

private:
    Kind             myKind = None;
    double           myReal = 0.;
    int              myInteger = 0;
    Base_UTF16String myText;
    bool             myIsMeasure = false;
    bool             myIsRealType = false;
    bool             myIsListed = true;
};

// Writes the sets it is given into one table. The visit count and the cut flag live as long as the
// converter, so the limit is shared by the sets passed to it. It holds references to the table and
// the model, which must outlive it.
class IFCModelG_PTP_Converter
{
public:
    IFCModelG_PTP_Converter (ModelData_PropertyTable& theTable, const IFCModelG_StructuredModel& theModel)
        : myTable (theTable), myModel (theModel)
    {}

    void Set (const IFCSchema_IfcPropertySetDefinition& theSet)
    {
        // Kept so that the warning in Property can give the number of the set being read when the
        // limit is passed.
        mySet = &theSet;
        if (const auto* aSet = dynamic_cast<const IFCSchema_IfcPropertySet*> (&theSet)) {
            const Base_UTF16String aName = IFCModelG_Helper::Text (aSet->Name);
            for (const auto& aProperty : aSet->HasProperties) {
                if (aProperty) {
                    // Depth 0 marks a property directly in the set; the set's name is the first
                    // part of the entry's name.
                    Property (*aProperty, aName, 0);
                }
            }
        } else if (const auto* aQuantities = dynamic_cast<const IFCSchema_IfcElementQuantity*> (&theSet)) {
            const Base_UTF16String aName = IFCModelG_Helper::Text (aQuantities->Name);
            for (const auto& aQuantity : aQuantities->Quantities) {
                if (aQuantity) {
                    Quantity (*aQuantity, aName);
                }
            }
        }
    }

private:
    // Joins prefix and name with a dot. Since a complex property passes its own full name down as
    // the prefix, a nested part ends up as "Set.Outer.Inner".
    static Base_UTF16String Full (const Base_UTF16String& thePrefix, const IFCSchema_String& theName)
    {
        Base_UTF16String aName = thePrefix;
        aName += Base_UTF16String (".");
        aName += IFCModelG_Helper::Text (theName);
        return aName;
    }

    // Adds the entries of one property and calls itself for the parts of a complex one. Property
    // types other than the four tested here add nothing, though they still count as visits.
    void Property (const IFCSchema_IfcProperty& theProperty, const Base_UTF16String& thePrefix, size_t theDepth)
    {
        // Complex properties that share their parts double the entries per
        // level: a few kilobytes would make millions of them.
        if (++myVisits > THE_MAX_VISITS) {
            if (!myIsCut) {
                // Limits the warning to one per converter, as the calls still pending each come
                // through here. Entries added before the limit stay in the table.
                myIsCut = true;
                VELTO_LOG_WARNING ("The property set #" << myModel.Number (*mySet) << " expands to more than "
                                   << static_cast<unsigned long> (THE_MAX_VISITS)
                                   << " properties through complex properties that share their parts: the rest are left out");
            }
            return;
        }
        const Base_UTF16String aName = Full (thePrefix, theProperty.Name);
        if (const auto* aSingle = dynamic_cast<const IFCSchema_IfcPropertySingleValue*> (&theProperty)) {
            if (aSingle->NominalValue) {
                // A null unit makes the value fall back to the file's unit for its kind. A
                // property without a nominal value gets no entry.
                IFCModelG_PTP_Value (aSingle->NominalValue->Entity().get(), aSingle->Unit ? &*aSingle->Unit : nullptr, myModel)
                    .AddTo (myTable, aName);
            }
        } else if (const auto* aComplex = dynamic_cast<const IFCSchema_IfcComplexProperty*> (&theProperty)) {
            // Complex properties nest; cycles are cut on reading, this bounds depth.
            if (theDepth < 64) {
                // Parts of a complex property at depth 63 are still read at depth 64, but a
                // complex property at depth 64 is not opened. A name therefore holds at most 65
                // property names after the set's.
                for (const auto& aPart : aComplex->HasProperties) {
                    if (aPart) {
                        Property (*aPart, aName, theDepth + 1);
                    }
                }
            }
        } else if (const auto* anEnumerated = dynamic_cast<const IFCSchema_IfcPropertyEnumeratedValue*> (&theProperty)) {
            // An enumerated value has its unit on the enumeration it refers to, so the optional
            // reference, its pointer and the optional unit are checked in that order before the
            // address is taken.
            const IFCSchema_IfcUnit* aUnit = anEnumerated->EnumerationReference && *anEnumerated->EnumerationReference
                                                     && (*anEnumerated->EnumerationReference)->Unit
                                                 ? &*(*anEnumerated->EnumerationReference)->Unit
                                                 : nullptr;
            List (anEnumerated->EnumerationValues, aUnit, aName);
        } else if (const auto* aList = dynamic_cast<const IFCSchema_IfcPropertyListValue*> (&theProperty)) {
            List (aList->ListValues, aList->Unit ? &*aList->Unit : nullptr, aName);
        }
    }

    // Joins the values into one text entry, so 1.5 and 2 become "( 1.5, 2 )". Measures are scaled
    // one by one before they are written.
    void List (const IFCSchema_List<IFCSchema_IfcValue>& theValues, const IFCSchema_IfcUnit* theUnit, const Base_UTF16String& theName)
    {
        Base_UTF16String aText;
        for (const IFCSchema_IfcValue& aValue : theValues) {
            IFCModelG_PTP_Value anItem (aValue.Entity().get(), theUnit, myModel);
            // The value class stores reals and numerics alike, so the type is tested again here to
            // let just the reals into the list.
            if (dynamic_cast<const IFCSchema_IfcRealEntity*> (aValue.Entity().get())) {
                anItem.MarkRealType();
            }
            Base_UTF16String anItemText;
            if (!anItem.ListText (anItemText)) {
                continue;
            }
            // The empty text marks the first item, which opens the bracket. Skipped items leave it
            // untouched, so no stray comma appears.
            aText += Base_UTF16String (aText.IsEmpty() ? "( " : ", ");
            aText += anItemText;
        }
        // When no value could be listed, the property gets no entry rather than an empty pair of
        // brackets.
        if (!aText.IsEmpty()) {
            aText += Base_UTF16String (" )");
            myTable.Add (theName, aText);
        }
    }

    // Adds a length, area, volume or weight as one scaled number; other quantities are passed
    // over. These calls do not count towards the visit limit.
    void Quantity (const IFCSchema_IfcPhysicalQuantity& theQuantity, const Base_UTF16String& thePrefix)
    {
        const auto* aSimple = dynamic_cast<const IFCSchema_IfcPhysicalSimpleQuantity*> (&theQuantity);
        if (!aSimple) {
            return;
        }
        double                aValue = 0.;
        // Has no initial value: each branch that goes on sets it, and the last one returns before
        // it is read.
        IFCSchema_IfcUnitEnum aKind;
        if (const auto* aLength = dynamic_cast<const IFCSchema_IfcQuantityLength*> (aSimple)) {
            aValue = aLength->LengthValue, aKind = IFCSchema_IfcUnitEnum_LENGTHUNIT;
        } else if (const auto* anArea = dynamic_cast<const IFCSchema_IfcQuantityArea*> (aSimple)) {
            aValue = anArea->AreaValue, aKind = IFCSchema_IfcUnitEnum_AREAUNIT;
        } else if (const auto* aVolume = dynamic_cast<const IFCSchema_IfcQuantityVolume*> (aSimple)) {
            aValue = aVolume->VolumeValue, aKind = IFCSchema_IfcUnitEnum_VOLUMEUNIT;
        } else if (const auto* aWeight = dynamic_cast<const IFCSchema_IfcQuantityWeight*> (aSimple)) {
            aValue = aWeight->WeightValue, aKind = IFCSchema_IfcUnitEnum_MASSUNIT;
        } else {
            return;
        }
        double aCoef = myModel.UnitCoef (IFCModelG_PTP_Marker (aKind));
        if (aSimple->Unit && *aSimple->Unit) {
            // The quantity holds a named unit, while the helper takes the general unit type, so
            // the entity is wrapped first. Its coefficient then replaces the file's.
            IFCSchema_IfcUnit aUnit;
            aUnit.Entity() = aSimple->Unit->get();
            aCoef = IFCG_Helper::ExtractUnitAndUnitCoef (aUnit).second;
        }
        myTable.Add (Full (thePrefix, theQuantity.Name), aValue * aCoef);
    }

    //! Properties visited for one table at most.
    static const size_t THE_MAX_VISITS = 100000;

    ModelData_PropertyTable&                  myTable;
    const IFCModelG_StructuredModel&          myModel;
    const IFCSchema_IfcPropertySetDefinition* mySet = nullptr;
    size_t                                    myVisits = 0;
    bool                                      myIsCut = false;
};

} // namespace

IFCModelG_PropertyTableProvider::IFCModelG_PropertyTableProvider (const SetListType&                                theSets,
                                                                  const std::shared_ptr<IFCModelG_StructuredModel>& theModel)
    : mySets (theSets), myModel (theModel)
{}

IFCModelG_PropertyTableProvider::~IFCModelG_PropertyTableProvider()
{}

// Uses a new converter per call, so the visit count starts at zero for each filling. The model is
// dereferenced unchecked and must not be null when there are sets.
void IFCModelG_PropertyTableProvider::Feed (ModelData_PropertyTable& theTable) const
{
    if (!mySets) {
        return;
    }
    IFCModelG_PTP_Converter aConverter (theTable, *myModel);
    for (const auto& aSet : *mySets) {
        if (aSet) {
            aConverter.Set (*aSet);
        }
    }
}

void IFCModelG_PropertyTableProvider::AttachProperties (const std::shared_ptr<IFCModelG_StructuredModel>& theModel,
                                                        const IFCSchema_IfcObject& theObject, const ModelData_SceneGraphElement& theElement)
{
    const SetListType aSets = theModel->Properties (theObject);
    if (!aSets) {
        return;
    }
    ModelData_PropertyTable aTable (ModelData_BaseObject::initialized {});
    // Nothing is converted here. The provider shares ownership of the sets and the model, which
    // keeps both alive until the table is read.
    aTable.AddProvider (std::make_shared<IFCModelG_PropertyTableProvider> (aSets, theModel));
    // AddProperties is called on a copy because theElement is const; this relies on the copy
    // standing for the same element.
    ModelData_SceneGraphElement anElement = theElement;
    anElement.AddProperties (aTable);
}

} // namespace internal
} // namespace velto
