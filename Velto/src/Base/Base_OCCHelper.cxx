#include <Base_OCCHelper.hxx>

#include <Base_String.hxx>

#include <Base_Debugger.hxx>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <Message_Printer.hxx>
#include <Standard_GUID.hxx>
#include <TopTools_LocationSet.hxx>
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
    // Called under the lock of Base_Helper::InitStatic.
    static bool anIsDone = false;
    if (anIsDone) {
        return;
    }
    // The kernel's constants (gp::Origin() and the like) and its run-time
    // type records are not made here: both are guarded function-local
    // statics, and the kernel registers a new type record under its own
    // lock, so the first use from any thread is safe. Made here they only
    // cost every process the pages of the geometry libraries it may never
    // need.
    if (Base_Debugger::GlobalInstance().DebugLevel() == 0) {
        // The kernel prints nothing of its own unless the kit is debugged.
        Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_Printer));
        Message_Msg aMessage ("DummyKey"); // loads the kernel's message registry
        aMessage.Get();
    }

    EmptyUnicodeString();
    NullGuid();
    NullShape();
    IdentityLocation();

    TopTools_LocationSet aLocations;
    aLocations.Location (-1); // the kernel's own identity location constant

    anIsDone = true;
}

} // namespace internal
} // namespace velto
