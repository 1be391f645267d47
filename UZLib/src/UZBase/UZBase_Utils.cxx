/*
 * Builds library file names from prefix, base name and extension, and converts texts, GUIDs and
 * shape types between Qt and the kernel. The functions are independent of each other; the one
 * state kept between calls is the table of translated names in TypeName().
 */
#include <UZBase_Utils.hxx>

#include <QCoreApplication>
#include <Standard_GUID.hxx>

#include <array>

namespace velto {

QString UZBase_Utils::DynamicLibraryPrefix()
{
    return QStringLiteral ("lib");
}

QString UZBase_Utils::DynamicLibraryExtension()
{
    return QStringLiteral (".so");
}

QString UZBase_Utils::DynamicLibraryDebugSuffix()
{
    return QString();
}

QString UZBase_Utils::DynamicLibraryFileName (const QString& theBaseName, bool theWithDebugSuffix)
{
    QString aName = DynamicLibraryPrefix() + theBaseName;
    if (theWithDebugSuffix) {
        aName += DynamicLibraryDebugSuffix();
    }
    return aName + DynamicLibraryExtension();
}

TCollection_ExtendedString UZBase_Utils::ToExtendedString (const QString& theText)
{
    // Built by length, so a text holding a NUL character keeps its tail.
    const int aLength = theText.size();
    if (aLength == 0) {
        return TCollection_ExtendedString();
    }
    // The string gets its full length first, filled with blanks, because SetValue() replaces
    // characters that exist. Its positions start at 1, those of the QString at 0, hence i + 1
    // below.
    TCollection_ExtendedString aResult (aLength, Standard_ExtCharacter (' '));
    const ushort* aData = theText.utf16();
    for (int i = 0; i < aLength; ++i) {
        aResult.SetValue (i + 1, static_cast<Standard_ExtCharacter> (aData[i]));
    }
    return aResult;
}

QString UZBase_Utils::ToQString (const TCollection_ExtendedString& theText)
{
    // The length is passed along so that the text does not end at an embedded NUL.
    return QString::fromUtf16 (reinterpret_cast<const char16_t*> (theText.ToExtString()), theText.Length());
}

TCollection_AsciiString UZBase_Utils::GUIDToAscii (const Standard_GUID& theGuid)
{
    Standard_Character aText[Standard_GUID_SIZE_ALLOC];
    theGuid.ToCString (aText);
    return TCollection_AsciiString (aText);
}

const QString& UZBase_Utils::TypeName (TopAbs_ShapeEnum theType)
{
    // The order must follow TopAbs_ShapeEnum, since its value is the index: TopAbs_COMPOUND is 0,
    // TopAbs_FACE 4 and TopAbs_SHAPE 8.
    static const char* const THE_SOURCE_TEXTS[] = {
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Compound"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "CompSolid"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Solid"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Shell"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Face"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Wire"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Edge"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Vertex"),
        QT_TRANSLATE_NOOP ("UZBase_Utils", "Shape"),
    };
    static std::array<QString, 9> aNames;
    static const QString anEmpty;
    const int anIndex = static_cast<int> (theType);
    if (anIndex < 0 || anIndex >= static_cast<int> (aNames.size())) {
        return anEmpty;
    }
    QString& aName = aNames[anIndex];
    // A name is translated on its first request and then kept, so a translator installed later
    // does not change it. The returned reference stays valid because the table is static.
    if (aName.isEmpty()) {
        aName = QCoreApplication::translate ("UZBase_Utils", THE_SOURCE_TEXTS[anIndex]);
    }
    return aName;
}

} // namespace velto
