// The 59 enumerations: every literal of every table written by its writer
// driver and read back by its reader driver, against the literal tables of
// the schema description; longest match, dots, case and the literals the
// tables lack.

#include <IFCTestEnum.hxx>

#include <IFCSchema_IfcAddressTypeEnum.hxx>
#include <IFCSchema_IfcAirTerminalTypeEnum.hxx>
#include <IFCSchema_IfcAlarmTypeEnum.hxx>
#include <IFCSchema_IfcAssemblyPlaceEnum.hxx>
#include <IFCSchema_IfcBSplineCurveForm.hxx>
#include <IFCSchema_IfcBooleanOperator.hxx>
#include <IFCSchema_IfcBuildingElementProxyTypeEnum.hxx>
#include <IFCSchema_IfcCableCarrierFittingTypeEnum.hxx>
#include <IFCSchema_IfcCableCarrierSegmentTypeEnum.hxx>
#include <IFCSchema_IfcCableSegmentTypeEnum.hxx>
#include <IFCSchema_IfcChangeActionEnum.hxx>
#include <IFCSchema_IfcChillerTypeEnum.hxx>
#include <IFCSchema_IfcCoveringTypeEnum.hxx>
#include <IFCSchema_IfcCurtainWallTypeEnum.hxx>
#include <IFCSchema_IfcDerivedUnitEnum.hxx>
#include <IFCSchema_IfcDuctFittingTypeEnum.hxx>
#include <IFCSchema_IfcDuctSegmentTypeEnum.hxx>
#include <IFCSchema_IfcElementAssemblyTypeEnum.hxx>
#include <IFCSchema_IfcElementCompositionEnum.hxx>
#include <IFCSchema_IfcFanTypeEnum.hxx>
#include <IFCSchema_IfcFireSuppressionTerminalTypeEnum.hxx>
#include <IFCSchema_IfcFootingTypeEnum.hxx>
#include <IFCSchema_IfcGeometricProjectionEnum.hxx>
#include <IFCSchema_IfcInternalOrExternalEnum.hxx>
#include <IFCSchema_IfcLightFixtureTypeEnum.hxx>
#include <IFCSchema_IfcLogical.hxx>
#include <IFCSchema_IfcMemberTypeEnum.hxx>
#include <IFCSchema_IfcOutletTypeEnum.hxx>
#include <IFCSchema_IfcPileConstructionEnum.hxx>
#include <IFCSchema_IfcPileTypeEnum.hxx>
#include <IFCSchema_IfcPipeFittingTypeEnum.hxx>
#include <IFCSchema_IfcPipeSegmentTypeEnum.hxx>
#include <IFCSchema_IfcPlateTypeEnum.hxx>
#include <IFCSchema_IfcProfileTypeEnum.hxx>
#include <IFCSchema_IfcProtectiveDeviceTypeEnum.hxx>
#include <IFCSchema_IfcPumpTypeEnum.hxx>
#include <IFCSchema_IfcRailingTypeEnum.hxx>
#include <IFCSchema_IfcRampFlightTypeEnum.hxx>
#include <IFCSchema_IfcRampTypeEnum.hxx>
#include <IFCSchema_IfcReflectanceMethodEnum.hxx>
#include <IFCSchema_IfcReinforcingBarRoleEnum.hxx>
#include <IFCSchema_IfcReinforcingBarSurfaceEnum.hxx>
#include <IFCSchema_IfcRoleEnum.hxx>
#include <IFCSchema_IfcRoofTypeEnum.hxx>
#include <IFCSchema_IfcSIPrefix.hxx>
#include <IFCSchema_IfcSIUnitName.hxx>
#include <IFCSchema_IfcSanitaryTerminalTypeEnum.hxx>
#include <IFCSchema_IfcSlabTypeEnum.hxx>
#include <IFCSchema_IfcStairFlightTypeEnum.hxx>
#include <IFCSchema_IfcStairTypeEnum.hxx>
#include <IFCSchema_IfcStateEnum.hxx>
#include <IFCSchema_IfcSurfaceSide.hxx>
#include <IFCSchema_IfcTankTypeEnum.hxx>
#include <IFCSchema_IfcTextPath.hxx>
#include <IFCSchema_IfcTransformerTypeEnum.hxx>
#include <IFCSchema_IfcTransitionCode.hxx>
#include <IFCSchema_IfcTrimmingPreference.hxx>
#include <IFCSchema_IfcUnitEnum.hxx>
#include <IFCSchema_IfcWallTypeEnum.hxx>

