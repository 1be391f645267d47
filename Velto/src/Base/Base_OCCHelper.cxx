#include <Base_OCCHelper.hxx>

#include <Base_String.hxx>

#include <Standard_GUID.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

bool Base_OCCHelper::IsSpace (const TCollection_ExtendedString& theText)
{
    if (theText.Length() == 0) {
        return false;
    }
    for (int i = 1; i <= theText.Length(); ++i) {
        switch (theText.Value (i)) {
            case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
                break;
            default:
                return false;
        }
    }
    return true;
}

TCollection_AsciiString Base_OCCHelper::UTF16ToAscii (const Base_UTF16String& theText)
{
    return TCollection_AsciiString (theText.ToUTF8().Data());
}

const Standard_GUID& Base_OCCHelper::NullGuid()
{
    static const Standard_GUID aGuid;
    return aGuid;
}

const TCollection_ExtendedString& Base_OCCHelper::EmptyUnicodeString()
{
    static const TCollection_ExtendedString aString;
    return aString;
}

const TopoDS_Shape& Base_OCCHelper::NullShape()
{
    static const TopoDS_Shape aShape;
    return aShape;
}

const TopLoc_Location& Base_OCCHelper::IdentityLocation()
{
    static const TopLoc_Location aLocation;
    return aLocation;
}

void Base_OCCHelper::InitStatic()
{
    static bool anIsDone = false;
    if (anIsDone) {
        return;
    }
    EmptyUnicodeString();
    NullGuid();
    NullShape();
    IdentityLocation();
    anIsDone = true;
}

} // namespace internal
} // namespace velto
