// The 22 IFC4 enumerations: every literal of every table written by its
// writer driver and read back by its reader driver, against the literal
// tables of the description; the tables of note.

#include <IFCTestEnum.hxx>

#include <IFC4Schema_IfcAddressTypeEnum.hxx>
#include <IFC4Schema_IfcAssemblyPlaceEnum.hxx>
#include <IFC4Schema_IfcBSplineCurveForm.hxx>
#include <IFC4Schema_IfcBSplineSurfaceForm.hxx>
#include <IFC4Schema_IfcBuildingElementProxyTypeEnum.hxx>
#include <IFC4Schema_IfcChangeActionEnum.hxx>
#include <IFC4Schema_IfcDerivedUnitEnum.hxx>
#include <IFC4Schema_IfcElementAssemblyTypeEnum.hxx>
#include <IFC4Schema_IfcElementCompositionEnum.hxx>
#include <IFC4Schema_IfcKnotType.hxx>
#include <IFC4Schema_IfcLogical.hxx>
#include <IFC4Schema_IfcPreferredSurfaceCurveRepresentation.hxx>
#include <IFC4Schema_IfcProfileTypeEnum.hxx>
#include <IFC4Schema_IfcReflectanceMethodEnum.hxx>
#include <IFC4Schema_IfcRoleEnum.hxx>
#include <IFC4Schema_IfcSIPrefix.hxx>
#include <IFC4Schema_IfcSIUnitName.hxx>
#include <IFC4Schema_IfcStateEnum.hxx>
#include <IFC4Schema_IfcSurfaceSide.hxx>
#include <IFC4Schema_IfcTransitionCode.hxx>
#include <IFC4Schema_IfcTrimmingPreference.hxx>
#include <IFC4Schema_IfcUnitEnum.hxx>

