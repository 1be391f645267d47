/*
 * Checks static helpers that compose library file names, convert text between Qt and OCCT strings,
 * and name shape types. The tests call them directly and share no state. The library names are
 * expected in their Linux form, so the first test depends on the platform.
 */
#include <UZBase_Utils.hxx>

#include <Standard_GUID.hxx>

#include <gtest/gtest.h>

using velto::UZBase_Utils;

TEST (UZBase_UtilsTest, LibraryNames)
{
    EXPECT_EQ (UZBase_Utils::DynamicLibraryPrefix(), QStringLiteral ("lib"));
    EXPECT_EQ (UZBase_Utils::DynamicLibraryExtension(), QStringLiteral (".so"));
    EXPECT_TRUE (UZBase_Utils::DynamicLibraryDebugSuffix().isEmpty());
    // The flag is false here and true below, yet both results are prefix, name and extension, as
    // the debug suffix is empty.
    EXPECT_EQ (UZBase_Utils::DynamicLibraryFileName (QStringLiteral ("STEPBridge"), false), QStringLiteral ("libSTEPBridge.so"));
    // The plug-in mask of the cache.
    EXPECT_EQ (UZBase_Utils::DynamicLibraryFileName (QStringLiteral ("*Bridge"), true), QStringLiteral ("lib*Bridge.so"));
}

TEST (UZBase_UtilsTest, TextConversionsKeepEveryCodeUnit)
{
    // The zero character would end a conversion that stops at a terminator. All 12 units must
    // survive: 7 before it, itself, and 4 after.
    const QString aText = QString::fromUtf8 ("mödel \xD0\x96") + QChar (0) + QStringLiteral ("tail");
    const TCollection_ExtendedString anExtended = UZBase_Utils::ToExtendedString (aText);
    EXPECT_EQ (anExtended.Length(), aText.size());
    EXPECT_EQ (UZBase_Utils::ToQString (anExtended), aText);
    EXPECT_TRUE (UZBase_Utils::ToQString (UZBase_Utils::ToExtendedString (QString())).isEmpty());

    const Standard_GUID aGuid ("ac61d53b-18dc-467b-b3d0-1f91f0d955ff");
    EXPECT_STREQ (UZBase_Utils::GUIDToAscii (aGuid).ToCString(), "ac61d53b-18dc-467b-b3d0-1f91f0d955ff");
}

TEST (UZBase_UtilsTest, TypeNamesAreMadeOnce)
{
    const struct { TopAbs_ShapeEnum myType; const char* myName; } THE_CASES[] = {
        { TopAbs_COMPOUND, "Compound" }, { TopAbs_COMPSOLID, "CompSolid" }, { TopAbs_SOLID, "Solid" },
        { TopAbs_SHELL, "Shell" },       { TopAbs_FACE, "Face" },           { TopAbs_WIRE, "Wire" },
        { TopAbs_EDGE, "Edge" },         { TopAbs_VERTEX, "Vertex" },       { TopAbs_SHAPE, "Shape" },
    };
    for (const auto& aCase : THE_CASES) {
        EXPECT_EQ (UZBase_Utils::TypeName (aCase.myType), QLatin1String (aCase.myName));
    }
    // Compares addresses, not text: repeated calls must return a reference to the same stored
    // string.
    EXPECT_EQ (&UZBase_Utils::TypeName (TopAbs_SHAPE), &UZBase_Utils::TypeName (TopAbs_SHAPE));
    // A value outside the enumeration gives an empty name.
    EXPECT_TRUE (UZBase_Utils::TypeName (static_cast<TopAbs_ShapeEnum> (42)).isEmpty());
}
