/*
 * Supplies the formatter's driver table with the writers of the VRML node kinds. The driver
 * objects are built together on the first call and the same objects are added again for any later
 * table.
 */
#include <VRMLWM_Drivers.hxx>

#include <VRMLWM_AppearanceDriver.hxx>
#include <VRMLWM_FillPropertiesDriver.hxx>
#include <VRMLWM_GroupDriver.hxx>
#include <VRMLWM_ImageTextureDriver.hxx>
#include <VRMLWM_IndexedFaceSetDriver.hxx>
#include <VRMLWM_LinePropertiesDriver.hxx>
#include <VRMLWM_LineSetDriver.hxx>
#include <VRMLWM_MaterialDriver.hxx>
#include <VRMLWM_PointSetDriver.hxx>
#include <VRMLWM_ShapeDriver.hxx>
#include <VRMLWM_TransformDriver.hxx>
#include <VRMLWM_TwoSidedMaterialDriver.hxx>
#include <VRMLWM_ViewpointDriver.hxx>

#include <vector>

namespace velto {
namespace internal {

void VRMLWM_Drivers::AddDrivers (VRMLBase_Formatter::DriverTable& theTable)
{
    // The static is initialised once, on the first call, and its handles keep the drivers alive
    // until the process ends. As tables share these objects, a driver must keep no state of a
    // single write in its members.
    static const std::vector<opencascade::handle<VRMLBase_WMDriver>> THE_DRIVERS = {
        new VRMLWM_AppearanceDriver(),     new VRMLWM_FillPropertiesDriver(),   new VRMLWM_GroupDriver(),
        new VRMLWM_IndexedFaceSetDriver(), new VRMLWM_LinePropertiesDriver(),   new VRMLWM_LineSetDriver(),
        new VRMLWM_MaterialDriver(),       new VRMLWM_PointSetDriver(),         new VRMLWM_ShapeDriver(),
        new VRMLWM_TransformDriver(),      new VRMLWM_TwoSidedMaterialDriver(), new VRMLWM_ViewpointDriver(),
        new VRMLWM_ImageTextureDriver(),
    };
    for (const opencascade::handle<VRMLBase_WMDriver>& aDriver : THE_DRIVERS) {
        theTable.AddDriver (aDriver);
    }
}

} // namespace internal
} // namespace velto
