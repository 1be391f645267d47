/*
 * Maps node keywords to shared driver objects through one constant hash map. The first call of
 * either public method builds the map, and later calls only look keywords up in it. Because the
 * map never changes after that and the drivers hold no state, lookups from several threads need no
 * lock.
 */
#include <VRMLRM_DriverTable.hxx>

#include <VRMLRM_AppearanceDriver.hxx>
#include <VRMLRM_BoxDriver.hxx>
#include <VRMLRM_ConeDriver.hxx>
#include <VRMLRM_CylinderDriver.hxx>
#include <VRMLRM_ElevationGridDriver.hxx>
#include <VRMLRM_GroupDriver.hxx>
#include <VRMLRM_ImageTextureDriver.hxx>
#include <VRMLRM_IndexedFaceSetDriver.hxx>
#include <VRMLRM_IndexedLineSetDriver.hxx>
#include <VRMLRM_InlineDriver.hxx>
#include <VRMLRM_LodDriver.hxx>
#include <VRMLRM_MaterialDriver.hxx>
#include <VRMLRM_PointSetDriver.hxx>
#include <VRMLRM_ShapeDriver.hxx>
#include <VRMLRM_SphereDriver.hxx>
#include <VRMLRM_SwitchDriver.hxx>
#include <VRMLRM_TransformDriver.hxx>
#include <VeltoHash.hxx>

#include <mutex>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

// Shared pointers let a caller hold a driver by itself, without a reference into the map.
typedef std::unordered_map<Base_String::StringType, VRMLRM_DriverTable::DriverPtr,
                           VeltoHash<Base_String::StringType>, VeltoEqual<Base_String::StringType>> VRMLRM_DriverTable_Map;

const VRMLRM_DriverTable_Map& VRMLRM_DriverTable_Instance()
{
    // Filled inside a lambda so that the finished map can be const: no code can add a driver after
    // the first use. A new node type needs its entry here, and emplace keeps the first entry if a
    // keyword is given twice.
    static const VRMLRM_DriverTable_Map THE_TABLE = [] {
        VRMLRM_DriverTable_Map aTable;
        // Each keyword has its own driver instance, also where two share a class.
        aTable.emplace ("Anchor", std::make_shared<VRMLRM_GroupDriver>());
        aTable.emplace ("Appearance", std::make_shared<VRMLRM_AppearanceDriver>());
        aTable.emplace ("Billboard", std::make_shared<VRMLRM_GroupDriver>());
        aTable.emplace ("Box", std::make_shared<VRMLRM_BoxDriver>());
        aTable.emplace ("Collision", std::make_shared<VRMLRM_GroupDriver>());
        aTable.emplace ("Cone", std::make_shared<VRMLRM_ConeDriver>());
        aTable.emplace ("Cylinder", std::make_shared<VRMLRM_CylinderDriver>());
        // This driver gives an IndexedFaceSet node, so an elevation grid goes on as a plain face
        // set.
        aTable.emplace ("ElevationGrid", std::make_shared<VRMLRM_ElevationGridDriver>());
        // Read exactly as a Transform, by the same driver class.
        aTable.emplace ("EditableTransform", std::make_shared<VRMLRM_TransformDriver>());
        aTable.emplace ("Group", std::make_shared<VRMLRM_GroupDriver>());
        aTable.emplace ("ImageTexture", std::make_shared<VRMLRM_ImageTextureDriver>());
        aTable.emplace ("IndexedFaceSet", std::make_shared<VRMLRM_IndexedFaceSetDriver>());
        aTable.emplace ("IndexedLineSet", std::make_shared<VRMLRM_IndexedLineSetDriver>());
        aTable.emplace ("Inline", std::make_shared<VRMLRM_InlineDriver>());
        aTable.emplace ("LOD", std::make_shared<VRMLRM_LodDriver>());
        aTable.emplace ("Material", std::make_shared<VRMLRM_MaterialDriver>());
        aTable.emplace ("PointSet", std::make_shared<VRMLRM_PointSetDriver>());
        aTable.emplace ("Shape", std::make_shared<VRMLRM_ShapeDriver>());
        aTable.emplace ("Sphere", std::make_shared<VRMLRM_SphereDriver>());
        aTable.emplace ("Switch", std::make_shared<VRMLRM_SwitchDriver>());
        aTable.emplace ("Transform", std::make_shared<VRMLRM_TransformDriver>());
        return aTable;
    }();
    return THE_TABLE;
}

} // namespace

// Calling this first is optional, as FindDriver builds the table too; it only moves the cost of
// building ahead of the first lookup.
void VRMLRM_DriverTable::InitStatic()
{
    // The table is a function-local static: its construction is already
    // guarded against concurrent first calls.
    VRMLRM_DriverTable_Instance();
}

VRMLRM_DriverTable::DriverPtr VRMLRM_DriverTable::FindDriver (const Base_String::StringType& theKeyword)
{
    const VRMLRM_DriverTable_Map& aTable = VRMLRM_DriverTable_Instance();
    const auto                    anEntry = aTable.find (theKeyword);
    // An unknown keyword gives a null pointer, which the caller must test before use.
    return anEntry == aTable.end() ? DriverPtr() : anEntry->second;
}

} // namespace internal
} // namespace velto