namespace IFC4Schema_EnumTestLocal {

namespace vi = velto::internal;
using IFCTest::CheckTable;
using IFCTest::Read;
using IFCTest::Written;

// Each line names the enumeration twice, as the C++ type and as the key of its literal table, and
// the two must agree, or one type is checked against another's literals.
TEST (IFC4Schema_Enum, EveryLiteralOfEveryTable)
{
    const std::map<std::string, std::vector<std::string> > aTables = IFCTest::EnumTables ("ifc4.schema");
    // Together with the 22 different names looked up below, this size proves that the description
    // holds no table left unchecked. A new enumeration needs both a higher count and a line of its
    // own.
    EXPECT_EQ (aTables.size(), 22u);
    // The lookup uses at(), which throws for a missing name and so fails the test, where
    // operator[] would quietly supply an empty list.
    CheckTable<vi::IFC4Schema_IfcAddressTypeEnum> ("IfcAddressTypeEnum", aTables.at ("IfcAddressTypeEnum"));
    CheckTable<vi::IFC4Schema_IfcAssemblyPlaceEnum> ("IfcAssemblyPlaceEnum", aTables.at ("IfcAssemblyPlaceEnum"));
    CheckTable<vi::IFC4Schema_IfcBSplineCurveForm> ("IfcBSplineCurveForm", aTables.at ("IfcBSplineCurveForm"));
    CheckTable<vi::IFC4Schema_IfcBSplineSurfaceForm> ("IfcBSplineSurfaceForm", aTables.at ("IfcBSplineSurfaceForm"));
    CheckTable<vi::IFC4Schema_IfcBuildingElementProxyTypeEnum> ("IfcBuildingElementProxyTypeEnum", aTables.at ("IfcBuildingElementProxyTypeEnum"));
    CheckTable<vi::IFC4Schema_IfcChangeActionEnum> ("IfcChangeActionEnum", aTables.at ("IfcChangeActionEnum"));
    CheckTable<vi::IFC4Schema_IfcDerivedUnitEnum> ("IfcDerivedUnitEnum", aTables.at ("IfcDerivedUnitEnum"));
    CheckTable<vi::IFC4Schema_IfcElementAssemblyTypeEnum> ("IfcElementAssemblyTypeEnum", aTables.at ("IfcElementAssemblyTypeEnum"));
    CheckTable<vi::IFC4Schema_IfcElementCompositionEnum> ("IfcElementCompositionEnum", aTables.at ("IfcElementCompositionEnum"));
    CheckTable<vi::IFC4Schema_IfcKnotType> ("IfcKnotType", aTables.at ("IfcKnotType"));
    CheckTable<vi::IFC4Schema_IfcLogical> ("IfcLogical", aTables.at ("IfcLogical"));
    CheckTable<vi::IFC4Schema_IfcPreferredSurfaceCurveRepresentation> ("IfcPreferredSurfaceCurveRepresentation", aTables.at ("IfcPreferredSurfaceCurveRepresentation"));
    CheckTable<vi::IFC4Schema_IfcProfileTypeEnum> ("IfcProfileTypeEnum", aTables.at ("IfcProfileTypeEnum"));
    CheckTable<vi::IFC4Schema_IfcReflectanceMethodEnum> ("IfcReflectanceMethodEnum", aTables.at ("IfcReflectanceMethodEnum"));
    CheckTable<vi::IFC4Schema_IfcRoleEnum> ("IfcRoleEnum", aTables.at ("IfcRoleEnum"));
    CheckTable<vi::IFC4Schema_IfcSIPrefix> ("IfcSIPrefix", aTables.at ("IfcSIPrefix"));
    CheckTable<vi::IFC4Schema_IfcSIUnitName> ("IfcSIUnitName", aTables.at ("IfcSIUnitName"));
    CheckTable<vi::IFC4Schema_IfcStateEnum> ("IfcStateEnum", aTables.at ("IfcStateEnum"));
    CheckTable<vi::IFC4Schema_IfcSurfaceSide> ("IfcSurfaceSide", aTables.at ("IfcSurfaceSide"));
    CheckTable<vi::IFC4Schema_IfcTransitionCode> ("IfcTransitionCode", aTables.at ("IfcTransitionCode"));
    CheckTable<vi::IFC4Schema_IfcTrimmingPreference> ("IfcTrimmingPreference", aTables.at ("IfcTrimmingPreference"));
    CheckTable<vi::IFC4Schema_IfcUnitEnum> ("IfcUnitEnum", aTables.at ("IfcUnitEnum"));
}

// Fixed numbers and texts, independent of the description file, for the cases where the position
// of a literal or the reader's handling of the text matters.
TEST (IFC4Schema_Enum, TablesOfNote)
{
    // What Read returns: the enumeration's number and the text left over after reading.
    typedef std::pair<int, std::string> R;
    // The logical values and their order.
    EXPECT_EQ (Written<vi::IFC4Schema_IfcLogical> (0), ".F.");
    EXPECT_EQ (Written<vi::IFC4Schema_IfcLogical> (2), ".U.");
    // The comma after the literal is consumed too, so nothing is left over.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcLogical> (".U.,"), R (2, ""));
    // Lists that are not alphabetical: the value is the position.
    EXPECT_EQ (Written<vi::IFC4Schema_IfcProfileTypeEnum> (0), ".CURVE.");
    // Positions count from zero: KILO is the sixth prefix.
    EXPECT_EQ (Written<vi::IFC4Schema_IfcSIPrefix> (5), ".KILO.");
    EXPECT_EQ (Written<vi::IFC4Schema_IfcTrimmingPreference> (2), ".UNSPECIFIED.");
    EXPECT_EQ (Written<vi::IFC4Schema_IfcReflectanceMethodEnum> (9), ".NOTDEFINED.");
    // The last number tested in a long list: a literal lost or added anywhere before it would
    // shift USERDEFINED away from 52.
    EXPECT_EQ (Written<vi::IFC4Schema_IfcDerivedUnitEnum> (52), ".USERDEFINED.");
    EXPECT_EQ (Written<vi::IFC4Schema_IfcChangeActionEnum> (4), ".NOTDEFINED.");
    // A number without literal keeps the record's shape.
    EXPECT_EQ (Written<vi::IFC4Schema_IfcSIPrefix> (16), "$");
    // Longest match where one literal begins another.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcStateEnum> (".READWRITELOCKED.,"), R (3, ""));
    // This text also begins with CONTSAMEGRADIENT, number 2; stopping at that shorter literal
    // would give the wrong number.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcTransitionCode> (".CONTSAMEGRADIENTSAMECURVATURE.,"), R (3, ""));
    // The counterpart: the shorter literal must still be found when the longer one does not fit.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcTransitionCode> (".CONTSAMEGRADIENT.,"), R (2, ""));
    // Dots optional or repeated; each table its own.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcProfileTypeEnum> (".CURVE.,'P1')"), R (0, "'P1')"));
    // Without dots the comma ends the literal, and the next parameter "#9" is left ready to be
    // read.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcProfileTypeEnum> ("AREA,#9"), R (1, "#9"));
    // Both dots on either side are skipped, as is the comma, so the rest is the same as for
    // ".BOTH.,#7".
    EXPECT_EQ (Read<vi::IFC4Schema_IfcSurfaceSide> ("..BOTH..,#7"), R (2, "#7"));
    EXPECT_EQ (Read<vi::IFC4Schema_IfcBuildingElementProxyTypeEnum> (".ELEMENT.,#3"), R (1, "#3"));
    // The first literal of its table has the number 0, so this result alone can't be told from an
    // untouched zero; the cases below therefore start from a value other than 0.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcAssemblyPlaceEnum> (".SITE.,"), R (0, ""));
    // No literal, the wrong case, a blank first, an empty text: the value stays.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcSIUnitName> (".metre.,#1", vi::IFC4Schema_IfcSIUnitName_WATT), R (28, "#1"));
    // The second argument is the value before the read. WATT, number 28, comes back unchanged,
    // which shows that the reader neither reset it nor took some other literal. The unknown text
    // is still skipped through its comma, so the following parameter "#1" is not lost.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcSIUnitName> (".FOO.,#1", vi::IFC4Schema_IfcSIUnitName_WATT), R (28, "#1"));
    // METRE is a literal of this table, but the blank before the dot keeps it from matching. The
    // parameter is skipped like an unknown one.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcSIUnitName> (" .METRE.,#1", vi::IFC4Schema_IfcSIUnitName_WATT), R (28, "#1"));
    // With nothing to read there is no comma to look for: the value stays 28 and the rest stays
    // empty.
    EXPECT_EQ (Read<vi::IFC4Schema_IfcSIUnitName> ("", vi::IFC4Schema_IfcSIUnitName_WATT), R (28, ""));
}

} // namespace IFC4Schema_EnumTestLocal
