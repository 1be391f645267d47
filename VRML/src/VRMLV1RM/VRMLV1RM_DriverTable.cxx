/*
 * Maps the type word of a VRML 1.0 node to the driver that reads its body. The map is built on the
 * first call of InitStatic or FindDriver, whichever comes first, and is const from then on, so
 * later lookups on several threads need no lock. A new node type is read once its driver has an
 * entry here.
 */
#include <VRMLV1RM_DriverTable.hxx>

#include <VRMLV1RM_AsciiTextDriver.hxx>
#include <VRMLV1RM_ConeDriver.hxx>
#include <VRMLV1RM_Coordinate3Driver.hxx>
#include <VRMLV1RM_CubeDriver.hxx>
#include <VRMLV1RM_CylinderDriver.hxx>
#include <VRMLV1RM_FontStyleDriver.hxx>
#include <VRMLV1RM_GroupDriver.hxx>
#include <VRMLV1RM_IndexedFaceSetDriver.hxx>
#include <VRMLV1RM_IndexedLineSetDriver.hxx>
#include <VRMLV1RM_LODDriver.hxx>
#include <VRMLV1RM_MaterialBindingDriver.hxx>
#include <VRMLV1RM_MaterialDriver.hxx>
#include <VRMLV1RM_MatrixTransformDriver.hxx>
#include <VRMLV1RM_NormalBindingDriver.hxx>
#include <VRMLV1RM_NormalDriver.hxx>
#include <VRMLV1RM_PointSetDriver.hxx>
#include <VRMLV1RM_RotationDriver.hxx>
#include <VRMLV1RM_ScaleDriver.hxx>
#include <VRMLV1RM_SeparatorDriver.hxx>
#include <VRMLV1RM_ShapeHintsDriver.hxx>
#include <VRMLV1RM_SphereDriver.hxx>
#include <VRMLV1RM_SwitchDriver.hxx>
#include <VRMLV1RM_Texture2Driver.hxx>
#include <VRMLV1RM_Texture2TransformDriver.hxx>
#include <VRMLV1RM_TextureCoordinate2Driver.hxx>
#include <VRMLV1RM_TransformDriver.hxx>
#include <VRMLV1RM_TranslationDriver.hxx>
#include <VRMLV1RM_WWWAnchorDriver.hxx>
#include <VeltoHash.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

namespace {

// The drivers are held by shared pointer to their base class, so one map serves them all and a
// lookup can hand out a share in the driver.
typedef std::unordered_map<Base_String::StringType, VRMLV1RM_DriverTable::DriverPtr, VeltoHash<Base_String::StringType>,
                           VeltoEqual<Base_String::StringType>>
    VRMLV1RM_DriverTable_Map;

// Both public methods come through here, so neither can see the map before it is filled. The
// reference stays good until static objects are destroyed at exit.
const VRMLV1RM_DriverTable_Map& VRMLV1RM_DriverTable_Instance()
{
    // The lambda fills a local map and returns it, which lets the static itself be const.
    static const VRMLV1RM_DriverTable_Map THE_TABLE = [] {
        VRMLV1RM_DriverTable_Map aTable;
        // Each keyword has its own driver instance, also where two share a class.
        aTable.emplace ("AsciiText", std::make_shared<VRMLV1RM_AsciiTextDriver>());
        aTable.emplace ("Cone", std::make_shared<VRMLV1RM_ConeDriver>());
        aTable.emplace ("Coordinate3", std::make_shared<VRMLV1RM_Coordinate3Driver>());
        aTable.emplace ("Cube", std::make_shared<VRMLV1RM_CubeDriver>());
        aTable.emplace ("Cylinder", std::make_shared<VRMLV1RM_CylinderDriver>());
        aTable.emplace ("FontStyle", std::make_shared<VRMLV1RM_FontStyleDriver>());
        aTable.emplace ("Group", std::make_shared<VRMLV1RM_GroupDriver>());
        aTable.emplace ("IndexedFaceSet", std::make_shared<VRMLV1RM_IndexedFaceSetDriver>());
        aTable.emplace ("IndexedLineSet", std::make_shared<VRMLV1RM_IndexedLineSetDriver>());
        aTable.emplace ("LOD", std::make_shared<VRMLV1RM_LODDriver>());
        // A second keyword for the LOD reader: its body goes through the same Paste as that of
        // "LOD". emplace keeps the first entry of a key, so a repeated keyword further down would
        // have no effect.
        aTable.emplace ("LevelOfDetail", std::make_shared<VRMLV1RM_LODDriver>());
        aTable.emplace ("Material", std::make_shared<VRMLV1RM_MaterialDriver>());
        aTable.emplace ("MaterialBinding", std::make_shared<VRMLV1RM_MaterialBindingDriver>());
        aTable.emplace ("MatrixTransform", std::make_shared<VRMLV1RM_MatrixTransformDriver>());
        aTable.emplace ("Normal", std::make_shared<VRMLV1RM_NormalDriver>());
        aTable.emplace ("NormalBinding", std::make_shared<VRMLV1RM_NormalBindingDriver>());
        aTable.emplace ("PointSet", std::make_shared<VRMLV1RM_PointSetDriver>());
        aTable.emplace ("Rotation", std::make_shared<VRMLV1RM_RotationDriver>());
        aTable.emplace ("Scale", std::make_shared<VRMLV1RM_ScaleDriver>());
        // Shares its class with "Separator" below; only the constructor argument tells the two
        // instances apart, so they cannot be merged into one.
        aTable.emplace ("TransformSeparator", std::make_shared<VRMLV1RM_SeparatorDriver> (true));
        aTable.emplace ("Separator", std::make_shared<VRMLV1RM_SeparatorDriver>());
        aTable.emplace ("ShapeHints", std::make_shared<VRMLV1RM_ShapeHintsDriver>());
        aTable.emplace ("Sphere", std::make_shared<VRMLV1RM_SphereDriver>());
        aTable.emplace ("Switch", std::make_shared<VRMLV1RM_SwitchDriver>());
        aTable.emplace ("Texture2", std::make_shared<VRMLV1RM_Texture2Driver>());
        aTable.emplace ("Texture2Transform", std::make_shared<VRMLV1RM_Texture2TransformDriver>());
        aTable.emplace ("TextureCoordinate2", std::make_shared<VRMLV1RM_TextureCoordinate2Driver>());
        aTable.emplace ("Transform", std::make_shared<VRMLV1RM_TransformDriver>());
        aTable.emplace ("Translation", std::make_shared<VRMLV1RM_TranslationDriver>());
        aTable.emplace ("WWWAnchor", std::make_shared<VRMLV1RM_WWWAnchorDriver>());
        return aTable;
    }();
    return THE_TABLE;
}

} // namespace

// Calling this early moves the cost of building the table out of the first lookup. Repeated calls
// do nothing more.
void VRMLV1RM_DriverTable::InitStatic()
{
    // A function-local static: its construction is already guarded against
    // concurrent first calls.
    VRMLV1RM_DriverTable_Instance();
}

// Uses find, so a word that is not in the table adds no entry and gives a null pointer, which the
// caller must test before use.
VRMLV1RM_DriverTable::DriverPtr VRMLV1RM_DriverTable::FindDriver (const Base_String::StringType& theType)
{
    const VRMLV1RM_DriverTable_Map& aTable  = VRMLV1RM_DriverTable_Instance();
    const auto                      anEntry = aTable.find (theType);
    // "Cone" gives its driver, with the share count raised by the copy; "PointLight" has no entry
    // and gives null.
    return anEntry == aTable.end() ? DriverPtr() : anEntry->second;
}

} // namespace internal
} // namespace velto
