/*
 * Fills a property table from the property representations of a product. Feed settles a name for
 * each representation item, from the representation, the item or the definition, and replaces it
 * by a standard table name where a geometric validation property holds a known quantity. The item
 * then visits a short-lived converter, whose overrides add a point, text or number under that
 * name. Bounding boxes bypass the converter, because their value is built from two items.
 */
#include <STEPModelG_PropertyTableProvider.hxx>

#include <STEPModelG_Helper.hxx>
#include <STEPG_Helper.hxx>
#include <STEPGGeom_Helper.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_AreaMeasureEntity.hxx>
#include <STEPSchema_CountMeasureEntity.hxx>
#include <STEPSchema_VolumeMeasureEntity.hxx>
#include <STEPSchema_DescriptiveRepresentationItem.hxx>
#include <STEPSchema_MeasureRepresentationItem.hxx>
#include <STEPSchema_MeasureValue.hxx>
#include <STEPSchema_PropertyDefinition.hxx>
#include <STEPSchema_PropertyDefinitionRepresentation.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_RepresentedDefinition.hxx>
#include <STEPSchema_ValueRepresentationItem.hxx>

#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>

#include <boost/noncopyable.hpp>

#include <cctype>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Adds the value of one representation item under one name.
class STEPModelG_PropertyTableProvider_Converter : public STEPBase_VoidEntityVisitor<false>, private boost::noncopyable
{
public:
    // The name and the table are held by reference and must live as long as the converter; Feed
    // makes a new converter for each item.
    STEPModelG_PropertyTableProvider_Converter (const Base_UTF16String& theName, double theLengthCoef, ModelData_PropertyTable& theTable)
        : myName (theName), myLengthCoef (theLengthCoef), myTable (theTable)
    {}

    using STEPBase_VoidEntityVisitor<false>::VisitEnter;

    bool VisitEnter (const STEPSchema_CartesianPoint& thePoint) override
    {
        myTable.Add (myName, ModelData_Point (STEPGGeom_Helper::ConvertPoint3D (thePoint, myLengthCoef)));
        return false;
    }

    bool VisitEnter (const STEPSchema_DescriptiveRepresentationItem& theItem) override
    {
        // The text is the item's description; many writers leave that empty
        // and put the text in the item's name instead, under a named
        // representation ('material name' holding an item named 'STEEL').
        Base_UTF16String aText = STEPModelG_Helper::Text (theItem.description);
        if (aText.IsEmpty()) {
            const Base_UTF16String anItemName = STEPModelG_Helper::Text (theItem.name);
            // An item name equal to the property name would only repeat it as its own value. With
            // an unnamed representation and an undescribed item 'Finish', the property is 'Finish'
            // and its text stays empty.
            if (!(anItemName == myName)) {
                aText = anItemName;
            }
        }
        myTable.Add (myName, aText);
        return false;
    }