namespace IFCSchema_EnumTestLocal {

namespace vi = velto::internal;
using IFCTest::CheckTable;
using IFCTest::Read;
using IFCTest::Written;

#define IFCTEST_ENUMS \
    IFCTEST_ENUM (IfcAddressTypeEnum) \
    IFCTEST_ENUM (IfcAirTerminalTypeEnum) \
    IFCTEST_ENUM (IfcAlarmTypeEnum) \
    IFCTEST_ENUM (IfcAssemblyPlaceEnum) \
    IFCTEST_ENUM (IfcBSplineCurveForm) \
    IFCTEST_ENUM (IfcBooleanOperator) \
    IFCTEST_ENUM (IfcBuildingElementProxyTypeEnum) \
    IFCTEST_ENUM (IfcCableCarrierFittingTypeEnum) \
    IFCTEST_ENUM (IfcCableCarrierSegmentTypeEnum) \
    IFCTEST_ENUM (IfcCableSegmentTypeEnum) \
    IFCTEST_ENUM (IfcChangeActionEnum) \
    IFCTEST_ENUM (IfcChillerTypeEnum) \
    IFCTEST_ENUM (IfcCoveringTypeEnum) \
    IFCTEST_ENUM (IfcCurtainWallTypeEnum) \
    IFCTEST_ENUM (IfcDerivedUnitEnum) \
    IFCTEST_ENUM (IfcDuctFittingTypeEnum) \
    IFCTEST_ENUM (IfcDuctSegmentTypeEnum) \
    IFCTEST_ENUM (IfcElementAssemblyTypeEnum) \
    IFCTEST_ENUM (IfcElementCompositionEnum) \
    IFCTEST_ENUM (IfcFanTypeEnum) \
    IFCTEST_ENUM (IfcFireSuppressionTerminalTypeEnum) \
    IFCTEST_ENUM (IfcFootingTypeEnum) \
    IFCTEST_ENUM (IfcGeometricProjectionEnum) \
    IFCTEST_ENUM (IfcInternalOrExternalEnum) \
    IFCTEST_ENUM (IfcLightFixtureTypeEnum) \
    IFCTEST_ENUM (IfcLogical) \
    IFCTEST_ENUM (IfcMemberTypeEnum) \
    IFCTEST_ENUM (IfcOutletTypeEnum) \
    IFCTEST_ENUM (IfcPileConstructionEnum) \
    IFCTEST_ENUM (IfcPileTypeEnum) \
    IFCTEST_ENUM (IfcPipeFittingTypeEnum) \
    IFCTEST_ENUM (IfcPipeSegmentTypeEnum) \
    IFCTEST_ENUM (IfcPlateTypeEnum) \
    IFCTEST_ENUM (IfcProfileTypeEnum) \
    IFCTEST_ENUM (IfcProtectiveDeviceTypeEnum) \
    IFCTEST_ENUM (IfcPumpTypeEnum) \
    IFCTEST_ENUM (IfcRailingTypeEnum) \
    IFCTEST_ENUM (IfcRampFlightTypeEnum) \
    IFCTEST_ENUM (IfcRampTypeEnum) \
    IFCTEST_ENUM (IfcReflectanceMethodEnum) \
    IFCTEST_ENUM (IfcReinforcingBarRoleEnum) \
    IFCTEST_ENUM (IfcReinforcingBarSurfaceEnum) \
    IFCTEST_ENUM (IfcRoleEnum) \
    IFCTEST_ENUM (IfcRoofTypeEnum) \
    IFCTEST_ENUM (IfcSIPrefix) \
    IFCTEST_ENUM (IfcSIUnitName) \
    IFCTEST_ENUM (IfcSanitaryTerminalTypeEnum) \
    IFCTEST_ENUM (IfcSlabTypeEnum) \
    IFCTEST_ENUM (IfcStairFlightTypeEnum) \
    IFCTEST_ENUM (IfcStairTypeEnum) \
    IFCTEST_ENUM (IfcStateEnum) \
    IFCTEST_ENUM (IfcSurfaceSide) \
    IFCTEST_ENUM (IfcTankTypeEnum) \
    IFCTEST_ENUM (IfcTextPath) \
    IFCTEST_ENUM (IfcTransformerTypeEnum) \
    IFCTEST_ENUM (IfcTransitionCode) \
    IFCTEST_ENUM (IfcTrimmingPreference) \
    IFCTEST_ENUM (IfcUnitEnum) \
    IFCTEST_ENUM (IfcWallTypeEnum)

TEST (IFCSchema_Enum, EveryLiteralOfEveryTable)
{
    const std::map<std::string, std::vector<std::string> > aTables = IFCTest::EnumTables ("ifc2x3.schema");
    EXPECT_EQ (aTables.size(), 59u);
    size_t aCount = 0;
#define IFCTEST_ENUM(theName) CheckTable<vi::IFCSchema_##theName> (#theName, aTables.at (#theName)); ++aCount;
    IFCTEST_ENUMS
#undef IFCTEST_ENUM
    EXPECT_EQ (aCount, aTables.size());
}

#undef IFCTEST_ENUMS

TEST (IFCSchema_Enum, TablesOfNote)
{
    typedef std::pair<int, std::string> R;
    // Literals that begin others read as themselves, by longest match.
    EXPECT_EQ (Read<vi::IFCSchema_IfcChangeActionEnum> (".MODIFIEDADDED.,"), R (4, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcChangeActionEnum> (".MODIFIEDDELETED.)"), R (5, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcChangeActionEnum> (".MODIFIED.,"), R (1, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcStateEnum> (".READWRITELOCKED.,"), R (3, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcStateEnum> (".READONLYLOCKED.,"), R (4, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcTransitionCode> (".CONTSAMEGRADIENTSAMECURVATURE.,"), R (3, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcTransitionCode> (".CONTSAMEGRADIENT.,"), R (2, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcFireSuppressionTerminalTypeEnum> (".SPRINKLERDEFLECTOR.,"),
               R (vi::IFCSchema_IfcFireSuppressionTerminalTypeEnum_SPRINKLERDEFLECTOR, ""));
    // A literal that only begins with a table literal is no match.
    EXPECT_EQ (Read<vi::IFCSchema_IfcSurfaceSide> (".BOTHER.,#5", vi::IFCSchema_IfcSurfaceSide_NEGATIVE), R (1, "#5"));
    EXPECT_EQ (Read<vi::IFCSchema_IfcChangeActionEnum> (".MODIFIEDX.,#5", vi::IFCSchema_IfcChangeActionEnum_ADDED), R (2, "#5"));
    // Dots are optional and may repeat; nothing but the separator follows.
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> ("OFFICE,x", vi::IFCSchema_IfcAddressTypeEnum_HOME), R (0, "x"));
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> ("..OFFICE...)x", vi::IFCSchema_IfcAddressTypeEnum_HOME), R (0, "x"));
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> (".OFFICE", vi::IFCSchema_IfcAddressTypeEnum_HOME), R (0, ""));
    // No literal: blanks, dots alone, an empty text; the value stays.
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> (" .SITE.,x", vi::IFCSchema_IfcAddressTypeEnum_HOME), R (2, "x"));
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> ("...,x", vi::IFCSchema_IfcAddressTypeEnum_HOME), R (2, "x"));
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> ("", vi::IFCSchema_IfcAddressTypeEnum_HOME), R (2, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> (".NEW('a,b'),x", vi::IFCSchema_IfcAddressTypeEnum_HOME), R (2, "x"));
    // Each enumeration reads with its own table.
    EXPECT_EQ (Read<vi::IFCSchema_IfcAddressTypeEnum> (".SITE.,"), R (1, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcAssemblyPlaceEnum> (".SITE.,"), R (0, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcDuctSegmentTypeEnum> (".FLEXIBLESEGMENT.,"), R (1, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcPipeSegmentTypeEnum> (".FLEXIBLESEGMENT.,"), R (0, ""));
    EXPECT_EQ (Read<vi::IFCSchema_IfcLogical> (".U.,"), R (2, ""));
    EXPECT_EQ (Written<vi::IFCSchema_IfcDerivedUnitEnum> (48), ".USERDEFINED.");
    EXPECT_EQ (Written<vi::IFCSchema_IfcDerivedUnitEnum> (47), ".WARPINGMOMENTUNIT.");
    EXPECT_EQ (Written<vi::IFCSchema_IfcRoleEnum> (22), ".USERDEFINED.");
    EXPECT_EQ (Written<vi::IFCSchema_IfcLogical> (2), ".U.");
}

} // namespace IFCSchema_EnumTestLocal
