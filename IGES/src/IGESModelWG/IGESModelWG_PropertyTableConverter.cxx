/*
 * Turns visited properties into generic data entities that hold a name and coded values. Each
 * overload chooses a code and a form for its value and ends in one adding method. The entities
 * wait in a list until they are handed to the entity that owns the properties; then the converter
 * can serve the next one.
 */
#include <IGESModelWG_PropertyTableConverter.hxx>

#include <IGESSchema_Point.hxx>

#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>

#include <string>

namespace velto {
namespace internal {

namespace {

IGESSchema_EntityPtr IGESModelWG_PropertyTableConverter_Point (const ModelData_Point& thePoint)
{
    boost::intrusive_ptr<IGESSchema_Point> aPoint (new IGESSchema_Point());
    aPoint->point = { thePoint.X(), thePoint.Y(), thePoint.Z() };
    return aPoint;
}

} // namespace

// The code tells the kind of the value that follows it: 1 an integer, 2 a real, 3 a text, 4 a
// point entity.
void IGESModelWG_PropertyTableConverter::Add (const Base_UTF16String& theName, int32_t theCode, const IGESSchema_GenericData::Value& theValue)
{
    boost::intrusive_ptr<IGESSchema_GenericData> anEntity (new IGESSchema_GenericData());
    const Base_String aName = theName.ToUTF8();
    anEntity->name.assign (aName.Data(), aName.Length());
    anEntity->values.emplace_back (theCode, theValue);
    myEntities.push_back (anEntity);
}

void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, int theValue)
{
    Add (theName, 1, IGESSchema_GenericData::Value (static_cast<int32_t> (theValue)));
}

void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, long theValue)
{
    // A 32-bit integer value cannot hold every long, a real not every digit:
    // the number is written as text, with plain digits whatever the locale.
    const std::string aText = std::to_string (theValue);
    // For example 3000000000, above the 32-bit limit of 2147483647, is kept whole as the text
    // 3000000000.
    Add (theName, 3, IGESSchema_GenericData::Value (IGESSchema_BaseEntity::StringType (aText.data(), aText.size())));
}

// Every float is exactly a double, so the widening loses nothing.
void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, float theValue)
{
    (*this) (theName, static_cast<double> (theValue));
}

void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, double theValue)
{
    Add (theName, 2, IGESSchema_GenericData::Value (theValue));
}

// A time takes the path of a long and so ends as text with code 3.
void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue)
{
    (*this) (theName, static_cast<long> (theValue.myValue));
}

void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    const Base_String aText = theValue.ToUTF8();
    Add (theName, 3, IGESSchema_GenericData::Value (IGESSchema_BaseEntity::StringType (aText.Data(), aText.Length())));
}

void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    Add (theName, 4, IGESSchema_GenericData::Value (IGESModelWG_PropertyTableConverter_Point (theValue)));
}

void IGESModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    Add (theName, 4, IGESSchema_GenericData::Value (IGESModelWG_PropertyTableConverter_Point (theValue.MinCorner())));
    // The last entity is the one Add has just appended, so this must directly follow it. The box
    // is one entity with two values, the minimum corner first.
    myEntities.back()->values.emplace_back (4, IGESSchema_GenericData::Value (IGESModelWG_PropertyTableConverter_Point (theValue.MaxCorner())));
}

void IGESModelWG_PropertyTableConverter::TransferProperties (IGESSchema_BaseEntity& theEntity)
{
    for (const boost::intrusive_ptr<IGESSchema_GenericData>& anEntity : myEntities) {
        theEntity.properties.push_back (anEntity);
    }
    // Without this the next entity would receive these properties as well.
    myEntities.clear();
}

} // namespace internal
} // namespace velto
