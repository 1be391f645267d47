#include <JTBase_Helper.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_JTBRepSegment.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTDS_WireframeSegment.hxx>
#include <JTDS_XTBRepSegment.hxx>
#include <JTE_EndOfElements.hxx>
#include <JT_Reader_Private.hxx>
#include <JT_Writer_Private.hxx>
#include <JTWGMesh_GeneratorHelper.hxx>
#include <ParaBase_Helper.hxx>

#include <Base_SpinLock.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace {

std::atomic<bool>& JTBase_Helper_Done()
{
    static std::atomic<bool> THE_DONE (false);
    return THE_DONE;
}

Base_SpinLock& JTBase_Helper_Lock()
{
    static Base_SpinLock THE_LOCK;
    return THE_LOCK;
}

} // namespace

void JTBase_Helper::InitStatic()
{
    if (JTBase_Helper_Done().load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<Base_SpinLock> aLock (JTBase_Helper_Lock());
    if (JTBase_Helper_Done().load (std::memory_order_acquire)) {
        return;
    }

    // XT B-rep segments are read through the XT library: its tables first.
    ParaBase_Helper::InitStatic();

    JTBase_Tools::Units (JTBase_Units_Millimeters);
    JTBase_Tools::SmallCaseUnits (JTBase_Units_Millimeters);
    JTBase_Tools::UnitCoef (JTBase_Units_Millimeters);
    JTBase_PropertyHelper::InitStatic();

    // ---- codecs and conversion tables ----
    // The codec driver and the JT reader's and writer's generator tables
    // are made here once they exist:
    //   JTCodec_CodecDriver::InitStatic();
    //   JTBRepGTopo_GeneratorHelper::DriverTable(); JTBRepGTopo_GeneratorHelper::BinderFactoryTable();
    //   JTGMesh_GeneratorHelper::DriverTable(); JTGMesh_GeneratorHelper::BinderFactoryTable();
    //   JTWGMesh_GeneratorHelper::DriverTable(); JTWGMesh_GeneratorHelper::BinderFactoryTable();

    JTWGMesh_GeneratorHelper::DriverTable();
    JTWGMesh_GeneratorHelper::BinderFactoryTable();
    JT_Reader_Private::GetDSRMDriverTable();
    JT_Reader_Private::GetERMDriverTable();
    JT_Writer_Private::GetDSWMDriverTable();
    JT_Writer_Private::GetEWMDriverTable();
    JTE_EndOfElements::GlobalInstance();
    STANDARD_TYPE (JTDS_JTBRepSegment);
    STANDARD_TYPE (JTDS_MetaDataSegment);
    STANDARD_TYPE (JTDS_ShapeLODSegment);
    STANDARD_TYPE (JTDS_WireframeSegment);
    STANDARD_TYPE (JTDS_XTBRepSegment);

    JTBase_Helper_Done().store (true, std::memory_order_release);
}

} // namespace internal
} // namespace velto
