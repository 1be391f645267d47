#include <Base_Helper.hxx>

#include <AlgoGeom_PersistenceDriver.hxx>
#include <Base_Debugger.hxx>
#include <Base_GMapperTypeTraits.hxx>
#include <Base_Logger.hxx>
#include <Base_OCCHelper.hxx>
#include <Base_Settings.hxx>
#include <Base_Tools.hxx>

#include <ModelData_AppearanceDatum.hxx>
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Direction2d.hxx>
#include <ModelData_GuidDatum.hxx>
#include <ModelData_LayersDatum.hxx>
#include <ModelData_PMITableDatum.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableDatum.hxx>
#include <ModelData_PropertyTableHelper.hxx>
#include <ModelData_UTF16StringDatum.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace Base_HelperInit {

// Created when the library is loaded, before any thread can call InitStatic.
static std::mutex        THE_MUTEX;
static std::atomic<bool> THE_IS_DONE (false);

} // namespace Base_HelperInit

void Base_Helper::InitStatic()
{
    if (Base_HelperInit::THE_IS_DONE.load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<std::mutex> aLock (Base_HelperInit::THE_MUTEX);
    if (Base_HelperInit::THE_IS_DONE.load (std::memory_order_relaxed)) {
        return;
    }
    // The order is fixed: objects that own resources are destroyed at exit
    // in the reverse order of their creation. The kit's temporary directory
    // is not among them: VELTOTempPath() creates it on first use, so that a
    // process that never writes a temporary file leaves none behind.
    Base_OCCHelper::InitStatic();
    EmptyUTF8String();
    EmptyUTF16String();
    Base_Tools::GenerateGUID();

    // The default binder-factory tables exist before any generator runs.
    Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DefaultBinders();
    Base_GMapperTypeTraits<TopoDS_Shape>::DefaultBinders();

    ModelData_Point::Origin();
    ModelData_Point2d::Origin();
    ModelData_Direction::XDir();
    ModelData_Direction::YDir();
    ModelData_Direction::ZDir();
    ModelData_Direction2d::XDir();
    ModelData_Direction2d::YDir();
    ModelData_Axis1Placement::OX();
    ModelData_Axis1Placement::OY();
    ModelData_Axis1Placement::OZ();
    ModelData_Axis2Placement::XOY();
    ModelData_Axis2Placement::YOZ();
    ModelData_Axis2Placement::ZOX();

    ModelData_PropertyTable::NamePropertyName();
    ModelData_PropertyTable::SurfaceAreaPropertyName();
    ModelData_PropertyTable::VolumePropertyName();
    ModelData_PropertyTable::CentroidPropertyName();
    ModelData_PropertyTable::BoundingBoxPropertyName();
    ModelData_PropertyTableHelper::BoundingBoxPropertyNameV2();
    ModelData_AppearanceDatum::GetTypeGuid();
    ModelData_GuidDatum::GetTypeGuid();
    ModelData_LayersDatum::GetTypeGuid();
    ModelData_PropertyTableDatum::GetTypeGuid();
    ModelData_PMITableDatum::GetTypeGuid();
    ModelData_UTF16StringDatum::GetTypeGuid();

    Base_Settings::Default();
    Base_Debugger::GlobalInstance();
    Base_Logger::GlobalInstance();
    AlgoGeom_PersistenceDriver::Instance();

    Base_HelperInit::THE_IS_DONE.store (true, std::memory_order_release);
}

} // namespace internal
} // namespace velto
