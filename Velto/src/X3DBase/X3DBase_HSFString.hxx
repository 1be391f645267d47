/*
 * Wraps a string in a reference-counted object, so that several handles can share one value and a
 * change made through one is seen through all.
 */
#ifndef _X3DBase_HSFString_HeaderFile
#define _X3DBase_HSFString_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! A shareable X3D SFString value.
class VELTO_EXPORT X3DBase_HSFString : public Standard_Transient
{
public:
    X3DBase_HSFString() {}
    explicit X3DBase_HSFString (const Base_String& theValue) : myValue (theValue) {}

    const Base_String& Value() const { return myValue; }
    // Gives the stored string itself, so the reference is valid only while this object lives.
    Base_String&       ChangeValue() { return myValue; }
    void SetValue (const Base_String& theValue) { myValue = theValue; }

    DEFINE_STANDARD_RTTIEXT (X3DBase_HSFString, Standard_Transient)

private:
    Base_String myValue;
};

} // namespace internal
} // namespace velto

#endif