    bool VisitEnter (const STEPSchema_MeasureRepresentationItem& theItem) override
    {
        double aValue = 0.;
        // An item without an extractable value adds no row, rather than a misleading 0. The length
        // factor is not applied here; this class uses it for points only.
        if (STEPG_Helper::ExtractValue (theItem, aValue)) {
            myTable.Add (myName, aValue);
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_ValueRepresentationItem& theItem) override
    {
        if (const double* aValue = STEPG_Helper::TryDoubleValueEntity (theItem.value_component)) {
            // Counts are stored as integers, and the cast drops any fraction: 12.0 becomes 12.
            if (theItem.value_component.CountMeasure()) {
                myTable.Add (myName, static_cast<int> (*aValue));
            } else {
                myTable.Add (myName, *aValue);
            }
        }
        return false;
    }

private:
    const Base_UTF16String&  myName;
    double                   myLengthCoef;
    ModelData_PropertyTable& myTable;
};

//! The text upper-cased, for the keyword tests (file keywords are ASCII).
std::string STEPModelG_PropertyTableProvider_Upper (const Base_UTF16String& theText)
{
    std::string aText = theText.ToUTF8().Data();
    for (char& c : aText) {
        // The cast to unsigned char matters: bytes of a multi-byte UTF-8 character can be negative
        // as char, and toupper is undefined for such values.
        c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    return aText;
}

// A case-sensitive substring test: theWord must be given in capitals and theText must already be
// upper-cased. 'VOLUME' is also found inside 'VOLUMES'.
bool STEPModelG_PropertyTableProvider_Has (const std::string& theText, const char* theWord)
{
    return !theText.empty() && theText.find (theWord) != std::string::npos;
}

} // namespace

void STEPModelG_PropertyTableProvider::Feed (ModelData_PropertyTable& theTable) const
{
    if (!myProperties) {
        return;
    }
    for (const boost::intrusive_ptr<STEPSchema_PropertyDefinitionRepresentation>& aProperty : *myProperties) {
        if (!aProperty || !aProperty->used_representation) {
            continue;
        }
        const boost::intrusive_ptr<STEPSchema_PropertyDefinition> aDefinition = aProperty->definition.PropertyDefinition();
        if (!aDefinition) {
            continue;
        }
        const Base_UTF16String aDefinitionName = STEPModelG_Helper::Text (aDefinition->name);
        const std::string      aKind           = STEPModelG_PropertyTableProvider_Upper (aDefinitionName);
        bool                   isValidation    = false;
        // Both words are needed, in any order or case. 'geometric validation property' goes on
        // with isValidation set, 'assembly validation property' is skipped, and a name with only
        // one of the words is read as an ordinary property.
        if (STEPModelG_PropertyTableProvider_Has (aKind, "VALIDATION") && STEPModelG_PropertyTableProvider_Has (aKind, "PROPERTY")) {
            // An assembly validation property has no place in a part's table.
            if (!STEPModelG_PropertyTableProvider_Has (aKind, "GEOMETRIC")) {
                continue;
            }
            isValidation = true;
        }
        const STEPSchema_Representation& aRep = *aProperty->used_representation;
        const Base_UTF16String           aRepName = STEPModelG_Helper::Text (aRep.name);
        Base_UTF16String                 aName    = aRepName;
        // Taken for each representation, as each names its own context; without an analyzer the
        // factor is 1.
        const double aLengthCoef = myContextAnalyzer ? myContextAnalyzer->LengthCoef (aRep.context_of_items) : 1.;
        // Declared outside the item loop so that two points of one representation can pair up, and
        // renewed for each representation so that corners of different ones never mix.
        std::vector<gp_Pnt> aCorners;
        for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : aRep.items) {
            if (!anItem) {
                continue;
            }
            // Without a representation name each item names itself: one
            // representation often holds volume, area and centre point.
            // An item without a name takes the name before it.
            if (aRepName.IsEmpty()) {
                // For an unnamed representation with items '', 'volume' and '', the names become
                // the definition's name, 'volume' and 'volume' again.
                const Base_UTF16String anItemName = STEPModelG_Helper::Text (anItem->name);
                if (!anItemName.IsEmpty()) {
                    aName = anItemName;
                } else if (aName.IsEmpty()) {
                    aName = aDefinitionName;
                }
            }
            if (aName.IsEmpty()) {
                continue;
            }
            // A copy, so that aName keeps the file's wording for a following item without a name.
            Base_UTF16String aPropertyName = aName;
            if (isValidation) {
                const std::string aKey = STEPModelG_PropertyTableProvider_Upper (aName);
                // Tested first and left empty on purpose: a name such as 'independent volume'
                // keeps its own wording instead of being taken for the volume by the next test.
                if (STEPModelG_PropertyTableProvider_Has (aKey, "INDEPENDENT")) {
                } else if (STEPModelG_PropertyTableProvider_Has (aKey, "VOLUME")) {
                    aPropertyName = ModelData_PropertyTable::VolumePropertyName();
                } else if (STEPModelG_PropertyTableProvider_Has (aKey, "SURFACE") && STEPModelG_PropertyTableProvider_Has (aKey, "AREA")) {
                    aPropertyName = ModelData_PropertyTable::SurfaceAreaPropertyName();
                } else if (STEPModelG_PropertyTableProvider_Has (aKey, "CENTROID")
                           || (STEPModelG_PropertyTableProvider_Has (aKey, "CENTRE") && STEPModelG_PropertyTableProvider_Has (aKey, "POINT"))) {
                    aPropertyName = ModelData_PropertyTable::CentroidPropertyName();
                } else if (STEPModelG_PropertyTableProvider_Has (aKey, "BOUNDING") && STEPModelG_PropertyTableProvider_Has (aKey, "BOX")) {
                    aPropertyName = ModelData_PropertyTable::BoundingBoxPropertyName();
                } else if (const STEPSchema_MeasureRepresentationItem* aMeasure =
                               dynamic_cast<const STEPSchema_MeasureRepresentationItem*> (anItem.get())) {
                    // Writers name the area "wetted area" and the like: the
                    // kind of measure tells.
                    if (aMeasure->value_component.AreaMeasure()) {
                        aPropertyName = ModelData_PropertyTable::SurfaceAreaPropertyName();
                    } else if (aMeasure->value_component.VolumeMeasure()) {
                        aPropertyName = ModelData_PropertyTable::VolumePropertyName();
                    }
                }
            }
            // Applies to ordinary properties as well, if they carry this very name. The box is
            // added when the second point arrives; a lone point gives no row, and further points
            // or items of other types are passed over.
            if (aPropertyName == ModelData_PropertyTable::BoundingBoxPropertyName()) {
                const STEPSchema_CartesianPoint* aPoint = dynamic_cast<const STEPSchema_CartesianPoint*> (anItem.get());
                if (aPoint && aCorners.size() < 2) {
                    aCorners.push_back (STEPGGeom_Helper::ConvertPoint3D (*aPoint, aLengthCoef));
                    if (aCorners.size() == 2) {
                        theTable.Add (aPropertyName, ModelData_Box (ModelData_Point (aCorners[0]), ModelData_Point (aCorners[1])));
                    }
                }
                // Skips the converter, which would otherwise add each corner as a separate point
                // under the box's name.
                continue;
            }
            STEPModelG_PropertyTableProvider_Converter aConverter (aPropertyName, aLengthCoef, theTable);
            // The item's type selects the override. Items of a named representation all arrive
            // here under that one name, with a separate Add for each value.
            anItem->Accept (aConverter, true);
        }
    }
}

} // namespace internal
} // namespace velto
