/*
 * Turns an event kind into its log name by using the enum's number as an index into a constant
 * table. The numbers in the header and the order of the table must therefore change together.
 */
#include <UZQuickOcc_View3dEvent.hxx>

namespace velto {
namespace internal {

const char* UZQuickOcc_View3dEvent::TypeName (Type theType)
{
    // Position is the key: Type skips 35, yet the table needs an entry there, or the names from
    // Notify (36) on would shift by one.
    static const char* const THE_NAMES[] = {
        "Display", "Erase", "Remove", "DisplayAll", "EraseAll", "RemoveAll", "Select", "UnSelect", "UnSelectAll",
        "AddFilter", "RemoveFilters", "OnAction", "MoveTo", "PanBegin", "PanUpdate", "RotateBegin", "RotateUpdate",
        "RotateEnd", "RotateToAngle", "RotateToAngleContinued", "ZoomBegin", "ZoomUpdate", "Tap", "FitArea", "FitBox",
        "ShowGridPlane", "ShowViewCube", "ShowGlobalTrihedron", "TouchGesture", "ChangeCamera", "AddClipPlane",
        "ChangeClipPlane", "ShowClipPlane", "HideClipPlane", "RemoveClipPlane", "", "Notify", "Update", "Antialiasing",
        "ChangeBackground", "ChangeLight", "ChangeMaterial", "ChangeThickness", "ChangeViewCube", "ChangeProjectionType",
        "ChangeGlobalSelectionMode", "AttachManipulator", "DetachManipulator", "ChangeManipulatorStyle",
        "ManipulateBegin", "ManipulateUpdate", "ChangeGhostStyle", "ChangeGhostModeEnabled", "None"
    };
    const auto anIndex = static_cast<std::int32_t> (theType);
    // The bounds are tested first because the last test reads the table: 54 entries admit 0 to 53,
    // so 54 or -1 gives "unknown".
    if (anIndex < 0 || anIndex >= static_cast<std::int32_t> (sizeof (THE_NAMES) / sizeof (THE_NAMES[0])) || !*THE_NAMES[anIndex]) {
        return "unknown";
    }
    return THE_NAMES[anIndex];
}

} // namespace internal
} // namespace velto
