/*
 * Builds the two tables that a JT mesh generator works from and hands them to each generator made
 * here. The driver table maps the type of a source element to the driver that converts it; the
 * binder table holds the default binder factories. Both are built on first use and then shared, so
 * a driver object serves many conversions and should keep no state of one.
 */
#include <JTGMesh_GeneratorHelper.hxx>

#include <JTGMesh_PointSetShapeLODElementDriver.hxx>
#include <JTGMesh_PolylineSetShapeLODElementDriver.hxx>
#include <JTGMesh_PrimitiveSetShapeElementDriver.hxx>
#include <JTGMesh_TriStripSetShapeLODElementDriver.hxx>

namespace velto {
namespace internal {

namespace {

template <typename D>
void JTGMesh_GeneratorHelper_Bind (JTGMesh_GeneratorHelper::Traits::DriverMapType& theTable)
{
    // The driver names its own key through SourceType(), so a table entry cannot disagree with the
    // type its driver casts to.
    const boost::shared_ptr<JTGMesh_GeneratorHelper::Traits::DriverType> aDriver (new D());
    theTable.Bind (aDriver->SourceType(), aDriver);
}

boost::shared_ptr<JTGMesh_GeneratorHelper::Traits::DriverMapType> JTGMesh_GeneratorHelper_MakeDrivers()
{
    boost::shared_ptr<JTGMesh_GeneratorHelper::Traits::DriverMapType> aTable (new JTGMesh_GeneratorHelper::Traits::DriverMapType());
    // A new driver must be bound here as well, or the table has no entry for its source type.
    JTGMesh_GeneratorHelper_Bind<JTGMesh_TriStripSetShapeLODElementDriver> (*aTable);
    JTGMesh_GeneratorHelper_Bind<JTGMesh_PolylineSetShapeLODElementDriver> (*aTable);
    JTGMesh_GeneratorHelper_Bind<JTGMesh_PointSetShapeLODElementDriver> (*aTable);
    JTGMesh_GeneratorHelper_Bind<JTGMesh_PrimitiveSetShapeElementDriver> (*aTable);
    return aTable;
}

boost::shared_ptr<JTGMesh_GeneratorHelper::Traits::BinderFactoryMapType> JTGMesh_GeneratorHelper_MakeBinders()
{
    boost::shared_ptr<JTGMesh_GeneratorHelper::Traits::BinderFactoryMapType> aTable (new JTGMesh_GeneratorHelper::Traits::BinderFactoryMapType());
    JTGMesh_GeneratorHelper::Traits::AddDefaultBinders (*aTable);
    return aTable;
}

} // namespace

const boost::shared_ptr<JTGMesh_GeneratorHelper::Traits::DriverMapType>& JTGMesh_GeneratorHelper::DriverTable()
{
    // A local static is initialized once, even when threads make the first call together.
    static const boost::shared_ptr<Traits::DriverMapType> THE_TABLE = JTGMesh_GeneratorHelper_MakeDrivers();
    return THE_TABLE;
}

const boost::shared_ptr<JTGMesh_GeneratorHelper::Traits::BinderFactoryMapType>& JTGMesh_GeneratorHelper::BinderFactoryTable()
{
    static const boost::shared_ptr<Traits::BinderFactoryMapType> THE_TABLE = JTGMesh_GeneratorHelper_MakeBinders();
    return THE_TABLE;
}

boost::shared_ptr<Base_GeneratorV2> JTGMesh_GeneratorHelper::CreateGenerator (const TCollection_ExtendedString& theName, const std::shared_ptr<Base_RWInfo>& theInfo)
{
    boost::shared_ptr<Base_GeneratorV2> aGenerator = Base_GeneratorV2::Create (false, 1.0, 1.0, theInfo, std::shared_ptr<Base_GeneratorContext>());
    // The mapper is what connects the new generator to the JT drivers, so it is set before the
    // generator is handed out.
    aGenerator->Impl().SetTransientMapper (theName, DriverTable(), BinderFactoryTable());
    return aGenerator;
}

} // namespace internal
} // namespace velto
