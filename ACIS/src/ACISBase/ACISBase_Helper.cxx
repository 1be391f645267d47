#include <ACISBase_Helper.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISAttr_Color.hxx>
#include <ACIS_Reader_Private.hxx>
#include <ACIS_Writer_Private.hxx>
#include <ACISGTopo_GeneratorHelper.hxx>
#include <ACISWGTopo_GeneratorHelper.hxx>
#include <Base_Helper.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace {

std::atomic<bool>& ACISBase_HelperIsDone()
{
    static std::atomic<bool> THE_FLAG (false);
    return THE_FLAG;
}

std::atomic<int>& ACISBase_HelperNbTables()
{
    static std::atomic<int> THE_COUNT (0);
    return THE_COUNT;
}

} // namespace

Base_SpinLock& ACISBase_Helper::InitLock()
{
    static Base_SpinLock THE_LOCK;
    return THE_LOCK;
}

void ACISBase_Helper::InitStatic()
{
    if (ACISBase_HelperIsDone().load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<Base_SpinLock> aLock (InitLock());
    if (ACISBase_HelperIsDone().load (std::memory_order_relaxed)) {
        return;
    }
    Base_Helper::InitStatic();
    ACISAttr_AttributeHelper::Color (0);
    ACISAttr_AttributeHelper::ColorIndex (ModelData_Color (0.0f, 0.0f, 0.0f, 1.0f));
    ACISAttr_Color::GetRGB (0);
    ACIS_Reader_Private::GetERMDriverTable();
    ACIS_Reader_Private::GetTRMDriverTable();
    ACIS_Writer_Private::GetWMDriverTable();
    ACISGTopo_GeneratorHelper::TransientDriverTable();
    ACISGTopo_GeneratorHelper::TransientBinderFactoryTable();
    ACISWGTopo_GeneratorHelper::ShapeDriverTable();
    ACISWGTopo_GeneratorHelper::TransientDriverTable();
    ACISWGTopo_GeneratorHelper::ShapeBinderFactoryTable();
    ACISWGTopo_GeneratorHelper::TransientBinderFactoryTable();
    ACISBase_HelperIsDone().store (true, std::memory_order_release);
}

void ACISBase_Helper::NoteTableBuilt()
{
    ++ACISBase_HelperNbTables();
}

int ACISBase_Helper::NbTablesBuilt()
{
    return ACISBase_HelperNbTables().load();
}

} // namespace internal
} // namespace velto
