#ifndef _UZBase_Utils_HeaderFile
#define _UZBase_Utils_HeaderFile

#include <UZBase_Macro.hxx>

#include <QString>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopAbs_ShapeEnum.hxx>

class Standard_GUID;

namespace velto {

//! Library file names of the platform and small conversions between Qt and
//! kernel types.
class UZBASE_EXPORT UZBase_Utils
{
public:
    //! "lib"
    static QString DynamicLibraryPrefix();
    //! ".so"
    static QString DynamicLibraryExtension();
    //! Empty: library names carry no debug suffix.
    static QString DynamicLibraryDebugSuffix();
    //! Prefix, base name, debug suffix when asked, extension:
    //! STEPBridge gives libSTEPBridge.so.
    static QString DynamicLibraryFileName (const QString& theBaseName, bool theWithDebugSuffix);

    static TCollection_ExtendedString ToExtendedString (const QString& theText);
    static QString                    ToQString (const TCollection_ExtendedString& theText);
    //! The kernel's 36-character text of the GUID.
    static TCollection_AsciiString GUIDToAscii (const Standard_GUID& theGuid);

    //! The translated display name of a kernel shape type, made once per type;
    //! an empty text for a value outside the enumeration.
    static const QString& TypeName (TopAbs_ShapeEnum theType);
};

} // namespace velto

#endif
