#ifndef _Base_OCCHelper_HeaderFile
#define _Base_OCCHelper_HeaderFile

#include <Base_UTF16String.hxx>

class Standard_GUID;
class TCollection_AsciiString;
class TCollection_ExtendedString;
class TopLoc_Location;
class TopoDS_Shape;

namespace velto {
namespace internal {

//! Kernel-side helpers and process-wide kernel constants.
class VELTO_EXPORT Base_OCCHelper
{
public:
    //! False for the empty text; true when every character is white space.
    static bool IsSpace (const TCollection_ExtendedString& theText);

    //! The UTF-8 bytes of the text.
    static TCollection_AsciiString UTF16ToAscii (const Base_UTF16String& theText);

    static const Standard_GUID&              NullGuid();
    static const TCollection_ExtendedString& EmptyUnicodeString();
    static const TopoDS_Shape&               NullShape();
    static const TopLoc_Location&            IdentityLocation();

    //! Creates the kernel's lazily built constants and type records once
    //! (called by Base_Helper::InitStatic under its lock).
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
